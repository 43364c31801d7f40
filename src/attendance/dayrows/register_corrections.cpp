// The corrections of the register's day rows.
#include "attendance/dayrows/register_corrections.h"

#include "attendance/clock_settings.h"
#include "attendance/dayrows/day_corrections.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/transaction.h"
#include "platform/prompt/default_no.h"
#include "platform/prompt/prompt.h"

#include <functional>
#include <optional>

namespace velder {

namespace {

using Rule = std::function<bool(DayTimes &, int shift)>;

// One correction described as data for run(): what to ask, which shifts it touches and how it
// changes a day's times. The rule works on times held in memory and returns whether they are to be
// stored; on false the row is not written.
struct Correction {
    QString question; // none asks nothing
    std::function<bool(int shift)> reaches;
    Rule rule;
    // False when the caller gives its own closing message or wants none.
    bool saysDone = true;
};

int shiftOf(Table &dayRow)
{
    return int(dayRow.field(QStringLiteral("Shift")).asInteger());
}

// A shift outside 0 to 3 belongs to neither group: a row with shift 4 is left alone by both.
std::function<bool(int)> reachesGroup(ShiftGroup group)
{
    if (group == ShiftGroup::Shift0)
        return [](int shift) { return shift == 0; };
    return [](int shift) { return shift >= 1 && shift <= 3; };
}

bool anyShift(int)
{
    return true;
}

// Reads the day's times into memory, lets the rule change them there and writes them back only if
// the rule returns true. The row is put in edit as late as possible, so a row that is out of reach
// or needs no change is never edited or posted.
void correctRow(Table &dayRow, const Correction &correction)
{
    const int shift = shiftOf(dayRow);
    if (!correction.reaches(shift))
        return;
    DayTimes times = DayTimes::read(dayRow);
    if (!correction.rule(times, shift))
        return;
    dayRow.edit();
    times.write(dayRow);
    dayRow.post();
}

// Walks the rows the table shows at the moment, which are those of the pay sheet's current
// employee. The cursor is left behind the last row, so the caller has to place it again.
void correctWorker(Table &dayRows, const Correction &correction)
{
    for (dayRows.first(); !dayRows.eof(); dayRows.next())
        correctRow(dayRows, correction);
}

// The common course of the corrections: ask, open the register if needed, correct the rows of the
// scope in one transaction, commit, report. An answer other than Yes ends it before a table is
// opened or changed.
void run(DataModule &data, CorrectionScope scope, const Correction &correction)
{
    Session &session = data.session();
    if (!correction.question.isEmpty() &&
        askDefaultNo(session.prompt, correction.question, QuestionKind::Information) != Answer::Yes)
        return;
    Table &dayRows = data.attendanceRegister;
    if (!dayRows.isActive())
        dayRows.open();
    Transaction transaction(session.databases);
    if (scope == CorrectionScope::Day) {
        // An empty register has no current row to read or edit. The run still commits and reports
        // as usual.
        if (!dayRows.isEmpty())
            correctRow(dayRows, correction);
    } else if (scope == CorrectionScope::Worker) {
        // The walk moves the cursor, so the number of the current day row is kept and looked up
        // again afterwards. For a worker without day rows 0 stands in and nothing is walked.
        const qint64 current =
            dayRows.isEmpty() ? 0 : dayRows.field(QStringLiteral("Nr")).asInteger();
        correctWorker(dayRows, correction);
        dayRows.locate({QStringLiteral("Nr")}, {current});
    } else {
        Table &paySheet = data.paySheet;
        // Each step of the pay sheet brings that employee's day rows into the register table, so
        // the same worker walk serves for all. Only employees the pay sheet's filter lets through
        // are reached.
        for (paySheet.first(); !paySheet.eof(); paySheet.next())
            correctWorker(dayRows, correction);
        paySheet.first();
    }
    // The commit comes before the message, so no transaction stays open while the message waits
    // for the user.
    transaction.commit();
    if (correction.saysDone)
        session.prompt.inform(QStringLiteral("Done!"));
}

// The rule with the times of the day's own shift.
Rule withShiftTimes(const ClockSettings &settings,
                    std::function<bool(DayTimes &, int, const ShiftTimes &)> rule)
{
    // The shift times are looked up for each row, as a worker's days can have different shifts.
    // The settings are held by reference, which holds good because run() uses the rule only before
    // it returns.
    return [&settings, rule = std::move(rule)](DayTimes &day, int shift) {
        return rule(day, shift, shiftTimes(settings, shift));
    };
}

// An empty text for a scope means that run() asks nothing there and goes straight to the
// correction.
QString byScope(CorrectionScope scope, const char *day, const char *worker, const char *all)
{
    const char *text = scope == CorrectionScope::Day      ? day
                       : scope == CorrectionScope::Worker ? worker
                                                          : all;
    return QString::fromLatin1(text);
}

} // namespace

void correctNotClockedIn(DataModule &data, const ClockSettings &settings, CorrectionScope scope)
{
    // Read once before the walk, so one allowance applies to all rows of the run.
    const int allowance = allowanceMinutes(settings);
    run(data, scope,
        {byScope(scope, "Correct entries for missed IN CLOCK punches?",
                 "Correct NOT CLOCKED IN punches!",
                 "Correct entries for missed IN CLOCK punches for All Workers?"),
         reachesGroup(ShiftGroup::Shifts123),
         withShiftTimes(settings, [allowance](DayTimes &day, int shift, const ShiftTimes &times) {
             return correctNotClockedIn(day, shift, times, allowance);
         })});
}

void applyStartingTimes(DataModule &data, const ClockSettings &settings, CorrectionScope scope,
                        ShiftGroup group)
{
    const bool shift0 = group == ShiftGroup::Shift0;
    const QString question =
        shift0 ? byScope(scope, "", "Apply Starting Times to shift0 for current worker?",
                         "Apply Starting Times to shift0 for all workers?")
               : byScope(scope, "", "Apply Starting Times to shifts 1, 2 and 3 - Current Worker?",
                         "Apply Starting Times to shifts 1, 2 and 3 - All Workers?");
    // For a single day the group is disregarded: a row with shift 2 is corrected even when the
    // group is Shift0, and no question is asked. For a worker or all workers the group decides
    // both the question and the rows.
    run(data, scope,
        {question,
         scope == CorrectionScope::Day ? std::function<bool(int)>(anyShift) : reachesGroup(group),
         withShiftTimes(settings, [](DayTimes &day, int, const ShiftTimes &times) {
             return applyStartingTime(day, times);
         })});
}

void fillIncompletePairs(DataModule &data, const ClockSettings &settings, CorrectionScope scope,
                         ShiftGroup group)
{
    const bool nextDay = nextDayClockOut(settings);
    const QString question = group == ShiftGroup::Shift0
                                 ? byScope(scope, "", "Fill incomplete punches for Shift0!",
                                           "Fill incomplete punches for Shift0 - All workers!")
                                 : byScope(scope, "", "Fill incomplete punches for Current Worker!",
                                           "Fill incomplete punches!");
    // Here the group holds for a single day too: with Shifts123 a current row of shift 0 stays as
    // it is. No question is asked for a single day.
    run(data, scope,
        {question, reachesGroup(group),
         withShiftTimes(settings, [nextDay](DayTimes &day, int shift, const ShiftTimes &times) {
             return fillIncompletePair(day, shift, times, nextDay);
         })});
}

void applyNextDayClockOut(DataModule &data, const ClockSettings &settings, CorrectionScope scope)
{
    const bool nextDay = nextDayClockOut(settings);
    // Rows of all shifts are handed to the rule together with their shift and the next day
    // setting; the rule decides which of them change.
    run(data, scope,
        {byScope(scope, "Apply Shift3 Next Day Clock Out - current worker today!",
                 "Apply Shift3 Next Day Clock Out - Current Worker!",
                 "Apply Shift3 Next Day Clock Out!"),
         anyShift,
         withShiftTimes(settings, [nextDay](DayTimes &day, int shift, const ShiftTimes &times) {
             return applyNextDayClockOut(day, shift, times, nextDay);
         })});
}

void clockWorkerForDay(DataModule &data, const ClockSettings &settings)
{
    // Three outcomes are told apart: no value when the question was not answered with Yes or there
    // is no day row, an empty text when the worker was clocked, and otherwise the reason for the
    // refusal.
    std::optional<QString> refusal; // set once the day row was reached
    run(data, CorrectionScope::Day,
        {QStringLiteral("Clock worker for the day!"), anyShift,
         withShiftTimes(settings,
                        [&refusal](DayTimes &day, int, const ShiftTimes &times) {
                            refusal = clockForDay(day, times);
                            // Only an empty text lets the row be written, so a refused day keeps
                            // its stored times.
                            return refusal->isEmpty();
                        }),
         false});
    // run() was told not to say "Done!", so the one message comes from here: success, the refusal,
    // or none if no row was reached.
    if (refusal)
        data.session().prompt.inform(refusal->isEmpty() ? QStringLiteral("Done!") : *refusal);
}

void shiftDayRight(DataModule &data)
{
    // The rule returns true in all cases, so the row is posted even if moving the entries made no
    // difference.
    run(data, CorrectionScope::Day,
        {QStringLiteral("Shift entries one position to the right?"), anyShift,
         [](DayTimes &day, int) {
             day.shiftRight();
             return true;
         }});
}

void removeEqualNeighbours(DataModule &data)
{
    // The inner call takes a day's times and so picks the overload for a single day, not this
    // function. Its result tells whether the row has to be written.
    run(data, CorrectionScope::AllWorkers,
        {QStringLiteral("Remove double clockings?"), anyShift,
         [](DayTimes &day, int) { return removeEqualNeighbours(day); }, false});
}

} // namespace velder
