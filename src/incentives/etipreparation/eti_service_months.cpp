// The ETI month facts from the service periods.
#include "incentives/etipreparation/eti_service_months.h"

#include <algorithm>
#include <set>

namespace velder {

namespace {

constexpr int MonthsPerYear = 12;
constexpr int AdultAge = 18;

// The calendar month of a date as one running number.
int monthIndex(const QDate &date)
{
    return date.year() * MonthsPerYear + date.month() - 1;
}

QDate startOf(const ServicePeriod &period)
{
    return period.start.isValid() ? period.start : ZeroDate;
}

// The first day the employee's months may count from: 1 October 2013, or
// the first day of the month of his 18th birthday when that is later.
QDate firstCountingDay(const QDate &birthDate)
{
    if (!birthDate.isValid())
        return EtiFirstDay;
    const QDate adult = birthDate.addYears(AdultAge);
    return std::max(EtiFirstDay, QDate(adult.year(), adult.month(), 1));
}

} // namespace

int monthsBetween(const QDate &from, const QDate &to)
{
    return monthIndex(to) - monthIndex(from) + 1;
}

qsizetype servicePeriodInForce(const QList<ServicePeriod> &periods, const QDate &monthEnd)
{
    for (qsizetype index = periods.size() - 1; index >= 0; --index)
        if (startOf(periods[index]) <= monthEnd)
            return index;
    return periods.isEmpty() ? -1 : 0;
}

QDate serviceStart(const QList<ServicePeriod> &periods, const QDate &monthEnd)
{
    const qsizetype current = servicePeriodInForce(periods, monthEnd);
    return current < 0 ? ZeroDate : startOf(periods[current]);
}

int qualifyingMonthNumber(const QList<ServicePeriod> &periods, const QDate &monthEnd,
                          const QDate &birthDate)
{
    const qsizetype current = servicePeriodInForce(periods, monthEnd);
    if (current < 0)
        return monthsBetween(ZeroDate, monthEnd);
    const int first = monthIndex(firstCountingDay(birthDate));
    const int last = monthIndex(monthEnd);
    // A month in which one period ended and the next began counts once.
    std::set<int> months;
    const auto count = [&](const QDate &from, const QDate &to) {
        for (int month = std::max(first, monthIndex(from)); month <= std::min(last, monthIndex(to));
             ++month)
            months.insert(month);
    };
    for (qsizetype index = 0; index < current; ++index)
        if (periods[index].end.isValid())
            count(startOf(periods[index]), periods[index].end);
    count(startOf(periods[current]), monthEnd);
    return int(months.size());
}

bool inQualifyingService(const QList<ServicePeriod> &periods, const QDate &monthBegin,
                         const QDate &monthEnd, const QDate &birthDate)
{
    if (monthEnd < firstCountingDay(birthDate))
        return false;
    return std::any_of(periods.cbegin(), periods.cend(), [&](const ServicePeriod &period) {
        return startOf(period) <= monthEnd && (!period.end.isValid() || period.end >= monthBegin);
    });
}

bool dismissedBetween(const QList<ServicePeriod> &periods, const QDate &begin, const QDate &end)
{
    return std::any_of(periods.cbegin(), periods.cend(), [&](const ServicePeriod &period) {
        return period.end.isValid() && begin <= period.end && period.end <= end;
    });
}

bool firstStartAfterOctober2013(const QList<ServicePeriod> &periods)
{
    return !periods.isEmpty() && startOf(periods.first()) > EtiFirstDay;
}

} // namespace velder
