// The Namibian certificate's amounts, kind and dates.
#include "returns/namibia/namibian_amounts.h"

#include "platform/money/rounding.h"

namespace velder {

namespace {

// Turns one employee's totals by code into certificate amounts, chooses the certificate kind from
// PAYE, and fits a service period into the year. Rounding comes before adding, so gross and
// deductions are sums of the rounded figures.
constexpr int FirstDeduction = 4101;
constexpr int LastDeduction = 4999;
constexpr int FirstIncome = 3601;
constexpr int LastIncome = 3999;
constexpr int DeductionsTotalled[] = {4472, 4473, 4474, 4475, NamibianPaye, 4005};

Money certificateRounded(int code, Money total)
{
    // Cents come first so that 99.999 under code 3601 becomes 100.00 and then 100, where cutting
    // directly would give 99.
    const Money cents = roundCents(total);
    if (code >= FirstDeduction && code <= LastDeduction)
        return cents;
    return wholeRandsTowardZero(cents);
}

Money valueOf(const std::map<int, Money> &totals, int code)
{
    const auto it = totals.find(code);
    return it == totals.end() ? Money() : it->second;
}

} // namespace

std::map<int, Money> namibianTotals(const std::map<int, Money> &history)
{
    std::map<int, Money> totals;
    for (const auto &[code, total] : history)
        if (total != Money())
            totals[code] = certificateRounded(code, total);
    Money gross;
    // A 3699 already in the history is skipped, or it would count twice; its entry is overwritten
    // below.
    for (auto it = totals.lower_bound(FirstIncome); it != totals.end() && it->first <= LastIncome;
         ++it)
        if (it->first != NamibianGross)
            gross += it->second;
    Money deductions;
    for (int code : DeductionsTotalled)
        deductions += valueOf(totals, code);
    totals[NamibianGross] = gross;
    totals[NamibianDeductions] = deductions;
    return totals;
}

std::optional<NamibianKind> namibianKind(Money paye, const QString &reasonCode)
{
    if (paye > Money())
        return NamibianKind{QStringLiteral("00 - Nie van toepassing"), QStringLiteral("IRP5")};
    // A written IT3(a) carries a reason starting "02", so a later run without PAYE leaves it
    // alone.
    if (reasonCode.startsWith(u"00"))
        return NamibianKind{QStringLiteral("02 - Vergoeding is minder as belastingdrempel"),
                            QStringLiteral("IT3(a)")};
    return std::nullopt;
}

ServicePeriod periodInYear(ServicePeriod period, QDate yearFirst, QDate yearLast)
{
    // For a year from 2023-03-01 to 2024-02-29, a start in 2019 with an open end becomes exactly
    // those two dates.
    if (!period.end.isValid())
        period.end = yearLast;
    if (period.start < yearFirst)
        period.start = yearFirst;
    if (period.end > yearLast)
        period.end = yearLast;
    return period;
}

} // namespace velder
