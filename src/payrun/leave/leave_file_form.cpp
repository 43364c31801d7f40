// The leave file's frame: the top strip, the leave grid, the menus, the
// form's life and its commands.
#include "payrun/leave/leave_file_form.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "payrun/leave/consolidate_options_dialog.h"
#include "payrun/leave/leave_consolidation.h"
#include "payrun/leave/leave_deletion.h"
#include "payrun/leave/leave_options_dialog.h"
#include "payrun/leave/leave_payout.h"
#include "payrun/leave/leave_reports.h"
#include "payrun/leave/leave_totals.h"
#include "payslips/print/print_options_dialog.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/grid_view_gui.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "platform/forms/navigators/navigator_widget.h"
#include "platform/forms/show_errors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace velder {

namespace {

const QString FormLegend =
    QStringLiteral("AWOL = absent without leave   PL = paid leave    UL = unpaid leave    SL = "
                   "sick leave    CL = compas. leave");

// Shared by two navigators. The leave navigator calls these moves on the leave table directly; the
// pay sheet's go through moveEmployee(), because there the whole form has to follow.
const std::pair<NavigatorButton, void (Table::*)()> TableMoves[] = {
    {NavigatorButton::First, &Table::first},
    {NavigatorButton::Prior, &Table::prior},
    {NavigatorButton::Next, &Table::next},
    {NavigatorButton::Last, &Table::last}};

// The titles PL, UL, SL, CL and AWOL are the abbreviations that FormLegend spells out under the
// grid, so a change to one belongs in the other too.
QList<GridColumn> leaveColumns()
{
    const auto days = [](const char *field, const char *title) {
        return GridColumn{QString::fromLatin1(field), QString::fromLatin1(title),
                          GridColumn::Shown::Amount, 60};
    };
    return {
        {QStringLiteral("BDatum"), QStringLiteral("Start date"), GridColumn::Shown::Date, 90},
        {QStringLiteral("EDatum"), QStringLiteral("End date"), GridColumn::Shown::Date, 90},
        days("Inkrement", "Inc"),
        days("BV", "PL"),
        days("OV", "UL"),
        days("SV", "SL"),
        days("MV", "CL"),
        days("ASV", "AWOL"),
        {QStringLiteral("VerlofRede"), QStringLiteral("Reason for leave"), GridColumn::Shown::Text,
         300},
        {QStringLiteral("KlokNr"), QStringLiteral("Nommer"), GridColumn::Shown::Text, 60, true}};
}

} // namespace

