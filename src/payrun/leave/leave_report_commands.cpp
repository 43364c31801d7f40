// The leave reports' selections and dates.
#include "payrun/leave/leave_report_commands.h"

#include "core/scoped_open.h"
#include "data/data_module.h"
#include "payrun/leave/leave_reports.h"
#include "payrun/leave/leave_totals.h"
#include "platform/db/table/filter.h"

#include <functional>

namespace velder {

namespace {

// Together these stand for "all dates": printSummarisedLeave() writes them into the company record
// for the length of one report.
const QDate EarliestLeave(1800, 1, 1);
const QDate LatestLeave(2500, 1, 1);

// Either one workgroup or an employee range, never both. The range includes its ends: BKlok 10 and
// EKlok 20 keep 10 and 20, while a BKlok above EKlok matches nobody.
Filter rowsFilter(DataModule &data, const LeaveReportRows &rows)
{
    if (rows.perWorkgroup)
        return Filter::where(QStringLiteral("Werkspan"), Filter::Equal, rows.workgroup);
    Table &company = postedCompanyRecord(data);
    return Filter::where(QStringLiteral("Nommer"), Filter::GreaterOrEqual,
                         company.field(QStringLiteral("BKlok")).asInteger())
        .andWhere(QStringLiteral("Nommer"), Filter::LessOrEqual,
                  company.field(QStringLiteral("EKlok")).asInteger());
}

// Runs `build` with the pay sheet narrowed by `filter`; its own filter and
// current employee come back afterwards, whatever happens.
Report withPaySheetRows(DataModule &data, const Filter &filter,
                        const std::function<Report()> &build)
{
    Table &paySheet = data.paySheet;
    const ScopedOpen open(paySheet);
    const Filter before = paySheet.filter();
    const bool wasFiltered = paySheet.filtered();
    // Taken before the filter changes, since narrowing can move the current row. An empty pay
    // sheet leaves it invalid, and restore() then looks for nobody.
    const QVariant employee =
        paySheet.isEmpty() ? QVariant() : paySheet.field(QStringLiteral("Nommer")).storedValue();
    // The order matters: the old filter is back before the employee is sought, as the report's
    // filter could hide him.
    const auto restore = [&] {
        paySheet.setFiltered(false);
        paySheet.setFilter(before);
        paySheet.setFiltered(wasFiltered);
        if (employee.isValid())
            paySheet.findKey({employee});
    };
    paySheet.setFilter(filter);
    paySheet.setFiltered(true);
    try {
        // The report is built in full while the filter holds; restore() comes only after it.
        Report report = build();
        restore();
        return report;
    } catch (...) {
        restore();
        throw;
    }
}

void setCompanyDates(DataModule &data, const LeaveDates &dates)
{
    Table &company = postedCompanyRecord(data);
    company.edit();
    company.field(QStringLiteral("BPerDatum")).setDate(dates.first);
    company.field(QStringLiteral("EPerDatum")).setDate(dates.last);
    company.post();
}

} // namespace

Report printLeaveSummary(DataModule &data, const LeaveReportRows &rows)
{
    // Called for its effect alone: with `perWorkgroup` set, rowsFilter() returns before it reaches
    // the company record.
    postedCompanyRecord(data);
    recalcLeaveTotals(data);
    return withPaySheetRows(data, rowsFilter(data, rows), [&] {
        return leaveSummaryReport(data, rows.perWorkgroup ? rows.workgroup : QString());
    });
}

// Unlike the summary, this recalculates no totals.
Report printLeaveDetail(DataModule &data, const LeaveReportRows &rows)
{
    return withPaySheetRows(data, rowsFilter(data, rows), [&] { return leaveDetailReport(data); });
}

Report printSummarisedLeave(DataModule &data, const LeaveOptionsChoice &choice)
{
    // Must be read before the wide dates overwrite the record, or putBack() would have nothing to
    // return to.
    const LeaveDates remembered = companyLeaveDates(data);
    if (choice.allDates)
        setCompanyDates(data, {EarliestLeave, LatestLeave});
    const auto putBack = [&] {
        if (choice.allDates)
            setCompanyDates(data, remembered);
    };
    try {
        // The dates are read again because they may just have been widened. putBack() later
        // restores the dates only and recalculates nothing.
        recalcLeaveTotals(data, companyLeaveDates(data));
        // An empty Filter with std::nullopt covers all workgroups; otherwise the same name narrows
        // the rows and goes to the report. An empty name is still a filter, matching on an empty
        // Werkspan.
        const Report report =
            choice.allWorkgroups
                ? withPaySheetRows(data, Filter(),
                                   [&] { return leaveSummaryReport(data, std::nullopt); })
                : withPaySheetRows(data, rowsFilter(data, {true, choice.workgroup}),
                                   [&] { return leaveSummaryReport(data, choice.workgroup); });
        putBack();
        return report;
    } catch (...) {
        putBack();
        throw;
    }
}

} // namespace velder
