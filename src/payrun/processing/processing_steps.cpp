// The per-employee steps of the pay run, each over one pay sheet's values.
#include "payrun/processing/processing_steps.h"

#include "core/account_roles.h"
#include "core/uif/uif_contribution.h"
#include "payrun/pay_marks.h"
#include "platform/error.h"
#include "platform/money/rounding.h"
#include "platform/money/typed_amount.h"
#include "setup/accounts/accounts.h"
#include "setup/payrules/overtime_settings.h"
#include "setup/periods/pay_periods.h"

namespace velder {

namespace {

// Works out one pay sheet's figures in memory, on a ProcessRow that the steps change in place,
// while storing is left to the caller. processRow runs the chosen steps, each building on what
// earlier ones left in the row: hours feed the leave earned, the bonus changes the earnings that
// UIF, PAYE and SDL read, and the net is rounded once those deductions stand. The RunContext is
// shared by all rows and only read here, so readLeaveInputs and setLeaveDays must have filled it
// before the first row.
const QString BonusSavings = QStringLiteral("Bonus Spaar");

// The earning and deduction lines the steps fill, counted from 0.
constexpr int AttendanceLine = AccountRole::NormalTime - AccountRole::FirstEarning;
// storePaySheet writes back Hoev[3] and Tarief[3] alone of the quantities and rates, so a bonus on
// a line other than index 3 would not be stored.
constexpr int BonusLine = AccountRole::AttendanceBonus - AccountRole::FirstEarning;
// The description that goes with this line is written to the fixed field ABeskr9, so the index and
// that field must stay on the same line.
constexpr int BonusSavingsLine = deductionLine(AccountRole::BonusSavings);
constexpr int PayeLine = deductionLine(AccountRole::Paye);
constexpr int UifLine = deductionLine(AccountRole::Uif);
constexpr int RoundingLine = deductionLine(AccountRole::Rounding);

// Steps a bar when its step ends, also by an error.
class BarStep {
public:
    BarStep(ProcessingProgress &progress, ProcessingBar bar) : progress_(progress), bar_(bar) {}
    ~BarStep() { progress_.step(bar_); }
    // A copy would step the bar a second time when it was destroyed.
    BarStep(const BarStep &) = delete;
    BarStep &operator=(const BarStep &) = delete;

private:
    ProcessingProgress &progress_;
    ProcessingBar bar_;
};

// The pay sheet's context with the row's employee's normal quantity.
PaySheetContext employeeContext(const ProcessRow &row, const RunContext &run)
{
    // A copy, because the run's context serves every employee and must not keep one employee's
    // hours.
    PaySheetContext context = run.paySheet;
    context.werksure = row.Werksure;
    context.lineOneHours = run.lineOne.perUnit(row.lineOne());
    return context;
}

} // namespace

Money roundLineCents(Money amount)
{
    return lineCents(amount);
}

void readLeaveInputs(const RunOptions &options, RunContext &run)
{
    // Without this option the factor keeps its default, which nothing divides by: processRow calls
    // calcLeaveFromHours under the same option.
    if (!options.leaveFromHours)
        return;
    // A factor such as 17.33333 is a divisor, not an amount: its fifth decimal rounds.
    const std::optional<Money> factor =
        readTypedAmount(options.leaveFactor.trimmed(), QLocale(), ExtraDecimals::Rounded);
    // Zero is refused along with unreadable text because calcLeaveFromHours divides by the factor.
    if (!factor || factor->isZero())
        throw Error(QStringLiteral("The leave factor must be a number other than 0, not '%1'")
                        .arg(options.leaveFactor));
    run.leaveFactor = factor->toDouble();
    if (!options.convertLeaveHoursToDays)
        return;
    run.leaveHoursPerDay =
        readTypedHoursPerDay(options.leaveHoursPerDay, QStringLiteral("Hours per day/period"));
}

void setLeaveDays(RunContext &run, const LineOnePays &pays)
{
    // Needs run.lineOne and run.leaveHoursPerDay already filled, so it follows readLeaveInputs and
    // the reading of the line-1 hours.
    run.leaveDays = LeaveDays(pays, run.lineOne.hoursPerDay, run.leaveHoursPerDay);
}

Money sdlPercentOf(const QString &per)
{
    // Unlike the leave factor, a percentage that cannot be read does not stop the run: it counts
    // as zero, and calcSdl then gives an SDLAmount of zero.
    return readTypedAmount(per.trimmed()).value_or(Money());
}

PaySheetFigures figuresOf(const ProcessRow &row, const RunContext &run)
{
    return calculatePaySheet(row.sheet, employeeContext(row, run));
}

void totalHoursWorked(ProcessRow &row, const RunContext &run)
{
    // Verlofbegin counts as hours worked only where the payroll's piecework setting says so;
    // fillEtiHours adds it by a choice of its own.
    row.TotUreGewerk = (run.pieceworkHours ? row.Verlofbegin : 0) +
                       hourAccountHours(row.sheet, employeeContext(row, run)).value();
}

void fillEtiHours(ProcessRow &row, const RunContext &run)
{
    const RunOptions &options = run.options;
    if (options.etiChoice == EtiHoursChoice::FixedNumber) {
        row.sheet.UreGewerk = options.etiHoursNumber;
        return;
    }
    if (options.etiChoice != EtiHoursChoice::FromAccounts)
        return;
    // Line 1 counts hours, days or periods as the employee's wage is paid, the other lines hours.
    double hours =
        options.etiAccounts[0] ? row.sheet.Hoev[0] * run.lineOne.perUnit(row.lineOne()) : 0;
    for (int line = 1; line < 10; ++line)
        if (options.etiAccounts[line])
            hours += row.sheet.Hoev[line];
    // Entry 10 lies past the ten earning lines and stands for Verlofbegin.
    if (options.etiAccounts[10])
        hours += row.Verlofbegin;
    row.sheet.UreGewerk = hours;
}

void calcAttendanceBonus(ProcessRow &row, const RunContext &run)
{
    const RunOptions &options = run.options;
    PaySheetRow &sheet = row.sheet;
    // Cleared first, so that a bonus quantity from an earlier run does not stay when the minimum
    // is now missed.
    sheet.Hoev[BonusLine] = 0;
    // Reaching the minimum exactly is enough. With a minimum of 40, a quantity of 45 at a rate of
    // 50.00 and a percentage of 10, the bonus line gets quantity 45 at a rate of 5.00; with 39 its
    // quantity stays 0.
    if (sheet.Hoev[AttendanceLine] >= options.bonusMinimumQuantity) {
        sheet.Hoev[BonusLine] = sheet.Hoev[AttendanceLine];
        if (options.bonusFormula == BonusFormula::QuantityTimesPercentOfRate)
            sheet.Tarief[BonusLine] =
                currencyRoundScaled(sheet.Tarief[AttendanceLine], options.bonusPercentage, 100);
        else if (!options.bonusIgnoreFixedAmount)
            sheet.Tarief[BonusLine] = options.bonusFixedAmount;
        // Paid later: the bonus is paid now and at once saved by deduction line 9.
        if (options.bonusPayLater) {
            // Taken after the bonus quantity and rate are set, so the deduction equals the new
            // bonus and the two cancel out in the net pay.
            sheet.Bedrag[BonusSavingsLine] = earningAmounts(sheet)[BonusLine];
            row.ABeskr9 = BonusSavings;
        } else {
            sheet.Bedrag[BonusSavingsLine] = Money();
        }
    } else if (options.bonusPayLater) {
        sheet.Bedrag[BonusSavingsLine] = Money();
        row.ABeskr9 = BonusSavings;
    }
}

void calcLeaveFromHours(ProcessRow &row, const RunContext &run)
{
    // Uses the TotUreGewerk that totalHoursWorked has just set. 180 hours with a factor of 20 earn
    // 9 hours of leave, which is 1 day for an employee whose day is 9 hours.
    row.Verlofink = row.TotUreGewerk / run.leaveFactor;
    if (!run.options.convertLeaveHoursToDays)
        return;
    row.Verlofink /= run.leaveDays.dayOf(row.Nommer);
}

void copyLeaveIncrement(ProcessRow &row)
{
    row.Verlofink = row.Verlofinkrement;
}

void calcUifAndFormulas(ProcessRow &row, const RunContext &run)
{
    const std::array<Money, 10> earnings = earningAmounts(row.sheet);
    // Account roles count from 1 and run.accounts from 0, hence the - 1.
    const AccountRates &uif = run.accounts[AccountRole::Uif - 1];
    const bool uifRegistered = row.WVF == Geregistreer;
    PercentageSum contribution;
    Money subject;
    if (uifRegistered)
        for (int line = 0; line < EarningAccountCount; ++line) {
            const double percent = run.accounts[line].WVF;
            contribution.add(earnings[line], percent);
            // The subject amount takes an earning in full or not at all: 1000.00 at 1 % and 500.00
            // at 0 % give a subject of 1000.00.
            if (percent > 0)
                subject += earnings[line];
        }
    if (row.Vakbond == Geregistreer) {
        const DeductionLineAmounts formulas =
            formulaDeductions(earnings, row.deductionResetModes, run.accounts);
        // A line for which no formula gave an amount keeps the one it has.
        for (int line = 0; line < DeductionLineCount; ++line)
            if (formulas[line])
                row.sheet.Bedrag[line] = *formulas[line];
    }

    Money &line2 = row.sheet.Bedrag[UifLine];
    if (!uifRegistered) {
        // Clears what a formula may just have put on the UIF line; under another reset mode the
        // amount stays.
        if (row.deductionResetModes[UifLine] == ResetMode::Formula)
            line2 = Money();
        return;
    }
    // Written after the formulas, so for a registered employee the contribution replaces any
    // formula amount on this line.
    line2 = uifContribution(contribution, subject,
                            {periodUifCeiling(uif.Plafon, run.company.BetaalPeriode), uif.Vloer});
}

void calcPaye(ProcessRow &row, const RunContext &run)
{
    PayeRow paye;
    paye.lineAmounts = earningAmounts(row.sheet);
    paye.earningCodes = row.earningCodes;
    // The deductions as they now stand, with the UIF and formula amounts of this run, which is why
    // this step follows calcUifAndFormulas.
    paye.Bedrag = row.sheet.Bedrag;
    paye.Kode = row.Kode;
    paye.Medcapped = row.Medcapped;
    paye.LBS = row.LBS;
    paye.A_Vas1 = row.deductionResetModes[0];
    // Copied because the age differs from employee to employee while the company's values are
    // shared.
    PayeCompany company = run.company;
    company.age = row.age;
    // processPaySheets sets the exchange only for a run with PAYE; the check keeps a null pointer
    // from being dereferenced below.
    if (!run.taxExchange)
        throw Error(QStringLiteral("The pay run has no exchange with the tax tables"));
    const PayeResult result = calcPaye(paye, run.payeAccounts, company, *run.taxExchange);
    row.BelasbareBedr = result.BelasbareBedr;
    // Without a tax amount in the result the PAYE line keeps its value, though BelasbareBedr is
    // replaced either way.
    if (result.Bedrag1)
        row.sheet.Bedrag[PayeLine] = *result.Bedrag1;
}

void calcSdl(ProcessRow &row, const RunContext &run)
{
    if (row.SkillsDev != Geregistreer || row.Betaal != PaidMark)
        return;
    const std::array<Money, 10> earnings = earningAmounts(row.sheet);
    // The leviable amount is remuneration as PAYE counts it: each earning at
    // its taxable percentage (a travel allowance at 80 %).
    Money leviable;
    // Entries 0 to 9 of sdlAccounts choose earnings, 10 to 19 deductions, which come off in full.
    // An earning of 1000.00 taxable at 80 % less a chosen deduction of 100.00 leaves 700.00, and
    // at 1 % the levy is 7.00.
    for (int line = 0; line < 10; ++line) {
        if (run.options.sdlAccounts[line])
            leviable += currencyRoundScaled(earnings[line], run.accounts[line].Bel, 100);
        if (run.options.sdlAccounts[10 + line])
            leviable -= row.sheet.Bedrag[line];
    }
    row.SDLCalcTot = leviable;
    row.SDLAmount = roundCentsScaled(leviable, run.sdlPercent.toDouble(), 100);
}

void roundDownNet(ProcessRow &row, const RunContext &run)
{
    // The rounding of the pay sheet without a rounding deduction.
    row.sheet.Bedrag[RoundingLine] = Money();
    // Worked out only after the old rounding is cleared, or that would already be in Netto. A net
    // of 1234.56 rounded to 1234.00 puts 0.56 on the rounding line.
    const PaySheetFigures figures = figuresOf(row, run);
    // A rounding rule that gives no rounded net pay leaves nothing to take off.
    if (figures.roundedNet)
        row.sheet.Bedrag[RoundingLine] = figures.Netto - *figures.roundedNet;
}

void updateLeaveBalances(ProcessRow &row)
{
    // processPaySheet stores these totals on the master only where they differ from those read and
    // the employee has a master row.
    row.masterLeave = row.leaveRows;
    // Needs this run's Verlofink, so the leave earned comes earlier. With 1.25 earned, rows of 10
    // added and 4 taken, and 1 taken on this pay sheet, the balance is 1.25 + (10 - 4) - 1 = 6.25.
    row.Verlofbal = row.Verlofink + (row.leaveRows.Inkrement - row.leaveRows.BV) - row.sheet.BV;
}

void roundDeductionLines(ProcessRow &row)
{
    for (Money &amount : row.sheet.Bedrag)
        amount = roundLineCents(amount);
}

void processRow(ProcessRow &row, const RunContext &run, ProcessingProgress &progress)
{
    const RunOptions &options = run.options;
    // Runs whatever the options are, and before the leave step, which divides its result.
    totalHoursWorked(row, run);
    if (options.etiChoice != EtiHoursChoice::Ignore)
        fillEtiHours(row, run);
    if (options.attendanceBonus) {
        const BarStep bar(progress, ProcessingBar::Bonus);
        calcAttendanceBonus(row, run);
    }
    if (options.leaveFromHours || options.leaveEqualsIncrement) {
        const BarStep bar(progress, ProcessingBar::LeaveEarned);
        if (options.leaveFromHours)
            calcLeaveFromHours(row, run);
        // After the hours, so the increment wins when both are ticked.
        if (options.leaveEqualsIncrement)
            copyLeaveIncrement(row);
    }
    if (options.uifAndFormulas) {
        const BarStep bar(progress, ProcessingBar::Uif);
        calcUifAndFormulas(row, run);
    }
    if (options.paye) {
        const BarStep bar(progress, ProcessingBar::Paye);
        calcPaye(row, run);
    }
    {
        // Not behind an option: calcSdl decides by the employee's own marks, and the bar steps
        // even when it does nothing.
        const BarStep bar(progress, ProcessingBar::Sdl);
        calcSdl(row, run);
    }
    if (options.roundDownNet) {
        const BarStep bar(progress, ProcessingBar::Rounding);
        roundDownNet(row, run);
    }
    if (options.leaveBalances) {
        const BarStep bar(progress, ProcessingBar::LeaveBalances);
        updateLeaveBalances(row);
    }
    // Comes last so that it covers the amounts of all the steps as well as those already on the
    // pay sheet; the rounded amounts are what is stored and digested.
    roundDeductionLines(row);
}

} // namespace velder
