// The twenty pay accounts a new payroll starts with: the data root's template
// "REKENING", from which every new payroll copies its rows.  A farm or small
// business's usual lines: time, overtime, bonus, leave pay and allowances
// paid in money, housing in kind and two employer contributions; PAYE, UIF
// and the common deductions.
#pragma once

#include "core/account_roles.h"

#include <QString>
#include <array>

namespace velder {

class Databases;

// The UIF ceiling of account 12: R17 712 a month since 1 June 2021.
constexpr int UifMonthlyCeilingRands = 17712;

struct TemplateAccount {
    int number;
    const char *name;
    const char *unit;
    int natura;    // 1 money, 0 in kind, 2 employer contribution
    int resetMode; // Vaste
    double uifPercent;
    double taxablePercent;
    const char *code;
    int eti;
    int ceiling; // Plafon in rands
};

const std::array<TemplateAccount, AccountCount> &templateAccounts();

// Puts the twenty accounts into the data root's "REKENING" (making the table
// when missing) while it holds no rows; a template already filled is kept.
// Each account's code description comes from the shipped SARS code list.
void seedAccountTemplate(Databases &databases, const QString &dataRoot);

} // namespace velder
