// The certificates' periods per year.
#include "returns/sars/certificate_periods.h"

namespace velder {

namespace {

const struct {
    const char *frequency;
    double periods;
} PeriodsPerYear[] = {
    {"Weekliks", 53},    {"Twee Weekliks", 26}, {"Drie Weekliks", 17.3333}, {"Vier Weekliks", 13},
    {"Maandeliks", 12},  {"Jaarliks", 1},       {"Daagliks", 365},
};

} // namespace

std::optional<double> certificatePeriodsPerYear(const QString &payFrequency, bool augustReturn)
{
    for (const auto &entry : PeriodsPerYear)
        if (payFrequency == QLatin1String(entry.frequency))
            return augustReturn ? entry.periods / 2 : entry.periods;
    return std::nullopt;
}

bool isAugustReturn(const QString &reconPeriod)
{
    return reconPeriod.mid(4, 2) == u"08";
}

} // namespace velder
