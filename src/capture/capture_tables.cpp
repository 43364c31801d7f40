// Tables of bulk capture, piecework and costing.
#include "capture/capture_tables.h"

#include "data/paysheet/pay_sheet_stamp.h"
#include "platform/db/schema/schema_registry.h"

namespace velder {

namespace {

// Piecework bundles, shown in the order of their bundle number.
TableDef bundlesTable()
{
    TableDef table;
    table.name = "PWMain";
    table.fields = {autoInc("RecNo"),
                    longInt("No"),
                    logical("Posted"),
                    longInt("Period"),
                    alpha("CostingAccount", 50),
                    date("Date"),
                    alpha("DayOfWeek", 15),
                    alpha("Activity", 150),
                    number("TotQty"),
                    money("Cost"),
                    money("AvgTariff"),
                    number("WorkerQty"),
                    alpha("Workgroup", 20),
                    number("HrsWorked"),
                    longInt("WeekNo"),
                    alpha("Type", 25),
                    longInt("SlidingScale"),
                    number("MinQty"),
                    number("MaxQty"),
                    number("AvgQty"),
                    number("Std_Avg"),
                    number("Std_LowerLimit"),
                    number("Std_UpperLimit"),
                    number("Std_PercentWithin"),
                    number("Std_Dev"),
                    money("SS_LowTariff"),
                    money("SS_HighTariff"),
                    number("SS_LowerLimit"),
                    number("SS_UpperLimit"),
                    number("SS_GroupQty"),
                    number("NW_LowerLimit"),
                    number("NW_BetweenLimit"),
                    number("NW_HigherLimit"),
                    number("NW_LowerLimitPercent"),
                    number("NW_BetweenLimitPercent"),
                    number("NW_HigherLimitPercent")};
    table.primaryKey = {"RecNo"};
    table.indexes = {IndexDef{"Main", {"No"}, false, true, {}}};
    table.editStamp = payrollEditStamp();
    return table;
}

// The worker lines of a bundle, linked to the bundle's `No` by `BundleNo`.
TableDef bundleLinesTable()
{
    TableDef table;
    table.name = "PWDetail";
    table.fields = {autoInc("RecNo"), longInt("BundleNo"), longInt("WorkerNo"), alpha("Name", 200),
                    number("Qty"),    money("Tariff"),     number("AdjQty"),    money("AdjTariff"),
                    money("SubTot"),  number("HrsWorked"), money("HrTariff")};
    table.primaryKey = {"RecNo", "BundleNo"};
    table.indexes = {IndexDef{"Main", {"BundleNo"}, false, true, {}},
                     IndexDef{"Worker", {"WorkerNo"}, false, false, {}}};
    table.editStamp = payrollEditStamp();
    return table;
}

// Allocation totals per project (`Projek`) or per activity (`Aktiwiteit`).
TableDef allocationTotalsTable(const QString &name, const QString &subject)
{
    TableDef table;
    table.name = name;
    table.fields = {shortInt("Nr"), alpha(subject, 40), number("Hoev"), money("Bedrag")};
    return table;
}

// The current period's allocation lines, several per employee (`Persoon`).
TableDef allocationLinesTable()
{
    TableDef table;
    table.name = "ToeDet";
    table.fields = {autoInc("Nr"),           shortInt("Persoon"), alpha("Projek", 40),
                    alpha("Aktiwiteit", 40), number("Hoev"),      money("Toegedeel")};
    table.primaryKey = {"Nr"};
    table.indexes = {IndexDef{"Numeries", {"Persoon"}, false, false, {}}};
    return table;
}

// The allocation history, one row per allocation line and period.
TableDef allocationHistoryTable()
{
    TableDef table;
    table.name = "MToedeel";
    table.fields = {autoInc("Nr"),    number("Per"),  alpha("Dept", 50), alpha("Site", 40),
                    alpha("Akt", 40), number("Hoev"), money("Bedrag")};
    table.primaryKey = {"Nr"};
    return table;
}

} // namespace

void declareCaptureTables(SchemaRegistry &registry)
{
    registry.declare(bundlesTable());
    registry.declare(bundleLinesTable());
    registry.declare(allocationTotalsTable("ATProjek", "Projek"));
    registry.declare(allocationTotalsTable("ATAktiw", "Aktiwiteit"));
    registry.declare(allocationLinesTable());
    registry.declare(allocationHistoryTable());
}

} // namespace velder
