/*
 * Builds the payment history page: a grid over the shared transactions table, a bar with filter
 * ticks and buttons, and the menu items that start the corrections and exports. The ticks set a
 * filter on that same table, so the commands that walk it work on the rows the grid shows. Steps
 * that can fail go through one helper that reports errors in the prompt, and the model is reloaded
 * after a change of filter or a re-code. The grid becomes editable only through a confirmed login.
 */
#include "returns/history/history_page_gui.h"

#include "core/session.h"
#include "data/data_module.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/grid_view_gui.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "platform/forms/navigators/moving_navigator_gui.h"
#include "platform/forms/navigators/navigator_widget.h"
#include "platform/forms/progress/bar_progress_gui.h"
#include "platform/forms/show_errors.h"
#include "returns/history/history_commands.h"
#include "returns/history/history_employee_totals.h"
#include "returns/history/history_exports.h"
#include "returns/history/history_filter.h"

#include <QCheckBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace velder {

namespace {

// The history columns in the order the grid shows them, with their titles.
const struct {
    // Also the column's heading when the session is not in English.
    const char *field;
    const char *title;
    GridColumn::Shown shown;
} HistoryColumns[] = {
    {"Periode", "Per", GridColumn::Shown::Text},
    {"Klok", "No", GridColumn::Shown::Text},
    {"Rekening", "Acc", GridColumn::Shown::Text},
    {"Datum", "Date", GridColumn::Shown::Date},
    {"Verwysing", "Ref", GridColumn::Shown::Text},
    {"Hoev", "Qty", GridColumn::Shown::Text},
    {"Tarief", "Tariff", GridColumn::Shown::Amount},
    {"Debiet", "Debit", GridColumn::Shown::Amount},
    {"Krediet", "Credit", GridColumn::Shown::Amount},
    {"Beskrywing", "Description", GridColumn::Shown::Text},
    {"Bygewerk", "Updated by", GridColumn::Shown::Text},
    {"Kode", "Code", GridColumn::Shown::Text},
    {"Ind", "Ind", GridColumn::Shown::Text},
    {"Klaringno", "Clearance", GridColumn::Shown::Text},
};

// The grid is light grey when built and white once "Edit" has been pressed.
QString gridBackground(const char *colour)
{
    return QStringLiteral("QTableView { background: %1; }").arg(QLatin1String(colour));
}

} // namespace

HistoryPage::HistoryPage(Session &session, DataModule &data, DocumentOpener &opener,
                         ConfirmLogin confirm, QWidget *parent)
    : QWidget(parent), session_(session), data_(data), opener_(opener), confirm_(std::move(confirm))
{
    Table &history = data_.transactions;
    // The table is shared with the rest of the program. Remembering who opened it lets the
    // destructor close it only when this page did, and not under another user of the table.
    if (!history.isActive()) {
        history.open();
        openedHistory_ = true;
    }
    QList<GridColumn> columns;
    for (const auto &column : HistoryColumns)
        columns.append(
            {QLatin1String(column.field),
             session_.english ? QLatin1String(column.title) : QLatin1String(column.field),
             column.shown});
    gridModel = new GridModel(PostCells{session_.prompt}, this);
    gridModel->setTable(&history, columns);
    // Choosing a row in the grid moves the table's current record there. That move can raise an
    // error, hence the detour through run.
    historyGrid = new RecordGridWidget(
        gridModel, history, [this, &history](int row) { run([&] { history.setRecNo(row); }); },
        this);
    historyGrid->setObjectName(QStringLiteral("historyGrid"));
    showGridModel(historyGrid, gridModel);
    historyGrid->setStyleSheet(gridBackground("lightgray"));

    auto *layout = new QVBoxLayout(this);
    // The grid has to exist by now, because the bar keeps a pointer to it for its navigator.
    layout->addWidget(filterBar());
    layout->addWidget(historyGrid, 1);
    buildPanels();
}

// The grid and its model are child objects, deleted after this body, so they still exist while the
// table is closed.
HistoryPage::~HistoryPage()
{
    if (openedHistory_)
        data_.transactions.close();
}

