// What a quantity of pay line 1, the basic wage, counts in hours: line 1 is
// paid by the hour, by the day, or as one period's wage (a week's or a
// month's, as the payroll pays), and an employee whose normal quantity
// (`Werksure`) is 1 earns a period's wage whatever the payroll pays.
//
// The pure rule: the pay sheet's leave hours, the pay run's hours worked and
// ETI hours and the ETI full hours all count line 1 through it.  Reading the
// payroll's settings is setup's (setup/payrules/line_one_pay.h).
#pragma once

#include <QString>
#include <optional>

namespace velder {

enum class LineOnePay { Hour, Day, Period };

// The caption of the choice, on Overtime Calculation and the new-payroll
// wizard, and what the messages that send the clerk there name.
inline const QString TimeWorkPaidPerCaption = QStringLiteral("TimeWork (Account 1) is paid per ");

// What every step that counts or prices line 1 says, and writes nothing,
// where the payroll never chose how line 1 is paid.
QString lineOnePayNotChosenText();

// One employee's, from the payroll's and his `Werksure`.
LineOnePay employeeLineOnePay(LineOnePay payroll, double normalQuantity);
// Whether his line 1 is paid by the day, where the payroll chose `payroll`;
// nobody's where it never chose.
bool lineOnePaidByTheDay(std::optional<LineOnePay> payroll, double normalQuantity);

// The hours one unit of line 1 stands for.
double hoursPerLineOneUnit(LineOnePay pay, double hoursPerDay, double hoursPerPeriod);

// Hours worked as a quantity of line 1 paid so: the hours, days of
// `hoursPerDay`, and nothing onto a period's wage, which hours never multiply.
std::optional<double> lineOneQuantityOf(LineOnePay pay, double hours, double hoursPerDay);

// What of an employee his line 1 counts by: his normal quantity (`Werksure`),
// his own ordinary hours a week (`Weekure`; 0 where he works the payroll's
// week) and a day (`Dagure`; 0 where he works the payroll's day).
struct EmployeeLineOne {
    double normalQuantity = 0;
    double weekHours = 0;
    double dayHours = 0;
    // A day of his line 1 paid by the day: his own day, else `payrollsDay`.
    double dayPaidDay(double payrollsDay) const { return dayHours > 0 ? dayHours : payrollsDay; }
};

// A payroll's rule for every employee.
struct LineOneHours {
    LineOnePay payroll = LineOnePay::Hour;
    double hoursPerDay = 0;    // `DEELTAL`
    double hoursPerPeriod = 0; // "Normal Hours Per Period ", where an employee needs them
    double weeksPerPeriod = 0; // of the pay frequency, where an employee's own week needs them
    // The hours one unit of his line 1 stands for: a day's wage pays for his
    // own day, else `hoursPerDay`; a period's wage for his own week's hours
    // in the period where he has one, else the payroll's.  The hours of his
    // ordinary day whatever he is paid, which the leave and attendance roads
    // count in, are OrdinaryWeeks' (setup/payrules/ordinary_weeks.h).
    double perUnit(const EmployeeLineOne &employee) const;
    // Hours worked as a quantity of his line 1: the hours, days of a day of
    // his line 1, and nothing onto a period's wage.
    std::optional<double> quantityOf(const EmployeeLineOne &employee, double hours) const;
};

} // namespace velder
