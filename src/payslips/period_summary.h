// The period summary: one pass over the pay sheet's chosen rows that totals
// every pay line per account, the rounded net pay per payment method and the
// statutory figures, stores each row's rounded net pay in its `Bedrag`, and
// checks that payments, deductions and rounding add up to the cash earnings.
//
// The pay-run wizard and the summary form call it; they read the accounts'
// `Debiet`/`Krediet`, the company record's payment totals and the session's
// PeriodTotals afterwards.  Every write is one transaction.  The posting adds
// its rows up on its own walk of the pay sheet through `PeriodSummaryPass`.
#pragma once

#include "core/session.h"
#include "platform/db/table/field.h"
#include "platform/db/table/filter.h"
#include "platform/money/money.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

namespace velder {

class Table;
class DataModule;
struct PaySheetFigures;

// The pay-sheet rows a summary adds up: those the filter passes (every row
// when it is empty) and, among them, those the test accepts (all without one),
// which reads the rows' stored fields.
struct PaySheetSelection {
    Filter filter;
    std::function<bool(Table &paySheet)> test;
};

struct AccountTotals {
    Money debit;
    Money credit;
};

struct PeriodSummary {
    std::array<AccountTotals, AccountCount> accounts{}; // accounts 1..20
    // Over the rows of "REKENING" written.
    Money debitTotal;
    Money creditTotal;
    // As written to the company record.
    Money Net, Knt, Gnote, Bankoorp, Tjek;
    QString FBoodsk;
    // "REKENING" rows numbered outside 1..20, left as they were.
    QList<int> accountsLeftOut;
};

// What the summary adds up of one pay-sheet row: stored fields and the row's
// worked-out figures.
struct SummaryRow {
    qint64 Nommer = 0;
    QString WVF, Betaalmetode;
    std::array<Money, 10> Bedrag{}; // the deductions
    Money SDLAmount, SDLCalcTot, ETI;
    std::array<Money, 10> lineAmounts{}; // the line amounts
    Money Netto, Kontver, roundedNet;
};

// The fields a summary reads of a pay sheet's rows, found once for a walk.
class SummaryRowReader {
public:
    explicit SummaryRowReader(Table &paySheet);
    // The current row with its figures.
    SummaryRow read(const PaySheetFigures &figures) const;

private:
    Field numberField, WVF_, payMethodField, sdlAmountField, sdlBaseField, ETI_;
    std::array<Field, 10> amountFields;
};

// The current row of a pay-sheet cursor with its figures.
SummaryRow summaryRowFrom(Table &paySheet, const PaySheetFigures &figures);
// The fields summaryRowFrom reads.
const QStringList &summaryRowFields();

// The summary's running totals: a walk adds each chosen row, write() stores
// the accounts and the company record's payment totals (inside the caller's
// transaction), and publish(), once those writes stand, gives the session its
// statutory totals and names the accounts left out.
class PeriodSummaryPass {
public:
    explicit PeriodSummaryPass(DataModule &data);
    void add(const SummaryRow &row);
    PeriodSummary write(DataModule &data);
    void publish(Session &session, const PeriodSummary &summary) const;

private:
    QSet<qint64> registeredForSdl_;
    std::array<AccountTotals, AccountCount> accounts_{};
    Money bank_, cash_, cheque_;
    Money netto_, kontver_, nkleing_;
    PeriodTotals statutory_;
};

// Runs the summary over the rows of the data module's pay sheet `paySheet`
// (restored to its own filter afterwards), writing "REKENING" (`accounts`), the
// company record (`company`) and the session's periodTotals.  Accounts left
// out are named in one warning after the summary.
PeriodSummary summarisePeriod(DataModule &data, const PaySheetSelection &selection = {});

// The current row of "REKENING" takes the totals as its `Debiet` and `Krediet`.
void postAccountTotals(Table &accounts, const AccountTotals &totals);

// An amount with two decimals and ".", whatever the locale, right-aligned in
// 12 characters (longer when it needs more).
QString summaryAmountText(Money amount);

// The consistency check's outcome as `FBoodsk` holds it: the difference with
// four decimals right-aligned in 10 when it is below 0.009, else the message.
QString paymentCheckText(Money difference, bool english);

} // namespace velder
