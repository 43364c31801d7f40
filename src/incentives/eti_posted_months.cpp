// Refusing the ETI steps before the month's periods are posted.
#include "incentives/eti_posted_months.h"

#include "platform/prompt/prompt.h"

#include <algorithm>

namespace velder {

namespace {

struct MonthPeriods {
    QDate month; // the first day of the month
    bool somePosted = false;
    bool someOpen = false;
};

QList<MonthPeriods> byMonth(const QList<EtiPeriod> &periods)
{
    QList<MonthPeriods> months;
    for (const EtiPeriod &period : periods) {
        const QDate month(period.end.year(), period.end.month(), 1);
        if (months.isEmpty() || months.last().month != month)
            months.append({month});
        (period.posted ? months.last().somePosted : months.last().someOpen) = true;
    }
    return months;
}

QString monthName(const QDate &month)
{
    return month.toString(QStringLiteral("MMMM yyyy"));
}

} // namespace

QStringList etiMonthsNotPosted(const QList<EtiPeriod> &periods)
{
    const QList<MonthPeriods> months = byMonth(periods);
    QStringList names;
    const bool nothingPosted = std::none_of(
        months.begin(), months.end(), [](const MonthPeriods &month) { return month.somePosted; });
    if (nothingPosted) {
        if (!months.isEmpty())
            names.append(monthName(months.first().month));
        return names;
    }
    for (const MonthPeriods &month : months)
        if (month.somePosted && month.someOpen)
            names.append(monthName(month.month));
    return names;
}

bool etiPeriodsPosted(Prompt &prompt, const QList<EtiPeriod> &periods)
{
    const QStringList months = etiMonthsNotPosted(periods);
    if (months.isEmpty())
        return true;
    prompt.error(QStringLiteral("ETI not processed. Post first the periods of:\n") +
                 months.join(u'\n'));
    return false;
}

} // namespace velder
