// Tables of payslips, reports and the cash breakdown.
#include "payslips/payslip_tables.h"

#include "platform/db/schema/schema_registry.h"

namespace velder {

namespace {

// The cash breakdown's work table, one row per envelope: how many of each note and coin.
TableDef cashBreakdownTable()
{
    TableDef table;
    table.name = "KLEING";
    table.fields = {money("Bedrag")};
    for (const char *denomination : {"R200", "R100", "R50", "R20", "R10", "R5", "R2", "R1", "C50",
                                     "C20", "C10", "C5", "C2", "C1"})
        table.fields.append(number(denomination));
    return table;
}

// The detail report's work tables: one row per employee, and under it one per account.
TableDef detailEmployeesTable()
{
    TableDef table;
    table.name = "Repdet1";
    table.fields = {shortInt("Nommer"), alpha("Naam", 40)};
    table.indexes = {IndexDef{"numeries", {"Nommer"}, false, false, {}}};
    return table;
}

TableDef detailAccountsTable()
{
    TableDef table;
    table.name = "Repdet2";
    table.fields = {autoInc("Nr"), shortInt("Nommer"), shortInt("Rekening"),
                    alpha("Beskrywing", 40)};
    table.primaryKey = {"Nr"};
    table.indexes = {IndexDef{"Nommer", {"Nommer"}, false, false, {}}};
    return table;
}

// Pairs of pay accounts that carry an employer's and an employee's contribution to one fund.
TableDef contributionPairsTable()
{
    TableDef table;
    table.name = "bydraes";
    table.fields = {alpha("Beskrywing", 30), shortInt("Werkgewer Rekening"),
                    shortInt("Werknemer Rekening")};
    return table;
}

} // namespace

void declarePayslipTables(SchemaRegistry &registry)
{
    registry.declare(cashBreakdownTable());
    registry.declare(detailEmployeesTable());
    registry.declare(detailAccountsTable());
    registry.declare(contributionPairsTable());
}

} // namespace velder
