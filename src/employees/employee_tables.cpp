// Shapes of the employee master "AANSTEL" and its notes "AANSTEL1".
//
// The master carries the fields the shell and the pay sheet need so far; the
// employee file adds the rest of the personnel record.
#include "employees/employee_tables.h"

#include "platform/db/schema_registry.h"

namespace velder {

namespace {

TableDef employeeMaster()
{
    TableDef table{
        QStringLiteral("AANSTEL"), DatabaseKind::Payroll, {}, {QStringLiteral("Nommer")}, {}};
    table.fields = {shortInt("Nommer"),     alpha("Van & voorletters", 40), alpha("Aktief", 10),
                    alpha("ID nommer", 20), date("Datum indiens"),          alpha("Werkspan", 20),
                    money("Tarief"),        alpha("Betaalmetode", 20),      alpha("Epos", 100)};
    table.indexes = {
        // active employees first, each group by number
        IndexDef{QStringLiteral("Numeries"),
                 {QStringLiteral("Aktief"), QStringLiteral("Nommer")},
                 false,
                 false,
                 {}},
        IndexDef{QStringLiteral("SNumeries"), {QStringLiteral("Nommer")}, true, false, {}},
        IndexDef{
            QStringLiteral("Alfabeties"), {QStringLiteral("Van & voorletters")}, false, true, {}},
    };
    return table;
}

TableDef employeeNotes()
{
    TableDef table{
        QStringLiteral("AANSTEL1"), DatabaseKind::Payroll, {}, {QStringLiteral("Kloknr")}, {}};
    table.fields = {shortInt("Kloknr"), memo("Notas")};
    return table;
}

} // namespace

void declareEmployeeTables(SchemaRegistry &registry)
{
    registry.declare(employeeMaster());
    registry.declare(employeeNotes());
}

} // namespace velder
