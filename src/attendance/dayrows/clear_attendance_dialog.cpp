// The dialog "Clear Attendance".
#include "attendance/dayrows/clear_attendance_dialog.h"

#include "attendance/dayrows/attendance_resets.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/forms/show_errors.h"

#include <QDateTimeEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>

namespace velder {

// Lets the user pick two days and empties the register times between them. Clear runs the work
// through showingErrors with the session's prompt, and the dialog closes as accepted only when
// that returns true; Cancel rejects the dialog without calling clearAttendance. The pickers and
// buttons are children of the dialog and are destroyed with it.
ClearAttendanceDialog::ClearAttendanceDialog(DataModule &data, const QDateTime &now,
                                             QWidget *parent)
    : QDialog(parent), data_(data)
{
    setObjectName(QStringLiteral("FormClearAttendance"));
    setWindowTitle(QStringLiteral("Clear Attendance"));
    auto *layout = new QFormLayout(this);
    fromDatePicker = new QDateTimeEdit(now, this);
    toDatePicker = new QDateTimeEdit(now, this);
    for (QDateTimeEdit *picker : {fromDatePicker, toDatePicker}) {
        picker->setCalendarPopup(true);
        picker->setDisplayFormat(QStringLiteral("yyyy/MM/dd HH:mm"));
    }
    layout->addRow(QStringLiteral("From Date :"), fromDatePicker);
    layout->addRow(QStringLiteral("To Date :"), toDatePicker);
    auto *buttons = new QHBoxLayout;
    auto *clear = new QPushButton(QStringLiteral("Clear"), this);
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
    connect(clear, &QPushButton::clicked, this, [this] { clearFromDate(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(clear);
    buttons->addWidget(cancel);
    layout->addRow(buttons);
}

void ClearAttendanceDialog::clearFromDate()
{
    // A false result skips accept(), so the dialog stays open with the picked dates for another
    // try. date() drops the hour and minute: 17:30 on 5 March is passed on as 5 March.
    if (showingErrors(data_.session().prompt, [this] {
            clearAttendance(data_, fromDatePicker->date(), toDatePicker->date());
        }))
        accept();
}

} // namespace velder
