// The paid pay-sheet rows inside the print ranges.
#include "payslips/print/print_selection.h"

#include "data/formdata.h"
#include "payslips/print/print_options.h"

namespace velder {

PrintRanges printRanges(TFormdata &data)
{
    Table &company = data.Tablemagt;
    company.first();
    return {company.field("BWspan").asString(), company.field("EWspan").asString(),
            int(company.field("BKlok").asInteger()), int(company.field("EKlok").asInteger())};
}

Filter printSelection(const PrintRanges &ranges, const PrintOptions &options)
{
    Filter filter =
        Filter::where(QStringLiteral("Werkspan"), Filter::GreaterOrEqual, ranges.firstTeam)
            .andWhere(QStringLiteral("Werkspan"), Filter::LessOrEqual, ranges.lastTeam)
            .andWhere(QStringLiteral("Nommer"), Filter::GreaterOrEqual, ranges.firstEmployee)
            .andWhere(QStringLiteral("Nommer"), Filter::LessOrEqual, ranges.lastEmployee);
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

void withPrintSelection(TFormdata &data, const PrintOptions &options,
                        const std::function<void()> &print)
{
    Table &paySheet = data.Table16;
    paySheet.setFilter(printSelection(printRanges(data), options));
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
