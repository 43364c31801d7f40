// The month-to-period rule of the ETI.
#include "incentives/eti_month_ranges.h"

#include "data/recordrules/employee_rules.h"
#include "platform/db/table/table.h"

#include <algorithm>

namespace velder {

namespace {

constexpr int March = 3;
constexpr int February = 2;
constexpr int FullYear = 12;

} // namespace

EtiMonthRanges etiMonthRanges(const QList<EtiPeriod> &periods)
{
    EtiMonthRanges ranges;
    if (periods.isEmpty())
        return ranges;
    // Normally 0: the first period of the year is numbered 1.
    const int offset = periods.first().number - 1;
    for (const EtiPeriod &period : periods) {
        const int month = period.end.month();
        if (ranges.StartPer[month] == 0)
            ranges.StartPer[month] = period.number;
        if (month != March || period.number - ranges.EndPer[March] < offset + 7)
            ranges.EndPer[month] = period.number;
    }
    // A posted period that ends in the next March belongs to the February at
    // the end of the year; the open one after it is the next year's first
    // and belongs to no month.
    const auto lastPosted = std::find_if(periods.rbegin(), periods.rend(),
                                         [](const EtiPeriod &period) { return period.posted; });
    if (lastPosted != periods.rend() && lastPosted->end.month() == March &&
        periods.size() >= FullYear)
        ranges.EndPer[February] = lastPosted->number;
    return ranges;
}

QList<EtiPeriod> readEtiPeriods(Table &periods)
{
    QList<EtiPeriod> rows;
    for (periods.first(); !periods.eof(); periods.next())
        rows.append({int(periods.field("Periodenr").asInteger()),
                     periods.field("Einddatum").asDate(),
                     periods.field("Opdateer").asString().toUpper() == QStringLiteral("JA")});
    periods.first();
    return rows;
}

int etiTaxYear(const QList<EtiPeriod> &periods, int companyTaxYear, const QDate &today)
{
    if (!periods.isEmpty() && periods.first().end.isValid())
        return taxYearFor(periods.first().end, 0);
    return taxYearFor(today, companyTaxYear);
}

} // namespace velder
