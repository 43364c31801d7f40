// The speed entries' tabs: their grids, the day setup beside week 5 and the
// multi-dismissal tab's memo (the leave tab's controls: speed_entry_leave_gui.cpp).
#include "capture/speedentry/speed_entry_form.h"

#include "capture/registerweeks/day_grid_delegate_gui.h"
#include "capture/speedentry/speed_entry_filter.h"
#include "capture/speedentry/speed_entry_master.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/record_grid_widget.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace velder {

namespace {

const char *const RegisterLegend =
    "1 = Week 1   2 = Week 2       W1TOT = Week 1 total hrs      W1N = Week 1 normal hrs     "
    "W1O1 = Week 1 overtime rate 1     W1O2 = Week 1 overtime rate 2";

const char *const DaySetupNotes[] = {
    "Use right click menu to change holiday status below",
    "Complete normal working hours per day, e.a. 9 from Mon to Fri",
    "If all hours worked on a Saturday are overtime, then Nhrs for Saturday = 0",
    "If you normally work 5 hrs on a Saturday then Nhrs = 5",
    "Normal hours (Nhrs) for a day marked as a holiday must be kept unchanged",
};

} // namespace

void SpeedEntryForm::buildTabs()
{
    const QList<SpeedTab> &tabs = speedEntryTabs();
    for (int tab = 0; tab < tabs.size(); ++tab)
        tabPages->addTab(buildTab(tab), tabs[tab].afrikaans);
}

QWidget *SpeedEntryForm::buildTab(int index)
{
    const SpeedTab &tab = speedEntryTabs()[index];
    auto *page = new QWidget(tabPages);
    auto *layout = new QVBoxLayout(page);
    if (index == 0)
        layout->addWidget(new QLabel(QString::fromLatin1(RegisterLegend), page));
    if (index == DeductionsTab)
        layout->addWidget(new QLabel(
            QStringLiteral(
                "Tax and UIF will only be calculated during the Process  (Verwerk) option"),
            page));
    if (index == LeaveTab)
        layout->addWidget(buildLeaveControls(page));
    auto *grids = new QHBoxLayout;
    for (const SpeedGrid &grid : tab.grids)
        grids->addWidget(buildGrid(grid, page), grid.rows == SpeedGridRows::DayTable ? 0 : 1);
    if (index == RegisterSetupTab)
        grids->addWidget(buildDaySetup(page));
    if (index == MultiDismissalTab)
        grids->addWidget(buildMultiDismissalControls(page));
    layout->addLayout(grids, 1);
    return page;
}

RecordGridWidget *SpeedEntryForm::buildGrid(const SpeedGrid &grid, QWidget *page)
{
    auto *model = new GridModel(PostCells{session_.prompt}, this);
    model->setEditable(true);
    Table &rows = rowsOf(grid);
    auto *view = new RecordGridWidget(
        model, rows, [this, &rows](int row) { run([&] { rows.setRecNo(row); }); }, page);
    view->setObjectName(grid.name);
    view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
    if (grid.rows == SpeedGridRows::PaySheet && grid.name != QStringLiteral("dismissalGrid"))
        view->setToolTip(QStringLiteral("SEE RIGHT CLICK MENU"));
    if (grid.name == QStringLiteral("dismissalGrid"))
        view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    if (grid.rows == SpeedGridRows::DayTable)
        view->setItemDelegate(new DayGridDelegate(life_.periodBegin, life_.periodEnd, view));
    grids_.insert(grid.name, view);
    models_.insert(grid.name, model);
    columns_.insert(grid.name, titledColumns(grid, data_.paySheet));
    return view;
}

QWidget *SpeedEntryForm::buildDaySetup(QWidget *page)
{
    auto *panel = new QWidget(page);
    auto *layout = new QVBoxLayout(panel);
    auto *factor = new QFormLayout;
    hoursPerDayEdit = new QLineEdit(panel);
    hoursPerDayEdit->setObjectName(QStringLiteral("hoursPerDayEdit"));
    hoursPerDayEdit->setReadOnly(true);
    factor->addRow(QStringLiteral("Hours per day : conversion factor"), hoursPerDayEdit);
    layout->addLayout(factor);
    for (const char *note : DaySetupNotes) {
        auto *label = new QLabel(QString::fromLatin1(note), panel);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    layout->addStretch(1);
    return panel;
}

// The piecework-hours tab shows the active employees on their own; the
// multi-dismissal tab has the master follow the pay sheet in number order.
// The typing a refusal kept in the tab left is stored first; where it is
// refused again, the clerk stays on that tab with his typing shown.
void SpeedEntryForm::tabChanged(int index)
{
    const int left = shownTab_;
    if (index == left)
        return;
    if (left >= 0 && !storeKeptTyping(left)) {
        tabPages->setCurrentIndex(left);
        return;
    }
    shownTab_ = index;
    run([&] {
        if (left == PieceWorkHoursTab && index != PieceWorkHoursTab)
            followPaySheetAgain(data_);
        if (index == PieceWorkHoursTab && left != PieceWorkHoursTab)
            showActiveEmployees(data_);
        if (index == MultiDismissalTab) {
            data_.paySheet.setIndexName(ByNumberOrder);
            followPaySheetAgain(data_);
        }
    });
}

bool SpeedEntryForm::storeKeptTyping(int tab)
{
    if (closed_)
        return true;
    for (const SpeedGrid &grid : speedEntryTabs()[tab].grids)
        if (!models_.value(grid.name)->storeTyping(session_.prompt))
            return false;
    return true;
}

void SpeedEntryForm::showTab(int index)
{
    for (const SpeedGrid &grid : speedEntryTabs()[index].grids) {
        Table &rows = rowsOf(grid);
        GridModel *model = models_.value(grid.name);
        if (!rows.isActive()) {
            model->setTable(nullptr, {});
            continue;
        }
        if (model->table() != &rows)
            model->setTable(&rows, columns_.value(grid.name));
        grids_.value(grid.name)->showCurrent();
    }
    if (index == LeaveTab)
        openingBalancesChanged();
}

// What the tab shown holds, read afresh.
void SpeedEntryForm::showGrids()
{
    if (shown_ && tabPages) {
        showTab(tabPages->currentIndex());
        showEmployeeState();
    }
}

Table &SpeedEntryForm::rowsOf(const SpeedGrid &grid)
{
    switch (grid.rows) {
    case SpeedGridRows::EmployeeMaster:
        return data_.employees;
    case SpeedGridRows::DayTable:
        return data_.paySheetHours;
    case SpeedGridRows::PaySheet:
        break;
    }
    return data_.paySheet;
}

} // namespace velder
