// The debt-accounts dialog DebtAccountsDialog ("Accounts"), made once at
// start-up and kept for the whole run.  "Rekeninge" shows the accounts, the
// balance rows of the account chosen and the buttons to recalculate every
// balance and to remove or consolidate transactions; "Transaksies" the
// transactions of the balance row chosen.  Each way in sets `dialogKind`
// (debt_accounts.h) and shows it; the dialog has no close box: its close
// buttons (and Escape) store the balance in view first.
#pragma once

#include "payrun/debts/debt_accounts.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace velder {

class GridModel;
class RecordGridWidget;
class DataModule;
struct Session;

class DebtAccountsDialog : public QDialog {
public:
    DebtAccountsDialog(Session &session, DataModule &data, QWidget *parent = nullptr);

    // Sets `dialogKind` as the caller does (`line` 1..10 for a debt button)
    // and shows the dialog as that caller does.
    void openFor(DebtCaller caller, int line = 0);

    QTabWidget *tabs;
    QWidget *rekeninge;
    QWidget *transaksies;
    RecordGridWidget *accountGrid;
    RecordGridWidget *balanceGrid;
    RecordGridWidget *transactionGrid;
    QToolButton *recalculateButton; // recalculate every balance
    QPushButton *cleanUpButton;     // "Remove/Consolidate transactions"
    QPushButton *clearButton;       // "Clear", hidden
    QPushButton *okBtn;
    QPushButton *transactionsCloseButton;

    // The buttons' steps, as pressed.
    void recalculateBalances();
    void cleanUpTransactions();
    void clearAccount();
    void saveAndClose();

protected:
    void showEvent(QShowEvent *event) override;
    void reject() override;
    void done(int result) override;

private:
    QWidget *buildAccountsPage();
    QWidget *buildTransactionsPage();
    QWidget *numberAndName(QWidget *parent);
    void showTables();
    void keepingBalanceRow(const std::function<void()> &readAccounts);
    void showBalanceRows();
    void showTransactions();
    void showEmployee();
    bool run(const std::function<void()> &step);

    Session &session_;
    DataModule &data_;
    GridModel *accounts_;
    GridModel *balances_;
    GridModel *transactions_;
    QList<QLineEdit *> numbers_;
    QList<QLineEdit *> names_;
    bool openedEmployees_ = false;
};

// The main window's "Konsol": opens the tables the dialog works on, shows it
// with `dialogKind` 0 and closes them again.
void runDebtAccountsFromMainWindow(DataModule &data, DebtAccountsDialog &dialog);

} // namespace velder
