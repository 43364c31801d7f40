// The clock form's life without its screen: what creating, showing and
// closing it do to the settings, the tables, the period dates and the
// notifications, and the form-level values its commands share.
//
// The tables the form works on, open from open() to close():
//  - `clockDetailsView`, the form's own view of the punch table "Data" of the data
//    root, in the order "Tydorder" (date, then time);
//  - the data module's `attendanceRegister` and `clockDetails` (details of the
//    pay sheet `paySheet`, the current worker's day rows and placed punches)
//    and, from prepareShowing(), `paySheetHours` (the period's days).
// The pay sheet itself is opened by whoever made it (PaySheetLife).
#pragma once

#include "attendance/clock/notifications.h"
#include "attendance/clock_settings.h"
#include "attendance/clock_text.h"
#include "platform/db/table/table.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QStringList>
#include <QTime>

namespace velder {

class DataModule;
struct Session;

// The values several of the form's commands share.
struct ClockFormValues {
    QDate bd;                   // first day of the current pay period
    QDate ed;                   // last day of the current pay period
    QDate selectedDate;         // chosen in "Select Date"
    bool dateCancelled = false; // "Select Date" was cancelled
    int backupCounter = 1;      // the flash-drive downloads' backup counter
    QDate stampDate;            // what Datumtyd joins
    QTime stampTime;
};

class ClockFormLife {
public:
    ClockFormLife(Session &session, DataModule &data, const SystemFormats &formats);
    ~ClockFormLife();
    ClockFormLife(const ClockFormLife &) = delete;
    ClockFormLife &operator=(const ClockFormLife &) = delete;

    // Loads the settings and the backup counter, opens the tables, takes the
    // period's dates and reads the notifications.  Returns a warning for each
    // stored value that could not be read; every step is done all the same.
    QStringList open();
    // Dates the period day table from the company's period start.
    void prepareShowing();
    // Writes the settings and the counter, closes the tables, saves the
    // notifications.
    void close();

    // stampDate and stampTime joined (clock_text.h).
    QDateTime datumtyd() const;

    QString notificationsPath() const;
    // "Save Notificaions": the whole list replaces the file.
    void saveNotifications();

    const SystemFormats formats;
    ClockFormValues values;
    ClockSettings settings;
    QList<Notification> notifications;
    Table clockDetailsView;

private:
    ClockSettingFolders folders() const;
    void takePeriodDates();
    void closeTables();

    Session &session_;
    DataModule &data_;
    bool open_ = false;
};

} // namespace velder
