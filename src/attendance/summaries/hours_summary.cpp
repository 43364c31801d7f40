// The summaries of the clock form.
#include "attendance/summaries/hours_summary.h"

#include "attendance/clock/clock_form_life.h"
#include "attendance/clock_filters.h"
#include "attendance/shift_patterns.h"
#include "attendance/summaries/attendance_day_classes.h"
#include "attendance/summaries/clocked_days.h"
#include "attendance/summaries/deemed_shifts.h"
#include "attendance/summaries/ordinary_day.h"
#include "attendance/summaries/pay_sheet_summary.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/transaction.h"
#include "platform/prompt/default_no.h"
#include "platform/prompt/prompt.h"
#include "platform/text/conversion_messages.h"
#include "setup/payrules/line_one_pay.h"
#include "setup/payrules/ordinary_weeks.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QStringList>
#include <algorithm>
#include <optional>

namespace velder {

namespace {

const QString SummarizeQuestion =
    QStringLiteral("Bring into account - unpaid lunch hours + holidays + allowance? ");
const QString DayTotalsQuestion = QStringLiteral("Summarize day total only?");
const QString DoneText = QStringLiteral("Done!");
const QString NoCountedHoursText = QStringLiteral(
    "The attendance register holds no counted hours for the pay sheet: nothing was summarized. "
    "Process the punches of the period first.");

enum class Workers { All, Current };

// Which days are split and with which lunch.
struct DaySplitRule {
    QDate from;          // days before it keep their split; none: every day
    bool byShift = true; // the older form takes shift 1's lunch for every day
    int allowanceMinutes = 0;
};

// Every summary counts line 1 as it is paid: where the payroll never chose
// how, it refuses before the question.
bool summaryConfirmed(SummaryRun &run, const QString &question)
{
    payrollLineOnePay(run.data.employees.databaseFolder());
    return askDefaultNo(run.data.session().prompt, question, QuestionKind::Warning) == Answer::Yes;
}

// The clock allowance in whole minutes; a text that is none is said.
std::optional<int> checkedAllowance(SummaryRun &run)
{
    const QString text = run.settings.text(QStringLiteral("ALLOWINCE"));
    bool ok = false;
    const int minutes = text.trimmed().toInt(&ok);
    if (ok)
        return minutes;
    run.data.session().prompt.error(notValidIntegerText(text));
    return std::nullopt;
}

HolidayAccount holidayAccountChosenIn(const ClockSettings &settings)
{
    return {settings.ticked(QStringLiteral("HOLIDAY")),
            holidayAccountOf(settings.item(QStringLiteral("HOLIDAYACC")))};
}

// The lunch and the ordinary day of each shift, read from its settings when
// a day first needs them.
class ShiftSetups {
public:
    ShiftSetups(SummaryRun &run, bool byShift)
        : run_(run), byShift_(byShift),
          ordinaryDays_(run.data.paySheetHours, run.settings, run.formats)
    {}

    const LunchBreak &lunchOf(int shift)
    {
        const ShiftPattern &pattern = shiftPattern(byShift_ ? shift : 1);
        auto known = lunches_.find(pattern.shift);
        if (known == lunches_.end())
            known = lunches_.insert(pattern.shift, read(pattern));
        return *known;
    }

    // The ordinary day of a day of `shift` (ordinary_day.h).
    double ordinaryDayOf(double registerDay, int shift)
    {
        const int setupShift = shiftPattern(byShift_ ? shift : 1).shift;
        return ordinaryDays_.of(registerDay, setupShift, lunchOf(setupShift));
    }

private:
    LunchBreak read(const ShiftPattern &pattern) const
    {
        LunchBreak lunch;
        if (clockLunchOf(run_.settings, pattern) != ClockLunch::Yes)
            lunch.minutes = settingNumber(run_.settings, pattern.lunchMinutes, run_.formats);
        lunch.threshold = settingNumber(run_.settings, pattern.lunchAfter, run_.formats);
        return lunch;
    }

