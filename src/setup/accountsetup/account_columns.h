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

class DataModule;

// Names and units by position (the first twenty rows); units of 1..10 only.
void saveAccountNames(DataModule &data, const PerAccount<QString> &names,
                      const PerAccount<QString> &units);
void applyAccountNames(DataModule &data, const PerAccount<QString> &names,
                       const PerAccount<QString> &units);

// UIF percentages (`WVF`) of accounts 1..10, as typed.
void saveUifPercentages(DataModule &data, const PerAccount<QString> &percentages);

// SARS codes (`Kode`) and taxable percentages (`Bel`, as typed).
void savePayeSetup(DataModule &data, const PerAccount<QString> &codes,
                   const PerAccount<QString> &percentages);
void applyPayeSetup(DataModule &data, const PerAccount<QString> &codes,
                    const PerAccount<QString> &percentages);

// The ETI flag: 1 when ticked, 0 when not.
void saveEtiFlags(DataModule &data, const PerAccount<bool> &ticked);

// Account kinds as places in the kind list (1, 0, 2 stored for places 0, 1, 2).
void saveAccountKinds(DataModule &data, const PerAccount<int> &positions);

// Reset modes chosen in the period-reset lists.
void savePeriodReset(DataModule &data, const PerAccount<int> &modes);
void applyPeriodReset(DataModule &data, const PerAccount<int> &modes);

// The method editor's number boxes: reset mode and `Natura` as typed.
void saveMethodSetup(DataModule &data, const PerAccount<QString> &modes,
                     const PerAccount<QString> &kinds);
void applyMethodSetup(DataModule &data, const PerAccount<QString> &modes,
                      const PerAccount<QString> &kinds);

} // namespace velder
