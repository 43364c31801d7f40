// The pay frequencies as one table.
#include "core/pay_frequencies.h"

#include <algorithm>
#include <iterator>

namespace velder {

namespace {

struct Frequency {
    const char *name;
    int days;
    double periodsPerYear;
    double monthsPerPeriod; // scales a monthly ceiling to the period
};

// In the order of the pay-frequency list.
const Frequency Frequencies[] = {
    {"Jaarliks", 365, 1, 12},
    {"Maandeliks", 30, 12, 1},
    {"Vier Weekliks", 28, 13, 12.0 / 13},
    {"Drie Weekliks", 21, 17.33, 9.0 / 13},
    {"Twee Weekliks", 14, 26, 6.0 / 13},
    {"Weekliks", 7, 52, 3.0 / 13},
    {"Daagliks", 1, 365, 12.0 / 364},
};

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

double periodsPerYear(const QString &betaalPeriode)
{
    const Frequency *frequency = findFrequency(betaalPeriode);
    return frequency ? frequency->periodsPerYear : 0;
}

double monthsPerPeriod(const QString &betaalPeriode)
{
    const Frequency *frequency = findFrequency(betaalPeriode);
    return frequency ? frequency->monthsPerPeriod : 0;
}

} // namespace velder