// `leaveOpen_` and `teamsOpen_` are held as members, so their hold on the leave and work group
// tables lasts as long as the form. The constructor only builds widgets; records are read by
// showCurrent(), first called from showEvent(), when the grid exists and the caller has set
// `employeeNumber`.
LeaveFileForm::LeaveFileForm(Session &session, DataModule &data, LeaveFileSteps steps,
                             QWidget *parent)
    : QDialog(parent), session_(session), data_(data), steps_(std::move(steps)),
      leaveOpen_(std::make_unique<ScopedOpen>(data.leave)),
      teamsOpen_(std::make_unique<ScopedOpen>(data.workgroups)),
      master_(data.employees, session.prompt), company_(data.company, session.prompt),
      sheet_(data.paySheet, session.prompt), model_(new GridModel(this))
{
    setObjectName(QStringLiteral("FormVerlof"));
    setWindowTitle(QStringLiteral("Leave file"));
    setFont(QFont(QStringLiteral("Arial")));
    // A step the caller supplied is kept and only an empty one gets its default, so callers can
    // replace them singly. The defaults that capture `this` are stored in the form's own `steps_`
    // and do not outlive it.
    if (!steps_.preview)
        steps_.preview = [this](const Report &report) {
            previewReport(report, session_.prompt, this);
        };
    if (!steps_.previewLayout)
        steps_.previewLayout = [this](const PositionedDocument &document) {
            previewPositioned(document, session_.prompt, this);
        };
    if (!steps_.printOptions)
        steps_.printOptions = [this] {
            showPrintOptions(session_, data_, PrintOptionsParts(), this);
        };
    if (!steps_.openAddress)
        steps_.openAddress = [](const QString &address) {
            QDesktopServices::openUrl(QUrl(address));
        };
    if (!steps_.showDialog)
        steps_.showDialog = [](QDialog &dialog) { return dialog.exec(); };

    auto *layout = new QVBoxLayout(this);
    // The layout must already be installed here, since buildMenus() hangs the menu bar on it.
    buildMenus();
    layout->addWidget(buildTopStrip());
    leavePages = new QTabWidget(this);
    leavePages->setObjectName(QStringLiteral("leavePages"));
    leavePages->addTab(datesPage(),
                       QStringLiteral("Consolidate Leave between dates + Summarised Reports "
                                      "between dates"));
    leavePages->addTab(reportsPage(), QStringLiteral("Leave Summary + Detailled Leave Report"));
    leavePages->addTab(summaryPage(), QStringLiteral("MAIN SUMMARY"));
    leavePages->addTab(payoutPage(), QStringLiteral("Leave Payout"));
    leavePages->addTab(helpPage(), QStringLiteral("Help"));
    layout->addWidget(leavePages);
    layout->addWidget(buildLeaveGrid(), 1);
    layout->addWidget(new QLabel(FormLegend, this));
    setWindowState(windowState() | Qt::WindowMaximized);
}

// Defined here because destroying the unique_ptr members needs the full ScopedOpen type, which
// this file includes.
LeaveFileForm::~LeaveFileForm() = default;

QWidget *LeaveFileForm::buildTopStrip()
{
    auto *strip = new QWidget(this);
    auto *row = new QHBoxLayout(strip);
    row->addWidget(new QLabel(QStringLiteral("Search no :"), strip));
    searchEdit = new QLineEdit(strip);
    searchEdit->setObjectName(QStringLiteral("searchEdit"));
    // Searches at each keystroke: typing 125 looks for 1, then 12, then 125, and each step passes
    // through moveEmployee().
    connect(searchEdit, &QLineEdit::textChanged, this, &LeaveFileForm::searchNumber);
    row->addWidget(searchEdit);
    row->addWidget(master_.display(QStringLiteral("Nommer"), strip));
    row->addWidget(master_.display(QStringLiteral("Van & voorletters"), strip), 1);
    auto *incrementCaption = new QLabel(QStringLiteral("Normale verlof inkrement"), strip);
    row->addWidget(incrementCaption);
    verlofinkrement = master_.lineEdit(QStringLiteral("Verlofinkrement"), strip);
    incrementCaption->setBuddy(verlofinkrement);
    row->addWidget(verlofinkrement);
    auto *increment = new NavigatorWidget({NavigatorButton::Post, NavigatorButton::Cancel}, strip);
    increment->setObjectName(QStringLiteral("IncrementNavigator"));
    // These two buttons act on the employee master's editors only; typed leave rows have their own
    // Post on the leave navigator.
    increment->onPress(NavigatorButton::Post, [this] { run([this] { master_.post(); }); });
    increment->onPress(NavigatorButton::Cancel, [this] { master_.cancel(); });
    row->addWidget(increment);
    auto *paySheet = new NavigatorWidget({NavigatorButton::First, NavigatorButton::Prior,
                                          NavigatorButton::Next, NavigatorButton::Last},
                                         strip);
    paySheet->setObjectName(QStringLiteral("PaySheetNavigator"));
    // `move = move` copies the structured binding into the lambda: C++17 does not let a lambda
    // capture such a name directly, and the handler outlives the loop.
    for (const auto &[button, move] : TableMoves)
        paySheet->onPress(button, [this, move = move] {
            moveEmployee([this, move = move] { (data_.paySheet.*move)(); });
        });
    row->addWidget(paySheet);
    closeButton = new QPushButton(QStringLiteral("Close"), strip);
    closeButton->setObjectName(QStringLiteral("CloseButton"));
    // For a visible dialog close() leads through reject() to done(), so this button also puts the
    // period's dates back.
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
    row->addWidget(closeButton);
    return strip;
}

