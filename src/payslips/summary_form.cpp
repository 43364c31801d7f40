// The summary form's controls over the summaries' logic.
#include "payslips/summary_form.h"

#include "core/session.h"
#include "data/data_module.h"
#include "payslips/employee_summary.h"
#include "payslips/period_summary.h"
#include "payslips/summary_reports.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "platform/forms/navigators/navigator_widget.h"
#include "platform/forms/show_errors.h"
#include "platform/i18n/texts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace velder {

namespace {

// A value of the session's `reportKind`, not of `dialogKind`, where 1 stands for the employee
// summary.
constexpr int MainSummaryReport = 1;

// Read-only because the totals come from the summaries and are never typed in.
QLineEdit *totalBox(QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignRight);
    return box;
}

QToolButton *speedButton(const QString &text, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setText(text);
    return button;
}

} // namespace

// The accounts and company tables are held open by members for the form's whole life, since the
// grid, the navigator and the summaries go on using them between clicks. The guards are
// initialised before the body runs, so the grid is built on an open table.
SummaryForm::SummaryForm(Session &session, DataModule &data, ReportPreview preview, QWidget *parent)
    : QDialog(parent), session_(session), data_(data), preview_(std::move(preview)),
      accountsOpen_(data.accounts), companyOpen_(data.company), model_(new GridModel(this))
{
    if (!preview_)
        preview_ = [this](const Report &report) { previewReport(report, session_.prompt, this); };
    setWindowTitle(QStringLiteral("Summary of period"));
    // Takes the close button off the title bar. The form is left with "Done", with Esc, or by
    // stepping past either end of the employees.
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint) & ~Qt::WindowCloseButtonHint);
    model_->setTable(
        &data.accounts,
        {{QStringLiteral("No"), QStringLiteral("No")},
         {QStringLiteral("Beskrywing"), QStringLiteral("Description")},
         {QStringLiteral("Debiet"), QStringLiteral("Debit"), GridColumn::Shown::Amount},
         {QStringLiteral("Krediet"), QStringLiteral("Credit"), GridColumn::Shown::Amount}});
    // A row chosen in the grid moves the table's own record, so the grid and the navigator share
    // one current account.
    accountsGrid = new RecordGridWidget(
        model_, data.accounts,
        [this](int row) { runSafely([this, row] { data_.accounts.setRecNo(row); }); }, this);
    accountsNavigator = new NavigatorWidget({NavigatorButton::First, NavigatorButton::Prior,
                                             NavigatorButton::Next, NavigatorButton::Last},
                                            this);
    // The navigator's handlers only move the table; `runSafely` then brings the grid to the new
    // record.
    accountsNavigator->onPress(NavigatorButton::First,
                               [this] { runSafely([this] { data_.accounts.first(); }); });
    accountsNavigator->onPress(NavigatorButton::Prior,
                               [this] { runSafely([this] { data_.accounts.prior(); }); });
    accountsNavigator->onPress(NavigatorButton::Next,
                               [this] { runSafely([this] { data_.accounts.next(); }); });
    accountsNavigator->onPress(NavigatorButton::Last,
                               [this] { runSafely([this] { data_.accounts.last(); }); });

    debitTotalEdit = totalBox(this);
    creditTotalEdit = totalBox(this);
    totalsLabel = new QLabel(QStringLiteral("TOTALS"), this);
    periodRangeLabel = new QLabel(QStringLiteral("DATES"), this);
    employeeNameLabel = new QLabel(this);
    employeeNumberLabel = new QLabel(this);
    runSummaryButton = speedButton(QStringLiteral("Summary"), this);
    printMainSummaryButton = speedButton(QStringLiteral("Print"), this);
    printEmployeeSummaryButton = speedButton(QStringLiteral("Print"), this);
    nextButton = new QPushButton(QStringLiteral("Next"), this);
    previousButton = new QPushButton(QStringLiteral("Previous"), this);
    doneButton = new QPushButton(QStringLiteral("Done"), this);
    // This is only the starting state. When the form is first shown as the employee summary,
    // `setUpEmployeeSummary` hides the main print button and shows the employee's controls
    // instead.
    const bool mainReport = session.reportKind == MainSummaryReport;
    printMainSummaryButton->setVisible(mainReport);
    printEmployeeSummaryButton->setVisible(false);
    for (QWidget *employeeOnly :
         {static_cast<QWidget *>(periodRangeLabel), static_cast<QWidget *>(employeeNameLabel),
          static_cast<QWidget *>(employeeNumberLabel)})
        employeeOnly->setVisible(false);

    auto *top = new QHBoxLayout;
    for (QWidget *widget :
         {static_cast<QWidget *>(runSummaryButton), static_cast<QWidget *>(printMainSummaryButton),
          static_cast<QWidget *>(printEmployeeSummaryButton),
          static_cast<QWidget *>(accountsNavigator), static_cast<QWidget *>(periodRangeLabel),
          static_cast<QWidget *>(employeeNameLabel), static_cast<QWidget *>(employeeNumberLabel)})
        top->addWidget(widget);
    top->addStretch();
    auto *totals = new QHBoxLayout;
    totals->addWidget(totalsLabel);
    totals->addStretch();
    totals->addWidget(debitTotalEdit);
    totals->addWidget(creditTotalEdit);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(previousButton);
    buttons->addWidget(nextButton);
    buttons->addStretch();
    buttons->addWidget(doneButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(accountsGrid, 1);
    layout->addLayout(totals);
    layout->addLayout(buttons);

    // The buttons that do work go through `runSafely`, which shows errors and refreshes the grid.
    // "Done" touches no data and is connected straight to `accept`.
    connect(runSummaryButton, &QToolButton::clicked, this,
            [this] { runSafely([this] { runSummary(); }); });
    connect(printMainSummaryButton, &QToolButton::clicked, this,
            [this] { runSafely([this] { printMainSummary(); }); });
    connect(printEmployeeSummaryButton, &QToolButton::clicked, this,
            [this] { runSafely([this] { printEmployeeSummary(); }); });
    connect(nextButton, &QPushButton::clicked, this,
            [this] { runSafely([this] { nextEmployee(); }); });
    connect(previousButton, &QPushButton::clicked, this,
            [this] { runSafely([this] { previousEmployee(); }); });
    connect(doneButton, &QPushButton::clicked, this, &QDialog::accept);
    accountsGrid->showCurrent();
}

