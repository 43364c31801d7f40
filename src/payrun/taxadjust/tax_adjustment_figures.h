// One employee's tax adjustment over a run of pay periods: his totals of the
// payment history, the days he was employed in the periods, the periods he
// worked (W), the lines his taxable amount is taken of, and what PAYE line 1
// of the pay sheet becomes.
//
// Pure functions of the figures, so the rules are tested without tables; the
// taxable amount itself is the PAYE step's (`taxableAmount`).
#pragma once

#include "core/account_roles.h"
#include "payrun/tax/paye_step.h"
#include "platform/money/money.h"

#include <QDate>
#include <QList>
#include <array>

namespace velder {

// The chosen periods: B, the first day of the first; E, the last day of the
// last; P, how many they are.
struct ChosenPeriods {
    QDate begin;
    QDate end;
    int count = 0;

    // D, the days in the chosen periods.
    int days() const { return int(begin.daysTo(end)) + 1; }
};

// One row of the employee's service periods ("Ontslag"); an empty dismissal
// date is a period still open.
struct ServicePeriod {
    QDate Indiensdatum;
    QDate Ontslagdatum;
};

constexpr int RecordAccounts = AccountRole::Eti;

struct TaxAdjustmentRecord {
    int Nommer = 0;
    // The history totals of accounts 1..24 over the chosen periods: credits
    // less debits for the earnings 1..10, debits less credits for the rest.
    std::array<Money, RecordAccounts> totals{};
    int days = 0; // employed within the chosen periods

    Money total(int account) const { return totals[account - 1]; }
};

// The current year takes the open pay sheet in; the previous year, after the
// year end, leaves it out.
enum class AdjustmentYear { Current, Previous };

// Raises "Werknemer N het nie 'n datum van indiensneming nie." when the
// employee has no service period or his first has no engagement date
// ("Employee N has no date of engagement." under `eng`).
void checkEngaged(int nommer, const QList<ServicePeriod> &periods, bool eng);

// The days of his service periods inside the chosen ones; raises when more
// than one is open or the dates make no sense.
int daysEmployed(int nommer, const QList<ServicePeriod> &periods, const ChosenPeriods &chosen);

// Adds one history row to its account's total; a row of an account outside
// 1..24 (account 25, the additional medical credit) has no place and counts
// nowhere.
void addHistoryRow(TaxAdjustmentRecord &record, int account, Money debit, Money credit);

// W = days x P / D; 0 for chosen periods without days.
double periodsWorked(int days, const ChosenPeriods &chosen);

// The lines the taxable amount is taken of: each account's total with the
// current pay sheet's amount, except PAYE and UIF (lines 11 and 12), which
// come off by their totals only.  The previous year leaves the current pay
// sheet out, its medical credit too.
PayeRow adjustedLines(const TaxAdjustmentRecord &record, const PayeRow &current,
                      AdjustmentYear year);

// What PAYE line 1 becomes: the tax less the PAYE already deducted (account
// 11), the medical credits already given (account 23's `creditsGiven`) and
// this period's medical credit.
Money adjustedPaye(Money tax, const TaxAdjustmentRecord &record, Money creditsGiven, Money credit);

} // namespace velder