void LeaveFileForm::buildMenus()
{
    auto *bar = new QMenuBar(this);
    // An action placed straight on the bar fires when clicked; it opens no menu.
    connect(bar->addAction(QStringLiteral("Recalc")), &QAction::triggered, this,
            &LeaveFileForm::recalcTotals);
    QMenu *remove = bar->addMenu(QStringLiteral("Delete"));
    connect(remove->addAction(QStringLiteral("Delete leave detail for current employee")),
            &QAction::triggered, this, &LeaveFileForm::deleteCurrent);
    connect(remove->addAction(QStringLiteral("Delete leave detail for all employees")),
            &QAction::triggered, this, &LeaveFileForm::deleteAll);
    connect(bar->addAction(QStringLiteral("Print Leave Application")), &QAction::triggered, this,
            &LeaveFileForm::printApplication);
    QDialog::layout()->setMenuBar(bar);
}

QWidget *LeaveFileForm::buildLeaveGrid()
{
    auto *panel = new QWidget(this);
    auto *layout = new QVBoxLayout(panel);
    // The model gets its table and columns before the grid widget is built on it.
    model_->setTable(&data_.leave, leaveColumns());
    leaveGrid = new RecordGridWidget(
        model_, data_.leave,
        [this](int row) {
            // Leaving a row writes what was typed in it, so the next row takes typing.
            run([this, row] {
                // Moving from cell to cell within the edited row must not store it half typed, so
                // post() runs only for a different row. It comes before setRecNo(), which moves
                // the table to the new record; if post() fails, that move is skipped.
                if (model_->editedRow() != row)
                    model_->post();
                data_.leave.setRecNo(row);
            });
        },
        panel);
    leaveGrid->setObjectName(QStringLiteral("LeaveGrid"));
    showGridModel(leaveGrid, model_);
    leaveGrid->setToolTip(QStringLiteral("SEE RIGHTCLICK MENU"));
    leaveGrid->setStyleSheet(QStringLiteral("QTableView { background: lightgray; }"));
    auto *menu = new QMenu(leaveGrid);
    QAction *edit = menu->addAction(QStringLiteral("Redigeer"));
    edit->setObjectName(QStringLiteral("editLeave"));
    connect(edit, &QAction::triggered, this, &LeaveFileForm::editLeave);
    // With this policy the grid opens no menu itself but sends a signal. Its position is relative
    // to the grid, while popup() expects screen coordinates, hence mapToGlobal().
    leaveGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(leaveGrid, &QWidget::customContextMenuRequested, this,
            [this, menu](const QPoint &at) { menu->popup(leaveGrid->mapToGlobal(at)); });
    leaveNavigator =
        new NavigatorWidget({NavigatorButton::First, NavigatorButton::Prior, NavigatorButton::Next,
                             NavigatorButton::Last, NavigatorButton::Insert,
                             NavigatorButton::Delete, NavigatorButton::Post},
                            panel);
    leaveNavigator->setObjectName(QStringLiteral("LeaveNavigator"));
    for (const auto &[button, move] : TableMoves)
        leaveNavigator->onPress(button, [this, move = move] {
            run([this, move = move] { (data_.leave.*move)(); });
            // The table has moved, not the grid, so the grid is told to show the new current
            // record.
            leaveGrid->showCurrent();
        });
    leaveNavigator->onPress(NavigatorButton::Insert,
                            [this] { run([this] { model_->appendRow(); }); });
    // Deletes the row selected in the grid, whose index is read at the moment of the press.
    leaveNavigator->onPress(NavigatorButton::Delete, [this] {
        run([this] { model_->deleteRow(leaveGrid->currentIndex().row()); });
    });
    leaveNavigator->onPress(NavigatorButton::Post, [this] { run([this] { model_->post(); }); });
    // The navigator starts without editing, in step with the grey grid; editLeave() turns editing
    // on and the background white.
    leaveNavigator->setEditing(false);
    layout->addWidget(leaveNavigator, 0, Qt::AlignLeft);
    layout->addWidget(leaveGrid, 1);
    return panel;
}

