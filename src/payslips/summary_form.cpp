// The summary form's controls over the summaries' logic.
#include "payslips/summary_form.h"

#include "core/session.h"
#include "data/data_module.h"
#include "payslips/employee_summary.h"
#include "payslips/period_summary.h"
#include "payslips/summary_reports.h"
#include "platform/forms/grid_model.h"
#include "platform/forms/navigator_widget.h"
#include "platform/forms/record_grid_widget.h"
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

constexpr int MainSummaryReport = 1;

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

SummaryForm::SummaryForm(Session &session, DataModule &data, ReportPreview preview, QWidget *parent)
    : QDialog(parent), session_(session), data_(data), preview_(std::move(preview)),
      accountsOpen_(data.accounts), companyOpen_(data.company), model_(new GridModel(this))
{
    if (!preview_)
        preview_ = [this](const Report &report) { previewReport(report, session_.prompt, this); };
    setWindowTitle(QStringLiteral("Summary of period"));
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint) & ~Qt::WindowCloseButtonHint);
    model_->setTable(&data.accounts, {{QStringLiteral("No"), QStringLiteral("No")},
                                    {QStringLiteral("Beskrywing"), QStringLiteral("Description")},
                                    {QStringLiteral("Debiet"), QStringLiteral("Debit"),
                                     GridColumn::Shown::Amount},
                                    {QStringLiteral("Krediet"), QStringLiteral("Credit"),
                                     GridColumn::Shown::Amount}});
    DBGrid1 = new RecordGridWidget(
        model_, data.accounts,
        [this](int row) { runSafely([this, row] { data_.accounts.setRecNo(row); }); }, this);
    DBNavigator1 = new NavigatorWidget(
        {NavigatorButton::First, NavigatorButton::Prior, NavigatorButton::Next,
         NavigatorButton::Last},
        this);
    DBNavigator1->onPress(NavigatorButton::First, [this] { runSafely([this] { data_.accounts.first(); }); });
    DBNavigator1->onPress(NavigatorButton::Prior, [this] { runSafely([this] { data_.accounts.prior(); }); });
    DBNavigator1->onPress(NavigatorButton::Next, [this] { runSafely([this] { data_.accounts.next(); }); });
    DBNavigator1->onPress(NavigatorButton::Last, [this] { runSafely([this] { data_.accounts.last(); }); });

    Edit1 = totalBox(this);
    Edit2 = totalBox(this);
    Label1 = new QLabel(QStringLiteral("TOTALS"), this);
    Label2 = new QLabel(QStringLiteral("DATES"), this);
    Label3 = new QLabel(this);
    Label4 = new QLabel(this);
    SpeedButton1 = speedButton(QStringLiteral("Summary"), this);
    SpeedButton2 = speedButton(QStringLiteral("Print"), this);
    SpeedButton3 = speedButton(QStringLiteral("Print"), this);
    Button1 = new QPushButton(QStringLiteral("Next"), this);
    Button2 = new QPushButton(QStringLiteral("Previous"), this);
    BitBtn1 = new QPushButton(QStringLiteral("Done"), this);
    const bool mainReport = session.ReportKind == MainSummaryReport;
    SpeedButton2->setVisible(mainReport);
    SpeedButton3->setVisible(false);
    for (QWidget *employeeOnly : {static_cast<QWidget *>(Label2), static_cast<QWidget *>(Label3),
                                  static_cast<QWidget *>(Label4)})
        employeeOnly->setVisible(false);

    auto *top = new QHBoxLayout;
    for (QWidget *widget : {static_cast<QWidget *>(SpeedButton1),
                            static_cast<QWidget *>(SpeedButton2),
                            static_cast<QWidget *>(SpeedButton3),
                            static_cast<QWidget *>(DBNavigator1), static_cast<QWidget *>(Label2),
                            static_cast<QWidget *>(Label3), static_cast<QWidget *>(Label4)})
        top->addWidget(widget);
    top->addStretch();
    auto *totals = new QHBoxLayout;
    totals->addWidget(Label1);
    totals->addStretch();
    totals->addWidget(Edit1);
    totals->addWidget(Edit2);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Button2);
    buttons->addWidget(Button1);
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(totals);
    layout->addLayout(buttons);

    connect(SpeedButton1, &QToolButton::clicked, this, [this] { runSafely([this] { SpeedButton1Click(); }); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { runSafely([this] { SpeedButton2Click(); }); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { runSafely([this] { SpeedButton3Click(); }); });
    connect(Button1, &QPushButton::clicked, this, [this] { runSafely([this] { Button1Click(); }); });
    connect(Button2, &QPushButton::clicked, this, [this] { runSafely([this] { Button2Click(); }); });
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    DBGrid1->showCurrent();
}

void SummaryForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!activated_) {
        activated_ = true;
        runSafely([this] { FormActivate(); });
    }
}

