// The calculations the pay run makes on each employee's pay sheet, in the
// order it makes them: hours worked, ETI hours, attendance bonus, leave
// earned, UIF with the union and fund deductions, PAYE, the skills levy, the
// rounding of the net pay and the leave balances, then each deduction line
// rounded to cents.
//
// Each step is a function over one pay sheet's values (`ProcessRow`) and the
// run's settings read once (`RunContext`); the earning lines' amounts and
// hours come from the pay sheet's own calculation (`earningAmounts`,
// `hourAccountHours`), the net pay and the rounded net pay from
// `calculatePaySheet`, each worked out when a step needs it, so a step sees
// what the steps before it wrote.  The driver (process_pay_sheets.h) reads the rows
// and stores what the steps leave.
#pragma once

#include "core/line_one_hours.h"
#include "data/paysheet/pay_sheet_calculation.h"
#include "payrun/leave/leave_totals.h"
#include "payrun/processing/account_rates.h"
#include "payrun/processing/run_options.h"
#include "payrun/tax/paye_step.h"
#include "platform/money/money.h"
#include "setup/payrules/leave_days.h"

#include <QDate>
#include <QString>
#include <array>

namespace velder {

// One pay sheet and what the steps read of its employee.
struct ProcessRow {
    int Nommer = 0;
    PaySheetRow sheet; // quantities, rates, deduction lines, leave taken, ETI hours
    std::array<int, 10> deductionResetModes{}; // reset modes of deduction lines 1..10
    std::array<QString, 10> earningCodes{};    // Kode01..Kode10
    std::array<QString, 10> Kode{};            // Kode11..Kode20
    QString ABeskr9;
    QString WVF, Vakbond, LBS, Betaal;
    double TotUreGewerk = 0;
    double Verlofink = 0;
    double Verlofbal = 0;
    Money BelasbareBedr, Medcapped, SDLCalcTot, SDLAmount;

    // The employee master's.
    double Verlofbegin = 0; // the period's piecework hours
    double Verlofinkrement = 0;
    double Werksure = 0; // normal quantity: 1 for a period's wage
    double Weekure = 0;  // his own ordinary hours a week; 0: the payroll's
    double Dagure = 0;   // his own ordinary hours a day; 0: the payroll's
    EmployeeLineOne lineOne() const { return {Werksure, Weekure, Dagure}; }
    QString SkillsDev;
    QDate born;              // Geboortedatum
    double age = 0;          // Ouderdom1, for the run's tax year
    LeaveTotals leaveRows;   // the sums of his leave rows
    LeaveTotals masterLeave; // the master's leave totals
};

// The run's settings, read once before the first pay sheet.
struct RunContext {
    RunOptions options;
    AccountRateList accounts{};
    Accounts payeAccounts{};     // the accounts' taxable percentages, as CalcPaye reads them
    PayeCompany company;         // age is set per employee
    PaySheetContext paySheet;    // what calculatePaySheet needs besides the row and its employee
    bool pieceworkHours = false; // piecework hours count as hours worked
    double leaveFactor = 17;     // hours worked per hour of leave
    double leaveHoursPerDay = 1; // divides leave hours into days; never 0
    LineOneHours lineOne;        // line 1 in hours, for the hours worked and the ETI hours
    // Leave hours turn into days of his leave, the day typed
    // (leaveHoursPerDay) serving whoever has none of his own.
    LeaveDays leaveDays;
    Money sdlPercent;                   // "skills.ini" PER: 1 is 1 %
    TaxExchange *taxExchange = nullptr; // the run's, for all its PAYE questions
};

// The seven bars of the "Verwerk" page.
enum class ProcessingBar { Bonus, Sdl, Uif, Paye, Rounding, LeaveBalances, LeaveEarned };
inline constexpr int ProcessingBarCount = 7;

class ProcessingProgress {
public:
    virtual ~ProcessingProgress() = default;
    // ResetProgressBar: minimum 0, this maximum, position 0, step 1.
    virtual void reset(ProcessingBar bar, int maximum) = 0;
    virtual void step(ProcessingBar bar) = 0;
};

// A line amount rounded to cents as the pay sheet's lines are (LineCents).
Money roundLineCents(Money amount);

// The leave factor and hours per day, as typed in the wizard, as numbers: the
// factor when leave is earned from hours, the hours per day when that leave
// is also turned into days (readTypedHoursPerDay()).  Raises Error for a
// factor of 0 or no number, or for hours that are no hours of a day, before
// any pay sheet is touched.
void readLeaveInputs(const RunOptions &options, RunContext &run);
// The days leave hours turn into (`leaveDays`) for the employees `pays`
// read, once the leave inputs and line 1's rule are read.
void setLeaveDays(RunContext &run, const LineOnePays &pays);

// "skills.ini" PER as typed: "1" is 1 %; not a number is 0.
Money sdlPercentOf(const QString &per);

// The pay sheet's figures, line 1 counted as the row's employee is paid.
PaySheetFigures figuresOf(const ProcessRow &row, const RunContext &run);

void totalHoursWorked(ProcessRow &row, const RunContext &run);
void fillEtiHours(ProcessRow &row, const RunContext &run);
void calcAttendanceBonus(ProcessRow &row, const RunContext &run);
void calcLeaveFromHours(ProcessRow &row, const RunContext &run);
void copyLeaveIncrement(ProcessRow &row);
void calcUifAndFormulas(ProcessRow &row, const RunContext &run);
// The PAYE step through the tax tables (paye_step.h).
void calcPaye(ProcessRow &row, const RunContext &run);
void calcSdl(ProcessRow &row, const RunContext &run);
void roundDownNet(ProcessRow &row, const RunContext &run);
void updateLeaveBalances(ProcessRow &row);
void roundDeductionLines(ProcessRow &row);

// Every step the run's options choose, in order, stepping their bars.
void processRow(ProcessRow &row, const RunContext &run, ProcessingProgress &progress);

} // namespace velder
