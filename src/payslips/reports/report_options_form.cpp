/*
 * Lets the user set the ranges in the company record and runs the report of the session's
 * `reportKind`. The lists edit that record through `company_`, while the search boxes, the period
 * lists' exits and "Use other" also write it through the functions of report_options.h. Those
 * paths therefore post the lists' edits first and read the record back after the write. Generating
 * posts too, because the reports take their ranges from the stored record and not from the
 * controls.
 */
#include "payslips/reports/report_options_form.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "payslips/reports/account_lookup_gui.h"
#include "payslips/reports/account_summary_form.h"
#include "payslips/reports/detail_report.h"
#include "payslips/reports/period_reports.h"
#include "payslips/reports/report_options.h"
#include "payslips/summary_form.h"
#include "platform/forms/editors/lookup_items_gui.h"
#include "platform/forms/show_errors.h"
#include "setup/periods/period_lookup_gui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velder {

namespace {

// The item pairs the bare number with the text to show: employee 12 gives "12" and "12", two
// spaces and the name.
FieldEditors::LookupItem employeeItem(Table &employees)
{
    const QString number = employees.field("Nommer").asString();
    return {number,
            number + QStringLiteral("  ") + employees.field("Van & voorletters").asString()};
}

// A plain style-sheet background stays the same when a widget is disabled, so the colour has to be
// changed together with the state.
void colourByState(QWidget *box, bool enabled)
{
    box->setEnabled(enabled);
    box->setStyleSheet(enabled ? QStringLiteral("background-color: #ffffe1;")
                               : QStringLiteral("background-color: silver;"));
}

} // namespace

