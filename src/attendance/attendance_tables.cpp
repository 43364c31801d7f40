// Tables of time and attendance.
#include "attendance/attendance_tables.h"

#include "data/paysheet/pay_sheet_stamp.h"
#include "platform/db/schema/schema_registry.h"

namespace velder {

namespace {

// Hours per weekday, Monday first.
constexpr const char *WeekdayColumns[] = {"Ma", "Di", "Wo", "Do", "Vr", "Sa", "So"};

// Clock punches, shared by every payroll in the data root; Data1 is the empty copy that
// "Reset all data" puts back.
TableDef punchesTable(const QString &name)
{
    TableDef table;
    table.name = name;
    table.database = DatabaseKind::DataRoot;
    table.fields = {autoInc("Nr"),          date("Datum"),     time("Tyd"),
                    alpha("Magneetnr", 20), alpha("Naam", 40), alpha("Status", 5),
                    number("Lat"),          number("Lon"),     number("Distance")};
    table.primaryKey = {"Nr"};
    // "Klokorder" finds one clock number's punches of a period without reading the others'.
    table.indexes = {IndexDef{"Tydorder", {"Datum", "Tyd"}, false, false, {}},
                     IndexDef{"Klokorder", {"Magneetnr", "Datum", "Tyd"}, false, false, {}}};
    return table;
}

// The punches placed on a register day, per employee (`No`); Klokdetail1 is its empty copy.
TableDef clockDetailTable(const QString &name)
{
    TableDef table;
    table.name = name;
    table.fields = {autoInc("Nr"), shortInt("No"),       date("Datum"),
                    time("Tyd"),   alpha("Clockno", 20), alpha("Status", 5)};
    table.primaryKey = {"Nr"};
    table.indexes = {IndexDef{"tydorde", {"No", "Datum", "Tyd"}, false, false, {}}};
    table.editStamp = payrollEditStamp();
    return table;
}

// The attendance register, one day row per employee (`No`) and date; Register1 is its
// empty copy.
TableDef registerTable(const QString &name)
{
    TableDef table;
    table.name = name;
    table.fields = {autoInc("Nr"),  shortInt("No"),     alpha("Name", 40),
                    date("Date"),   alpha("DOW", 10),   alpha("Dagno", 5),
                    number("NHrs"), logical("Holiday"), shortInt("Shift")};
    for (const char *side : {"In", "Out"})
        for (int pair = 0; pair <= 9; ++pair)
            table.fields.append(time(side + QString::number(pair)));
    table.fields.append({number("WHrs"), number("OT1"), number("OT2"), number("HHrs")});
    table.primaryKey = {"Nr"};
    table.indexes = {IndexDef{"datumorde", {"No", "Date"}, false, false, {}}};
    table.editStamp = payrollEditStamp();
    return table;
}

// The older window's register, whose time pairs hold full dates and times; Register3 is its
// empty copy.
TableDef olderRegisterTable(const QString &name)
{
    TableDef table;
    table.name = name;
    table.fields = {autoInc("Nr"),    shortInt("No"),    alpha("Name", 40),  date("Date"),
                    alpha("DOW", 10), alpha("Dagno", 5), number("NHrs"),     number("WHrs"),
                    number("OT1"),    number("OT2"),     logical("Holiday"), number("HHrs")};
    for (int pair = 0; pair <= 9; ++pair)
        table.fields.append({timestamp(QStringLiteral("In%1").arg(pair)),
                             timestamp(QStringLiteral("Out%1").arg(pair))});
    table.primaryKey = {"Nr"};
    table.indexes = {IndexDef{"No", {"No"}, false, false, {}}};
    table.editStamp = payrollEditStamp();
    return table;
}

// The period's days in whole weeks from a Monday; its rows come with the empty table.
TableDef periodDaysTable()
{
    TableDef table;
    table.name = "BSure";
    table.fields = {alpha("Day", 4),  date("Date"),     number("Nhrs"),
                    number("Shift2"), number("Shift3"), logical("Holiday")};
    return table;
}

// The register window's week template, its period setup and the day rows it reads in.
TableDef weekTemplateTable()
{
    TableDef table;
    table.name = "RegWeek";
    table.fields = {alpha("Dag", 15), time("Begin1"), time("Eind1"), time("Begin2"), time("Eind2")};
    return table;
}

TableDef periodSetupTable()
{
    TableDef table;
    table.name = "RegPeriode";
    table.fields = {date("Datum"), alpha("Dag", 15), number("Normale Ure"), time("Begin1"),
                    time("Eind1"), time("Begin2"),   time("Eind2")};
    table.editStamp = payrollEditStamp();
    return table;
}

TableDef registerEntriesTable()
{
    TableDef table;
    table.name = "RegInlees";
    table.fields = {autoInc("Nr"), shortInt("No"),        date("Datum"),         time("Begin1"),
                    time("Eind1"), time("Begin2"),        time("Eind2"),         time("Begin3"),
                    time("Eind3"), number("Normale Ure"), number("BV"),          number("OV"),
                    number("SV"),  number("MV"),          alpha("Opmerking", 50)};
    table.primaryKey = {"Nr"};
    table.indexes = {IndexDef{"No", {"No"}, false, false, {}}};
    table.editStamp = payrollEditStamp();
    return table;
}

// The hours window's week of hours per employee and its setup of the seven days.
TableDef weekHoursTable()
{
    TableDef table;
    table.name = "Ure";
    table.fields = {shortInt("No"), alpha("Naam", 50)};
    for (const char *day : WeekdayColumns)
        table.fields.append(number(day));
    for (const char *total : {"N", "O1", "O2", "ASV", "BV", "OV", "MV", "SV"})
        table.fields.append(number(total));
    table.fields.append(alpha("Rede", 100));
    table.indexes = {IndexDef{"Nommer", {"No"}, false, false, {}}};
    table.editStamp = payrollEditStamp();
    return table;
}

TableDef weekSetupTable()
{
    TableDef table;
    table.name = "UreOpstel";
    table.fields = {alpha("Dag", 3), logical("Vakansie"), number("Normale")};
    return table;
}

// Tables that the year end carries into the new tax year when present but whose fields are
// not recorded anywhere: each holds only a row number, keyed where the table has a primary
// index.
void declareCarriedTables(SchemaRegistry &registry)
{
    const struct {
        const char *name;
        bool keyed;
    } carried[] = {
        {"NDetail", true},  {"NDetail1", true}, {"NDetail2", true}, {"NDetail3", true},
        {"NDetail4", true}, {"Dae", true},      {"Dae1", true},     {"Dae2", true},
        {"Dae3", true},     {"Dae4", true},     {"skofte", true},   {"opsies", false},
        {"Tyddata", true},  {"Tydweek", true},  {"Tydrep", false},
    };
    for (const auto &entry : carried) {
        TableDef table;
        table.name = entry.name;
        table.fields = {autoInc("Nr")};
        if (entry.keyed)
            table.primaryKey = {"Nr"};
        registry.declare(table);
    }
}

// The shape shared by the five weekly hours sheets, "Name" and "Name1" to "Name4".
TableDef weeklyHoursTable(const QString &name)
{
    TableDef table;
    table.name = name;
    table.fields = {shortInt("No"), alpha("Naam", 50), alpha("Magneetnr", 20)};
    for (const char *day : WeekdayColumns)
        table.fields.append(number(day));
    table.fields.append({number("NUre"), number("Otr1"), number("Otr2")});
    table.primaryKey = {"No"};
    table.indexes = {IndexDef{"numeries", {"No"}, false, false, {}}};
    return table;
}

} // namespace

void declareAttendanceTables(SchemaRegistry &registry)
{
    for (const char *name : {"Data", "Data1"})
        registry.declare(punchesTable(name));
    for (const char *name : {"Klokdetail", "Klokdetail1"})
        registry.declare(clockDetailTable(name));
    for (const char *name : {"register", "Register1"})
        registry.declare(registerTable(name));
    for (const char *name : {"register2", "Register3"})
        registry.declare(olderRegisterTable(name));
    registry.declare(periodDaysTable());
    // the weekly hours sheet's five weeks
    for (const char *name : {"Name", "Name1", "Name2", "Name3", "Name4"})
        registry.declare(weeklyHoursTable(name));
    registry.declare(weekTemplateTable());
    registry.declare(periodSetupTable());
    registry.declare(registerEntriesTable());
    registry.declare(weekHoursTable());
    registry.declare(weekSetupTable());
    declareCarriedTables(registry);
}

} // namespace velder
