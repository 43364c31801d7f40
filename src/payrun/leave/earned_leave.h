// Leave earned by hours worked in a posted period ("Calc Leave"): for every
// paid pay sheet of the period posted for an employee in the range, one row
// in the leave file of one hour of leave per N hours worked, or of days when
// converted: days of the employee's ordinary day (OrdinaryWeeks: his own day,
// or a salary's own week over five days), else of the hours per day typed.
// The inputs are checked before any row is written, and the rows are written
// in one transaction.  The employee master's leave totals are left to "Recalc
// leave totals" or processing.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace velder {

class DataModule;

// The form's choices (options): nothing where none was made.
struct LeaveCalcOptions {
    std::optional<int> Periode;
    std::optional<int> firstEmployee;
    std::optional<int> lastEmployee;
};

struct LeaveCalcRule {
    QString hoursWorked = QStringLiteral("17"); // N, hours worked per hour of leave
    bool convertToDays = false;                 // both boxes ticked
    QString hoursPerDay = QStringLiteral("9");
};

// One item per pay period in number order: "7 - <first day> | <last day>".
QStringList leavePeriodItems(DataModule &data);
// The period number an item starts with: its first three characters read
// as a whole number, else its first two, else its first one.
std::optional<int> periodNumberOfItem(const QString &item);

// False, with the reason said, when an input is wrong; nothing is written then.
bool calcLeave(DataModule &data, const LeaveCalcOptions &options, const LeaveCalcRule &rule);

} // namespace velder
