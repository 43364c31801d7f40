// Tables of the pay run: periods, payment history, debts, leave and the pay run's own tables.
#include "payrun/payrun_tables.h"

#include "platform/db/schema/schema_registry.h"

namespace velder {

namespace {

TableDef periodsTable()
{
    TableDef table;
    table.name = "PERIODES";
    table.fields = {shortInt("Periodenr"), date("Begindatum"),   date("Einddatum"),
                    alpha("Opdateer", 3),  shortInt("NrWkn"),    shortInt("NrUif"),
                    shortInt("NrSdl"),     money("PayableUIF"),  money("PayableSDL"),
                    money("LeviableUIF"),  money("LeviableSDL"), money("PAYE"),
                    shortInt("NrETI"),     money("ETI")};
    table.primaryKey = {"Periodenr"};
    return table;
}

// The payment history: one row per period, employee and account.
TableDef historyTable()
{
    TableDef table;
    table.name = "Trsaksie";
    table.fields = {autoInc("Nr"),           shortInt("Periode"), shortInt("Klok"),
                    shortInt("Rekening"),    date("Datum"),       alpha("Verwysing", 10),
                    alpha("Beskrywing", 50), number("Hoev"),      money("Tarief"),
                    money("Debiet"),         money("Krediet"),    alpha("Bygewerk", 20),
                    alpha("Kode", 5),        alpha("Ind", 1),     alpha("Klaringno", 11)};
    table.primaryKey = {"Nr"};
    table.indexes = {IndexDef{"klokrekper", {"Klok", "Rekening", "Periode"}, false, false, {}},
                     IndexDef{"perklokrek", {"Periode", "Klok", "Rekening"}, false, false, {}}};
    return table;
}

// Debt balances, one row per employee and account.
TableDef debtBalancesTable()
{
    TableDef table;
    table.name = "SKULD1";
    table.fields = {shortInt("Klok"), money("Balans"), shortInt("Rekening")};
    table.indexes = {IndexDef{"Rekening", {"Rekening"}, false, false, {}},
                     IndexDef{"Klok", {"Klok", "Rekening"}, false, false, {}}};
    return table;
}

// Debt transactions; SKULD3 is the spare copy that the repair of SKULD2 makes.
TableDef debtTransactionsTable(const QString &name)
{
    TableDef table;
    table.name = name;
    table.fields = {date("Datum"),         alpha("Verw", 10),    alpha("Besonderhede", 60),
                    money("Debiet"),       money("Krediet"),     money("Balans"),
                    alpha("Bygewerk", 20), shortInt("Rekening"), shortInt("Klok")};
    table.indexes = {IndexDef{"RekeningKlok", {"Rekening", "Klok"}, false, false, {}},
                     IndexDef{"Klok", {"Klok", "Rekening"}, false, false, {}}};
    return table;
}

TableDef leaveTable()
{
    TableDef table;
    table.name = "LEAVE";
    table.fields = {date("BDatum"),    date("EDatum"), number("Inkrement"),
                    number("BV"),      number("OV"),   number("SV"),
                    number("MV"),      number("ASV"),  alpha("VerlofRede", 50),
                    shortInt("KlokNr")};
    table.indexes = {IndexDef{"Numeries", {"KlokNr"}, false, false, {}}};
    return table;
}

// Messages for the pay envelopes; each is copied into the pay sheet's `Koevert_boodskap`.
TableDef envelopeMessagesTable()
{
    TableDef table;
    table.name = "BOODSK";
    table.fields = {alpha("Boodskap", 100)};
    return table;
}

// The envelope layouts' fields are not recorded anywhere; the least the table needs is the
// layout name that the company record's `Koevert` takes.
TableDef envelopeLayoutsTable()
{
    TableDef table;
    table.name = "Koevert";
    table.fields = {alpha("Koevert", 15)};
    return table;
}

} // namespace

void declarePayrunTables(SchemaRegistry &registry)
{
    registry.declare(periodsTable());
    registry.declare(historyTable());
    registry.declare(debtBalancesTable());
    for (const char *name : {"SKULD2", "SKULD3"})
        registry.declare(debtTransactionsTable(name));
    registry.declare(leaveTable());
    registry.declare(envelopeMessagesTable());
    registry.declare(envelopeLayoutsTable());
}

} // namespace velder
