// The payroll-wide settings the pay sheet's time and leave figures rest on:
// how basic time is paid and the overtime divisor ("Deeltal"), whether a time
// card is used ("RESET.INI"), and how leave is earned from hours worked
// ("VERWERK.INI", "PieceWorkSetup.ini").  Numbers are kept as typed.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

namespace velder {

class DataModule;
class Table;

// The company record, in edit: its overtime factors `Oortydtarief1` and
// `Oortydtarief2` left empty or 0 become the Act's (core/minimums/hourly_wage.h).
void fillActsOvertimeFactors(Table &company);

// The choices for how account 1 is paid, in list order; -1 is nothing chosen.
const QStringList &timeWorkBases();

struct OvertimeSettings {
    int basis = -1;
    QString hoursPerDay = QStringLiteral("9");
    QString hoursPerPeriod = QStringLiteral("195");
    QString factor;
};

OvertimeSettings readOvertimeSettings(const QString &payrollFolder);
// "Hour" gives "1", "Day" the hours per day, "Period" the hours per period,
// nothing chosen an empty factor.
QString overtimeFactor(const OvertimeSettings &settings);
// In one transaction: the unit of account 1 becomes the basis (kept when none
// is chosen), accounts 2 and 3 "Hour", then `storeRates` posts the company
// record.  Afterwards "RESET.INI" gets the factor and the hours.
void saveOvertimeSettings(DataModule &data, const QString &payrollFolder,
                          const OvertimeSettings &settings,
                          const std::function<void()> &storeRates);

// `KLOKKAART`: anything but "NEE" (the default) means a time card is used.
bool readTimeCardUsed(const QString &payrollFolder);
void saveTimeCardUsed(const QString &payrollFolder, bool used);

struct LeaveSettings {
    // Earning accounts 1..10, then piecework: whose quantity counts as hours worked.
    std::array<bool, 11> hoursWorked{true,  true,  true,  false, false, false,
                                     false, false, false, false, true};
    bool hourPerHoursWorked = false; // one leave hour per `factor` hours worked
    QString factor = QStringLiteral("17");
    bool leaveIsIncrement = false;
    bool convertToDays = true;
    QString hoursPerDay = QStringLiteral("9");
};

// Keys missing from the files read as those of `defaults`.
LeaveSettings readLeaveSettings(const QString &payrollFolder, const LeaveSettings &defaults = {});
void saveLeaveSettings(const QString &payrollFolder, const LeaveSettings &settings);
// The parts the processing wizard writes at different moments: the accounts
// counted as hours ("PieceWorkSetup.ini") and the leave choices of
// "VERWERK.INI" (its hours per day excepted).
void saveLeaveHoursAccounts(const QString &payrollFolder, const std::array<bool, 11> &hoursWorked);
void saveLeaveChoices(const QString &payrollFolder, const LeaveSettings &settings);
// "Convert HOURS leave to DAYS leave" alone, as the speed entries write it.
void saveLeaveConvertToDays(const QString &payrollFolder, bool convert);

} // namespace velder
