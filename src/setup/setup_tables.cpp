// Shapes of the setup's tables: the twenty pay accounts "REKENING", the
// reference lists (work groups, banks, grades, departments, job titles), the
// transactions outside the pay envelope and the piecework reference tables.
#include "setup/setup_tables.h"

#include "platform/db/schema/schema_registry.h"
#include "setup/company/company_tables.h"

namespace velder {

namespace {

TableDef accountsTableDef()
{
    TableDef table{
        QStringLiteral("REKENING"), DatabaseKind::Payroll, {}, {QStringLiteral("No")}, {}};
    table.fields = {shortInt("No"),     alpha("Beskrywing", 20), alpha("Soort", 10),
                    shortInt("Natura"), shortInt("Vaste"),       number("WVF"),
                    number("Bel"),      number("Vakb")};
    for (int account = 14; account <= 19; ++account)
        table.fields.append(number(QStringLiteral("Rek%1").arg(account)));
    table.fields.append({alpha("Eenh", 10), money("Vloer"), money("Plafon"), alpha("Kode", 5),
                         alpha("KodeBeskrywing", 100), alpha("Indikator", 1),
                         alpha("Klaringno", 11), shortInt("ETI"), money("Debiet"),
                         money("Krediet")});
    table.indexes = {IndexDef{QStringLiteral("numeries"), {QStringLiteral("No")}, true, false, {}}};
    return table;
}

// Work groups with the head counts of the pay sheet's statistics.
TableDef workGroupsTableDef()
{
    TableDef table;
    table.name = QStringLiteral("WSPAN");
    table.fields = {alpha("Werkspan", 20), shortInt("Mans"), shortInt("Vroue")};
    table.indexes = {
        IndexDef{QStringLiteral("alfabeties"), {QStringLiteral("Werkspan")}, false, true, {}}};
    return table;
}

// Only the bank's name is known; the rest of the table was never defined.
TableDef banksTableDef()
{
    TableDef table;
    table.name = QStringLiteral("BANK");
    table.fields = {alpha("Bank", 30)};
    return table;
}

TableDef gradesTableDef()
{
    TableDef table;
    table.name = QStringLiteral("GRAD");
    table.fields = {alpha("Gradering", 20), alpha("Omskrywing", 100)};
    return table;
}

// Departments with the planning calculator's statistics and the allocation's
// history totals.
TableDef departmentsTableDef()
{
    TableDef table;
    table.name = QStringLiteral("DEPT");
    table.fields = {alpha("Departement", 20), number("BManure"), number("WManure"), number("BPers"),
                    number("Wpers"),          shortInt("BLede"), shortInt("WLede"), money("BKoste"),
                    money("WKoste"),          number("Hoev"),    money("Bedrag")};
    return table;
}

// The program folder's "Dept" is a table of its own, kept by the costing
// allocation; it is not the payroll's "DEPT".
TableDef sharedDepartmentsTableDef()
{
    TableDef table;
    table.name = QStringLiteral("Dept");
    table.database = DatabaseKind::ProgramFolder;
    table.fields = {alpha("Departement", 20), number("Hoev"), money("Bedrag")};
    return table;
}

// Job titles with their planning figures; the planned members and cost are
// calculated fields.
TableDef jobTitlesTableDef()
{
    TableDef table;
    table.name = QStringLiteral("POSNAAM");
    table.fields = {alpha("Posbenaming", 20), number("Ure"),     number("Uurtarief"),
                    alpha("Omskrywing", 100), number("BManure"), number("WManure"),
                    number("Bpers"),          number("WPers"),   number("WLede"),
                    money("WKoste"),          memo("Voordele")};
    return table;
}

// A batch of debt transactions per deduction account, posted outside the
// pay envelope.
TableDef outsideEnvelopeTableDef()
{
    TableDef table;
    table.name = QStringLiteral("BuiteBondel");
    table.fields = {autoInc("Nr"),     shortInt("RekeningNo"),  shortInt("Nommer"),
                    alpha("Verw", 10), alpha("Beskrywing", 50), date("Datum"),
                    money("Debiet"),   money("Krediet")};
    table.primaryKey = {QStringLiteral("Nr")};
    table.indexes = {
        IndexDef{QStringLiteral("perRekening"), {QStringLiteral("RekeningNo")}, false, false, {}},
        IndexDef{QStringLiteral("perNommer"), {QStringLiteral("Nommer")}, false, false, {}}};
    return table;
}

// An activity is found by its exact name, so its order keeps letter case.
TableDef activitiesTableDef()
{
    TableDef table;
    table.name = QStringLiteral("Activities");
    table.fields = {alpha("Activity", 150), money("Tariff"),   money("HighTariff"),
                    money("LowTariff"),     number("HighQty"), number("LowQty"),
                    longInt("Account"),     alpha("Unit", 50), longInt("SlidingScale")};
    table.indexes = {
        IndexDef{QStringLiteral("Main"), {QStringLiteral("Activity")}, false, false, {}}};
    return table;
}

TableDef costingAccountsTableDef()
{
    TableDef table;
    table.name = QStringLiteral("CostingAccounts");
    table.fields = {alpha("CostingAccount", 50), alpha("Description", 150)};
    table.indexes = {
        IndexDef{QStringLiteral("Main"), {QStringLiteral("CostingAccount")}, false, true, {}}};
    return table;
}

} // namespace

void declareSetupTables(SchemaRegistry &registry)
{
    declareCompanyTables(registry);
    for (const TableDef &table :
         {accountsTableDef(), workGroupsTableDef(), banksTableDef(), gradesTableDef(),
          departmentsTableDef(), sharedDepartmentsTableDef(), jobTitlesTableDef(),
          outsideEnvelopeTableDef(), activitiesTableDef(), costingAccountsTableDef()})
        registry.declare(table);
}

} // namespace velder
