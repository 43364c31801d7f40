// What the column editors of the account setup hub store: one column of the
// twenty pay accounts at a time, and, for the names, codes and reset modes,
// the copy of that column into the pay sheets (`ApplyToPayslips`).
//
// Each editor hands over its controls' values per account; an account without
// a value (no row, no choice) is left as it is, in "REKENING" and in the pay
// sheets.  A save, or a save with its copy, is one transaction: a value that
// cannot be stored leaves the accounts and the pay sheets as they were.
#pragma once

#include "setup/accounts/accounts.h"

namespace velder {

class TFormdata;

// Names and units by position (the first twenty rows); units of 1..10 only.
void saveAccountNames(TFormdata &data, const PerAccount<QString> &names,
                      const PerAccount<QString> &units);
void applyAccountNames(TFormdata &data, const PerAccount<QString> &names,
                       const PerAccount<QString> &units);

// UIF percentages (`WVF`) of accounts 1..10, as typed.
void saveUifPercentages(TFormdata &data, const PerAccount<QString> &percentages);

// SARS codes (`Kode`) and taxable percentages (`Bel`, as typed).
void savePayeSetup(TFormdata &data, const PerAccount<QString> &codes,
                   const PerAccount<QString> &percentages);
void applyPayeSetup(TFormdata &data, const PerAccount<QString> &codes,
                    const PerAccount<QString> &percentages);

// The ETI flag: 1 when ticked, 0 when not.
void saveEtiFlags(TFormdata &data, const PerAccount<bool> &ticked);

// Account kinds as places in the kind list (1, 0, 2 stored for places 0, 1, 2).
void saveAccountKinds(TFormdata &data, const PerAccount<int> &positions);

// Reset modes chosen in the period-reset lists.
void savePeriodReset(TFormdata &data, const PerAccount<int> &modes);
void applyPeriodReset(TFormdata &data, const PerAccount<int> &modes);

// The method editor's number boxes: reset mode and `Natura` as typed.
void saveMethodSetup(TFormdata &data, const PerAccount<QString> &modes,
                     const PerAccount<QString> &kinds);
void applyMethodSetup(TFormdata &data, const PerAccount<QString> &modes,
                      const PerAccount<QString> &kinds);

} // namespace velder
