// The clock form's own small commands: filters, searches, names, the holiday
// column, the counter and the notifications.
#include "attendance/clock/clock_form.h"

#include "attendance/clock/import_format_dialog.h"
#include "attendance/clock_filters.h"
#include "attendance/clock_window_parts_gui.h"
#include "core/search/number_search.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "platform/prompt/prompt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>

namespace velder {

// Clicking a tab (not a menu that shows one) drops the clock-detail and
// pay-sheet filters.
void ClockForm::tabClicked()
{
    // setChecked() does not emit clicked(), the signal that runs filterWorkgroup(), so unticking
    // the boxes does not touch the tables and both filters are taken off explicitly below.
    checkBoxFiltered->setChecked(false);
    workgroupFilterCheck->setChecked(false);
    runSafely([this] {
        setFilterOn(data_.clockDetails, false, {});
        setFilterOn(data_.paySheet, false, {});
    });
    // showPaySheetRow() reloads the register and detail models but not this one, so the pay-sheet
    // model is reloaded first.
    paySheetModel_->reload();
    showPaySheetRow();
}

// Filters the form's own punch view by the two clock numbers as they are typed at this moment;
// with the box unticked the same call switches the filter off.
void ClockForm::filterClockData()
{
    runSafely([this] {
        setFilterOn(life_.clockDetailsView, clockDataFilterCheck->isChecked(),
                    clockNumberRange(editFromClock->text(), editToClock->text()));
    });
    punchModel_->reload();
}

void ClockForm::filterByDate()
{
    // `day` is empty when the text is no date. If the box is ticked the clerk is then warned and
    // the box unticked, so the call below switches the filter off and the invalid QDate() goes
    // with a filter that is not applied.
    const auto day = life_.formats.readDate(editFilterDate->text());
    if (checkBoxDate->isChecked() && !day) {
        session_.prompt.warn(QStringLiteral("\"%1\" is not a date (%2).")
                                 .arg(editFilterDate->text(), life_.formats.shortDate));
        checkBoxDate->setChecked(false);
    }
    runSafely([this, day] {
        setFilterOn(
            life_.clockDetailsView, checkBoxDate->isChecked(),
            clockNumberRangeOn(editFromClock->text(), editToClock->text(), day.value_or(QDate())));
    });
    punchModel_->reload();
}

void ClockForm::filterWorkgroup()
{
    runSafely([this] {
        setFilterOn(data_.paySheet, workgroupFilterCheck->isChecked(),
                    workGroupFilter(comboBoxWorkgroup->currentText()));
    });
    // The filter can change which worker is current, so the grid is reloaded first and then
    // everything that depends on the current row.
    paySheetModel_->reload();
    showPaySheetRow();
}

// The status list and "Filtered".
void ClockForm::statusFilterChanged()
{
    runSafely([this] {
        filterByStatus(data_.clockDetails, comboBoxStatus->currentText(),
                       checkBoxFiltered->isChecked());
    });
    detailModel_->reload();
}

void ClockForm::searchNoChanged()
{
    // `moved` starts false, so a step that ends before the assignment leaves the register, week
    // cells and labels as they are.
    bool moved = false;
    runSafely([this, &moved] { moved = searchByNumber(data_.paySheet, editSearchNo->text()); });
    if (moved)
        showPaySheetRow();
}

void ClockForm::searchNumberChanged()
{
    bool moved = false;
    runSafely(
        [this, &moved] { moved = searchPaySheetNumber(data_.paySheet, editSearchNumber->text()); });
    // Unlike searchNoChanged(), this reloads the pay-sheet model whether or not the search moved.
    paySheetModel_->reload();
    if (moved)
        showPaySheetRow();
}

void ClockForm::searchNameChanged()
{
    // Painting is off while the search runs on the table behind the grid; it must come on again
    // before the reload or the grid would stay frozen.
    paySheetGrid->setUpdatesEnabled(false);
    runSafely([this] { searchPaySheetName(data_.paySheet, editSearchName->text()); });
    paySheetGrid->setUpdatesEnabled(true);
    paySheetModel_->reload();
    showPaySheetRow();
}

// "Fill Names": every pay-sheet row counts, so the work-group filter goes first.
void ClockForm::fillPunchNames()
{
    workgroupFilterCheck->setChecked(false);
    runSafely([this] {
        fillNamesAsked(session_.prompt, session_.databases, life_.clockDetailsView, data_.paySheet,
                       punchGrid, paySheetGrid);
    });
    paySheetModel_->reload();
    punchModel_->reload();
}

// "Keep holiday hours separate": the holiday account's column only, and the
// account list while the box is ticked.
void ClockForm::holidayColumns()
{
    const bool separate = separateHolidayCheck->isChecked();
    labelHolidayAccount->setVisible(separate);
    holidayAccountBox->setVisible(separate);
    const QString shown = shownHolidayColumn(separate, holidayAccountBox->currentIndex());
    const QStringList columns = holidayAccountColumns();
    // Columns are matched by title, so the titles set in attendancePage() must agree with
    // holidayAccountColumns(). A column whose title is not in that list keeps its visibility.
    for (int column = 0; column < paySheetModel_->columnCount(); ++column) {
        const QString title = paySheetModel_->column(column).title;
        if (columns.contains(title))
            paySheetGrid->setColumnHidden(column, title != shown);
    }
}

void ClockForm::holidayAccountChosen()
{
    // Index 1 is account "3", because generalSetupPage() puts an empty item at index 0.
    if (holidayAccountBox->currentIndex() == 1)
        session_.prompt.inform(Account3Warning);
    holidayColumns();
}

// "EditTable": the period day grid's "Day" and "Date" may be typed into.
void ClockForm::editTable()
{
    editEveryColumn(*daysModel_, data_.paySheetHours);
}

void ClockForm::resetCounter()
{
    if (!counterResetAsked(session_.prompt))
        return;
    // The new value reaches the settings in ClockFormLife::close(), which compares it with the
    // stored counter.
    values().backupCounter = 1;
    editCounter->setText(QStringLiteral("1"));
}

void ClockForm::showImportFormat()
{
    ImportFormatDialog dialog(this);
    dialog.exec();
}

void ClockForm::showNotifications()
{
    const QList<Notification> &notifications = life_.notifications;
    // Lowering the row count drops surplus rows with their items; setItem() below hands each new
    // item to the grid, which deletes the one it replaces.
    notificationsGrid->setRowCount(int(notifications.size()));
    for (int row = 0; row < notifications.size(); ++row) {
        const Notification &notification = notifications[row];
        // An entry that kept its unread line shows the text before the first comma as its date:
        // "99/99,12" gives "99/99".
        const QStringList cells{notification.unreadLine.isEmpty()
                                    ? life_.formats.dateText(notification.date)
                                    : notification.unreadLine.section(QLatin1Char(','), 0, 0),
                                QString::number(notification.number), notification.name,
                                notification.attendance, notification.notes};
        for (int column = 0; column < cells.size(); ++column)
            notificationsGrid->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
}

// What was typed into the notifications grid, into the list.
void ClockForm::takeNotificationEdits()
{
    QList<Notification> &notifications = life_.notifications;
    // Grid row and list index are the same entry, so neither may be reordered alone; the double
    // bound covers a grid and list of different length.
    for (int row = 0; row < notificationsGrid->rowCount() && row < notifications.size(); ++row) {
        Notification &notification = notifications[row];
        const auto cell = [this, row](int column) {
            const QTableWidgetItem *item = notificationsGrid->item(row, column);
            return item ? item->text() : QString();
        };
        // Columns 0 and 1, date and number, are not read back, so typing there does not change the
        // list.
        notification.name = cell(2);
        notification.attendance = cell(3);
        notification.notes = cell(4);
    }
}

void ClockForm::saveNotifications()
{
    // The list is what gets written, so the grid's text must be taken into it first.
    takeNotificationEdits();
    runSafely([this] { life_.saveNotifications(); });
}

void ClockForm::clearNotifications()
{
    // This empties the list and the grid; the file keeps its entries until the next save, which
    // closing the form's life also does.
    life_.notifications.clear();
    showNotifications();
}

} // namespace velder
