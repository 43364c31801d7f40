// The items' table and the walk that counts them.
#include "incentives/equity/equity_reports.h"

#include "core/scoped_open.h"
#include "data/data_module.h"
#include "employees/employee_status.h"
#include "platform/db/table/table.h"
#include "platform/error.h"

#include <optional>

namespace velder {

namespace {

using C = EquityCondition;
using T = EquityTable;

const char *const Eea2 = "EEA2";
const char *const Movement = "Workforce movement";
const char *const Termination = "Termination";
const char *const Training = "Skills training";

bool holds(Table &master, EquityCondition condition)
{
    const auto flag = [&master](const char *field) { return master.field(field).asBool(); };
    switch (condition) {
    case C::Active:
        return master.field("Aktief").asString() == ActiveEmployee;
    case C::Operational:
        return master.field("Function").asString() == QLatin1String("Operational");
    case C::Supportive:
        return master.field("Function").asString() == QLatin1String("Supportive");
    case C::Disabled:
        return flag("Disabled");
    case C::Equity:
        return flag("Equity");
    case C::Recruited:
        return flag("Recruited");
    case C::Promoted:
        return flag("Promoted");
    case C::Terminated:
        return flag("Terminated");
    case C::Trained:
        break;
    }
    return flag("Trained");
}

} // namespace

const std::vector<EquityReportItem> &equityReportItems()
{
    static const std::vector<EquityReportItem> items = {
        {Eea2, "Occupational Categories including disabilities", T::Categories, {C::Active}},
        {Eea2,
         "Occupational Categories with disabilities only",
         T::Categories,
         {C::Active, C::Disabled}},
        {Eea2, "Occupational Levels including disabilities", T::Levels, {C::Active}},
        {Eea2, "Occupational Levels with disabilities only", T::Levels, {C::Active, C::Disabled}},
        {"", "Operational", T::Levels, {C::Active, C::Operational}},
        {"", "Supportive", T::Levels, {C::Active, C::Supportive}},
        {Movement, "Recruited including disabilities", T::Levels, {C::Equity, C::Recruited}},
        {Movement,
         "Recruited with disabilities only",
         T::Levels,
         {C::Equity, C::Recruited, C::Disabled}},
        {Movement, "Promoted including disabilities", T::Levels, {C::Equity, C::Promoted}},
        {Movement,
         "Promoted with disabilities only",
         T::Levels,
         {C::Equity, C::Promoted, C::Disabled}},
        {Movement, "Terminated including disabilities", T::Levels, {C::Equity, C::Terminated}},
        {Movement,
         "Terminated with disabilities only",
         T::Levels,
         {C::Equity, C::Terminated, C::Disabled}},
        {Termination, "All", T::Terminations, {C::Equity, C::Terminated}},
        {Termination,
         "Disabilities only",
         T::Terminations,
         {C::Disabled, C::Equity, C::Terminated}},
        {Training, "Categories - All", T::Categories, {C::Equity, C::Trained}},
        {Training,
         "Categories - disabilities only",
         T::Categories,
         {C::Disabled, C::Equity, C::Trained}},
        {Training, "Levels - All", T::Levels, {C::Equity, C::Trained}},
        {Training, "Levels - disabilities only", T::Levels, {C::Disabled, C::Equity, C::Trained}},
    };
    return items;
}

const EquityReportItem &equityReportItem(const QString &caption)
{
    for (const EquityReportItem &item : equityReportItems())
        if (QString::fromUtf8(item.caption) == caption)
            return item;
    throw Error(QStringLiteral("No equity report \"%1\"").arg(caption));
}

bool countedBy(const EquityReportItem &item, Table &master)
{
    for (const EquityCondition condition : item.conditions)
        if (!holds(master, condition))
            return false;
    return true;
}

EquityEmployee equityEmployee(Table &master, Table &history, EquityTable table)
{
    EquityEmployee employee;
    employee.permanent = master.field("Permanent").asBool();
    employee.category = master.field("Category").asString();
    employee.level = master.field("Level").asString();
    employee.designation = master.field("Designation").asString();
    employee.gender = master.field("Geslag").asString();
    if (table == EquityTable::Terminations && employee.permanent) {
        history.last();
        if (!history.isEmpty())
            employee.lastReason = history.field("EquityReason").asString();
    }
    return employee;
}

EquityReportData countEquity(DataModule &data, const EquityReportItem &item)
{
    Table &master = data.employees;
    const ScopedOpen masterOpen(master);
    std::optional<ScopedOpen> historyOpen;
    if (item.table == EquityTable::Terminations)
        historyOpen.emplace(data.dismissals);
    EquityCounts counts(item.table);
    for (master.first(); !master.eof(); master.next())
        if (countedBy(item, master))
            counts.count(equityEmployee(master, data.dismissals, item.table));
    master.last();
    counts.total();
    return counts.fill();
}

} // namespace velder
