/*
 * Lets the user move through, edit and print account pairs, with the grid, the navigator and the
 * boxes sharing one cursor, that of the contributions table. Row choices and button presses become
 * small actions that step() runs under the error display, after which the grid is reloaded and set
 * to the current row. The editors in pair_ stand between the boxes and that row, so an edit
 * reaches the table through a post. Printing therefore posts first, reads the pair back from the
 * table, gathers its lines and hands the built report to the preview function.
 */
#include "payslips/reports/contributions_form.h"

#include "core/session.h"
#include "data/data_module.h"
#include "payslips/reports/account_lookup_gui.h"
#include "payslips/reports/contributions_report.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "platform/forms/navigators/navigator_widget.h"
#include "platform/forms/show_errors.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velder {

// Members are initialised in the order the header declares them, so both scoped opens come before
// pair_, which works on the contributions table. The session and the data module are held by
// reference and must outlive the dialog.
ContributionsForm::ContributionsForm(Session &session, DataModule &data, ReportPreview preview,
                                     QWidget *parent)
    : QDialog(parent), session_(session), data_(data), preview_(std::move(preview)),
      pairsOpen_(data.contributions), accountsOpen_(data.accounts), model_(new GridModel(this)),
      pair_(data.contributions, session.prompt)
{
    // Calling an empty function would throw, so the default is put in here and printing needs no
    // test of its own.
    if (!preview_)
        preview_ = [this](const Report &report) { previewReport(report, session_.prompt, this); };
    setWindowTitle(QStringLiteral("Contributions"));
    model_->setTable(&data.contributions,
                     {{QStringLiteral("Beskrywing"), QStringLiteral("Description")},
                      {QStringLiteral("Werkgewer Rekening"), QStringLiteral("Employer")},
                      {QStringLiteral("Werknemer Rekening"), QStringLiteral("Employee")}});
    contributionsGrid = new RecordGridWidget(
        model_, data.contributions,
        [this](int row) {
            step([this, row] { pair_.moveWith([&] { data_.contributions.setRecNo(row); }); });
        },
        this);
    contributionsNavigator = makeNavigator();
    // Built once and given to both boxes, so employer and employee choose from the same accounts.
    const QList<FieldEditors::LookupItem> accounts = accountLookupItems(data.accounts);
    auto *boxes = new QFormLayout;
    descriptionEdit = pair_.lineEdit(QStringLiteral("Beskrywing"), this);
    employerAccountList = pair_.lookupList(QStringLiteral("Werkgewer Rekening"), accounts, this);
    employeeAccountList = pair_.lookupList(QStringLiteral("Werknemer Rekening"), accounts, this);
    boxes->addRow(QStringLiteral("Description"), descriptionEdit);
    boxes->addRow(QStringLiteral("Employer account"), employerAccountList);
    boxes->addRow(QStringLiteral("Employee account"), employeeAccountList);
    printReportButton = new QPushButton(QStringLiteral("Print Contribution Report"), this);
    doneButton = new QPushButton(QStringLiteral("Done"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(printReportButton);
    buttons->addStretch();
    buttons->addWidget(doneButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(contributionsNavigator);
    layout->addWidget(contributionsGrid, 1);
    layout->addLayout(boxes);
    layout->addLayout(buttons);
    connect(printReportButton, &QPushButton::clicked, this,
            &ContributionsForm::printContributionReport);
    connect(doneButton, &QPushButton::clicked, this, &QDialog::accept);
    // Must stay last: step() uses the grid, which has to exist by then.
    step([this] { pair_.first(); });
}

NavigatorWidget *ContributionsForm::makeNavigator()
{
    // The actions run long after this function returns; their captures refer to the data module's
    // table itself, not to a local copy.
    Table &pairs = data_.contributions;
    const std::pair<NavigatorButton, std::function<void()>> actions[] = {
        {NavigatorButton::First, [this] { pair_.first(); }},
        {NavigatorButton::Prior, [this, &pairs] { pair_.moveWith([&] { pairs.prior(); }); }},
        {NavigatorButton::Next, [this, &pairs] { pair_.moveWith([&] { pairs.next(); }); }},
        {NavigatorButton::Last, [this, &pairs] { pair_.moveWith([&] { pairs.last(); }); }},
        {NavigatorButton::Insert,
         [this, &pairs] {
             // The row being edited is posted before the cursor leaves it for the new one; if the
             // post throws, no row is appended.
             pair_.post();
             pairs.append();
             pair_.read();
         }},
        {NavigatorButton::Delete,
         [this, &pairs] {
             // At the end of the table there is no current row to delete, but the boxes are still
             // read again.
             if (!pairs.eof())
                 pairs.deleteRecord();
             pair_.read();
         }},
        {NavigatorButton::Post, [this] { pair_.post(); }},
        {NavigatorButton::Cancel, [this] { pair_.cancel(); }},
    };
    QList<NavigatorButton> buttons;
    for (const auto &entry : actions)
        buttons.append(entry.first);
    auto *navigator = new NavigatorWidget(buttons, this);
    // The init-capture copies the function into the handler, because the array it comes from ends
    // with this call.
    for (const auto &[which, action] : actions)
        navigator->onPress(which, [this, action = action] { step(action); });
    return navigator;
}

void ContributionsForm::step(const std::function<void()> &action)
{
    showingErrors(session_.prompt, action);
    model_->reload();
    contributionsGrid->showCurrent();
}

void ContributionsForm::printContributionReport()
{
    showingErrors(session_.prompt, [this] {
        // The pair is read from the table, not from the boxes, so an edit still in a box would be
        // missed without this post.
        pair_.post();
        // With no current row the pair has accounts 0 and 0, which gives a report without lines
        // and with zero totals.
        const ContributionPair pair = currentContributionPair(data_);
        preview_(contributionsReport(data_, pair, contributions(data_, pair)));
    });
}

void runContributions(Session &session, DataModule &data, QWidget *parent)
{
    ContributionsForm form(session, data, {}, parent);
    form.exec();
}

} // namespace velder
