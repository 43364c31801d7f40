// The pay-sheet history form: filters, grid, procedure panel and menus.
#include "payrun/history/paysheet_history_form.h"

#include "core/session.h"
#include "data/data_module.h"
#include "payrun/history/history_rebuild.h"
#include "payrun/history/password_input_box_gui.h"
#include "payrun/history/paysheet_export.h"
#include "payrun/history/paysheet_history_report.h"
#include "payrun/leave/leave_choices_gui.h"
#include "platform/db/connection/query.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "platform/forms/show_errors.h"
#include "platform/launcher/desktop_document_opener_gui.h"
#include "platform/prompt/default_no.h"
#include "platform/report/report_preview_dialog.h"

#include <QBrush>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace velder {

namespace {

// Puts the payment history in a grid and hangs its commands on menus, filters and a popup.
// Database steps after construction go through run(), which hands them to the error display and
// then redraws the grid and date labels. The period and work-group choices are stored in the
// company record first, and the filter call carries only their ticks, whereas the employee text is
// passed along. A rebuild borrows the form for its password box and progress panel, and holds
// input while the panel shows. Closing leads through done(), which ends the history view before
// the dialog goes.
const QString RegisteredChoice = QStringLiteral("Geregistreer");
const QString UnregisteredChoice = QStringLiteral("Ongeregistreer");
const QString ChangeStatus = QStringLiteral("Change selected Worker's Status");
// The grid's background shows whether editing is on: tinted from the constructor, white once
// editTable() has run. Nothing in this form switches back, so an opened grid stays open until the
// form closes.
const QString ReadOnlyGrid = QStringLiteral("QTableView { background: #ffffe1; }");
const QString OpenGrid = QStringLiteral("QTableView { background: white; }");

// Each entry becomes one label in the procedure panel, and the empty one keeps a blank line. They
// are read as Latin-1, so characters outside that set would come out wrong.
const char *const ProcedureLines[] = {
    "RSA Only",
    "",
    "1 ) Goto SARS Efiling Menu Option",
    "2 ) Goto \"Payment History\" Tab",
    "3 ) Filter the Period",
    "4 ) Options Menu Delete Period but keep ETI",
    "5 ) Clear Filter",
    "6 ) Goto Wagerun + Dismissals",
    "7 ) Menu + Paysheet History+ Report",
    "8 ) Filter the Period",
    "9 ) Options + Edit Table",
    "10) Options + UIF + Recalc UIF",
    "11) Options Menu + Rebuild Period",
    "12) Clear Filter",
};

// The named columns first, then every other field of the history row.
QList<GridColumn> historyColumns(const Table &history)
{
    QStringList leading{"Periode", "Nommer",  "Naam",   "Werkspan", "Betaal",  "UreGewerk",
                        "Totverd", "Kontver", "Totaft", "Netto",    "Nkleing", "Betaalmetode"};
    // Adds Bedr1 to Bedr10 after the fixed names, so the leading block holds 22 names.
    for (int line = 1; line <= 10; ++line)
        leading.append(QStringLiteral("Bedr%1").arg(line));
    const QList<GridColumn> all = fieldColumns(history);
    QList<GridColumn> columns;
    // The outer loop runs over the names, so the columns follow this list and not the table. A
    // name the table lacks is passed over without an error. With table fields Nr, Naam, Periode
    // the result is Periode, Naam, Nr.
    for (const QString &name : leading)
        for (const GridColumn &column : all)
            if (column.field == name)
                columns.append(column);
    for (const GridColumn &column : all)
        if (!leading.contains(column.field))
            columns.append(column);
    return columns;
}

QString dateText(const QDate &date)
{
    // An invalid date gives an empty text, so a company record without a date leaves its label
    // blank.
    return QLocale().toString(date, QLocale::ShortFormat);
}

// The history's grid, its "Betaal" column in yellow.
class HistoryGridModel : public GridModel {
public:
    HistoryGridModel(Prompt &refusals, QObject *parent) : GridModel(PostCells{refusals}, parent) {}