QWidget *HistoryPage::filterBar()
{
    RecordGridWidget *grid = historyGrid;
    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("filterPanel"));
    auto *layout = new QHBoxLayout(bar);
    recodeButton = new QPushButton(
        session_.english ? QStringLiteral("Re-enter tax codes from SETUP")
                         : QStringLiteral("Herkodeer belastingkodes volgens OPSTELLING"),
        bar);
    recodeButton->setObjectName(QStringLiteral("recodeButton"));
    connect(recodeButton, &QPushButton::clicked, this, [this] { recode(); });
    editButton = new QPushButton(
        session_.english ? QStringLiteral("Edit") : QStringLiteral("Redigeer"), bar);
    editButton->setObjectName(QStringLiteral("editButton"));
    editButton->setToolTip(QStringLiteral("Redigeer data wat reeds bygewerk is."));
    connect(editButton, &QPushButton::clicked, this, [this] { editHistory(); });
    // After each move of the table's record the callback brings the grid to the same row.
    historyNavigator = movingNavigator(
        data_.transactions, session_.prompt, [grid] { grid->showCurrent(); }, bar);
    historyNavigator->setObjectName(QStringLiteral("historyNavigator"));
    // Rows of the history are added and corrected here, never deleted.
    historyEdits_ = new NavigatorWidget(
        {NavigatorButton::Insert, NavigatorButton::Post, NavigatorButton::Cancel}, bar);
    // The new row is added through the model, then its first cell is made current so that typing
    // starts there.
    historyEdits_->onPress(NavigatorButton::Insert, [this] {
        run([this] { historyGrid->setCurrentIndex(gridModel->index(gridModel->appendRow(), 0)); });
    });
    historyEdits_->onPress(NavigatorButton::Post, [this] { run([this] { gridModel->post(); }); });
    historyEdits_->onPress(NavigatorButton::Cancel, [this] { gridModel->cancel(); });
    // Both stay hidden until editHistory has had a login accepted.
    historyNavigator->hide();
    historyEdits_->hide();
    layout->addWidget(recodeButton);
    layout->addWidget(editButton);
    layout->addWidget(historyNavigator);
    layout->addWidget(historyEdits_);
    layout->addWidget(new QLabel(QStringLiteral("Filters: "), bar));
    periodTick = addTick(bar, "periodTick", "Periode", periodEdit, "periodEdit");
    // The caption says "Nommer", but the filter compares the field "Klok".
    employeeTick = addTick(bar, "employeeTick", "Nommer", employeeEdit, "employeeEdit");
    accountTick = addTick(bar, "accountTick", "Rekening", accountEdit, "accountEdit");
    codeTick = addTick(bar, "codeTick", "Kode", codeEdit, "codeEdit");
    progressBar = new QProgressBar(bar);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setValue(0);
    layout->addWidget(progressBar, 1);
    exportButton = new QPushButton(QStringLiteral("Export"), bar);
    exportButton->setObjectName(QStringLiteral("exportButton"));
    exportMenu = new QMenu(exportButton);
    // The lambda holds a reference to the entry in the static export table, not to a copy in this
    // loop, so it stays valid after the bar is built.
    for (const EmployeeTotalsExport &kind : employeeTotalsExports())
        exportMenu->addAction(QString::fromLatin1(kind.item), this,
                              [this, &kind] { exportPerEmployee(kind); });
    // popup returns at once and opens the menu at the mouse pointer, not at the button's edge.
    connect(exportButton, &QPushButton::clicked, this,
            [this] { exportMenu->popup(QCursor::pos()); });
    layout->addWidget(exportButton);
    return bar;
}

// Puts a tick and its box on the bar, which must already have its layout. The box is handed back
// through `edit`, a reference to the page's member, which ticks() reads later.
QCheckBox *HistoryPage::addTick(QWidget *bar, const char *name, const char *caption,
                                QLineEdit *&edit, const char *editName)
{
    auto *tick = new QCheckBox(QLatin1String(caption), bar);
    tick->setObjectName(QLatin1String(name));
    // clicked, unlike toggled, is not sent by setChecked, so pageHidden can clear the ticks
    // without filtering four times. Typing in the box applies nothing by itself; a new value
    // counts once a tick is clicked.
    connect(tick, &QCheckBox::clicked, this, [this] { applyTicks(); });
    edit = new QLineEdit(bar);
    edit->setObjectName(QLatin1String(editName));
    edit->setMaximumWidth(60);
    bar->layout()->addWidget(tick);
    bar->layout()->addWidget(edit);
    return tick;
}

