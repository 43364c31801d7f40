// The payroll-wide settings the pay sheet's time and leave figures rest on:
// how basic time is paid and the overtime divisor ("Deeltal"), whether a time
// card is used ("RESET.INI"), and how leave is earned from hours worked
// ("VERWERK.INI", "PieceWorkSetup.ini").  Numbers are kept as typed.
#pragma once

#include "core/line_one_hours.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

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
    QString hoursPerPeriod; // "Normal Hours Per Period "
    QString factor;
};

// Hours as the settings keep them typed: a number with "," or "." as its
// decimal mark whatever the desktop's language; none for anything else.
std::optional<double> typedHours(const QString &typed);
// typedHours(), raising for anything else the refusal that names the box
// captioned `caption` and what it holds: a box of hours whose bound is kept
// elsewhere (an employee's own day and week, by the employee's record rules).
double readTypedHoursIn(const QString &typed, const QString &caption);
// typedHours() with a "-" before it read too, as hours taken off.
std::optional<double> typedSignedHours(const QString &typed);
// typedSignedHours(), raising for anything else the refusal that names the
// box captioned `caption` and what it holds (the hours added to a line).
double readTypedSignedHoursIn(const QString &typed, const QString &caption);
// A box that holds the hours of a day, as typed: typedHours() above 0 and at
// most 24; none for anything else.
std::optional<double> typedHoursPerDay(const QString &typed);
// Why the box captioned `caption`, holding `typed`, gives no hours of a day;
// the steps that read such a box refuse with it and write nothing.
QString unusableHoursPerDayText(const QString &caption, const QString &typed);
// typedHoursPerDay(), raising unusableHoursPerDayText() where it gives none.
double readTypedHoursPerDay(const QString &typed, const QString &caption);
// Why the box captioned `caption`, holding `typed`, gives no ordinary day a
// step may work hours out in, ending `nothingDone`.
QString notAnOrdinaryDayText(const QString &caption, const QString &typed,
                             const QString &nothingDone);
// The hours of an ordinary day a step works hours out in, typed in the box
// captioned `caption`: above 0 and at most the Act's (isActsOrdinaryDay()),
// as an employee's own day; raises notAnOrdinaryDayText() for anything else.
double readTypedOrdinaryDay(const QString &typed, const QString &caption,
                            const QString &nothingDone);
// A box of the hours worked on one day, as typed: typedHours() at most 24,
// 0 where none were worked; none for anything else.
std::optional<double> typedHoursOnADay(const QString &typed);
// typedHoursOnADay(), raising for anything else the refusal that names the
// box captioned `caption` and what it holds.
double readTypedHoursOnADay(const QString &typed, const QString &caption);

// Why the hours that would become `DEELTAL` (overtimeFactor()) cannot be
// saved: for a line 1 paid by the day or the period they must be a number
// above 0, as every step reads them, and a day at most the Act's ordinary
// day, as an employee's own (isActsOrdinaryDay()); "Normal Hours Per Day "
// too, whatever line 1 is paid per.  Empty where they can.
QString unusableFactorText(const OvertimeSettings &settings);
// A payroll's day of line 1, `hours`, longer than the Act's ordinary day;
// `nothingDone` ends it.
QString ordinaryDayBeyondTheActText(const QString &hours, const QString &nothingDone);

// "TimeWork (Account 1) is paid per" as its place in timeWorkBases(); -1
// where it was never chosen.
int readTimeWorkBasis(const QString &payrollFolder);
// The normal hours per period where none were saved are the Act's for the
// payroll's pay frequency `payFrequency` (`BetaalPeriode`): 45 for a weekly
// payroll, 90 for a fortnightly, 195 for a monthly.
OvertimeSettings readOvertimeSettings(const QString &payrollFolder, const QString &payFrequency);
// The normal hours per period where they exceed the 45 hours a week a period
// of `payFrequency` holds (core/pay_frequencies.h): a sentence naming both;
// empty where they do not.
QString hoursPerPeriodBeyondTheAct(double hours, const QString &payFrequency);
// "Hour" gives "1", "Day" the hours per day, "Period" the hours per period,
// nothing chosen an empty factor.
QString overtimeFactor(const OvertimeSettings &settings);
// The unit of account 1 (`Eenh` of `REKENING`) becomes the basis (kept when
// none is chosen), accounts 2 and 3 "Hour".
void setOvertimeAccountUnits(Table &accounts, int basis);
// "RESET.INI" gets the basis and the factor (both kept when none is chosen:
// an empty factor would leave no hours per day) and the hours.
void saveOvertimeSettingsFile(const QString &payrollFolder, const OvertimeSettings &settings);
// In one transaction the account units, then `storeRates` posts the company
// record; afterwards "RESET.INI" (saveOvertimeSettingsFile).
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