    SummaryRun &run_;
    bool byShift_;
    QHash<int, LunchBreak> lunches_;
    OrdinaryDays ordinaryDays_;
};

// The step for each employee the pay sheet shows, or for the current one,
// where the clock is his (clocked_days.h).
void forEachWorker(SummaryRun &run, Workers workers, const std::function<void()> &step)
{
    Table &paySheet = run.data.paySheet;
    const auto stepWhenClocked = [&] {
        if (clockedEmployee(paySheet, run.data.attendanceRegister))
            step();
    };
    if (workers == Workers::Current) {
        if (!paySheet.isEmpty())
            stepWhenClocked();
        return;
    }
    if (run.progress)
        run.progress->setMaximum(paySheet.recordCount());
    for (paySheet.first(); !paySheet.eof(); paySheet.next()) {
        stepWhenClocked();
        if (run.progress)
            run.progress->step();
    }
}

// No day holds a time without its pair; else they are named.
bool everyPairClosed(SummaryRun &run, Workers workers)
{
    QStringList open;
    forEachWorker(run, workers, [&] {
        open += openPairsOf(run.data.paySheet, run.data.attendanceRegister, run.formats);
    });
    if (open.isEmpty())
        return true;
    run.data.session().prompt.warn(openPairsText(open));
    return false;
}

int shiftOf(Table &day)
{
    return int(day.field(QStringLiteral("Shift")).asInteger());
}

void classifyDays(SummaryRun &run, Workers workers, const DaySplitRule &rule)
{
    ShiftSetups shifts(run, rule.byShift);
    Table &days = run.data.attendanceRegister;
    const LineOnePays lineOnePays(run.data);
    const OrdinaryWeeks weeks(run.data, lineOnePays);
    forEachWorker(run, workers, [&] {
        const auto lunchOf = [&](Table &day) { return shifts.lunchOf(shiftOf(day)); };
        const double registerDay = ordinaryDayHours(days, lunchOf);
        Table &paySheet = run.data.paySheet;
        const qint64 number = paySheet.field(QStringLiteral("Nommer")).asInteger();
        const LineOnePay lineOne = lineOnePays.of(number);
        const OrdinaryWeek week = clockRowsWeek(weeks, number, days, lunchOf);
        if (lineOne == LineOnePay::Day)
            requireOrdinaryDayOfLineOne(paySheet, lineOnePays, registerDay, week.day);
        // One of his own week or day is held to its day on each weekday,
        // which his rows must make at least; a day-paid employee's rows must
        // make his.
        requireOrdinaryDayOfHisOwnWeek(paySheet, lineOnePays, registerDay,
                                       lineOne == LineOnePay::Period && week.own ? week.day : 0);
        const QList<DeemedHours> deemed = deemedDayHours(registerShiftDays(days), rule.from);
        qsizetype row = 0;
        for (days.first(); !days.eof(); days.next(), ++row) {
            const QDate date = days.field(QStringLiteral("Date")).asDate();
            if (rule.from.isValid() && date < rule.from)
                continue;
            classifyDeemedDayRow(days, deemed[row], lunchOf(days), rule.allowanceMinutes,
                                 week.own ? week.on(date.dayOfWeek())
                                          : shifts.ordinaryDayOf(registerDay, shiftOf(days)),
                                 heldToHisDay(week, date), normalHoursWithout(week, days));
        }
    });
}

// What a summary did to the pay sheets it wrote.
struct SummaryOutcome {
    int employeesWithHours = 0; // whose register days hold counted hours
    QStringList hoursReplaced;  // whose earlier hours changed, named with the lines written
};

// The quantity lines the summary writes for an employee paid so.
QList<int> linesWritten(LineOnePay lineOne)
{
    return lineOne == LineOnePay::Period ? QList<int>{2, 3} : QList<int>{1, 2, 3};
}

QList<double> carriedHours(Table &paySheet, const QList<int> &lines)
{
    QList<double> hours;
    for (int line : lines)
        hours.append(paySheet.field(QStringLiteral("Hoev%1").arg(line)).asFloat());
    return hours;
}

bool holdsHours(const QList<double> &hours)
{
    return std::any_of(hours.begin(), hours.end(), [](double value) { return value != 0; });
}

// "1 Adams J (lines 1 to 3)".
QString employeeAndLines(Table &paySheet, const QList<int> &lines)
{
    return QStringLiteral("%1 %2 (lines %3)")
        .arg(paySheet.field(QStringLiteral("Nommer")).asInteger())
        .arg(paySheet.field(QStringLiteral("Naam")).asString().trimmed(),
             lines.size() == 3 ? QStringLiteral("1 to 3") : QStringLiteral("2 and 3"));
}

SummaryOutcome summarizeWorkers(SummaryRun &run, Workers workers, const HolidayAccount &holiday,
                                bool byShift)
{
    SummaryOutcome outcome;
    Table &paySheet = run.data.paySheet;
    const LineOnePays lineOnePays(run.data);
    // Only the period's hours and weeks are asked of it: no day is counted here.
    const LineOneHours rule = readLineOneHours(run.data, lineOnePays, 0);
    const OrdinaryWeeks weeks(run.data, lineOnePays);
    ShiftSetups shifts(run, byShift);
    const auto lunchOf = [&](Table &day) { return shifts.lunchOf(shiftOf(day)); };
    forEachWorker(run, workers, [&] {
        const LineOnePay lineOne =
            lineOnePays.of(paySheet.field(QStringLiteral("Nommer")).asInteger());
        const QList<int> lines = linesWritten(lineOne);
        const QList<double> before = carriedHours(paySheet, lines);
        summarizeWorkerIntoPaySheet(paySheet, run.data.attendanceRegister, holiday, weeks, lunchOf);
        // Hours a salary pays beyond itself are priced at his hour.
        if (lineOne == LineOnePay::Period && holdsHours(carriedHours(paySheet, lines)))
            requireOrdinaryWeekOfLineOne(paySheet, lineOnePays, rule,
                                         ordinaryWeekHours(run.data.attendanceRegister, lunchOf));
        if (paySheet.field(QStringLiteral("UreGewerk")).asFloat() != 0)
            ++outcome.employeesWithHours;
        if (holdsHours(before) && carriedHours(paySheet, lines) != before)
            outcome.hoursReplaced.append(employeeAndLines(paySheet, lines));
    });
    return outcome;
}

// The employees named in the question, the first ten of a longer list.
QString namedEmployees(const QStringList &employees)
{
    constexpr int Named = 10;
    if (employees.size() <= Named)
        return employees.join(QStringLiteral(", "));
    return employees.mid(0, Named).join(QStringLiteral(", ")) +
           QStringLiteral(" and %1 more").arg(employees.size() - Named);
}

// A summary that would count nothing, or replace hours already on pay
// sheets without a Yes, is not kept.
bool summaryAccepted(SummaryRun &run, const SummaryOutcome &outcome)
{
    Prompt &prompt = run.data.session().prompt;
    if (outcome.employeesWithHours == 0) {
        prompt.warn(NoCountedHoursText);
        return false;
    }
    if (outcome.hoursReplaced.isEmpty())
        return true;
    const QString question =
        QStringLiteral("The summary replaces the hours already on the pay sheet of %1 "
                       "employee(s): %2. Replace them?")
            .arg(QString::number(outcome.hoursReplaced.size()),
                 namedEmployees(outcome.hoursReplaced));
    return askDefaultNo(prompt, question, QuestionKind::Warning) == Answer::Yes;
}

void openRegister(SummaryRun &run)
{
    if (!run.data.attendanceRegister.isActive())
        run.data.attendanceRegister.open();
}

// Checks the holiday account, then runs the step and the summary in one
// transaction, each day's lunch by its shift where `byShift`.  False when the
// check stopped it.
bool summarizeAfter(SummaryRun &run, Workers workers, const std::function<void()> &step,
                    bool byShift = true)
{
    const HolidayAccount holiday = holidayAccountChosenIn(run.settings);
    if (!holidayAccountChosen(holiday, run.data.session().prompt))
        return false;
    openRegister(run);
    if (!everyPairClosed(run, workers))
        return false;
    Transaction transaction(run.data.session().databases);
    step();
    if (!summaryAccepted(run, summarizeWorkers(run, workers, holiday, byShift)))
        return false;
    transaction.commit();
    return true;
}

// Checks the allowance, then splits the days and summarizes them.
bool splitAndSummarize(SummaryRun &run, Workers workers, DaySplitRule rule)
{
    const std::optional<int> allowance = checkedAllowance(run);
    if (!allowance)
        return false;
    rule.allowanceMinutes = *allowance;
    return summarizeAfter(
        run, workers, [&] { classifyDays(run, workers, rule); }, rule.byShift);
}

// The date the split starts from, chosen in "Select Date"; none when cancelled.
std::optional<QDate> chosenDate(ClockFormValues &values, const std::function<void()> &selectDate)
{
    values.selectedDate = values.bd;
    values.dateCancelled = false;
    selectDate();
    if (values.dateCancelled)
        return std::nullopt;
    return values.selectedDate;
}

bool summarizeFromDate(SummaryRun &run, Workers workers, ClockFormValues &values,
                       const std::function<void()> &selectDate)
{
    if (!summaryConfirmed(run, SummarizeQuestion))
        return false;
    const std::optional<QDate> from = chosenDate(values, selectDate);
    return from && splitAndSummarize(run, workers, {*from, true, 0});
}

bool olderSummary(SummaryRun &run, Workers workers)
{
    return summaryConfirmed(run, SummarizeQuestion) &&
           splitAndSummarize(run, workers, {QDate(), false, 0});
}

bool totalDays(SummaryRun &run, Workers workers)
{
    return summaryConfirmed(run, DayTotalsQuestion) && summarizeAfter(run, workers, [] {});
}

} // namespace

void summarize(SummaryRun &run, ClockFormValues &values, const std::function<void()> &selectDate,
               const std::function<void()> &writePdf)
{
    if (!summarizeFromDate(run, Workers::All, values, selectDate))
        return;
    writePdf();
    run.data.paySheet.first();
    run.data.session().prompt.inform(DoneText);
}

void summarizeCurrentWorker(SummaryRun &run, ClockFormValues &values,
                            const std::function<void()> &selectDate)
{
    if (summarizeFromDate(run, Workers::Current, values, selectDate))
        run.data.session().prompt.inform(DoneText);
}

void calculateWorkingHours(SummaryRun &run)
{
    olderSummary(run, Workers::All);
}

void calculateWorkerWorkingHours(SummaryRun &run)
{
    olderSummary(run, Workers::Current);
}

void dayTotals(SummaryRun &run, const std::function<void()> &writePdf)
{
    if (totalDays(run, Workers::All))
        writePdf();
}

void dayTotalsCurrentWorker(SummaryRun &run)
{
    totalDays(run, Workers::Current);
}

} // namespace velder
