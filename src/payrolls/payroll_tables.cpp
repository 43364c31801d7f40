// Tables of the shell: the users of a payroll, the access levels they hold and
// the table format the payroll is at.
#include "payrolls/payroll_tables.h"

#include "platform/db/schema/schema_registry.h"

namespace velder {

namespace {

// One row per user; the login takes the first row whose password matches, so
// the rows keep the order in which they were added and have no key.
TableDef usersTable()
{
    TableDef table;
    table.name = QStringLiteral("WAGWOORD");
    table.fields = {
        alpha("Gebruiker", 20),
        // holds the password's salted hash, never the password; the login still
        // takes at most ten typed characters
        alpha("Wagwoord", 128),
        shortInt("Toegang"),
    };
    return table;
}

// One row per access level 1 to 5, for the users window's lookup list.
TableDef accessLevelsTable()
{
    TableDef table;
    table.name = QStringLiteral("TOEGANG");
    table.fields = {shortInt("Toegangsvlak"), alpha("Beskrywing", 20)};
    return table;
}

// One row: the key of the last format step the payroll has had.
TableDef formatVersionTable()
{
    TableDef table;
    table.name = QStringLiteral("FormatVersion");
    table.fields = {alpha("Version", 10)};
    return table;
}

} // namespace

void declarePayrollTables(SchemaRegistry &registry)
{
    registry.declare(usersTable());
    registry.declare(accessLevelsTable());
    registry.declare(formatVersionTable());
}

} // namespace velder
