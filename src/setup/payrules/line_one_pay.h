// How an employee's basic wage, pay line 1, is paid, read from the payroll's
// settings and the employee master; what its quantity then counts is the
// rule of core/line_one_hours.h.  The clock's summaries, the pay sheet's
// leave hours, the pay run's hours worked and the ETI hours all ask here, so
// that no clocked hour ever multiplies a wage that is not paid by the hour.
//
// The payroll's "TimeWork (Account 1) is paid per" (`TimeWorkPaidPer` of
// "RESET.INI") says it for every employee, whatever word the account's unit
// shows; where the clerk never chose, nothing is guessed and every step that
// needs it refuses.  An employee whose normal quantity (`Werksure`) is 1 earns
// a period's wage whatever the payroll says: the employee file keeps a weekly
// or monthly rate so.
#pragma once

#include "core/line_one_hours.h"

#include <QHash>
#include <QString>
#include <functional>
#include <optional>

namespace velder {

class DataModule;
class Databases;

// The payroll's setting for every employee; none where it was never chosen.
std::optional<LineOnePay> chosenLineOnePay(const QString &payrollFolder);
// The same, raising lineOnePayNotChosenText() where it was never chosen.
LineOnePay payrollLineOnePay(const QString &payrollFolder);
// `DEELTAL` of "RESET.INI", the hours of a day of line 1 as every step turns
// it back into hours: "9" where missing, a number above 0 typed with "," or
// "." as its decimal mark, and where line 1 is paid by the day at most the
// Act's ordinary day (isActsOrdinaryDay()); raises Error naming it for
// anything else.
double readLineOneHoursPerDay(const QString &payrollFolder);
// `DEELTAL` as saved (savedLineOneHoursPerDay()), read as a number above 0.
double readShownLineOneHoursPerDay(const QString &shown);
// `DEELTAL` as Setup > Overtime Calculation saved it, "9" where missing.
QString savedLineOneHoursPerDay(const QString &payrollFolder);
// The payroll's ordinary day as saved, which readPayrollsOrdinaryDay()
// reads: `DEELTAL` where the payroll pays line 1 by the day, else "Normal
// Hours Per Day " ("9" where missing).  What the boxes captioned as the
// hours of a day that only show it show, never an hourly wage's 1 or a
// period's hours.
QString savedPayrollsOrdinaryDay(const QString &payrollFolder);
// "Normal Hours Per Day " (`UREPERDAG` of "RESET.INI"), the hours of an
// ordinary day whatever line 1 is paid per (`DEELTAL` holds "1" for an hourly
// wage and the period's hours for a period's wage): above 0 and at most the
// Act's ordinary day (readTypedOrdinaryDay()), which may raise.
double readNormalHoursPerDay(const QString &payrollFolder);
// The payroll's ordinary day, which a day's line without the employee's own
// day counts in: `DEELTAL` (readLineOneHoursPerDay()) where the payroll pays
// line 1 by the day, else "Normal Hours Per Day " (readNormalHoursPerDay()).
double readPayrollsOrdinaryDay(const QString &payrollFolder, LineOnePay payroll);
// "Normal Hours Per Period " (`NormalHoursPerPeriod`) as a number, the Act's
// for the payroll's pay frequency where none was saved
// (readOvertimeSettings()); raises Error naming it when it is no number
// above 0.
double readNormalHoursPerPeriod(Databases &databases, const QString &payrollFolder);
// The payroll's pay frequency (`BetaalPeriode` of the company record).
QString readPayFrequency(Databases &databases, const QString &payrollFolder);
// The weeks a period of the payroll's pay frequency holds, which an
// employee's own ordinary week makes his period's hours.
double readWeeksPerPeriod(Databases &databases, const QString &payrollFolder);

// Every employee's, read once from the payroll's setting and the employee
// master; an employee the master lacks is paid as the payroll says.  Raises
// lineOnePayNotChosenText() where the payroll never chose.
class LineOnePays {
public:
    explicit LineOnePays(DataModule &data);
    // The same, every employee paid as `neverChosen` where the payroll never
    // chose (a period's wage still such): for a step that counts only an
    // employee's own day or week and the day it is given.
    LineOnePays(DataModule &data, LineOnePay neverChosen);
    // Of these employees, by number, in a payroll paying line 1 as `payroll`.
    LineOnePays(LineOnePay payroll, QHash<qint64, EmployeeLineOne> employees)
        : payroll_(payroll), employees_(std::move(employees))
    {}
    LineOnePay of(qint64 employee) const;
    LineOnePay payroll() const { return payroll_; }
    // Whether any employee's line 1 is paid so.
    bool any(LineOnePay pay) const;
    // His `Werksure`; 0 where the master lacks him.
    double normalQuantityOf(qint64 employee) const
    {
        return employees_.value(employee).normalQuantity;
    }
    // His `Werksure`, `Weekure` and `Dagure`; none where the master lacks him.
    EmployeeLineOne employeeOf(qint64 employee) const { return employees_.value(employee); }

private:
    LineOnePay payroll_;
    QHash<qint64, EmployeeLineOne> employees_;
};

// The payroll's rule with `hoursPerDay` (`DEELTAL`); a period's hours are
// asked of `hoursPerPeriod` only where some employee's line 1 is a period's
// wage, by default "Normal Hours Per Period " read by
// readNormalHoursPerPeriod(), which may raise; the weeks of a period
// (readWeeksPerPeriod()) always, for an employee given his own week later.
LineOneHours readLineOneHours(DataModule &data, double hoursPerDay,
                              const std::function<double()> &hoursPerPeriod = {});
// The same for the employees `pays` already read.
LineOneHours readLineOneHours(DataModule &data, const LineOnePays &pays, double hoursPerDay,
                              const std::function<double()> &hoursPerPeriod = {});
// The payroll's rule as its settings stand now, `DEELTAL` read by
// readLineOneHoursPerDay(): what a step that counts or prices line 1 asks
// when it runs.
LineOneHours readLineOneHours(DataModule &data);
// The same for the employees `pays` already read.
LineOneHours readLineOneHours(DataModule &data, const LineOnePays &pays);

} // namespace velder
