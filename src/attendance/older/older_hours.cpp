// The older window's hours commands.
#include "attendance/older/older_hours.h"

#include "attendance/older/older_clock.h"
#include "attendance/older/older_register.h"
#include "attendance/reports/weekly_print.h"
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

#include <optional>

namespace velder {

namespace {

// The allowance typed after Yes to the question; nothing after a No or a
// cancel.  A text that is no whole number is shown and everything asked again.
std::optional<int> askedAllowance(Prompt &prompt)
{
    for (;;) {
        if (askDefaultNo(
                prompt,
                QStringLiteral("Bring into account - unpaid lunch hours + holidays + allowance? "),
                QuestionKind::Warning, Buttons::YesNo) != Answer::Yes)
            return std::nullopt;
        const std::optional<QString> text =
            prompt.inputText(QStringLiteral("Specify clock time allowance in minutes per day"),
                             QStringLiteral("Clock allowance time in minutes"));
        if (!text)
            return std::nullopt;
        bool whole = false;
        const int minutes = text->trimmed().toInt(&whole);
        if (whole)
            return minutes;
        prompt.error(notValidIntegerText(*text));
    }
}

// No day row of the employees the pay sheet shows holds a time without its
// pair; else they are named and nothing is asked.
bool everyOlderPairClosed(OlderClock &clock)
{
    Table &paySheet = clock.data.paySheet;
    QStringList open;
    for (paySheet.first(); !paySheet.eof(); paySheet.next())
        open += olderOpenPairsOf(paySheet, clock.olderRegister, clock.formats);
    paySheet.first();
    if (open.isEmpty())
        return true;
    clock.data.session().prompt.warn(openPairsText(
        open, QStringLiteral("Type the missing time on its day's row; a night shift's OUT goes "
                             "beside the evening's IN with the next day's date.")));
    return false;
}

} // namespace

void calculateOlderWorkingHours(OlderClock &clock, Progress *progress)
{
    Session &session = clock.data.session();
    const LineOnePays lineOnePays(clock.data);
    const OrdinaryWeeks weeks(clock.data, lineOnePays);
    if (!clock.olderRegister.isActive())
        clock.olderRegister.open();
    if (!everyOlderPairClosed(clock))
        return;
    const std::optional<int> allowance = askedAllowance(session.prompt);
    if (!allowance)
        return;
    // One lunch for every day, whatever the day.
    const LunchBreak lunch{settingNumber(clock.settings, QStringLiteral("ETETEE"), clock.formats),
                           settingNumber(clock.settings, QStringLiteral("MINURE"), clock.formats)};
    Table &paySheet = clock.data.paySheet;
    Table &rows = clock.olderRegister;
    if (progress)
        progress->setMaximum(2 * paySheet.recordCount());
    OrdinaryDays ordinaryDays(clock.data.paySheetHours, clock.shift, clock.formats);
    Transaction transaction(session.databases);
    const auto lunchOf = [&](Table &) { return lunch; };
    const auto classifyDays = [&] {
        // One of his own day or week is held to his day of each weekday, as
        // Summarize holds him.
        const qint64 number = paySheet.field(QStringLiteral("Nommer")).asInteger();
        const OrdinaryWeek week = clockRowsWeek(weeks, number, rows, lunchOf);
        const double rowsDay = ordinaryDays.of(ordinaryDayHours(rows, lunchOf), 1, lunch);
        const QList<DeemedHours> deemed = deemedDayHours(readOlderShiftDays(rows));
        qsizetype row = 0;
        for (rows.first(); !rows.eof(); rows.next(), ++row) {
            const QDate date = rows.field(QStringLiteral("Date")).asDate();
            classifyDeemedDayRow(rows, deemed[row], lunch, *allowance,
                                 week.own ? week.on(date.dayOfWeek()) : rowsDay,
                                 heldToHisDay(week, date), normalHoursWithout(week, rows));
        }
    };
    // Holiday hours are not kept separate.
    const auto summarize = [&] {
        summarizeWorkerIntoPaySheet(paySheet, rows, HolidayAccount{}, weeks, lunchOf);
    };
    for (const auto &pass : {std::function<void()>(classifyDays), std::function<void()>(summarize)})
        for (paySheet.first(); !paySheet.eof(); paySheet.next()) {
            pass();
            if (progress)
                progress->step();
        }
    transaction.commit();
    paySheet.first();
}

void calculateOlderFullHours(OlderClock &clock)
{
    const double full = settingNumber(clock.settings, QStringLiteral("VOLURE"), clock.formats);
    Session &session = clock.data.session();
    const LineOnePays lineOnePays(clock.data);
    if (askDefaultNo(session.prompt,
                     QStringLiteral("Recalc overtime - overtime only after full normal hours? "),
                     QuestionKind::Warning, Buttons::YesNo) != Answer::Yes)
        return;
    Table &paySheet = clock.data.paySheet;
    Transaction transaction(session.databases);
    for (paySheet.first(); !paySheet.eof(); paySheet.next()) {
        // Only a line 1 paid by the hour holds hours to top up.
        if (lineOnePays.of(paySheet.field(QStringLiteral("Nommer")).asInteger()) !=
            LineOnePay::Hour)
            continue;
        const double normal = paySheet.field(QStringLiteral("Hoev1")).asFloat();
        const double overtime = paySheet.field(QStringLiteral("Hoev2")).asFloat();
        if (overtime <= 0 || normal >= full)
            continue;
        const double worked = normal + overtime;
        paySheet.edit();
        paySheet.field(QStringLiteral("Hoev1")).setFloat(worked > full ? full : worked);
        paySheet.field(QStringLiteral("Hoev2")).setFloat(worked > full ? worked - full : 0);
        paySheet.post();
    }
    transaction.commit();
    paySheet.first();
}

void fillOlderWeeklyPrint(OlderClock &clock, int week, const std::function<bool()> &choosePrinter)
{
    if (!choosePrinter())
        return;
    fillWeeklyPrint(clock.data, clock.periodBegin, clock.formats, week, QString());
}

} // namespace velder
