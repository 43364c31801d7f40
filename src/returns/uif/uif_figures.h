// One employee's UIF figures over a range of pay periods, from the payment
// history: the gross remuneration, the remuneration subject to UIF and the
// UIF the employee had deducted.  The UIF processing of the name list and
// the UI-19 runs both compute an employee's figures here.
//
// Each account's running sum is rounded to cents after every history row, so
// the figures are sums of rounded amounts.  Earnings (accounts 1 to 10)
// count for UIF when their account's UIF percentage is above 0.01.  The
// remuneration subject to UIF is the sum of each pay's own: a pay period's
// counting earnings up to the period's ceiling (account 12's monthly ceiling
// scaled to the pay frequency, as the pay run deducts it), so that a weekly
// employee above the weekly ceiling in some weeks is capped in those weeks
// only.  Over more than one month it is 100 times the deduction instead.
#pragma once

#include "core/account_roles.h"
#include "platform/money/money.h"

#include <QString>
#include <array>

namespace velder {

class Databases;
class Table;

// What the pay accounts say about UIF.
struct UifAccounts {
    std::array<bool, EarningAccountCount> countsForUif{}; // accounts 1..10
    Money ceiling;                                        // account 12's Plafon, a month's
    Money periodCeiling;                                  // one pay period's
    QString frequency;                                    // the company's BetaalPeriode
};

// Reads "REKENING" (the data module's accounts) from its first row, and the
// pay frequency `BetaalPeriode` of the company record `company` (company,
// open); a frequency of none of the seven keeps the monthly ceiling.
UifAccounts readUifAccounts(Table &accounts, Table &company);

// The ceiling as the page's box "WVF Plafon " shows it: a plain number.
QString ceilingText(Money ceiling);

struct PeriodRange {
    int first = 0;
    int last = 0;
};

// Raises Error naming the first period of `range` in "PERIODES" of `folder`
// whose dates are no period of the pay frequency the period ceiling is
// scaled to (setup/periods/period_of_the_frequency.h): its pay would be
// capped at another length's ceiling.  Over more than one month no ceiling
// is used, so nothing is judged.
void requirePeriodsOfTheCeiling(Databases &databases, const QString &folder,
                                const UifAccounts &accounts, PeriodRange range,
                                bool moreThanOneMonth);

struct UifFigures {
    Money gross;     // BBB
    Money subject;   // BUIF
    Money deduction; // account 12, debit minus credit
};

// Filters the payment history `history` (transactions) to the employee's rows of
// the range and walks them; the caller switches the filter off when done.
UifFigures uifFigures(Table &history, int employee, PeriodRange range, const UifAccounts &accounts,
                      bool moreThanOneMonth);

} // namespace velder
