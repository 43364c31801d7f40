// The certificate amounts of one employee.
#include "returns/certificates/certificate_amounts.h"

#include "data/recordrules/employee_rules.h"
#include "platform/i18n/texts.h"
#include "platform/money/rounding.h"

#include <algorithm>

namespace velder {

namespace {

// The income codes that 3696 gathers and 3699 leaves out.
constexpr int NonTaxableIncome[] = {3602, 3652, 3703, 3714, 3753, 3764, 3815,
                                    3821, 3822, 3865, 3871, 3872, 3908, 3922};
constexpr int Allowances4582[] = {3701, 3702, 3751, 3752, 3802, 3816};

constexpr int MedicalContributions = 4005;
constexpr int MedicalCredit = 4116;
constexpr int Site = 4101;
constexpr int Paye = 4102;
constexpr int Eti = 4118;
constexpr int Uif = 4141;
constexpr int Sdl = 4142;

bool isNonTaxable(int code)
{
    return std::ranges::find(NonTaxableIncome, code) != std::end(NonTaxableIncome);
}

Money rounded(int code, Money amount)
{
    if (code >= 4101 && code <= 4999) {
        const Money cents = roundCents(amount);
        return code == Uif ? cents * 2 : cents;
    }
    return wholeRandsTowardZero(roundCents(amount));
}

Money sumOf(const std::map<int, Money> &amounts, int from, int to)
{
    Money total;
    for (auto it = amounts.lower_bound(from); it != amounts.end() && it->first <= to; ++it)
        total += it->second;
    return total;
}

Money amountOf(const std::map<int, Money> &amounts, int code)
{
    const auto it = amounts.find(code);
    return it == amounts.end() ? Money() : it->second;
}

// Before SITE ended the tax up to the threshold stays SITE (4101) and only
// the rest is PAYE; since then all of it is PAYE.
void splitEmployeesTax(std::map<int, Money> &amounts, const CertificateFigures &figures)
{
    if (figures.taxYear >= FirstTaxYearWithoutSite) {
        amounts[Paye] = amountOf(amounts, Site) + amountOf(amounts, Paye);
        amounts[Site] = Money();
        return;
    }
    const double perYear = double(figures.age >= 65 ? figures.sibwmaks65 : figures.sibwmaks);
    const Money threshold =
        figures.periodsPerYear > 0
            ? roundCents(figures.periodsWorked * perYear / figures.periodsPerYear)
            : Money();
    const Money site = amountOf(amounts, Site);
    if (site > threshold) {
        amounts[Paye] = site - threshold;
        amounts[Site] = threshold;
    } else {
        amounts[Paye] = Money();
    }
}

} // namespace

std::optional<int> domesticCode(int code)
{
    const bool income = code >= 3600 && code <= 3999;
    if (!income || code % 100 <= 50)
        return std::nullopt;
    return code - 50;
}

CertificateAmounts certificateAmounts(const std::map<int, Money> &history,
                                      const CertificateFigures &figures)
{
    std::map<int, Money> amounts;
    for (const auto &[code, amount] : history)
        if (amount != Money())
            amounts[code] = rounded(code, amount);

    Money nonTaxable;
    for (int code : NonTaxableIncome)
        nonTaxable += amountOf(amounts, code);
    amounts[3696] = nonTaxable;
    if (figures.reconPeriod != u"201602") {
        Money taxable;
        for (auto it = amounts.lower_bound(3601); it != amounts.end() && it->first <= 3999; ++it)
            if (!isNonTaxable(it->first) && it->first != 3696 && it->first != 3699)
                taxable += it->second;
        amounts[3699] = taxable;
    }
    splitEmployeesTax(amounts, figures);
    amounts[4149] = amountOf(amounts, Sdl) + amountOf(amounts, Uif) + amountOf(amounts, Site) +
                    amountOf(amounts, Paye);
    amounts[4497] =
        sumOf(amounts, 4001, 4099) + sumOf(amounts, 4401, 4495) + sumOf(amounts, 4501, 4589);
    Money allowances;
    for (int code : Allowances4582)
        allowances += amountOf(amounts, code);
    amounts[4582] = wholeRandsTowardZero(Money::fromUnits((allowances * 8).units() / 10));

    CertificateAmounts result;
    const bool creditBesideContributions =
        figures.taxYear >= FirstTaxYearWithCreditBesideContributions;
    const bool contributions = amountOf(amounts, MedicalContributions) > Money();
    if (creditBesideContributions && !contributions)
        result.creditWithoutContributions = amountOf(amounts, MedicalCredit);
    result.employeesTax = amountOf(amounts, Site) > Money() || amountOf(amounts, Paye) > Money();
    result.eti = amountOf(amounts, Eti) > Money();
    for (const auto &[code, amount] : amounts)
        if (amount != Money() || code == Uif || code == Sdl)
            result.lines[code] = amount;
    result.lines.try_emplace(Uif);
    result.lines.try_emplace(Sdl);
    if (creditBesideContributions && contributions)
        result.lines.try_emplace(MedicalCredit);
    else if (creditBesideContributions)
        result.lines.erase(MedicalCredit);
    return result;
}

CertificateType certificateType(bool employeesTax, const CertificateType &current)
{
    if (employeesTax)
        return {NotApplicableReason, QStringLiteral("IRP5")};
    const QString reason = current.reasonCode.trimmed();
    if (reason.isEmpty() || reason.startsWith(u"00"))
        return {QStringLiteral("02 - Vergoeding is minder as belastingdrempel"),
                QStringLiteral("IT3(a)")};
    // A registration (ITREG) is left for its own file.
    if (current.certificate == u"ITREG")
        return current;
    return {current.reasonCode, QStringLiteral("IT3(a)")};
}

QString creditWithoutContributionsLine(const QString &name, int number, Money credit, bool eng)
{
    return pick(eng,
                QStringLiteral("4116 mediese belastingkrediet sonder 4005 mediese fondsbydraes, "
                               "van die sertifikaat weggelaat / %1 / %2 / %3"),
                QStringLiteral("4116 medical scheme fees tax credit without 4005 medical scheme "
                               "contributions, left off the certificate / %1 / %2 / %3"))
        .arg(name)
        .arg(number)
        .arg(credit.toString(2));
}

} // namespace velder
