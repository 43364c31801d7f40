// The debt-accounts dialog: its two pages, the ways in and the buttons.
#include "payrun/debts/debt_accounts_dialog.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "payrun/debts/debt_cleanup_dialog.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "platform/forms/navigators/navigator_widget.h"
#include "platform/forms/show_errors.h"
#include "platform/prompt/prompt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace velder {

namespace {

using Shown = GridColumn::Shown;

// Shows debt accounts, their balance rows and their transactions in three grids laid over the data
// module's shared tables. Choosing a row moves the table's own record, then refreshes what depends
// on it: showTables leads to showBalanceRows, then showTransactions, then showEmployee. Opening
// sets the session's kind first, because showEvent does that kind's work before it hands the
// tables to the grids. The buttons pass their table work through run(), and closing by button or
// Escape posts pending edits, stores the balance and ends in done().
const QList<GridColumn> AccountColumns{
    {QStringLiteral("No"), QStringLiteral("No"), Shown::Text, 40, true},
    {QStringLiteral("Beskrywing"), QStringLiteral("Description"), Shown::Text, 160, true}};

const QList<GridColumn> BalanceColumns{
    {QStringLiteral("Klok"), QStringLiteral("No"), Shown::Text, 50},
    {QStringLiteral("Balans"), QStringLiteral("Balance"), Shown::Amount, 90},
    {QStringLiteral("Rekening"), QStringLiteral("Account"), Shown::Text, 60}};

const QList<GridColumn> TransactionColumns{
    {QStringLiteral("Datum"), QStringLiteral("Date"), Shown::Date, 80},
    {QStringLiteral("Verw"), QStringLiteral("Reference"), Shown::Text, 80},
    {QStringLiteral("Besonderhede"), QStringLiteral("Description"), Shown::Text, 210},
    {QStringLiteral("Debiet"), QStringLiteral("Debit"), Shown::Amount, 80},
    {QStringLiteral("Krediet"), QStringLiteral("Credit"), Shown::Amount, 80},
    {QStringLiteral("Balans"), QStringLiteral("Balance"), Shown::Amount, 80},
    {QStringLiteral("Bygewerk"), QStringLiteral("Entry by"), Shown::Text, 90},
    {QStringLiteral("Rekening"), QStringLiteral("Account"), Shown::Text, 60},
    {QStringLiteral("Klok"), QStringLiteral("No"), Shown::Text, 50}};

// The order matters: buildAccountsPage uses each button's enum value as an index into a list of
// moves written in this same order.
const QList<NavigatorButton> MovingButtons{NavigatorButton::First, NavigatorButton::Prior,
                                           NavigatorButton::Next, NavigatorButton::Last};

// The tables the main window's "Konsol" opens for the dialog.
Table DataModule::*const MainWindowTables[] = {
    &DataModule::paySheet, &DataModule::debtPayments,  &DataModule::debts,
    &DataModule::company,  &DataModule::debtEmployees, &DataModule::accounts};

} // namespace