void SummaryForm::FormActivate()
{
    switch (session_.DialogKind) {
    case PlainSummary:
        Button1->hide();
        Button2->hide();
        break;
    case EmployeeSummary: setUpEmployeeSummary(); break;
    case PeriodSummaryRun: SpeedButton1Click(); break;
    default: break;
    }
}

void SummaryForm::setUpEmployeeSummary()
{
    employeesOpen_.emplace(data_.employees);
    Label2->setText(summaryPeriodText(data_, session_.Eng));
    setWindowTitle(pick(session_.Eng, QStringLiteral("WERKNEMER OPSOMMING"),
                        QStringLiteral("EMPLOYEE SUMMARY")));
    for (QWidget *hidden : {static_cast<QWidget *>(SpeedButton1),
                            static_cast<QWidget *>(SpeedButton2),
                            static_cast<QWidget *>(DBNavigator1)})
        hidden->hide();
    for (QWidget *shown :
         {static_cast<QWidget *>(SpeedButton3), static_cast<QWidget *>(Label2),
          static_cast<QWidget *>(Label3), static_cast<QWidget *>(Label4),
          static_cast<QWidget *>(Button1), static_cast<QWidget *>(Button2)})
        shown->show();
    moveToFirstSummaryEmployee(data_);
    Wknopsom();
}

void SummaryForm::Wknopsom()
{
    const SummaryEmployee employee = currentSummaryEmployee(data_);
    Label3->setText(employee.name);
    Label4->setText(QString::number(employee.number));
    const AccountTotals totals = summariseEmployee(data_);
    showTotals(totals.debit, totals.credit);
}

void SummaryForm::SpeedButton1Click()
{
    const PeriodSummary summary = summarisePeriod(data_);
    showTotals(summary.debitTotal, summary.creditTotal);
}

void SummaryForm::SpeedButton2Click()
{
    preview_(mainSummaryReport(data_));
    session_.DialogKind = PlainSummary;
}

void SummaryForm::SpeedButton3Click()
{
    preview_(employeeSummaryReport(data_, {Label4->text().toInt(), Label3->text()}));
    session_.DialogKind = PlainSummary;
}

void SummaryForm::Button1Click()
{
    if (!stepToNextSummaryEmployee(data_)) {
        accept();
        return;
    }
    Wknopsom();
}

void SummaryForm::Button2Click()
{
    if (!stepToPreviousSummaryEmployee(data_)) {
        accept();
        return;
    }
    Wknopsom();
}

void SummaryForm::showTotals(Money debit, Money credit)
{
    Edit1->setText(summaryAmountText(debit));
    Edit2->setText(summaryAmountText(credit));
}

// Every step ends with the accounts shown afresh.
void SummaryForm::runSafely(const std::function<void()> &step)
{
    showingErrors(session_.prompt, step);
    model_->reload();
    DBGrid1->showCurrent();
}

} // namespace velder
