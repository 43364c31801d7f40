// Judging periods by their own dates against the pay frequency.
#include "setup/periods/period_of_the_frequency.h"

#include "core/pay_frequencies.h"
#include "platform/db/connection/query.h"
#include "platform/error.h"
#include "setup/periods/pay_periods.h"

namespace velder {

QString frequencyMisfit(const QString &betaalPeriode, const QDate &first, const QDate &last)
{
    const PeriodDays days = periodDays(betaalPeriode);
    const int held = int(first.daysTo(last)) + 1;
    if (days.most == 0 || !first.isValid() || !last.isValid() || days.holds(held))
        return {};
    const QString frequencyDays =
        days.fewest == days.most ? QStringLiteral("%1 days").arg(days.most)
                                 : QStringLiteral("%1 to %2 days").arg(days.fewest).arg(days.most);
    return QStringLiteral("%1, holds %2 days, but a period of the pay frequency \"%3\" holds %4")
        .arg(periodDaysText(first, last))
        .arg(held)
        .arg(betaalPeriode, frequencyDays);
}

void requirePeriodsOfTheFrequency(Databases &databases, const QString &folder,
                                  const QString &betaalPeriode, const QSet<int> &numbers,
                                  const QString &consequence)
{
    if (numbers.isEmpty())
        return;
    Query periods(databases);
    periods.setDatabaseFolder(folder);
    periods.setSql(QStringLiteral(
        "SELECT Periodenr, Begindatum, Einddatum FROM {db}.PERIODES ORDER BY Periodenr"));
    periods.open();
    for (periods.first(); !periods.eof(); periods.next()) {
        const int number = periods.value(QStringLiteral("Periodenr")).toInt();
        if (!numbers.contains(number))
            continue;
        const QString misfit = frequencyMisfit(
            betaalPeriode,
            QDate::fromString(periods.value(QStringLiteral("Begindatum")).toString(), Qt::ISODate),
            QDate::fromString(periods.value(QStringLiteral("Einddatum")).toString(), Qt::ISODate));
        if (!misfit.isEmpty())
            throw Error(QStringLiteral("Period %1, %2: %3")
                            .arg(QString::number(number), misfit, consequence));
    }
}

QSet<int> periodNumbers(int first, int last)
{
    QSet<int> numbers;
    for (int number = first; number <= last; ++number)
        numbers.insert(number);
    return numbers;
}

} // namespace velder