// The menu belongs to the caller. Passing the page as context ends these connections when the page
// is destroyed, even if the menu lives on.
void HistoryPage::addOptionItems(QMenu *options)
{
    options->addAction(QStringLiteral("Merge Company"), this, [this] { showMergePanel(); });
    QMenu *deletions = options->addMenu(QStringLiteral("Delete a Period - Filter First"));
    deletions->addAction(QStringLiteral("Delete Whole Period"), this,
                         [this] { deleteWholePeriod(); });
    deletions->addAction(QStringLiteral("Delete Period - Keep ETI"), this,
                         [this] { deletePeriodKeepEti(); });
    options->addAction(QStringLiteral("Renumber a Period - Filter First"), this,
                       [this] { renumberPeriod(); });
    QMenu *exports = options->addMenu(QStringLiteral("Export"));
    exports->addAction(QStringLiteral("Pastel"), this, [this] { exportPastel(); });
    exports->addAction(QStringLiteral("History"), this, [this] { exportHistory(); });
    options->addAction(QStringLiteral("Remove all SDL entries"), this,
                       [this] { removeSdlEntries(); });
    // This item and the two zero-amount items open a panel first, because their commands need
    // typed ranges.
    options->addAction(QStringLiteral("Bring SDL payments into account"), this,
                       [this] { showPanel(sdlPaymentsPanel); });
    options->addAction(QStringLiteral("Create SDL zero amounts"), this,
                       [this] { showPanel(sdlZeroPanel); });
    options->addAction(QStringLiteral("Create UIF zero amounts"), this,
                       [this] { showPanel(uifZeroPanel); });
    options->addAction(QStringLiteral("Remove values of Account 11"), this,
                       [this] { removeAccount11Values(); });
}

// The table is shared, so its rows may have changed while another page was in front.
void HistoryPage::pageShown()
{
    gridModel->reload();
}

// Clears the filter so that it does not linger on the shared table for other pages. The typed
// values stay in their boxes and serve again at the next tick.
void HistoryPage::pageHidden()
{
    for (QCheckBox *tick : {periodTick, employeeTick, accountTick, codeTick})
        tick->setChecked(false);
    applyTicks();
}

HistoryFilterTicks HistoryPage::ticks() const
{
    // A ticked but empty box gives an empty string, not "nothing", so it still counts as a
    // condition.
    const auto ticked = [](QCheckBox *tick, QLineEdit *edit) -> std::optional<QString> {
        if (!tick->isChecked())
            return std::nullopt;
        return edit->text();
    };
    HistoryFilterTicks ticks;
    ticks.period = ticked(periodTick, periodEdit);
    ticks.employee = ticked(employeeTick, employeeEdit);
    ticks.account = ticked(accountTick, accountEdit);
    ticks.code = ticked(codeTick, codeEdit);
    return ticks;
}

void HistoryPage::applyTicks()
{
    run([this] { applyHistoryFilter(data_.transactions, ticks()); });
    // Needed after a refused value as well: the filter has then been switched off, and the grid
    // must show all rows again.
    gridChanged();
}

// "Redigeer": the grid turns white whatever the login says; only an
// accepted one makes it editable.
void HistoryPage::editHistory()
{
    // Each press asks again, and a refusal takes back the editing and the buttons that an earlier
    // login had granted.
    const bool accepted = confirmed();
    gridModel->setEditable(accepted);
    historyNavigator->setVisible(accepted);
    historyEdits_->setVisible(accepted);
    historyGrid->setStyleSheet(gridBackground("white"));
}

// Without a login function the answer is false, so editing stays locked.
bool HistoryPage::confirmed()
{
    return confirm_ && confirm_(data_.users);
}

void HistoryPage::recode()
{
    run([this] {
        // Local to the step, so the progress object is gone before the grid is reloaded, also when
        // an error ends the step.
        BarProgress progress(progressBar);
        // The login is passed as a function, leaving it to the command when to ask. Its result is
        // not needed, since the grid is reloaded after a No as well.
        recodeCommand(
            session_.prompt, [this] { return confirmed(); }, session_.databases, data_.transactions,
            data_.accounts, &progress);
    });
    gridChanged();
}

void HistoryPage::gridChanged()
{
    gridModel->reload();
}

// Qt does not support exceptions that leave a slot, so button and menu handlers wrap their work in
// this.
bool HistoryPage::run(const std::function<void()> &step)
{
    return showingErrors(session_.prompt, step);
}

void HistoryPage::exportHistory()
{
    // No reload follows, unlike after a re-code: the export moves the table's cursor but changes
    // neither rows nor filter.
    run([this] {
        BarProgress progress(progressBar);
        exportHistoryCommand(session_.prompt, opener_, data_.transactions, session_.payrollFolder,
                             &progress);
    });
}

void HistoryPage::exportPastel()
{
    run([this] {
        BarProgress progress(progressBar);
        // The returned path, empty after a No, is not used, because the command has opened the
        // file itself.
        exportPastelCommand(session_.prompt, opener_, data_.transactions, session_.payrollFolder,
                            &progress);
    });
}

} // namespace velder