    QVariant data(const QModelIndex &index, int role) const override
    {
        // Only the background of a valid cell is answered here. The validity test comes first
        // because column() needs a real column number.
        if (role == Qt::BackgroundRole && index.isValid() &&
            column(index.column()).field == QLatin1String("Betaal"))
            return QBrush(Qt::yellow);
        return GridModel::data(index, role);
    }
};

// Drops the person's clicks, keys and closing of one window, as a modal
// window over it would.
class InputHold : public QObject {
public:
    explicit InputHold(QWidget &window) : window_(window)
    {
        // Installed on the application because clicks and keys go to the child widgets, and a
        // filter on the window alone would not see them. Qt drops the filter when this object is
        // destroyed.
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *target, QEvent *event) override
    {
        const auto *widget = qobject_cast<QWidget *>(target);
        // Widgets of other windows pass through. A dialog opened over the form is a window of its
        // own, so it can still be answered while the form is held.
        if (!widget || widget->window() != &window_)
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::Close:
            // Returning true only stops delivery. A close event starts out accepted, so without
            // ignore() Qt would still close the window.
            event->ignore();
            return true;
        // Paint, timer and layout events must get through, or the progress bar would not redraw
        // during the step.
        default:
            return false;
        }
    }

private:
    QWidget &window_;
};

// The form's progress panel, shown across the whole form while the step
// runs and put back, hidden, in its place when it ends.  The steps turn the
// event loop to paint the bar, inside the step's transaction, so the form
// takes no input meanwhile: no other command may start and the form may not
// close.
class PanelProgress : public Progress {
public:
    // The panel's geometry is saved before the body enlarges it, and the hold is in place before
    // the first processEvents(), so clicks already waiting in the queue are dropped too.
    PanelProgress(QFrame &panel, QProgressBar &bar)
        : panel_(panel), bar_(bar), place_(panel.geometry()), hold_(*panel.window())
    {
        panel_.setGeometry(panel_.parentWidget()->rect());
        panel_.show();
        panel_.raise();
        // Paints the covered form now; otherwise the panel would not appear until the first step()
        // call.
        QCoreApplication::processEvents();
    }
    ~PanelProgress() override
    {
        // The body runs before the members are destroyed, so the panel is hidden and back in place
        // before the form takes input again.
        panel_.hide();
        panel_.setGeometry(place_);
    }

    void setMaximum(int maximum) override
    {
        // Each call starts the bar afresh, so one object can serve several passes. A maximum of 0
        // makes Qt show a busy bar instead of a share done.
        bar_.setRange(0, maximum);
        bar_.setValue(0);
    }
    void step() override
    {
        // With a maximum of 3, three calls take the bar from 0 to 3. Qt ignores a value beyond a
        // non-zero maximum, so extra calls leave the bar full.
        bar_.setValue(bar_.value() + 1);
        QCoreApplication::processEvents();
    }
    // The panel holds only a bar, so labels have nowhere to go and are dropped.
    void setLabel(const QString &) override {}

private:
    QFrame &panel_;
    QProgressBar &bar_;
    QRect place_;
    InputHold hold_;
};

} // namespace

PaysheetHistoryForm::PaysheetHistoryForm(DataModule &data, DocumentOpener &opener, QWidget *parent,
                                         ShowReport showReport)
    : QDialog(parent), data_(data), opener_(opener), showReport_(std::move(showReport)),
      view_(data), model_(new HistoryGridModel(data.session().prompt, this))
{
    setObjectName(QStringLiteral("FormPaysheet"));
    setWindowTitle(QStringLiteral("Paysheet History"));
    // Without a caller's function, reports go to the preview dialog with this form as parent. The
    // lambda keeps `this`, which is sound because the form owns it.
    if (!showReport_)
        showReport_ = [this](const Report &report) {
            previewReport(report, data_.session().prompt, this);
        };
    model_->setTable(&data.allPaymentHistory, historyColumns(data.allPaymentHistory));
    // Choosing a row in the grid moves the table's own record pointer. The single-worker commands
    // rely on this, as they act on the table's current record and are given no row.
    grid = new RecordGridWidget(
        model_, data.allPaymentHistory,
        [this](int row) { run([this, row] { data_.allPaymentHistory.setRecNo(row); }); }, this);
    grid->setObjectName(QStringLiteral("historyGrid"));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setStyleSheet(ReadOnlyGrid);
    // Qt sends customContextMenuRequested only under this policy.
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    auto *popup = new QMenu(this);
    connect(popup->addAction(ChangeStatus), &QAction::triggered, this,
            &PaysheetHistoryForm::changeUifStatus);
    // A scroll area reports the position in its viewport's coordinates, so the viewport must map
    // it. Mapping through the grid would shift the menu by the size of the headers.
    connect(grid, &QWidget::customContextMenuRequested, this,
            [this, popup](const QPoint &at) { popup->popup(grid->viewport()->mapToGlobal(at)); });

    auto *layout = new QVBoxLayout(this);
    auto *menuBar = new QMenuBar(this);
    layout->setMenuBar(menuBar);
    options = menuBar->addMenu(QStringLiteral("Options"));
    connect(menuBar->addAction(QStringLiteral("Exit")), &QAction::triggered, this,
            &PaysheetHistoryForm::closeHistory);
    buildMenus();
    layout->addWidget(buildFilters());
    layout->addWidget(grid, 1);
    // Both panels are children of the form but stay out of the layout, so they can float over the
    // grid. The menu action that uses the procedure panel was connected earlier, but reads the
    // pointer only when triggered.
    procedurePanel = buildProcedurePanel();
    progressPanel = buildProgressPanel();
    // Must follow buildFilters(), which creates the two date labels that showCurrent() fills.
    showCurrent();
    resize(1000, 600);
}

