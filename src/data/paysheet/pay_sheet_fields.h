// The names of the pay sheet's numbered line fields, declared once: the pay
// sheet's definition ("BSTAAT", pay_sheet_tables.cpp) is made of them, and
// every walk that reads or writes a line by its number takes its names here.
#pragma once

#include "core/account_roles.h"

#include <QString>
#include <QStringList>
#include <array>

namespace velder {

struct PaySheetLineFields {
    // Earning lines 1..10 (index 0 is line 1).
    std::array<QString, EarningAccountCount> descriptions, Hoev, Tarief, resetModes, earningCodes,
        Ind;
    std::array<QString, EarningAccountCount> lineAmounts; // worked out: quantity x rate
    // Deduction lines 1..10.
    std::array<QString, DeductionLineCount> deductionDescriptions, Bedrag, deductionResetModes,
        Kode, fundNumbers, balances;
};

// "Hoev1", "Kode01" (earning line 1's code), "Kode11" (deduction line 1's),
// "Abeskr8" (the eighth description has always been spelled with a small b),
// "Bal1" (numbered as stored; which line a balance belongs to is the debt
// pairing's, data/debt_pairing.h) and so on.
const PaySheetLineFields &paySheetLineFields();

// The register weeks' fields.  A day cell, week 1..8 and day 0 (Monday) ..
// 6 (Sunday): "3Th".
QString registerCell(int week, int day);
// The week's four figures: "W3tot", "W3N", "W3O1", "W3O2".
QStringList weekFigureFields(int week);

} // namespace velder