ReportOptionsForm::ReportOptionsForm(Session &session, DataModule &data, ReportPreview preview,
                                     QWidget *parent)
    : QDialog(parent), session_(session), data_(data), preview_(std::move(preview)),
      company_(data.company, session.prompt)
{
    // The fallback captures the form, which becomes the preview's parent, and takes the prompt
    // from the session when a report is shown.
    if (!preview_)
        preview_ = [this](const Report &report) { previewReport(report, session_.prompt, this); };
    setWindowTitle(QStringLiteral("Report options"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buildRanges());
    auto *buttons = new QHBoxLayout;
    generateReportButton = new QPushButton(QStringLiteral("&Generate report"), this);
    closeButton = new QPushButton(QStringLiteral("Close"), this);
    buttons->addWidget(generateReportButton);
    buttons->addWidget(closeButton);
    layout->addLayout(buttons);
    connect(generateReportButton, &QPushButton::clicked, this, &ReportOptionsForm::generateReport);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    // Both calls need the lists that `buildRanges` creates, so they can't come earlier.
    enableByKind();
    company_.read();
}

QWidget *ReportOptionsForm::buildRanges()
{
    data_.company.open();
    data_.company.first();
    auto *panel = new QWidget(this);
    auto *row = new QHBoxLayout(panel);
    // The two lists go out through the reference parameters into the form's members; the returned
    // layout lets the employee and account groups add their extra rows.
    const auto pair = [&](const QString &caption, const QString &firstField,
                          const QString &lastField, const QList<FieldEditors::LookupItem> &items,
                          QComboBox *&first, QComboBox *&last) {
        auto *box = new QGroupBox(caption, panel);
        auto *form = new QFormLayout(box);
        first = company_.lookupList(firstField, items, box);
        last = company_.lookupList(lastField, items, box);
        form->addRow(QStringLiteral("From"), first);
        form->addRow(QStringLiteral("To"), last);
        row->addWidget(box);
        return form;
    };
    {
        // The table is open only while its items are read; the other two groups do the same with
        // theirs.
        ScopedOpen periodsOpen(data_.periods);
        pair(QStringLiteral(" Periods "), QStringLiteral("BPeriode"), QStringLiteral("EPeriode"),
             periodLookupItems(data_.periods), firstPeriodList, lastPeriodList);
    }
    {
        ScopedOpen employeesOpen(data_.employees);
        QFormLayout *form =
            pair(QStringLiteral(" Employees "), QStringLiteral("BKlok"), QStringLiteral("EKlok"),
                 lookupItems(data_.employees, employeeItem), firstEmployeeList, lastEmployeeList);
        firstEmployeeSearchEdit = new QLineEdit(panel);
        lastEmployeeSearchEdit = new QLineEdit(panel);
        form->addRow(QStringLiteral("From"), firstEmployeeSearchEdit);
        form->addRow(QStringLiteral("To"), lastEmployeeSearchEdit);
    }
    {
        ScopedOpen accountsOpen(data_.accounts);
        QFormLayout *form =
            pair(QStringLiteral(" Accounts "), QStringLiteral("BRek"), QStringLiteral("ERek"),
                 accountLookupItems(data_.accounts), firstAccountList, lastAccountList);
        useOtherAccountsCheck = new QCheckBox(QStringLiteral("Use other"), panel);
        otherAccountsList = new QComboBox(panel);
        otherAccountsList->addItems(otherAccountChoices());
        form->addRow(useOtherAccountsCheck, otherAccountsList);
    }
    // The post comes first because `copyPeriodDates` reads the period number from the table.
    // Choosing 3 as the first period stores `BPeriode` = 3, then copies the begin date of period
    // 3, and the final read brings the record back into the lists.
    const auto postDates = [this](RangeEnd end) {
        showingErrors(session_.prompt, [&] {
            company_.post();
            copyPeriodDates(data_, end);
            company_.read();
        });
    };
    // `activated` is sent only for a choice by the user, so refilling the lists from the record
    // doesn't start this again.
    connect(firstPeriodList, &QComboBox::activated, this,
            [postDates] { postDates(RangeEnd::First); });
    connect(lastPeriodList, &QComboBox::activated, this,
            [postDates] { postDates(RangeEnd::Last); });
    // Runs at every change of the text: typing 125 stores 1, then 12, then 125.
    connect(firstEmployeeSearchEdit, &QLineEdit::textChanged, this,
            [this] { search(firstEmployeeSearchEdit, true); });
    connect(lastEmployeeSearchEdit, &QLineEdit::textChanged, this,
            [this] { search(lastEmployeeSearchEdit, false); });
    // Only ticking writes. Unticking leaves `BRek` at the account that ticking stored, until
    // another is chosen in the list.
    connect(useOtherAccountsCheck, &QCheckBox::toggled, this, [this](bool ticked) {
        if (ticked)
            showingErrors(session_.prompt, [this] {
                company_.post();
                useOtherAccounts(data_);
                company_.read();
            });
    });
    return panel;
}

void ReportOptionsForm::enableByKind()
{
    const ReportOptionBoxes boxes = reportOptionBoxes(session_.reportKind);
    // The casts give the braced list one element type, without which the loop doesn't compile.
    for (QWidget *box :
         {static_cast<QWidget *>(firstEmployeeList), static_cast<QWidget *>(lastEmployeeList),
          static_cast<QWidget *>(firstEmployeeSearchEdit),
          static_cast<QWidget *>(lastEmployeeSearchEdit)})
        colourByState(box, boxes.employees);
    colourByState(firstAccountList, boxes.firstAccount);
    colourByState(lastAccountList, boxes.lastAccount);
    colourByState(firstPeriodList, true);
    colourByState(lastPeriodList, true);
}

void ReportOptionsForm::search(QLineEdit *edit, bool first)
{
    // Pending edits are posted whatever the text is, but the lists are read again only when a
    // number was stored.
    showingErrors(session_.prompt, [&] {
        company_.post();
        if (storeSearchedEmployee(data_, edit->text(), first ? RangeEnd::First : RangeEnd::Last))
            company_.read();
    });
}

void ReportOptionsForm::generateReport()
{
    // The post is inside the same guarded step, so when it throws, no report is made from the old
    // ranges.
    showingErrors(session_.prompt, [this] {
        company_.post();
        runReport();
    });
}

void ReportOptionsForm::runReport()
{
    switch (session_.reportKind) {
    case 1:
        session_.dialogKind = PlainSummary;
        preview_(mainSummaryOverPeriods(data_));
        break;
    case 2: {
        // Has to be set before `exec`, because the summary form looks at `dialogKind` when it is
        // first shown.
        session_.dialogKind = EmployeeSummary;
        SummaryForm summary(session_, data_, preview_, this);
        summary.exec();
        break;
    }
    case 3:
        // The tables are built anew from the current ranges before the report is made;
        // `detailReport` is given nothing but the data module.
        buildDetailTables(data_);
        preview_(detailReport(data_));
        break;
    case 4: {
        // Without the tick an empty entry is passed and the account comes from `BRek`. With it, an
        // entry beginning with "14" gives account 14 and becomes the heading itself.
        const AccountSummaryChoice choice = accountSummaryChoice(
            data_,
            useOtherAccountsCheck->isChecked() ? otherAccountsList->currentText() : QString());
        AccountSummaryForm summary(data_, choice, summariseAccount(data_, choice), preview_, this);
        summary.printSummary();
        break;
    }
    case 5:
        preview_(hoursWorkedReport(data_, hoursWorked(data_)));
        break;
    case 6:
        // This report also writes: the inner call runs first and stores `TotHoev1` before the
        // lines are laid out.
        preview_(sickLeaveReport(data_, determineSickLeave(data_)));
        break;
    default:
        break;
    }
}

// The empty preview selects the form's own. `exec` returns when the form is closed, so the session
// and data module need to outlive only this call.
void runReportOptions(Session &session, DataModule &data, QWidget *parent)
{
    ReportOptionsForm form(session, data, {}, parent);
    form.exec();
}

} // namespace velder
