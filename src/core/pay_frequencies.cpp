// The pay frequencies as one table.
#include "core/pay_frequencies.h"

#include <algorithm>
#include <iterator>

namespace velder {

namespace {

struct Frequency {
    const char *name;
    int days;
    PeriodDays span; // the days a period of it may hold
    double periodsPerYear;
    PeriodMonths months; // scales a monthly ceiling to the period
    bool keepsToMonths;  // a period after a month's last day is the next month
    int ordinaryHours;   // 45 a week, 45 x 52 / 12 = 195 a month; 9 a day
};

// In the order of the pay-frequency list.
const Frequency Frequencies[] = {
    {"Jaarliks", 365, {365, 366}, 1, {12, 1}, false, 2340},
    {"Maandeliks", 30, {28, 31}, 12, {1, 1}, true, 195},
    {"Vier Weekliks", 28, {28, 28}, 13, {12, 13}, false, 180},
    {"Drie Weekliks", 21, {21, 21}, 17.33, {9, 13}, false, 135},
    {"Twee Weekliks", 14, {14, 14}, 26, {6, 13}, false, 90},
    {"Weekliks", 7, {7, 7}, 52, {3, 13}, false, 45},
    {"Daagliks", 1, {1, 1}, 365, {12, 364}, false, 9},
};

// A month's, for a pay frequency none of the seven.
constexpr int MonthsOrdinaryHours = 195;

const Frequency *findFrequency(const QString &betaalPeriode)
{
    const auto found = std::find_if(
        std::begin(Frequencies), std::end(Frequencies),
        [&](const Frequency &frequency) { return betaalPeriode == QLatin1String(frequency.name); });
    return found == std::end(Frequencies) ? nullptr : found;
}

} // namespace

QStringList payFrequencies()
{
    QStringList names;
    for (const Frequency &frequency : Frequencies)
        names.append(QString::fromLatin1(frequency.name));
    return names;
}

int periodLength(const QString &betaalPeriode)
{
    const Frequency *frequency = findFrequency(betaalPeriode);
    return frequency ? frequency->days : 0;
}

PeriodDays periodDays(const QString &betaalPeriode)
{
    const Frequency *frequency = findFrequency(betaalPeriode);
    return frequency ? frequency->span : PeriodDays{};
}

QDate nextPeriodEnd(const QString &betaalPeriode, const QDate &lastEnd)
{
    const Frequency *frequency = findFrequency(betaalPeriode);
    if (!frequency)
        return {};
    const QDate start = lastEnd.addDays(1);
    if (frequency->keepsToMonths && start.day() == 1)
        return QDate(start.year(), start.month(), start.daysInMonth());
    return lastEnd.addDays(frequency->days);
}

double periodsPerYear(const QString &betaalPeriode)
{
    const Frequency *frequency = findFrequency(betaalPeriode);
    return frequency ? frequency->periodsPerYear : 0;
}

PeriodMonths periodMonths(const QString &betaalPeriode)
{
    const Frequency *frequency = findFrequency(betaalPeriode);
    return frequency ? frequency->months : PeriodMonths{0, 1};
}

int ordinaryHoursPerPeriod(const QString &betaalPeriode)
{
    const Frequency *frequency = findFrequency(betaalPeriode);
    return frequency ? frequency->ordinaryHours : MonthsOrdinaryHours;
}

double weeksPerPeriod(const QString &betaalPeriode)
{
    return ordinaryHoursPerPeriod(betaalPeriode) / ActsOrdinaryHoursAWeek;
}

bool isActsOrdinaryDay(double hours)
{
    return hours > 0 && hours <= ActsOrdinaryHoursADay;
}

} // namespace velder
