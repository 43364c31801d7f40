// Annual payments: a bonus and other pay not tied to a period (SARS codes
// 3605 and, for foreign service, 3655).  They are not annualised with the
// regular pay: their tax is the year's tax on the annual equivalent A of the
// regular remuneration with them, less the further deduction e they allow
// (retirement-fund contributions the limit admits on the payments), less the
// year's tax on A alone, and is deducted in full in the period they are paid.
#pragma once

#include "platform/money/money.h"

#include <QString>
#include <functional>

namespace velder {

bool isAnnualPayment(const QString &sarsCode);

// The year's tax on an income, rebates off and not below 0.
using YearTax = std::function<double(double income)>;

// The tax on annual payments X beside the annual equivalent A, with the
// further deduction e they allow, to the cent: N(A + X - e) - N(A).  Without
// annual payments nothing is asked.
Money annualPaymentsTax(double annualEquivalent, double annualPayments, double furtherDeduction,
                        const YearTax &yearTax);

} // namespace velder
