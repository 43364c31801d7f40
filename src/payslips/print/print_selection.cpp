// The paid pay-sheet rows inside the print ranges.
#include "payslips/print/print_selection.h"

#include "data/data_module.h"
#include "payslips/print/print_options.h"

namespace velder {

PrintRanges printRanges(DataModule &data)
{
    Table &company = data.company;
    company.first();
    return {company.field("BWspan").asString(), company.field("EWspan").asString(),
            int(company.field("BKlok").asInteger()), int(company.field("EKlok").asInteger())};
}

Filter rangeSelection(const PrintRanges &ranges)
{
    return Filter::where(QStringLiteral("Werkspan"), Filter::GreaterOrEqual, ranges.firstTeam)
        .andWhere(QStringLiteral("Werkspan"), Filter::LessOrEqual, ranges.lastTeam)
        .andWhere(QStringLiteral("Nommer"), Filter::GreaterOrEqual, ranges.firstEmployee)
        .andWhere(QStringLiteral("Nommer"), Filter::LessOrEqual, ranges.lastEmployee);
}

Filter printSelection(const PrintRanges &ranges, const PrintOptions &options)
{
    Filter filter = rangeSelection(ranges);
    const PayGroupRange groups = options.payGroups();
    if (groups.used())
        filter.andWhere(QStringLiteral("BetaalGrp"), Filter::GreaterOrEqual, groups.first)
            .andWhere(QStringLiteral("BetaalGrp"), Filter::LessOrEqual, groups.last);
    return filter.andWhere(QStringLiteral("Betaal"), Filter::Equal, QStringLiteral("Betaal"));
}

namespace {

void removeSelection(Table &paySheet)
{
    paySheet.setFiltered(false);
    paySheet.setFilter(Filter());
    paySheet.first();
}

} // namespace

void withPrintSelection(DataModule &data, const PrintOptions &options,
                        const std::function<void()> &print)
{
    withPaySheetSelection(data, printSelection(printRanges(data), options), print);
}

void withPaySheetSelection(DataModule &data, const Filter &selection,
                           const std::function<void()> &print)
{
    Table &paySheet = data.paySheet;
    paySheet.setFilter(selection);
    paySheet.setFiltered(true);
    try {
        paySheet.first();
        print();
    } catch (...) {
        removeSelection(paySheet);
        throw;
    }
    removeSelection(paySheet);
}

} // namespace velder