// A show event can come more than once, for instance when the form is hidden and shown again, so
// the flag limits the setup to the first. It is set before the step runs: a setup that fails is
// not tried again at the next showing.
void SummaryForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!activated_) {
        activated_ = true;
        runSafely([this] { setUpForKind(); });
    }
}

void SummaryForm::setUpForKind()
{
    switch (session_.dialogKind) {
    // Nothing is summed here. The grid shows the amounts already in the accounts, and the total
    // boxes stay empty until "Summary" is pressed.
    case PlainSummary:
        nextButton->hide();
        previousButton->hide();
        break;
    case EmployeeSummary:
        setUpEmployeeSummary();
        break;
    case PeriodSummaryRun:
        runSummary();
        break;
    default:
        break;
    }
}

void SummaryForm::setUpEmployeeSummary()
{
    // Only this summary needs the employees table. It stays open until the form is destroyed,
    // because "Next" and "Previous" go on moving through it, and it must be open before the move
    // to the first employee.
    employeesOpen_.emplace(data_.employees);
    periodRangeLabel->setText(summaryPeriodText(data_, session_.english));
    setWindowTitle(pick(session_.english, QStringLiteral("WERKNEMER OPSOMMING"),
                        QStringLiteral("EMPLOYEE SUMMARY")));
    for (QWidget *hidden :
         {static_cast<QWidget *>(runSummaryButton), static_cast<QWidget *>(printMainSummaryButton),
          static_cast<QWidget *>(accountsNavigator)})
        hidden->hide();
    for (QWidget *shown :
         {static_cast<QWidget *>(printEmployeeSummaryButton),
          static_cast<QWidget *>(periodRangeLabel), static_cast<QWidget *>(employeeNameLabel),
          static_cast<QWidget *>(employeeNumberLabel), static_cast<QWidget *>(nextButton),
          static_cast<QWidget *>(previousButton)})
        shown->show();
    // `wknopsom` works on the employee the data module stands on, so the move has to come first.
    moveToFirstSummaryEmployee(data_);
    wknopsom();
}

// Shows the current employee and sums his amounts again; it runs after each move to another
// employee. Only the two totals come back from `summariseEmployee`. The amounts per account reach
// the grid through the reload in `runSafely`, so a call from outside that wrapper would leave the
// old rows on screen.
void SummaryForm::wknopsom()
{
    const SummaryEmployee employee = currentSummaryEmployee(data_);
    employeeNameLabel->setText(employee.name);
    employeeNumberLabel->setText(QString::number(employee.number));
    const AccountTotals totals = summariseEmployee(data_);
    showTotals(totals.debit, totals.credit);
}

// Reached from the "Summary" button and, with `PeriodSummaryRun`, from the first showing. As in
// the employee summary, the caller's `runSafely` brings the rows up to date, while the totals are
// set here.
void SummaryForm::runSummary()
{
    const PeriodSummary summary = summarisePeriod(data_);
    showTotals(summary.debitTotal, summary.creditTotal);
}

void SummaryForm::printMainSummary()
{
    // No summary is run first, so the report is made from the data as the last one left it.
    // `dialogKind` goes back to plain only after the preview returns; if the report throws, it
    // keeps its value.
    preview_(mainSummaryReport(data_));
    session_.dialogKind = PlainSummary;
}

void SummaryForm::printEmployeeSummary()
{
    // Number and name are read back from the labels, so the report is headed with the employee on
    // screen. `wknopsom` wrote the number with `QString::number`, so 42 comes back as 42.
    preview_(employeeSummaryReport(
        data_, {employeeNumberLabel->text().toInt(), employeeNameLabel->text()}));
    session_.dialogKind = PlainSummary;
}

void SummaryForm::nextEmployee()
{
    // With no further employee in that direction the form closes instead of staying on the last
    // one. `accept` hides the dialog without destroying it here, so `runSafely` can still reload
    // the grid afterwards.
    if (!stepToNextSummaryEmployee(data_)) {
        accept();
        return;
    }
    wknopsom();
}

void SummaryForm::previousEmployee()
{
    // The same at the other end: "Previous" on the first employee closes the form, also with an
    // accepted result.
    if (!stepToPreviousSummaryEmployee(data_)) {
        accept();
        return;
    }
    wknopsom();
}

void SummaryForm::showTotals(Money debit, Money credit)
{
    debitTotalEdit->setText(summaryAmountText(debit));
    creditTotalEdit->setText(summaryAmountText(credit));
}

// Every step ends with the accounts shown afresh.
void SummaryForm::runSafely(const std::function<void()> &step)
{
    // The reload stands outside the guarded step, so it also follows a step whose error was shown
    // and the grid doesn't keep rows from before it. The model is reloaded before `showCurrent`,
    // which then finds the current record among the new rows.
    showingErrors(session_.prompt, step);
    model_->reload();
    accountsGrid->showCurrent();
}

} // namespace velder