QWidget *PaysheetHistoryForm::buildFilters()
{
    auto *panel = new QWidget(this);
    auto *row = new QHBoxLayout(panel);
    row->addWidget(new QLabel(QStringLiteral("Filters: "), panel));
    periodCheck = new QCheckBox(QStringLiteral("Period"), panel);
    periodLookup = new QComboBox(panel);
    periodLookup->setMinimumWidth(250);
    Query periods(data_.session().databases);
    // The periods come from the same database folder as the history in the grid, so the numbers
    // offered belong to that data.
    periods.setDatabaseFolder(data_.allPaymentHistory.databaseFolder());
    periods.setSql(QStringLiteral(
        "SELECT Periodenr, Begindatum, Einddatum FROM {db}.PERIODES ORDER BY Periodenr"));
    periods.open();
    // The text shows number and dates, while the item's data holds the bare number. That number is
    // what findData() matches below and what is stored in the company record on a choice.
    for (periods.first(); !periods.eof(); periods.next())
        periodLookup->addItem(QStringLiteral("%1  %2  %3")
                                  .arg(periods.value(QStringLiteral("Periodenr")).toString(),
                                       periods.value(QStringLiteral("Begindatum")).toString(),
                                       periods.value(QStringLiteral("Einddatum")).toString()),
                              periods.value(QStringLiteral("Periodenr")).toInt());
    // If the stored period is not in the list, findData() gives -1 and the lookup shows no choice.
    periodLookup->setCurrentIndex(
        periodLookup->findData(int(data_.company.field("BPeriode").asInteger())));
    employeeCheck = new QCheckBox(QStringLiteral("Employee"), panel);
    employeeEdit = new QLineEdit(panel);
    employeeEdit->setObjectName(QStringLiteral("employeeEdit"));
    workgroupCheck = new QCheckBox(QStringLiteral("Workgroup"), panel);
    workgroupLookup = new QComboBox(panel);
    workgroupLookup->addItems(workgroupNames(data_));
    workgroupLookup->setCurrentText(data_.company.field("BWspan").asString());
    fromDate = new QLabel(panel);
    toDate = new QLabel(panel);
    auto *close = new QPushButton(QStringLiteral("Close"), panel);
    for (QWidget *widget :
         {static_cast<QWidget *>(periodCheck), static_cast<QWidget *>(periodLookup),
          static_cast<QWidget *>(employeeCheck), static_cast<QWidget *>(employeeEdit),
          static_cast<QWidget *>(workgroupCheck), static_cast<QWidget *>(workgroupLookup)})
        row->addWidget(widget);
    row->addWidget(new QLabel(QStringLiteral("Report Dates: From "), panel));
    row->addWidget(fromDate);
    row->addWidget(new QLabel(QStringLiteral("To "), panel));
    row->addWidget(toDate);
    row->addStretch();
    row->addWidget(close);
    // clicked() fires for the user's clicks but not for setChecked(). With toggled(), the
    // unticking in filterChanged() and closeHistory() would start the filter again.
    for (QCheckBox *box : {periodCheck, employeeCheck, workgroupCheck})
        connect(box, &QCheckBox::clicked, this, &PaysheetHistoryForm::filterChanged);
    // activated() likewise reports only the user's choices, so the preselection made above does
    // not write to the company record.
    connect(periodLookup, &QComboBox::activated, this,
            [this] { setCompanyChoice("BPeriode", periodLookup->currentData()); });
    connect(workgroupLookup, &QComboBox::activated, this,
            [this] { setCompanyChoice("BWspan", workgroupLookup->currentText()); });
    // Comes on Enter and when the field loses focus. Without the employee tick the text has no
    // part in the filter, so nothing is redone.
    connect(employeeEdit, &QLineEdit::editingFinished, this, [this] {
        if (employeeCheck->isChecked())
            filterChanged();
    });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    return panel;
}

