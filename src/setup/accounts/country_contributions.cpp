// Namibia's social security rates by date, and the accounts a payroll of
// each country's tables starts with.
#include "setup/accounts/country_contributions.h"

#include "core/account_roles.h"
#include "core/pay_frequencies.h"
#include "platform/db/table/table.h"
#include "platform/money/rounding.h"
#include "setup/accounts/accounts.h"

#include <array>

namespace velder {

namespace {

const QString NamibianTables = QStringLiteral("Namibia");
const QString EswatiniTables = QStringLiteral("Swaziland");
const QString BasicWageCode = QStringLiteral("3601");

} // namespace

const SocialSecurityRates &namibianSocialSecurity(const QDate &day)
{
    // 0.9 % each side of a wage deemed between N$300 and N$9 000 a month, and
    // from 1 March 2025 between N$500 and N$11 000 (Notice 275 of 2024).
    static const std::array<SocialSecurityRates, 2> rates = {{
        {QDate(2013, 3, 1), 0.9, Money::fromCents(270), Money::fromRands(9000)},
        {QDate(2025, 3, 1), 0.9, Money::fromCents(450), Money::fromRands(11000)},
    }};
    const SocialSecurityRates *inForce = &rates.front();
    for (const SocialSecurityRates &rate : rates)
        if (rate.from <= day)
            inForce = &rate;
    return *inForce;
}

void setContributionsOfTheTables(Table &accounts, const QString &belastingTabelle,
                                 const QDate &firstDay, const QString &betaalPeriode)
{
    const bool namibian = belastingTabelle == NamibianTables;
    if (!namibian && belastingTabelle != EswatiniTables)
        return;
    const SocialSecurityRates none;
    SocialSecurityRates rates = namibian ? namibianSocialSecurity(firstDay) : none;
    // The pay run scales the ceiling to the period but takes the floor as it
    // stands: a week's least is 3/13 of the month's.
    const PeriodMonths months = periodMonths(betaalPeriode);
    rates.floor = roundCentsScaled(rates.floor, months.months, months.periods);
    forEachAccount(accounts, [&](int number) {
        if (isEarningAccount(number)) {
            const bool basicWage = accounts.field("Kode").asString() == BasicWageCode &&
                                   accounts.field("WVF").asFloat() > 0;
            editRow(accounts,
                    [&] { accounts.field("WVF").setFloat(basicWage ? rates.percent : 0); });
        } else if (number == AccountRole::Uif) {
            editRow(accounts, [&] {
                accounts.field("Vloer").setMoney(rates.floor);
                accounts.field("Plafon").setMoney(rates.ceiling);
            });
        }
    });
}

} // namespace velder
