// The pay sheet's life without its screen: what happens when the form is
// created, becomes active, is shown, is closed and goes.  The form PaySheetForm
// calls these steps and does its own screen work around them; the clock-data
// processing makes the pay sheet without showing it and runs open() alone.
//
// While it lives the session's `paySheetOpen` is set, `resetIni` is open, the
// employee master follows the pay sheet's current row, `accountSettings`
// holds the first twenty pay accounts and the data module's rule of line 1
// is read from the payroll's settings as they stand.
#pragma once

#include "payrun/paysheet/pay_sheet_line_one_rule.h"
#include "payrun/paysheet/pay_sheet_settings.h"
#include "platform/ini/ini_file.h"

#include <QDate>
#include <QString>
#include <optional>

namespace velder {

class DataModule;
struct Session;

inline const QString OutsidePayPeriodMessage = QStringLiteral(
    "Computer date is not within current pay period. Tax tables and age calculations is "
    "dependant on computer date.");

// True when `now` lies before the period's first day or after its last day
// (dates count from midnight).
bool outsidePayPeriod(const QDateTime &now, const QDate &first, const QDate &last);

// The current pay-sheet row takes its employee's job title and sex from the
// employee master's current row and is stored.
void copyEmployeeToPaySheet(DataModule &data);

class PaySheetLife {
public:
    PaySheetLife(Session &session, DataModule &data);

    // Opens the tables, reads the settings files, loads the account cache,
    // brings the current row up to date and numbers the rows.
    void open();
    // Links the employee master, refreshes and reloads the account cache; a
    // period moved on meanwhile gives the company record its dates.
    void activate();
    // Takes the employment dates, drops a first row without a number, warns
    // outside the pay period and keeps the payroll name for the reports.
    void prepareShowing(const QString &payrollName);
    // Stores a pending edit, writes the settings files back, closes the tables.
    void close();
    void finish();

    // The fields of the screen that the settings files fill.
    PaySheetSettings settings;
    // "RESET.INI" of the payroll, open from open() to close().
    std::optional<IniFile> resetIni;

private:
    void loadSettingsAndRows();
    void linkEmployeeMaster();
    void recalculateCurrentRow();
    void numberRows();
    void takeServiceDates();
    void dropRowsWithoutNumber();
    void roundUpNetPay();
    void takeMovedPeriodDates();

    Session &session_;
    DataModule &data_;
    qint64 shownPeriod_ = 0; // the company's current period the pay sheet showed last
    // From open() to close().
    std::optional<PaySheetLineOneRule> lineOneRule_;
};

// The employee master (`employees`, index "SNumeries") follows the pay sheet's
// current employee; both are read again.
void linkEmployeeMasterToPaySheet(DataModule &data);

} // namespace velder
