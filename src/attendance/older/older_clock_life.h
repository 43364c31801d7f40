// The older clock window's life without its screen: its settings, its tables,
// the period dates and the values its commands share.
//
// The tables, open from open() to close():
//  - `clockDetailsView`, the window's own view of the punch table "Data" of the data
//    root, in the order "Tydorder" (date, then time), shared with the clock form;
//  - `registerView`, the window's own view of the older attendance register
//    "register2", a detail of the pay sheet `paySheet` (its `Nommer` against the
//    register's `No`), with the calculated fields `Hrs` (always empty) and `Ure`;
//  - the data module's `clockDetails`, `weekOneHours` (the weekly print table)
//    and, from prepareShowing(), `paySheetHours`.
// `workgroups` (the work groups) is opened where the window lists them.
#pragma once

#include "attendance/clock_settings.h"
#include "attendance/clock_text.h"
#include "platform/db/table/table.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <QTime>

namespace velder {

class DataModule;
struct Session;

// The values the window's commands share.
struct OlderClockValues {
    QDate periodBegin;     // first day of the current pay period
    QDate periodEnd;       // last day of the current pay period
    int backupCounter = 1; // the flash-drive backups' counter, 1 to 99
    QDate stampDate;       // what Datumtyd joins
    QTime stampTime;
};

// The register's `DOW` of a weekday, 1 (Monday) to 7 (Sunday) as QDate counts
// them; Saturday is stored as "Saterday".
QString olderWeekdayName(int dayOfWeek);

// The keys of ClockSettings this window loads and writes: ETETEE,
// MINURE (its default "5"), VOLURE, V_IN1, V_IN2, V_UIT1, V_UIT2, STUKW1..STUKW4
// and TELLER.
QList<ClockSettingKey> olderClockSettingKeys();

class OlderClockLife {
public:
    OlderClockLife(Session &session, DataModule &data, const SystemFormats &formats);
    ~OlderClockLife();
    OlderClockLife(const OlderClockLife &) = delete;
    OlderClockLife &operator=(const OlderClockLife &) = delete;

    // Loads the settings and the counter, opens the tables and takes the
    // period's dates.  Returns a warning for each stored value that could not
    // be read (its default is used); every step is done all the same.
    QStringList open();
    // Dates the period day table from the company's period start.
    void prepareShowing();
    // Writes the settings and the counter, closes the tables.
    void close();

    // stampDate and stampTime joined (clock_text.h).
    QDateTime datumtyd() const;

    const SystemFormats formats;
    OlderClockValues values;
    ClockSettings settings;
    // Shift 1's STARTINGTIME, CLOSINGTIME, CLOCKLUNCH and ETETEE: loaded with
    // the settings, never written.
    ClockSettings shift;
    Table clockDetailsView;
    Table registerView;

private:
    ClockSettingFolders folders() const;
    void closeTables();

    Session &session_;
    DataModule &data_;
    bool open_ = false;
};

} // namespace velder
