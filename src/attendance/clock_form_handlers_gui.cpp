// The clock form's own small commands: filters, searches, names, the holiday
// column, the counter and the notifications.
#include "attendance/clock_form.h"

#include "attendance/clock_filters.h"
#include "attendance/clock_window_parts_gui.h"
#include "attendance/import_format_dialog.h"
#include "core/number_search.h"
#include "core/session.h"
#include "data/formdata.h"
#include "platform/forms/grid_model.h"
#include "platform/forms/record_grid_widget.h"
#include "platform/prompt/prompt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTableView>

namespace velder {

// Clicking a tab (not a menu that shows one) drops the clock-detail and
// pay-sheet filters.
void TForm5000A::tabClicked()
{
    CheckBoxFiltered->setChecked(false);
    CheckBox8->setChecked(false);
    runSafely([this] {
        setFilterOn(data_.Tableklokdetail, false, {});
        setFilterOn(data_.Table16, false, {});
    });
    paySheetModel_->reload();
    showPaySheetRow();
}

void TForm5000A::CheckBox7Click()
{
    runSafely([this] {
        setFilterOn(life_.Tablekdata, CheckBox7->isChecked(),
                       clockNumberRange(EditFromClock->text(), EditToClock->text()));
    });
    punchModel_->reload();
}

void TForm5000A::CheckBoxDateClick()
{
    const auto day = life_.formats.readDate(EditFilterDate->text());
    if (CheckBoxDate->isChecked() && !day) {
        session_.prompt.warn(QStringLiteral("\"%1\" is not a date (%2).")
                                 .arg(EditFilterDate->text(), life_.formats.shortDate));
        CheckBoxDate->setChecked(false);
    }
    runSafely([this, day] {
        setFilterOn(life_.Tablekdata, CheckBoxDate->isChecked(),
                       clockNumberRangeOn(EditFromClock->text(), EditToClock->text(),
                                          day.value_or(QDate())));
    });
    punchModel_->reload();
}

void TForm5000A::CheckBox8Click()
{
    runSafely([this] {
        setFilterOn(data_.Table16, CheckBox8->isChecked(),
                       workGroupFilter(ComboBoxWorkgroup->currentText()));
    });
    paySheetModel_->reload();
    showPaySheetRow();
}

// The status list and "Filtered".
void TForm5000A::CheckBoxFilteredClick()
{
    runSafely([this] {
        filterByStatus(data_.Tableklokdetail, ComboBoxStatus->currentText(), CheckBoxFiltered->isChecked());
    });
    detailModel_->reload();
}

void TForm5000A::searchNoChanged()
{
    bool moved = false;
    runSafely([this, &moved] { moved = searchByNumber(data_.Table16, EditSearchNo->text()); });
    if (moved)
        showPaySheetRow();
}

void TForm5000A::searchNumberChanged()
{
    bool moved = false;
    runSafely([this, &moved] { moved = searchPaySheetNumber(data_.Table16, EditSearchNumber->text()); });
    paySheetModel_->reload();
    if (moved)
        showPaySheetRow();
}

void TForm5000A::searchNameChanged()
{
    PaySheetGrid->setUpdatesEnabled(false);
    runSafely([this] { searchPaySheetName(data_.Table16, EditSearchName->text()); });
    PaySheetGrid->setUpdatesEnabled(true);
    paySheetModel_->reload();
    showPaySheetRow();
}

// "Fill Names": every pay-sheet row counts, so the work-group filter goes first.
void TForm5000A::BitBtn2Click()
{
    CheckBox8->setChecked(false);
    runSafely([this] {
        fillNamesAsked(session_.prompt, session_.databases, life_.Tablekdata, data_.Table16, PunchGrid,
                       PaySheetGrid);
    });
    paySheetModel_->reload();
    punchModel_->reload();
}

// "Keep holiday hours separate": the holiday account's column only, and the
// account list while the box is ticked.
void TForm5000A::holidayColumns()
{
    const bool separate = CheckBox9->isChecked();
    LabelHolidayAccount->setVisible(separate);
    ComboBox3->setVisible(separate);
    const QString shown = shownHolidayColumn(separate, ComboBox3->currentIndex());
    const QStringList columns = holidayAccountColumns();
    for (int column = 0; column < paySheetModel_->columnCount(); ++column) {
        const QString title = paySheetModel_->column(column).title;
        if (columns.contains(title))
            PaySheetGrid->setColumnHidden(column, title != shown);
    }
}

void TForm5000A::holidayAccountChosen()
{
    if (ComboBox3->currentIndex() == 1)
        session_.prompt.inform(Account3Warning);
    holidayColumns();
}

// "EditTable": the period day grid's "Day" and "Date" may be typed into.
void TForm5000A::EditTable1Click()
{
    editEveryColumn(*daysModel_, data_.TableBSUre);
}

void TForm5000A::BitBtn8Click()
{
    if (!counterResetAsked(session_.prompt))
        return;
    values().BackupCounter = 1;
    EditCounter->setText(QStringLiteral("1"));
}

void TForm5000A::ImportFormat1Click()
{
    TFormImportFormatForm5000A dialog(this);
    dialog.exec();
}

void TForm5000A::showNotifications()
{
    const QList<Notification> &notifications = life_.notifications;
    NotificationsGrid->setRowCount(int(notifications.size()));
    for (int row = 0; row < notifications.size(); ++row) {
        const Notification &notification = notifications[row];
        const QStringList cells{notification.unreadLine.isEmpty()
                                    ? life_.formats.dateText(notification.date)
                                    : notification.unreadLine.section(QLatin1Char(','), 0, 0),
                                QString::number(notification.number), notification.name,
                                notification.attendance, notification.notes};
        for (int column = 0; column < cells.size(); ++column)
            NotificationsGrid->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
}

// What was typed into the notifications grid, into the list.
void TForm5000A::takeNotificationEdits()
{
    QList<Notification> &notifications = life_.notifications;
    for (int row = 0; row < NotificationsGrid->rowCount() && row < notifications.size(); ++row) {
        Notification &notification = notifications[row];
        const auto cell = [this, row](int column) {
            const QTableWidgetItem *item = NotificationsGrid->item(row, column);
            return item ? item->text() : QString();
        };
        notification.name = cell(2);
        notification.attendance = cell(3);
        notification.notes = cell(4);
    }
}

void TForm5000A::SaveNotificaionsClick()
{
    takeNotificationEdits();
    runSafely([this] { life_.saveNotifications(); });
}

void TForm5000A::ClearNotificationsClick()
{
    life_.notifications.clear();
    showNotifications();
}

} // namespace velder
