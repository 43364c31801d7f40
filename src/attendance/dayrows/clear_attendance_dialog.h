// "Clear Attendance": the time pairs of every shown employee's day rows from
// one date to another are cleared (attendance_resets.h).  Both pickers start
// at the current date and time; only their dates count.
#pragma once

#include <QDateTime>
#include <QDialog>

class QDateTimeEdit;

namespace velder {

class DataModule;

class ClearAttendanceDialog : public QDialog {
public:
    ClearAttendanceDialog(DataModule &data, const QDateTime &now, QWidget *parent = nullptr);

    QDateTimeEdit *fromDatePicker = nullptr; // "From Date :"
    QDateTimeEdit *toDatePicker = nullptr;   // "To Date :"
    void clearFromDate();

private:
    DataModule &data_;
};

} // namespace velder
