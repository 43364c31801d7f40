// Tables of the ETI, UIF and equity returns.
#include "incentives/incentive_tables.h"

#include "platform/db/schema/schema_registry.h"

namespace velder {

namespace {

// ETI working rows, one per employee (`Klok`) and pay period.
TableDef etiPeriodsTable()
{
    TableDef table;
    table.name = "ETI_split";
    table.fields = {autoInc("Nr"),     shortInt("Klok"),    shortInt("Periode"), date("BeginDatum"),
                    date("EindDatum"), number("Werksdae"),  money("ETI"),        money("Gross"),
                    money("ETINew"),   number("HrsWorked"), number("FullHours"), money("FullPay"),
                    number("Age"),     date("StartDate")};
    table.primaryKey = {"Nr"};
    table.indexes = {IndexDef{"numeries", {"Klok", "Periode"}, false, false, {}}};
    return table;
}

// ETI per employee (`No`) and calendar month, twelve rows per employee.
TableDef etiMonthsTable()
{
    TableDef table;
    table.name = "ETIReport";
    table.fields = {autoInc("Nr"),     shortInt("No"),     shortInt("Month"),    money("Gross"),
                    money("Minimum"),  money("ETI"),       shortInt("StartPer"), shortInt("EndPer"),
                    money("Gross_m"),  money("ETI_m"),     logical("DisQ"),      number("Hrs"),
                    date("StartDate"), date("PerEndDate"), number("MNo"),        number("FullHrs")};
    table.primaryKey = {"Nr"};
    table.indexes = {IndexDef{"num", {"No", "Month"}, false, false, {}}};
    return table;
}

// The month summary over all employees; `Nommer` is the calendar month, not an employee.
TableDef etiSummaryTable()
{
    TableDef table;
    table.name = "ETIMaand";
    table.fields = {shortInt("Nommer"), alpha("Maand", 20), shortInt("BPer"),
                    shortInt("EPer"),   money("ETI_per"),   money("ETI_m")};
    table.primaryKey = {"Nommer"};
    table.indexes = {IndexDef{"numeries", {"Nommer"}, false, false, {}}};
    return table;
}

// The report rows of one month.
TableDef etiReportTable()
{
    TableDef table;
    table.name = "ETIReport1";
    table.fields = {shortInt("No"),      alpha("Name", 40),     alpha("IDNumber", 20),
                    date("StartDate"),   date("BirthDate"),     shortInt("Month"),
                    money("Gross"),      money("ETI"),          number("HrsWorked"),
                    number("FullHours"), alpha("Taxnumber", 20)};
    table.indexes = {IndexDef{"numeries", {"No"}, false, false, {}}};
    return table;
}

// The UI-19 and work-schedule lines of the last run, one per employee and month.
TableDef uifScheduleTable()
{
    TableDef table;
    table.name = "UI19_schedule";
    table.fields = {autoInc("Nr"),           shortInt("Pay_Nom"),     shortInt("Year"),
                    alpha("Month", 20),      money("Renumeration"),   number("Hours"),
                    alpha("Contributor", 3), alpha("ReasonCode", 100)};
    table.primaryKey = {"Nr"};
    table.indexes = {IndexDef{"numeries", {"Pay_Nom", "Year"}, false, true, {}}};
    return table;
}

} // namespace

void declareIncentiveTables(SchemaRegistry &registry)
{
    registry.declare(etiPeriodsTable());
    registry.declare(etiMonthsTable());
    registry.declare(etiSummaryTable());
    registry.declare(etiReportTable());
    registry.declare(uifScheduleTable());
}

} // namespace velder
