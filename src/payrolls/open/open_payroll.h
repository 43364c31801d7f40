// Opening and closing a payroll.
//
// Opening remembers the payroll, makes its automatic backup, makes its folder
// the current directory, points the data module at it and asks for a
// password.  Only an accepted login shows the payroll, after dropping the
// views and triggers an earlier restore kept (foreign_schema.h), making the
// keys and indexes its tables lack (missing_keys.h) and trimming its company
// record to one row, then says when its folder cannot be held for
// one computer at a time, shows the birthdays of the period and
// puts the payroll's name into the data module's payrollNameForReports; a refused
// one closes the payroll again.  Closing
// closes every view, lets go of the payroll's file and returns to the data
// root.  The windows take their
// part through PayrollOpening, so the sequence runs the same without them.
#pragma once

#include <QList>
#include <QString>

namespace velder {

class Databases;
class DataModule;
struct Session;

struct PayrollChoice {
    QString name;      // the folder under the data root
    QString firmaNaam; // of the payroll's first company row
};

// The payrolls of the data root with their company names.
QList<PayrollChoice> listPayrolls(Databases &databases, const QString &dataRoot);

// What opening a payroll asks of the windows.
class PayrollOpening {
public:
    virtual ~PayrollOpening() = default;
    // The main window shows the chosen payroll.
    virtual void payrollChosen(const QString &name) = 0;
    // Once per view of the data module pointed at the payroll.
    virtual void viewPointed() = 0;
    // True when the login is accepted.
    virtual bool login() = 0;
    // The main window's close of the payroll, after a refused login.
    virtual void closePayroll() = 0;
    // The main window's second face, with the company's name as its caption.
    virtual void payrollOpened(const QString &name, const QString &firmaNaam) = 0;
    // The birthdays window of the period, shown modally and released; the
    // open dialog shows it, an opening without windows shows nothing.
    virtual void showBirthdays(Session &session);
};

// Opens the payroll of the data root named `name`; true once it is open, false
// when the login was refused (the payroll is closed again).  Raises
// velder::Error with the system's text when its folder cannot be entered, and
// before anything changes where the login may not work on the database server's
// tables (Databases::requireOwnerRole).
bool openPayroll(Session &session, DataModule &data, const QString &name, PayrollOpening &windows);

// Closes every view of the data module, lets go of the payroll's file and
// makes the data root the current directory; raises velder::Error with the
// system's text when it cannot.
void leavePayroll(Session &session, DataModule &data);

} // namespace velder
