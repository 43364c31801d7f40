// The debt accounts' logic behind the dialog DebtAccountsDialog: the ways in by
// `dialogKind`, what showing does (the line's account and the employee's
// balance row, running balances, the current employee's balances), the
// recalculation of every balance with the pay sheets it matches, closing
// (the balance in view, and the pay sheet's balance field when it is the
// current employee's) and "Clear".
//
// Everything works on the data module's views: the accounts `accounts`, the
// balance rows `debts` (a detail of the account, by employee), the
// transactions `debtPayments` (a detail of the balance row, by date and entry)
// and the pay sheet `paySheet`.  Each step that writes is one transaction.
#pragma once

#include <QString>
#include <span>

namespace velder {

class Progress;
class DataModule;
struct Session;

// Who opens the dialog, with which `dialogKind` and how.
enum class DebtCaller {
    DebtButton,      // the pay sheet's buttons beside the deduction lines
    ConsolidateMenu, // the pay sheet's "Konsolideer skuldrekeninge"
    MainWindow,      // the main window's "Konsol" / "Konsolideer &Lenings"
    TextPrinting,    // the text pay-sheet printing
    SingleEmployee,  // the single-employee calculation: recalculates him
};
enum class DebtShowing { Modal, Modeless, ShownAndClosed };

// The `dialogKind` of a debt button comes from the line's pairing; the
// consolidation menu leaves the kind as it is.
constexpr int KindOfLine = -1;
constexpr int KindUnchanged = -2;

struct DebtWayIn {
    DebtCaller caller;
    int dialogKind;
    DebtShowing showing;
};

std::span<const DebtWayIn> debtWaysIn();
const DebtWayIn &debtWayIn(DebtCaller caller);
// Sets the session's `dialogKind` as the caller does; `line` (1..10) for a debt button.
void setDialogKindFor(Session &session, DebtCaller caller, int line = 0);

// The kinds showing knows besides the ten lines.
constexpr int RecalculateAllKind = 11;
constexpr int RecalculateEmployeeKind = 13;

// The hint shown when more transactions than this are in view.
constexpr int TransactionsHintAbove = 75;
extern const QString TooManyTransactionsHint;

// Showing the dialog by the session's `dialogKind` (the tabs aside).  For a
// line, the pay sheet's employee's balance row of the line's account is made
// (balance 0) when he has none, so that the dialog never shows another's.
void showDebtAccounts(Session &session, DataModule &data);

// The running balance of each transaction in view: debits less credits of it
// and those before it.
void refreshRunningBalances(Session &session, DataModule &data);

// "Recalculate": every balance row of accounts 11 on from its transactions;
// each pay sheet with a balance row gets the line's balance less this
// period's amount and its `Bedrag` = `NKleing`.  `progress` may be null.
void recalculateAllBalances(Session &session, DataModule &data, Progress *progress);

// The same for the current pay sheet's employee only.
void recalculateEmployeeBalances(Session &session, DataModule &data, Progress *progress);

// Closing: the balance row in view from the transactions in view, and, when
// it is the current pay sheet's employee's in a debt account, the pay
// sheet's balance field.  Nothing without a balance row in view.
void closeDebtAccount(Session &session, DataModule &data);

// "Clear": after two questions that name him, the balance row in view and
// its employee's transactions of the account go.
void clearDebtAccount(Session &session, DataModule &data);

} // namespace velder