// CustomizeWindowHint drops the default window decorations, so only the title and system menu
// asked for here appear. The grid models are made in the initialiser list because both page
// builders hand them to their grids. Only the balance and transaction models get PostCells and are
// made editable.
DebtAccountsDialog::DebtAccountsDialog(Session &session, DataModule &data, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint),
      session_(session), data_(data), accounts_(new GridModel(this)),
      balances_(new GridModel(PostCells{session.prompt}, this)),
      transactions_(new GridModel(PostCells{session.prompt}, this))
{
    setObjectName(QStringLiteral("TabbedSkuldDlg"));
    setWindowTitle(QStringLiteral("Accounts"));
    balances_->setEditable(true);
    transactions_->setEditable(true);
    tabs = new QTabWidget(this);
    rekeninge = buildAccountsPage();
    transaksies = buildTransactionsPage();
    tabs->addTab(rekeninge, QStringLiteral("Rekeninge"));
    tabs->addTab(transaksies, QStringLiteral("Transaksies"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    resize(760, 480);
}

QWidget *DebtAccountsDialog::buildAccountsPage()
{
    auto *page = new QWidget(this);
    // Moving the account table changes which balance rows are in view, so the refresh starts at
    // the balance grid. The account grid itself needs none, since the choice was made there.
    accountGrid = new RecordGridWidget(
        accounts_, data_.accounts,
        [this](int row) {
            run([&] { data_.accounts.setRecNo(row); });
            showBalanceRows();
        },
        page);
    balanceGrid = new RecordGridWidget(
        balances_, data_.debts,
        [this](int row) {
            run([&] { data_.debts.setRecNo(row); });
            showTransactions();
        },
        page);
    // With all edit triggers on, a cell opens for editing as soon as it becomes current, without a
    // double click.
    balanceGrid->setEditTriggers(QAbstractItemView::AllEditTriggers);

    auto *accountMoves = new NavigatorWidget(MovingButtons, page);
    for (NavigatorButton button : MovingButtons)
        accountMoves->onPress(button, [this, button] {
            // Indexed by the button's enum value, so First, Prior, Next and Last must have the
            // values 0 to 3; Next, for example, takes entry 2, Table::next. A reordered enum would
            // make the buttons move the wrong way without a compile error.
            static constexpr void (Table::*Moves[])() = {&Table::first, &Table::prior, &Table::next,
                                                         &Table::last};
            run([&] { (data_.accounts.*Moves[int(button)])(); });
            showTables();
        });
    auto *balanceEdits = new NavigatorWidget({NavigatorButton::Insert, NavigatorButton::Delete,
                                              NavigatorButton::Post, NavigatorButton::Cancel},
                                             page);
    // The new row's first cell, the employee number, becomes current so that typing starts there.
    balanceEdits->onPress(NavigatorButton::Insert, [this] {
        run([&] { balanceGrid->setCurrentIndex(balances_->index(balances_->appendRow(), 0)); });
    });
    // Without a current cell there is no row to delete. The transactions are refreshed afterwards
    // because another balance row, or none, is then in view.
    balanceEdits->onPress(NavigatorButton::Delete, [this] {
        if (balanceGrid->currentIndex().isValid())
            run([&] { balances_->deleteRow(balanceGrid->currentIndex().row()); });
        showTransactions();
    });
    balanceEdits->onPress(NavigatorButton::Post, [this] { run([&] { balances_->post(); }); });
    balanceEdits->onPress(NavigatorButton::Cancel, [this] { balances_->cancel(); });

    recalculateButton = new QToolButton(page);
    recalculateButton->setObjectName(QStringLiteral("recalculateButton"));
    recalculateButton->setText(QStringLiteral("Recalculate"));
    recalculateButton->setToolTip(
        QStringLiteral("Druk eenkeer om almal se skuldbalanse te herbereken"));
    connect(recalculateButton, &QToolButton::clicked, this,
            &DebtAccountsDialog::recalculateBalances);
    cleanUpButton = new QPushButton(QStringLiteral("Remove/Consolidate transactions"), page);
    cleanUpButton->setObjectName(QStringLiteral("cleanUpButton"));
    connect(cleanUpButton, &QPushButton::clicked, this, &DebtAccountsDialog::cleanUpTransactions);
    clearButton = new QPushButton(QStringLiteral("Clear"), page);
    clearButton->setObjectName(QStringLiteral("clearButton"));
    clearButton->hide();
    connect(clearButton, &QPushButton::clicked, this, &DebtAccountsDialog::clearAccount);
    okBtn = new QPushButton(QStringLiteral("Close"), page);
    okBtn->setObjectName(QStringLiteral("OKBtn"));
    connect(okBtn, &QPushButton::clicked, this, &DebtAccountsDialog::saveAndClose);

    auto *grids = new QHBoxLayout;
    auto *accountSide = new QVBoxLayout;
    accountSide->addWidget(accountGrid, 1);
    accountSide->addWidget(accountMoves);
    auto *balanceSide = new QVBoxLayout;
    balanceSide->addWidget(balanceGrid, 1);
    balanceSide->addWidget(balanceEdits);
    balanceSide->addWidget(numberAndName(page));
    grids->addLayout(accountSide, 1);
    grids->addLayout(balanceSide, 1);
    auto *buttons = new QHBoxLayout;
    // The casts give the list one element type; a QToolButton pointer and QPushButton pointers
    // would not deduce to a common one.
    for (QWidget *button :
         {static_cast<QWidget *>(recalculateButton), static_cast<QWidget *>(cleanUpButton),
          static_cast<QWidget *>(clearButton)})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(okBtn);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(grids, 1);
    layout->addLayout(buttons);
    return page;
}

QWidget *DebtAccountsDialog::buildTransactionsPage()
{
    auto *page = new QWidget(this);
    transactionGrid = new RecordGridWidget(
        transactions_, data_.debtPayments,
        [this](int row) { run([&] { data_.debtPayments.setRecNo(row); }); }, page);
    transactionGrid->setEditTriggers(QAbstractItemView::AllEditTriggers);
    auto *edits = new NavigatorWidget({NavigatorButton::Insert, NavigatorButton::Delete,
                                       NavigatorButton::Post, NavigatorButton::Cancel},
                                      page);
    // As on the accounts page, the row is appended through the model, and its first cell, here the
    // date, becomes current.
    edits->onPress(NavigatorButton::Insert, [this] {
        run([&] {
            transactionGrid->setCurrentIndex(transactions_->index(transactions_->appendRow(), 0));
        });
    });
    edits->onPress(NavigatorButton::Delete, [this] {
        if (transactionGrid->currentIndex().isValid())
            run([&] { transactions_->deleteRow(transactionGrid->currentIndex().row()); });
    });
    edits->onPress(NavigatorButton::Post, [this] { run([&] { transactions_->post(); }); });
    edits->onPress(NavigatorButton::Cancel, [this] { transactions_->cancel(); });
    transactionsCloseButton = new QPushButton(QStringLiteral("Close"), page);
    transactionsCloseButton->setObjectName(QStringLiteral("transactionsCloseButton"));
    connect(transactionsCloseButton, &QPushButton::clicked, this,
            &DebtAccountsDialog::saveAndClose);
    auto *foot = new QHBoxLayout;
    foot->addWidget(edits);
    foot->addWidget(numberAndName(page), 1);
    foot->addWidget(transactionsCloseButton);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(transactionGrid, 1);
    layout->addLayout(foot);
    return page;
}

// "Number/Name": the employee of the balance row in view, read-only.
QWidget *DebtAccountsDialog::numberAndName(QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    auto *number = new QLineEdit(box);
    auto *name = new QLineEdit(box);
    for (QLineEdit *edit : {number, name})
        edit->setReadOnly(true);
    number->setMaximumWidth(60);
    row->addWidget(new QLabel(QStringLiteral("Number/Name"), box));
    row->addWidget(number);
    row->addWidget(name, 1);
    // Each page builder calls this once, so the two lists hold one pair of boxes per page.
    // showEmployee fills them all, which keeps both pages naming the same employee.
    numbers_ << number;
    names_ << name;
    return box;
}

void DebtAccountsDialog::openFor(DebtCaller caller, int line)
{
    // The kind must be set before the dialog is shown, because showEvent runs showDebtAccounts,
    // which reads it from the session.
    setDialogKindFor(session_, caller, line);
    switch (debtWayIn(caller).showing) {
    case DebtShowing::Modal:
        exec();
        break;
    case DebtShowing::Modeless:
        show();
        break;
    // show() delivers the show event before it returns, so the work of the kind is finished by the
    // time done() is called. Calling done() directly, not reject(), leaves out the posting and
    // storing of saveAndClose.
    case DebtShowing::ShownAndClosed:
        show();
        done(Rejected);
        break;
    }
}

void DebtAccountsDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    tabs->setCurrentWidget(transaksies);
    run([&] {
        // The employee table is opened only when the caller has not done so, and the flag records
        // that for done(). It must be open before showDebtAccounts and showEmployee; if opening
        // throws, the rest of this step is skipped.
        if (!data_.debtEmployees.isActive()) {
            data_.debtEmployees.open();
            openedEmployees_ = true;
        }
        showDebtAccounts(session_, data_);
    });
    // Shown by a caller that opened none of the tables, it shows no rows.
    const bool open =
        data_.accounts.isActive() && data_.debts.isActive() && data_.debtPayments.isActive();
    // All three grids get their tables or none does: a single closed table is enough to give each
    // model a null table and skip the refresh below. The models are filled from master to detail:
    // accounts, balance rows, transactions.
    keepingBalanceRow(
        [&] { accounts_->setTable(open ? &data_.accounts : nullptr, AccountColumns); });
    balances_->setTable(open ? &data_.debts : nullptr, BalanceColumns);
    transactions_->setTable(open ? &data_.debtPayments : nullptr, TransactionColumns);
    if (open)
        showTables();
}

void DebtAccountsDialog::showTables()
{
    // The account grid goes first because the other two show details of the current account.
    // Callers use this after a step that may have changed the account or the balances.
    keepingBalanceRow([this] { accountGrid->showCurrent(); });
    showBalanceRows();
}

// Reading the accounts into their grid walks the account table, which puts
// its balance rows back on their first: the employee in view stays.
void DebtAccountsDialog::keepingBalanceRow(const std::function<void()> &readAccounts)
{
    Table &balances = data_.debts;
    // The employee number is taken before the accounts are read and looked up again afterwards.
    // With employee 52 in view, reading may leave the balance rows on employee 3; locate then
    // returns to 52. With the table closed or empty the value stays invalid and nothing is looked
    // up.
    const QVariant employee = balances.isActive() && !balances.isEmpty()
                                  ? balances.field("Klok").storedValue()
                                  : QVariant();
    readAccounts();
    if (employee.isValid())
        run([&] { balances.locate({QStringLiteral("Klok")}, {employee}); });
}

void DebtAccountsDialog::showBalanceRows()
{
    balanceGrid->showCurrent();
    showTransactions();
}

void DebtAccountsDialog::showTransactions()
{
    transactionGrid->showCurrent();
    showEmployee();
}

void DebtAccountsDialog::showEmployee()
{
    // Both tables must be open and hold a row; otherwise the boxes are blanked, so that the name
    // of an employee seen earlier does not stay behind.
    const bool shown = data_.debtEmployees.isActive() && data_.debts.isActive() &&
                       !data_.debts.isEmpty() && !data_.debtEmployees.isEmpty();
    for (QLineEdit *number : numbers_)
        number->setText(shown ? data_.debtEmployees.field("Nommer").asString() : QString());
    for (QLineEdit *name : names_)
        name->setText(shown ? data_.debtEmployees.field("Van & voorletters").asString()
                            : QString());
}

bool DebtAccountsDialog::run(const std::function<void()> &step)
{
    // The callers here ignore the result, so the refreshes they place after run() do not depend on
    // the step's success. Code that must not follow a failure belongs inside the step, where an
    // exception skips it.
    return showingErrors(session_.prompt, step);
}

void DebtAccountsDialog::recalculateBalances()
{
    // The null means no progress is reported. The grids are refreshed afterwards because the
    // recalculation rewrites balances they show.
    run([&] { recalculateAllBalances(session_, data_, nullptr); });
    showTables();
}

void DebtAccountsDialog::cleanUpTransactions()
{
    // The form's result is not looked at, so the recalculation below also follows a cancelled
    // form. It also brings the grids up to date, through showTables.
    run([&] {
        DebtCleanupDialog form(session_, data_, this);
        form.exec();
    });
    recalculateBalances();
}

void DebtAccountsDialog::clearAccount()
{
    run([&] { clearDebtAccount(session_, data_); });
    showTables();
}

void DebtAccountsDialog::saveAndClose()
{
    // The order is needed: closeDebtAccount works out the balance from the transactions in view,
    // so cells still being edited must be posted first. All three calls share one step, so a
    // failed post keeps the balance from being stored from incomplete rows.
    run([&] {
        balances_->post();
        transactions_->post();
        closeDebtAccount(session_, data_);
    });
    done(Rejected);
}

// Escape, as the close buttons.
void DebtAccountsDialog::reject()
{
    // Does not call QDialog::reject(). saveAndClose ends in done(), which does not come back here,
    // so there is no recursion.
    saveAndClose();
}

void DebtAccountsDialog::done(int result)
{
    // Closes the employee table only if showEvent opened it, leaving a caller's open table alone.
    // The flag is cleared because the same dialog is shown again later and must decide afresh each
    // time.
    if (openedEmployees_) {
        data_.debtEmployees.close();
        openedEmployees_ = false;
    }
    QDialog::done(result);
}

void runDebtAccountsFromMainWindow(DataModule &data, DebtAccountsDialog &dialog)
{
    // The holders live until this function returns, so the tables stay open exactly as long as
    // openFor runs. The main window's way in must therefore not return while the dialog is still
    // in use, as a modeless showing would. If one opening throws, the holders already made are
    // released on the way out.
    std::vector<std::unique_ptr<ScopedOpen>> open;
    for (Table DataModule::*table : MainWindowTables)
        open.push_back(std::make_unique<ScopedOpen>(data.*table));
    dialog.openFor(DebtCaller::MainWindow);
}

} // namespace velder