void PaysheetHistoryForm::buildMenus()
{
    connect(options->addAction(QStringLiteral("Edit Table")), &QAction::triggered, this,
            &PaysheetHistoryForm::editTable);
    connect(options->addAction(QStringLiteral("Export to Excel")), &QAction::triggered, this,
            &PaysheetHistoryForm::exportToExcel);
    connect(options->addAction(QStringLiteral("Print Report")), &QAction::triggered, this,
            &PaysheetHistoryForm::printReport);
    QMenu *uif = options->addMenu(QStringLiteral("UIF"));
    connect(uif->addAction(QStringLiteral("Procedure - UIF Corrections")), &QAction::triggered,
            this, [this] {
                // Sized and centred at each opening, because the form may have been resized since.
                // A form 1000 wide with a panel 300 wide puts it at x = 350.
                procedurePanel->adjustSize();
                procedurePanel->move((width() - procedurePanel->width()) / 2,
                                     (height() - procedurePanel->height()) / 2);
                procedurePanel->show();
                procedurePanel->raise();
            });
    connect(uif->addAction(QStringLiteral("Mark all as 'Geregistreer'")), &QAction::triggered, this,
            [this] { markAll(RegisteredChoice); });
    connect(uif->addAction(QStringLiteral("Mark all as 'Ongeregistreer'")), &QAction::triggered,
            this, [this] { markAll(UnregisteredChoice); });
    connect(uif->addAction(ChangeStatus), &QAction::triggered, this,
            &PaysheetHistoryForm::changeUifStatus);
    connect(uif->addAction(QStringLiteral("RSA : Recalculate UIF")), &QAction::triggered, this,
            &PaysheetHistoryForm::recalculateAllUif);
    connect(options->addAction(QStringLiteral("Rebuild History from Paysheets")),
            &QAction::triggered, this, &PaysheetHistoryForm::rebuildHistory);
    connect(options->addAction(QStringLiteral("Import Hours from History")), &QAction::triggered,
            this, &PaysheetHistoryForm::takeHoursFromHistory);
    connect(options->addAction(QStringLiteral("Import Days from History")), &QAction::triggered,
            this, &PaysheetHistoryForm::takeDaysFromHistory);
}

QFrame *PaysheetHistoryForm::buildProcedurePanel()
{
    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("ProcedurePanel"));
    panel->setFrameShape(QFrame::Box);
    // Without its own background the grid would show through between the labels.
    panel->setAutoFillBackground(true);
    auto *lines = new QVBoxLayout(panel);
    for (const char *line : ProcedureLines)
        lines->addWidget(new QLabel(QString::fromLatin1(line), panel));
    auto *hide = new QPushButton(QStringLiteral("OK"), panel);
    connect(hide, &QPushButton::clicked, panel, &QWidget::hide);
    lines->addWidget(hide);
    // A child made before its parent is shown appears together with it unless hidden explicitly.
    panel->hide();
    return panel;
}

QFrame *PaysheetHistoryForm::buildProgressPanel()
{
    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("ProgressPanel"));
    panel->setAutoFillBackground(true);
    rebuildProgress = new QProgressBar(panel);
    auto *layout = new QVBoxLayout(panel);
    // The stretches above and below keep the bar in the middle when PanelProgress enlarges the
    // panel to the whole form.
    layout->addStretch();
    layout->addWidget(rebuildProgress);
    layout->addStretch();
    // The resting place, a strip at the top, which PanelProgress saves and puts back.
    panel->setGeometry(0, 0, width(), rebuildProgress->sizeHint().height());
    panel->hide();
    return panel;
}

void PaysheetHistoryForm::setCompanyChoice(const char *field, const QVariant &value)
{
    // The value must be posted before filterChanged(), which passes on only the ticks and not the
    // chosen period or work group.
    run([&] {
        Table &company = data_.company;
        company.edit();
        company.field(QLatin1String(field)).setStoredValue(value);
        company.post();
    });
    filterChanged();
}

void PaysheetHistoryForm::filterChanged()
{
    run([this] {
        // A false result unticks the employee box, so the form no longer shows a filter that was
        // not accepted. The other two ticks stay as they are.
        if (!view_.applyFilter({periodCheck->isChecked(), employeeCheck->isChecked(),
                                employeeEdit->text(), workgroupCheck->isChecked()}))
            employeeCheck->setChecked(false);
    });
}

void PaysheetHistoryForm::done(int result)
{
    // accept(), reject(), the Close button and the Exit menu all arrive here, which makes it the
    // one place to end the view. It runs while the widgets still exist, because run() redraws them
    // afterwards.
    run([this] { view_.end(); });
    QDialog::done(result);
}