// Model, navigator and colour change together. Neither moveEmployee() nor showCurrent() undoes
// this, so editing stays on when another employee is shown.
void LeaveFileForm::editLeave()
{
    model_->setEditable(true);
    leaveNavigator->setEditing(true);
    leaveGrid->setStyleSheet(QStringLiteral("QTableView { background: white; }"));
}

// Only the first show positions the form. A later show event, such as after minimising, would
// otherwise throw the user back to the starting employee.
void LeaveFileForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    bool isNumber = false;
    // Text that is no number, empty text included, leaves the pay sheet where it is and just shows
    // its current employee.
    const int employee = employeeNumber.toInt(&isNumber);
    if (isNumber)
        moveEmployee([this, employee] { data_.paySheet.findKey({employee}); });
    else
        showCurrent();
}

// Empty text or letters move nothing, so clearing the field keeps the employee shown. Spaces
// around the number are dropped. The result of findKey() is not looked at; the form shows whatever
// record the pay sheet then stands on.
void LeaveFileForm::searchNumber(const QString &text)
{
    bool isNumber = false;
    const int employee = text.trimmed().toInt(&isNumber);
    if (isNumber)
        moveEmployee([this, employee] { data_.paySheet.findKey({employee}); });
}

// A leave row typed in the grid is stored before another employee's rows show.
void LeaveFileForm::moveEmployee(const std::function<void()> &move)
{
    // Both steps share one run(): when storing the typed row fails, the move is skipped and the
    // pay sheet stays on its employee. The form is shown afresh in either case.
    run([&] {
        model_->post();
        sheet_.moveWith(move);
    });
    showCurrent();
}

// Brings every part of the form in line with the current records: the three sets of editors first,
// then the grid's rows. A failure in one read skips those after it, but the grid is still told to
// show its current row.
void LeaveFileForm::showCurrent()
{
    run([this] {
        master_.read();
        company_.read();
        sheet_.read();
        model_->reload();
    });
    leaveGrid->showCurrent();
}

// Steps that may throw go through here, so an error is shown to the user instead of escaping into
// Qt's event loop. Returns whether the step went through.
bool LeaveFileForm::run(const std::function<void()> &step)
{
    return showingErrors(session_.prompt, step);
}

// Every way out ends here: the company record takes the open period's dates again.
void LeaveFileForm::done(int result)
{
    // The flag makes the write happen once even if done() is called again. It is set before the
    // write, so a failed write is reported once and not repeated.
    if (!closed_) {
        closed_ = true;
        run([this] {
            Table &company = data_.company;
            // Works on the table itself, not on the `company_` editors. edit() has to come before
            // the fields are set, and post() stores both dates together: working dates of a whole
            // year give way to those of the current `periods` record.
            company.first();
            company.edit();
            company.field(QStringLiteral("BPerDatum"))
                .setDate(data_.periods.field(QStringLiteral("Begindatum")).asDate());
            company.field(QStringLiteral("EPerDatum"))
                .setDate(data_.periods.field(QStringLiteral("Einddatum")).asDate());
            company.post();
        });
    }
    // Stands outside run(), so the form closes even when the dates could not be written.
    QDialog::done(result);
}

// Passes no dates, unlike summariseBetweenDates(). The master's figures may have changed, so the
// form is read again.
void LeaveFileForm::recalcTotals()
{
    run([this] { recalcLeaveTotals(data_); });
    showCurrent();
}

// companyLeaveDates() reads the company record, so dates just typed on the page must be posted
// first. As both calls share one run(), a failed post() leaves the totals as they were.
void LeaveFileForm::summariseBetweenDates()
{
    run([this] {
        company_.post();
        recalcLeaveTotals(data_, companyLeaveDates(data_));
    });
    showCurrent();
}

