// The older clock window's own small commands: filters, searches, names, the
// imports it shares with the clock form, the counter and the clock history.
#include "attendance/older/older_clock_window.h"

#include "attendance/clock_filters.h"
#include "attendance/clock_window_parts_gui.h"
#include "attendance/reports/clock_history.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "platform/prompt/prompt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTableWidget>

namespace velder {

bool choosePrinterByDialog(QWidget *parent)
{
    QPrinter printer;
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

// Clicking a tab (not a menu that shows one) drops the clock-detail and
// pay-sheet filters.
void OlderClockWindow::tabClicked()
{
    checkBoxFiltered->setChecked(false);
    workgroupFilterCheck->setChecked(false);
    runSafely([this] {
        setFilterOn(data_.clockDetails, false, {});
        setFilterOn(data_.paySheet, false, {});
    });
    reloadGrids();
}

void OlderClockWindow::filterClockData()
{
    runSafely([this] {
        setFilterOn(life_.clockDetailsView, clockDataFilterCheck->isChecked(),
                    clockNumberRange(editFromClock->text(), editToClock->text()));
    });
    punchModel_->reload();
}

void OlderClockWindow::filterWorkgroup()
{
    runSafely([this] {
        setFilterOn(data_.paySheet, workgroupFilterCheck->isChecked(),
                    workGroupFilter(comboBoxWorkgroup->currentText()));
    });
    reloadGrids();
}

// The status list and "Filtered".
void OlderClockWindow::statusFilterChanged()
{
    runSafely([this] {
        filterByStatus(data_.clockDetails, comboBoxStatus->currentText(),
                       checkBoxFiltered->isChecked());
    });
    detailModel_->reload();
}

void OlderClockWindow::moveWorker(PaySheetMove step)
{
    runSafely([this, step] { (data_.paySheet.*step)(); });
    reloadGrids();
}

// "Search Number" moves only to a number that is there.
void OlderClockWindow::searchNumberChanged()
{
    runSafely([this] { searchPaySheetNumber(data_.paySheet, editSearchNumber->text()); });
    reloadGrids();
}

void OlderClockWindow::searchNameChanged()
{
    paySheetGrid->setUpdatesEnabled(false);
    runSafely([this] { searchPaySheetName(data_.paySheet, editSearchName->text()); });
    paySheetGrid->setUpdatesEnabled(true);
    reloadGrids();
}

// "Fill Names": every pay-sheet row counts, so the work-group filter goes first.
void OlderClockWindow::fillPunchNames()
{
    workgroupFilterCheck->setChecked(false);
    runSafely([this] {
        fillNamesAsked(session_.prompt, session_.databases, life_.clockDetailsView, data_.paySheet,
                       punchGrid, paySheetGrid);
    });
    reloadGrids();
}

// An import shared with the clock form; the grids and the counter show what
// it left, also when it failed.
void OlderClockWindow::importing(const std::function<bool(ClockImports &)> &step)
{
    runSafely([this, &step] { step(*imports_); });
    reloadGrids();
}

// "EditTable": the period day grid's "Day" and "Date" may be typed into.
void OlderClockWindow::editTable()
{
    editEveryColumn(*daysModel_, data_.paySheetHours);
}

// "Detail" on the Attendance tab only lets a printer be chosen.
void OlderClockWindow::showDetail()
{
    choosePrinter();
}

void OlderClockWindow::resetCounter()
{
    if (!counterResetAsked(session_.prompt))
        return;
    values().backupCounter = 1;
    editCounter->setText(QStringLiteral("1"));
}

// The punches the file holds were chosen by the clock-number filter; the tab
// shows them all again afterwards.
void OlderClockWindow::exportHistoryToExcel()
{
    Table &punches = life_.clockDetailsView;
    bool written = false;
    runSafely([this, &punches, &written] {
        written = exportClockHistory(punches, life_.formats, session_.payrollFolder,
                                     session_.prompt, opener_, OlderClockHistoryLabels);
    });
    if (!written)
        return;
    clockDataFilterCheck->setChecked(false);
    runSafely([&punches] { setFilterOn(punches, false, {}); });
    punchModel_->reload();
}

// The register, the clock detail, the day cells, the quantities and the Detail
// tab's labels of the pay sheet's current row.
void OlderClockWindow::showPaySheetRow()
{
    runSafely([this] {
        Table &paySheet = data_.paySheet;
        registerModel_->reload();
        detailModel_->reload();
        paySheetGrid->showCurrent();
        const bool hasRow = paySheet.isActive() && !paySheet.isEmpty();
        const auto shown = [&paySheet, hasRow](const QString &field) {
            return hasRow ? paySheet.field(field).asString() : QString();
        };
        showWeekCells(weekGrid, paySheet);
        for (int box = 5; box <= 8; ++box)
            for (const QString &field :
                 {QStringLiteral("Hoev%1").arg(box), QStringLiteral("Beskr%1").arg(box)})
                if (auto *label = findChild<QLabel *>(field))
                    label->setText(shown(field));
        findChild<QLabel *>(QStringLiteral("LabelNumber"))
            ->setText(shown(QStringLiteral("Nommer")));
        findChild<QLabel *>(QStringLiteral("LabelName"))->setText(shown(QStringLiteral("Naam")));
    });
}

} // namespace velder