void PaysheetHistoryForm::editTable()
{
    // Both settings are needed: the model has to allow changes, and the grid has to have triggers
    // that start an editor.
    model_->setEditable(true);
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
    grid->setStyleSheet(OpenGrid);
}

void PaysheetHistoryForm::closeHistory()
{
    for (QCheckBox *box : {periodCheck, employeeCheck, workgroupCheck})
        box->setChecked(false);
    reject();
}

bool PaysheetHistoryForm::confirmed(const QString &question)
{
    // Only an explicit Yes counts. No is the default, so a stray Enter does not start a command
    // that changes or exports data.
    return askDefaultNo(data_.session().prompt, question, QuestionKind::Confirmation) ==
           Answer::Yes;
}

void PaysheetHistoryForm::printReport()
{
    // The report only shows: its question keeps Yes as default.
    if (data_.session().prompt.ask(
            QStringLiteral("Report will only show people marked as 'Betaal'. Continue?"),
            QuestionKind::Confirmation, Buttons::YesNo) != Answer::Yes)
        return;
    // Building the report and showing it are one step, so errors from either reach the same
    // display. The report walks the table behind the grid, and run() redraws the grid afterwards.
    run([this] { showReport_(paysheetHistoryReport(data_, workgroupCheck->isChecked())); });
}

void PaysheetHistoryForm::exportToExcel()
{
    if (!confirmed(QStringLiteral("Export data - are you sure?")))
        return;
    run([this] {
        // The export's result goes straight to the opener, so the document is opened only after
        // writing has returned without an error.
        opener_.open(writePaysheetExport(data_.allPaymentHistory, data_.session().payrollFolder));
    });
}

void PaysheetHistoryForm::changeUifStatus()
{
    if (confirmed(QStringLiteral("Change current worker's Status?")))
        run([this] { toggleUifStatus(data_.allPaymentHistory); });
}

void PaysheetHistoryForm::markAll(const QString &status)
{
    // The status serves twice: as the text in the question and as the value written. The menu
    // passes one of the two constants at the top.
    if (confirmed(QStringLiteral("Will change UIF Status of all workers in table marked as "
                                 "'Betaal' to '%1'. Continue?")
                      .arg(status)))
        run([&] { markAllUif(data_, status); });
}

void PaysheetHistoryForm::recalculateAllUif()
{
    if (!confirmed(QStringLiteral("All workers in the table who are \"Geregistreer\" and marked "
                                  "as \"Betaal\" will have their UIF recalculated.")))
        return;
    run([this] { recalculateUif(data_); });
    grid->setFocus();
}

void PaysheetHistoryForm::takeHoursFromHistory()
{
    if (confirmed(QStringLiteral("Are you sure you want to proceed?")))
        run([this] { importHoursFromHistory(data_); });
}

void PaysheetHistoryForm::takeDaysFromHistory()
{
    if (confirmed(QStringLiteral("Are you sure you want to proceed?")))
        run([this] { importDaysFromHistory(data_); });
}

void PaysheetHistoryForm::rebuildHistory()
{
    const RebuildScreen screen{
        .codeBox = [this](const QString &caption, const QString &prompt) -> std::optional<QString> {
            QString typed;
            // A cancelled box gives nothing, which the rebuild can tell apart from an empty text
            // that was confirmed.
            if (!passwordInputBox(this, caption, typed, prompt))
                return std::nullopt;
            return typed;
        },
        .progress =
            [this] { return std::make_unique<PanelProgress>(*progressPanel, *rebuildProgress); }};
    run([&] { runHistoryRebuild(data_, data_.allPaymentHistory, HistoryFormRebuild, screen); });
}

void PaysheetHistoryForm::run(const std::function<void()> &step)
{
    // Steps need not redraw anything themselves, since showCurrent() follows here. Steps that
    // capture locals by reference depend on running before this call returns.
    showingErrors(data_.session().prompt, step);
    showCurrent();
}

void PaysheetHistoryForm::showCurrent()
{
    // The rows are reloaded before the grid goes to the current record, because the step may have
    // changed, filtered or moved the table.
    model_->reload();
    grid->showCurrent();
    fromDate->setText(dateText(data_.company.field("BPerDatum").asDate()));
    toDate->setText(dateText(data_.company.field("EPerDatum").asDate()));
}

void runPaysheetHistory(DataModule &data, QWidget *parent)
{
    // Declared before the form, which keeps a reference to it, so it is destroyed after the form.
    // exec() returns only when the dialog has closed.
    DesktopDocumentOpener opener;
    PaysheetHistoryForm form(data, opener, parent);
    form.exec();
}

} // namespace velder
