// The older window's hours commands.
#include "attendance/older/older_hours.h"

#include "attendance/day_cells.h"
#include "attendance/older/older_clock.h"
#include "attendance/older/older_register.h"
#include "attendance/shift_patterns.h"
#include "attendance/weekly_print.h"
#include "core/session.h"
#include "data/formdata.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "platform/prompt/prompt.h"

#include <optional>

namespace velder {

namespace {

constexpr double MinutesPerHour = 60.0;

struct DaySplit {
    double working = 0;  // WHrs
    double overtime = 0; // OT1
    double double_ = 0;  // OT2
    double holiday = 0;  // HHrs
};

struct SplitRules {
    double lunchMinutes = 0;  // ETETEE
    double threshold = 0;     // MINURE
    int allowanceMinutes = 0; // as typed
};

// Lunch is deducted from a day longer than the threshold, from the normal hours
// and from the clocked ones alike.
DaySplit splitDay(double normal, double clocked, bool holiday, const SplitRules &rules)
{
    const auto lessLunch = [&rules](double hours) {
        return hours <= rules.threshold ? hours : hours - rules.lunchMinutes / MinutesPerHour;
    };
    const double due = lessLunch(normal);
    const double worked = lessLunch(clocked);
    DaySplit split;
    if (holiday) {
        split.double_ = worked;
        split.holiday = worked < due ? due - worked : 0;
    } else if (worked > due) {
        split.working = due;
        split.overtime = worked - due <= rules.allowanceMinutes / MinutesPerHour ? 0 : worked - due;
    } else {
        split.working = worked;
    }
    return split;
}

// The allowance typed after Yes to the question; nothing after a No or a
// cancel.  A text that is no whole number is shown and everything asked again.
std::optional<int> askedAllowance(Prompt &prompt)
{
    for (;;) {
        if (prompt.ask(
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
        prompt.error(QStringLiteral("\"%1\" is not a valid integer value").arg(*text));
    }
}

void splitEmployeeDays(Table &rows, const SplitRules &rules)
{
    for (rows.first(); !rows.eof(); rows.next()) {
        const DaySplit split =
            splitDay(rows.field(QStringLiteral("NHrs")).asFloat(), olderRowHours(rows),
                     rows.field(QStringLiteral("Holiday")).asBool(), rules);
        rows.edit();
        rows.field(QStringLiteral("WHrs")).setFloat(split.working);
        rows.field(QStringLiteral("OT1")).setFloat(split.overtime);
        rows.field(QStringLiteral("OT2")).setFloat(split.double_);
        rows.field(QStringLiteral("HHrs")).setFloat(split.holiday);
        rows.post();
    }
}

// The days into their day cells and the sums into the totals, holiday hours
// counted as working hours.
void summarizeEmployee(Table &rows, Table &paySheet)
{
    DaySplit sums;
    paySheet.edit();
    for (rows.first(); !rows.eof(); rows.next()) {
        const DaySplit day{rows.field(QStringLiteral("WHrs")).asFloat(),
                           rows.field(QStringLiteral("OT1")).asFloat(),
                           rows.field(QStringLiteral("OT2")).asFloat(),
                           rows.field(QStringLiteral("HHrs")).asFloat()};
        const QString cell = dayCellOf(rows.field(QStringLiteral("Dagno")).asString());
        if (!cell.isEmpty())
            paySheet.field(cell).setFloat(day.working + day.overtime + day.double_ + day.holiday);
        sums.working += day.working;
        sums.overtime += day.overtime;
        sums.double_ += day.double_;
        sums.holiday += day.holiday;
    }
    paySheet.field(QStringLiteral("Hoev1")).setFloat(sums.working + sums.holiday);
    paySheet.field(QStringLiteral("Hoev2")).setFloat(sums.overtime);
    paySheet.field(QStringLiteral("Hoev3")).setFloat(sums.double_);
    paySheet.field(QStringLiteral("UreGewerk"))
        .setFloat(sums.working + sums.overtime + sums.double_ + sums.holiday);
    paySheet.post();
}

} // namespace

void CalculateOlderWorkingHours(OlderClock &clock, Progress *progress)
{
    Session &session = clock.data.session();
    const std::optional<int> allowance = askedAllowance(session.prompt);
    if (!allowance)
        return;
    const SplitRules rules{settingNumber(clock.settings, QStringLiteral("ETETEE"), clock.formats),
                           settingNumber(clock.settings, QStringLiteral("MINURE"), clock.formats),
                           *allowance};
    Table &paySheet = clock.data.Table16;
    Table &rows = clock.olderRegister;
    if (!rows.isActive())
        rows.open();
    if (progress)
        progress->setMaximum(2 * paySheet.recordCount());
    Transaction transaction(session.databases);
    for (const auto &pass : {std::function<void()>([&] { splitEmployeeDays(rows, rules); }),
                             std::function<void()>([&] { summarizeEmployee(rows, paySheet); })})
        for (paySheet.first(); !paySheet.eof(); paySheet.next()) {
            pass();
            if (progress)
                progress->step();
        }
    transaction.commit();
    paySheet.first();
}

void CalculateOlderFullHours(OlderClock &clock)
{
    const double full = settingNumber(clock.settings, QStringLiteral("VOLURE"), clock.formats);
    Session &session = clock.data.session();
    if (session.prompt.ask(
            QStringLiteral("Recalc overtime - overtime only after full normal hours? "),
            QuestionKind::Warning, Buttons::YesNo) != Answer::Yes)
        return;
    Table &paySheet = clock.data.Table16;
    Transaction transaction(session.databases);
    for (paySheet.first(); !paySheet.eof(); paySheet.next()) {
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

void FillOlderWeeklyPrint(OlderClock &clock, int week, const std::function<bool()> &choosePrinter)
{
    if (!choosePrinter())
        return;
    fillWeeklyPrint(clock.data, clock.periodBegin, clock.formats, week, QString());
}

} // namespace velder
