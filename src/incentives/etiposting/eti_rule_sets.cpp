// The ETI rule sets' constants and the month computation.
#include "incentives/etiposting/eti_rule_sets.h"

#include "employees/eti_age.h"
#include "incentives/etipreparation/eti_service_months.h"
#include "platform/money/rounding.h"

#include <optional>

namespace velder {

namespace {

// Works out one month's incentive from constants, without touching a table. Both computations take
// the same path: `remuneration` grosses the pay up to full hours, `bandAmount` turns it into an
// amount, `scaledBack` reduces that by the hours, and `outsideTheBands` forces nil where no band
// may apply. They differ in how the band is chosen: by schedule date and ETI month for a rule set,
// by age, start and ETI month for relief. The rule sets are function statics, so the references
// handed out stay valid.
constexpr double FullMonthHours = 160;
constexpr double DaysPerYear = 365.25;
constexpr double OldestForRelief = 65;
constexpr int FirstYearEnds = 12;
constexpr int LastEtiMonth = 24;

Money rands(qint64 amount)
{
    return Money::fromRands(amount);
}

// The figures of a band must fit its schedule, or the amount jumps at a threshold. With 2000, 4500
// and 6500, 2000 x 0.75 reaches the flat 1500, and (6500 - 4500) x 0.75 takes all of it away again
// at the ceiling.
const EtiBand Flat1500{rands(1500), 0.75, 0.75};
const EtiBand Flat750{rands(750), 0.375, 0.375};
const EtiBand Flat1000{rands(1000), 0.5, 0.5};
const EtiBand Flat500{rands(500), 0.25, 0.25};

const EtiSchedule From2022{{}, rands(2000), rands(4500), rands(6500), Flat1500, Flat750};
const QString Question = QStringLiteral("Determine ETI values ?");

// The remuneration grossed up to 160 hours when fewer were worked; a month
// without hours keeps what it has.
struct Remuneration {
    bool proRated = false;
    Money grossM;
};

// Pay of 2000 for 80 hours becomes 2000 x 160 / 80 = 4000, marked as pro-rated so that
// `scaledBack` later undoes the effect on the amount.
Remuneration remuneration(const EtiMonthInput &row)
{
    const bool proRated = row.hours < FullMonthHours;
    if (!proRated)
        return {false, row.gross};
    // Keeps the division below from dividing by zero.
    if (row.hours == 0)
        return {true, row.storedGrossM};
    return {true, currencyRound(row.gross.toDouble() * FullMonthHours / row.hours)};
}

// The band formula for remuneration `g` under `lower`/`middle`/`ceiling`.
double bandAmount(double g, const EtiSchedule &schedule, const EtiBand &band)
{
    if (g < schedule.lower.toDouble())
        return g * band.lowRate;
    if (g < schedule.middle.toDouble())
        return band.flat.toDouble();
    if (g < schedule.ceiling.toDouble())
        return band.flat.toDouble() - (g - schedule.middle.toDouble()) * band.taperRate;
    return 0;
}

// The amount scaled back by the hours of a pro-rated month.
double scaledBack(double amount, const EtiMonthInput &row, const Remuneration &paid)
{
    if (!paid.proRated)
        return amount;
    if (paid.grossM.isZero())
        return 0;
    // With 2000 earned and 4000 found, a flat 1500 becomes 750. The test keeps the factor at 1 or
    // less: a month without hours may hold a stored `Gross_m` below its pay, which would otherwise
    // raise the amount.
    if (paid.grossM >= row.gross)
        return amount * row.gross.toDouble() / paid.grossM.toDouble();
    return amount;
}

// The last schedule that has begun wins, so the list must run from the earliest and may not be
// empty. Under the current rule set a month ending 31 March 2025 takes `From2022`, one ending 30
// April 2025 the next. An invalid month end falls back to the first entry.
const EtiSchedule &scheduleFor(const EtiRuleSet &rules, const QDate &monthEnd)
{
    const EtiSchedule *chosen = &rules.schedules.first();
    for (const EtiSchedule &schedule : rules.schedules)
        if (!schedule.from.isValid() || monthEnd >= schedule.from)
            chosen = &schedule;
    return *chosen;
}

double ageAt(const QDate &birthDate, const QDate &monthEnd)
{
    // `daysTo` gives 0 for an invalid date, which would pass for an age of 0.
    const QDate born = birthDate.isValid() ? birthDate : ZeroDate;
    return double(born.daysTo(monthEnd)) / DaysPerYear;
}

// No incentive in a month without pay, nor where the month's own pay or the
// remuneration found for it reaches the ceiling: a month without hours keeps
// the `Gross_m` of an earlier run, which says nothing of this month's pay.
bool outsideTheBands(const EtiMonthInput &row, const Remuneration &paid,
                     const EtiSchedule &schedule)
{
    return row.gross <= Money() || row.gross >= schedule.ceiling || paid.grossM >= schedule.ceiling;
}

} // namespace

const EtiRuleSet &etiCurrentRuleSet()
{
    static const EtiRuleSet rules{Question,
                                  {From2022,
                                   {QDate(2025, 4, 1),
                                    rands(2500),
                                    rands(5500),
                                    rands(7500),
                                    {rands(1500), 0.6, 0.75},
                                    {rands(750), 0.3, 0.375}}},
                                  true};
    return rules;
}

const EtiRuleSet &etiRuleSetFromMarch2022()
{
    static const EtiRuleSet rules{Question, {From2022}, true};
    return rules;
}

const EtiRuleSet &etiRuleSet2021()
{
    static const EtiRuleSet rules{
        Question, {{{}, rands(2000), rands(4500), rands(6500), Flat1000, Flat500}}, false};
    return rules;
}

const EtiRuleSet &etiRuleSetR6000()
{
    static const EtiRuleSet rules{QStringLiteral("Determine prior 2020 ETI values ?"),
                                  {{{}, rands(2000), rands(4000), rands(6000), Flat1000, Flat500}},
                                  false};
    return rules;
}

const EtiReliefSet &etiRelief2020()
{
    static const EtiReliefSet relief{QStringLiteral("Determine ETI values for April to Jul 2020?"),
                                     4, 7};
    return relief;
}

const EtiReliefSet &etiRelief2021()
{
    static const EtiReliefSet relief{
        QStringLiteral("Determine ETI values for August 2021 up to Nov 2021?"), 8, 11};
    return relief;
}

Money etiLowerThreshold(const QDate &monthEnd)
{
    return scheduleFor(etiCurrentRuleSet(), monthEnd).lower;
}

EtiMonthResult computeEtiMonth(const EtiMonthInput &row, const EtiEmployeeInput &employee,
                               const EtiRuleSet &rules)
{
    const EtiSchedule &schedule = scheduleFor(rules, row.monthEnd);
    const Remuneration paid = remuneration(row);
    const double g = paid.grossM.toDouble();
    // The `Bklere9` flag is asked for by the current rule sets alone; under the older ones it has
    // no effect.
    const bool qualifies =
        etiMonthQualifies(employee.birthDate, row.monthEnd, row.startDate, row.disqualified) &&
        (!rules.current || employee.startedAfterOctober2013);
    double amount = 0;
    // `monthNumber` is a double: 12 is still first year, anything above it up to 24 second year,
    // and 0 or less earns nothing.
    if (qualifies && row.monthNumber > FirstYearEnds && row.monthNumber <= LastEtiMonth)
        amount = scaledBack(bandAmount(g, schedule, schedule.secondYear), row, paid);
    else if (qualifies && row.monthNumber > 0 && row.monthNumber <= FirstYearEnds)
        amount = scaledBack(bandAmount(g, schedule, schedule.firstYear), row, paid);
    // Pay of 4000 for 80 hours is grossed up to 8000 and gives nil under a ceiling of 6500,
    // although the pay itself lies below it.
    if (outsideTheBands(row, paid, schedule) || row.monthNumber > LastEtiMonth)
        amount = 0;
    // The remuneration is returned even when the amount is nil, so `Gross_m` is still written.
    return {paid.grossM, roundCents(amount)};
}

std::optional<EtiMonthResult> computeReliefMonth(const EtiMonthInput &row,
                                                 const EtiEmployeeInput &employee,
                                                 const EtiReliefSet &relief)
{
    // Compares calendar month numbers, both ends included; the year plays no part.
    if (row.month < relief.firstMonth || row.month > relief.lastMonth)
        return std::nullopt;
    const Remuneration paid = remuneration(row);
    const double age = ageAt(employee.birthDate, row.monthEnd);
    const bool young = etiAgeQualifies(employee.birthDate, row.monthEnd);
    // Someone outside the normal age rule still gets relief from 18 to 65. Beyond that, or when
    // disqualified, the row keeps its stored `ETI_m` and is not set to 0.
    if ((!young && (age < 18 || age > OldestForRelief)) || row.disqualified)
        return EtiMonthResult{paid.grossM, row.storedEtiM};
    // Only the thresholds are used; the two bands stay empty because the band is picked below.
    static const EtiSchedule schedule{{}, rands(2000), rands(4500), rands(6500), {}, {}};
    const EtiBand extra{rands(750), 0.375, 0.375};
    std::optional<EtiBand> band;
    // The order decides: the smaller relief band comes first, so a young employee past month 24
    // gets it and not the second-year one. A young employee with a month number of 0 or less
    // matches nothing and gets 0.
    if (!young || row.startDate < EtiFirstDay || row.monthNumber > LastEtiMonth)
        band = extra;
    else if (row.monthNumber > FirstYearEnds)
        band = EtiBand{rands(1250), 0.625, 0.625};
    else if (row.monthNumber > 0)
        band = EtiBand{rands(1750), 0.875, 0.875};
    const double g = paid.grossM.toDouble();
    double amount = band ? bandAmount(g, schedule, *band) : 0;
    if (outsideTheBands(row, paid, schedule))
        amount = 0;
    // Pay of 1500 for 80 hours is grossed up to 3000; in the first year the flat 1750 is then
    // scaled to 1750 x 1500 / 3000 = 875.
    return EtiMonthResult{paid.grossM, roundCents(scaledBack(amount, row, paid))};
}

} // namespace velder
