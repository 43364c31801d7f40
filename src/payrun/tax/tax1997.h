// CalcTax1997: the period's tax from the tax brackets built into the program,
// used by the single-employee calculation of the pay sheet instead of the tax
// tables.
#pragma once

#include "platform/money/money.h"

#include <QString>

namespace velder {

class Prompt;

extern const QString NoTaxTablesChosen;
extern const QString NoTaxTablesChosenEnglish;

// The tax of a period for the regular taxable amount, by the brackets of
// `belastingTabelle` ("R.S.A.", "Swaziland", any other: Namibia) on the year's
// income amount x periods, with the tax on the period's annual payments
// (annual_payments.h); an empty name says NoTaxTablesChosen and gives 0.
// Periods per year that are not above 0 raise Error.
Money calcTax1997(Prompt &prompt, const QString &belastingTabelle, double amount, double age,
                  double periodsPerYear, double annualPayments = 0, bool eng = false);

} // namespace velder
