// The month-to-period rule of the ETI.
#include "incentives/eti_month_ranges.h"

#include "data/recordrules/employee_rules.h"
#include "platform/db/table/table.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace velder {

namespace {

// The tax year of the periods, by the first one's end; none without it.
std::optional<int> firstPeriodsTaxYear(const QList<EtiPeriod> &periods)
{
    if (periods.isEmpty() || !periods.first().end.isValid())
        return std::nullopt;
    return taxYearFor(periods.first().end, 0);
}

bool ofAnotherTaxYear(const EtiPeriod &period, std::optional<int> year)
{
    return year && period.end.isValid() && taxYearFor(period.end, 0) != *year;
}

} // namespace

EtiMonthRanges etiMonthRanges(const QList<EtiPeriod> &periods)
{
    const std::optional<int> year = firstPeriodsTaxYear(periods);
    EtiMonthRanges ranges;
    for (const EtiPeriod &period : periods) {
        if (ofAnotherTaxYear(period, year))
            continue;
        const int month = period.end.month();
        if (ranges.StartPer[month] == 0)
            ranges.StartPer[month] = period.number;
        ranges.EndPer[month] = period.number;
    }
    return ranges;
}

QList<EtiPeriod> periodsOfAnotherTaxYear(const QList<EtiPeriod> &periods)
{
    const std::optional<int> year = firstPeriodsTaxYear(periods);
    QList<EtiPeriod> others;
    std::copy_if(periods.begin(), periods.end(), std::back_inserter(others),
                 [year](const EtiPeriod &period) { return ofAnotherTaxYear(period, year); });
    return others;
}

QList<EtiPeriod> readEtiPeriods(Table &periods)
{
    QList<EtiPeriod> rows;
    for (periods.first(); !periods.eof(); periods.next())
        rows.append({int(periods.field("Periodenr").asInteger()),
                     periods.field("Einddatum").asDate(),
                     periods.field("Opdateer").asString().toUpper() == QStringLiteral("JA"),
                     periods.field("Begindatum").asDate()});
    periods.first();
    return rows;
}

int etiTaxYear(const QList<EtiPeriod> &periods, int companyTaxYear, const QDate &today)
{
    return firstPeriodsTaxYear(periods).value_or(taxYearFor(today, companyTaxYear));
}

} // namespace velder
