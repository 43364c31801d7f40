// The contributions account 12 stands for under each country's tax tables.
// A new payroll copies South Africa's UIF from the template accounts (1 % of
// the earning accounts up to R17 712 a month); a payroll taxed by Namibia's
// tables starts with Namibia's social security instead, and one taxed by
// Eswatini's with none, as the program holds no Eswatini fund's rates.
#pragma once

#include "platform/money/money.h"

#include <QDate>
#include <QString>

namespace velder {

class Table;

// Namibia's social security from `from` on: each side's share of the basic
// wage, the least contribution a month (the share of the deemed least wage)
// and the most wage a month it is taken on.
struct SocialSecurityRates {
    QDate from;
    double percent = 0;
    Money floor;
    Money ceiling;
};

// The rates in force on `day`; the oldest known before them.
const SocialSecurityRates &namibianSocialSecurity(const QDate &day);

// Sets the accounts (REKENING) of a payroll taxed by `belastingTabelle` whose
// first period begins on `firstDay` to that country's contributions: under
// "Namibia" the basic wage's accounts (coded 3601) that carry a contribution
// pay the social security's share, every other earning account none, and
// account 12 holds its floor (a period of `betaalPeriode`'s share of the
// month's) and its monthly ceiling; under "Swaziland" no account contributes
// and account 12 holds no floor or ceiling; under South Africa's the accounts
// stay as copied.
void setContributionsOfTheTables(Table &accounts, const QString &belastingTabelle,
                                 const QDate &firstDay, const QString &betaalPeriode);

} // namespace velder
