// Tables of the payment history returns: SARS codes, certificates, declarations.
#include "returns/returns_tables.h"

#include "platform/db/schema/schema_registry.h"

namespace velder {

namespace {

// Certificate lines, one per employee and SARS code; Tax1 to Tax4 hold the same lines by group.
TableDef certificateLinesTable(const QString &name)
{
    TableDef table;
    table.name = name;
    table.fields = {autoInc("Nr"),           shortInt("Nommer"), shortInt("Grp"),
                    alpha("Kode", 5),        money("Bedrag"),    alpha("IndKlaring", 20),
                    alpha("Beskrywing", 100)};
    table.primaryKey = {"Nr"};
    table.indexes = {IndexDef{"Nommer", {"Nommer"}, false, false, {}}};
    return table;
}

// The month map: twelve rows in tax-year order, March first, without a key.
TableDef monthMapTable()
{
    TableDef table;
    table.name = "Rekon";
    table.fields = {alpha("Month", 20), shortInt("StartPer"), shortInt("EndPer")};
    for (const char *total : {"Rek11Tot", "Tot4101", "Rek12Tot", "Tot4141", "Rek21Tot", "Tot4142",
                              "Rek24Tot", "Tot4118"})
        table.fields.append(money(total));
    return table;
}

// The Namibian certificate amounts, one row per employee (`Empl`).
TableDef namibianCodesTable()
{
    TableDef table;
    table.name = "NamKodes";
    table.fields = {autoInc("Inc"), longInt("Empl")};
    for (const char *amount :
         {"C3601", "C3606", "C3805", "C3602", "C3603", "C3604", "C3605", "C3816", "C3701", "C3713",
          "C3607", "T3699", "D4472", "D4473", "D4475", "D4474", "T4497", "D4101"})
        table.fields.append(money(amount));
    for (const char *text :
         {"N4472", "N4473", "N4475", "N4474", "R4472", "R4473", "R4475", "R4474", "EKSTRA"})
        table.fields.append(alpha(text, 60));
    table.fields.append({money("C3810"), money("D4005")});
    table.primaryKey = {"Inc"};
    table.indexes = {IndexDef{"namorder", {"Empl"}, false, false, {}}};
    return table;
}

// Nothing reads or writes the journal table; it only has to exist to be opened and carried,
// so it holds no more than a row number.
TableDef journalTable()
{
    TableDef table;
    table.name = "JOERNAAL";
    table.fields = {autoInc("Nr")};
    return table;
}

// The SARS source codes; the program folder keeps the shared copy, each payroll its own.
TableDef sourceCodesTable(DatabaseKind database)
{
    TableDef table;
    table.name = "Kodes";
    table.database = database;
    table.fields = {shortInt("Grp"), alpha("Kode", 5), alpha("Beskrywing", 100),
                    alpha("GrpBeskrywing", 30)};
    table.indexes = {IndexDef{"Numeries", {"Grp", "Kode"}, false, false, {}}};
    return table;
}

// The EMP201 declarations of every payroll, kept in the program folder.
TableDef declarationsTable()
{
    TableDef table;
    table.name = "EMP_Detail";
    table.database = DatabaseKind::ProgramFolder;
    table.fields = {autoInc("Inc"),        alpha("Month", 3),   alpha("Code", 5),
                    alpha("Payroll", 100), money("Amount"),     longInt("BPer"),
                    longInt("EPer"),       alpha("FinYear", 4), date("BDate"),
                    date("EDate"),         money("Declared"),   alpha("Reason", 100),
                    timestamp("DateStamp")};
    table.primaryKey = {"Inc"};
    table.indexes = {IndexDef{"Main", {"Payroll", "FinYear", "BPer", "Code"}, false, false, {}}};
    return table;
}

// The reconciled returns of every payroll, kept in the program folder.
TableDef reconciliationsTable()
{
    TableDef table;
    table.name = "Recon_Detail";
    table.database = DatabaseKind::ProgramFolder;
    table.fields = {autoInc("Inc"),        alpha("FinYear", 4),   alpha("Return", 3),
                    alpha("Code", 5),      money("CodedAmount"),  money("CertAmount"),
                    alpha("Payroll", 100), timestamp("DateStamp")};
    table.primaryKey = {"Inc"};
    table.indexes = {IndexDef{"Main", {"Payroll", "FinYear", "Return", "Code"}, false, false, {}}};
    return table;
}

} // namespace

void declareReturnsTables(SchemaRegistry &registry)
{
    for (const char *name : {"Tax", "Tax1", "Tax2", "Tax3", "Tax4"})
        registry.declare(certificateLinesTable(name));
    registry.declare(monthMapTable());
    registry.declare(namibianCodesTable());
    registry.declare(journalTable());
    registry.declare(sourceCodesTable(DatabaseKind::ProgramFolder));
    registry.declare(sourceCodesTable(DatabaseKind::Payroll));
    registry.declare(declarationsTable());
    registry.declare(reconciliationsTable());
}

} // namespace velder