// The employees are looked up only after the dialog was accepted, from the range then in the
// company record. consolidateLeave() still asks its own question, so accepting the dialog alone
// changes no leave row.
void LeaveFileForm::consolidateRange()
{
    ConsolidateOptionsDialog dialog(session_, data_, this);
    if (steps_.showDialog(dialog) == QDialog::Accepted)
        run([this] { consolidateLeave(data_, employeesInCompanyRange(data_)); });
    showCurrent();
}

// The dialog object is still alive after it closes, so choice() can be read from it. The report is
// complete before the preview opens, and an error in either is shown by run().
void LeaveFileForm::printSummarised()
{
    LeaveOptionsDialog dialog(session_, data_, this);
    if (steps_.showDialog(dialog) == QDialog::Accepted)
        run([&] { steps_.preview(printSummarisedLeave(data_, dialog.choice())); });
    showCurrent();
}

// Passes the report function itself; printOverRows() does the storing, error handling and
// refreshing that both page reports share.
void LeaveFileForm::printSummary()
{
    printOverRows(printLeaveSummary);
}

void LeaveFileForm::printDetail()
{
    printOverRows(printLeaveDetail);
}

// The range just chosen on the page is stored before the report takes it.
void LeaveFileForm::printOverRows(Report (*print)(DataModule &, const LeaveReportRows &))
{
    // The work group's name is handed over even when `perWorkgroup` is unticked; the flag beside
    // it tells the report which way was chosen. If post() fails, no report is made.
    run([&] {
        company_.post();
        steps_.preview(print(data_, {perWorkgroup->isChecked(), workgroupList->currentText()}));
    });
    showCurrent();
}

void LeaveFileForm::printApplication()
{
    // The application is a document of one positioned page, so it goes to `previewLayout` and not
    // to `preview`, which takes a Report. Its time comes from the session's now().
    run([this] {
        PositionedDocument document{QStringLiteral("LEAVE APPLICATION"),
                                    {leaveApplication(data_, session_.now())}};
        steps_.previewLayout(document);
    });
}

void LeaveFileForm::deleteCurrent()
{
    // The pay sheet's current record decides whose rows go, read when the menu is used and not
    // when the form opened.
    run([this] {
        deleteEmployeeLeave(data_, int(data_.paySheet.field(QStringLiteral("Nommer")).asInteger()));
    });
    showCurrent();
}

void LeaveFileForm::deleteAll()
{
    run([this] { deleteAllLeave(data_); });
    showCurrent();
}

void LeaveFileForm::payOut()
{
    // Index -1, nothing chosen, is passed on as 0. Otherwise the box's position counts from
    // FirstPayoutLine: the first entry gives FirstPayoutLine itself, the third FirstPayoutLine +
    // 2.
    const int chosen = payoutAccountBox->currentIndex();
    // Taken before the payout starts, because afterwards the pay sheet may stand on another record
    // and this number is the only way back.
    const QVariant employee = data_.paySheet.field(QStringLiteral("Nommer")).storedValue();
    run([&] {
        payOutLeave(data_, {chosen < 0 ? 0 : FirstPayoutLine + chosen}, steps_.printOptions);
    });
    // The payout walks the pay sheet; the form stays on its employee.
    moveEmployee([&] { data_.paySheet.findKey({employee}); });
}

// The form is built inside showingErrors(), so a failure while opening its tables is reported too.
// The empty steps select all defaults. `employeeNumber` is set before exec(), since the first show
// event reads it.
void runLeaveFile(Session &session, DataModule &data, QWidget *parent)
{
    showingErrors(session.prompt, [&] {
        LeaveFileForm form(session, data, {}, parent);
        form.employeeNumber = data.paySheet.field(QStringLiteral("Nommer")).asString();
        form.exec();
    });
}

} // namespace velder
