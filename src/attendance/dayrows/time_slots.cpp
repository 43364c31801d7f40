// Time slots and the punches' status.
#include "attendance/dayrows/time_slots.h"

#include "attendance/clock_settings.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/transaction.h"
#include "platform/prompt/default_no.h"
#include "platform/prompt/prompt.h"

namespace velder {

namespace {

// Drops the milliseconds, so that a punch at 09:00:00.500 still falls in a slot that ends at
// 09:00:00.
QTime wholeSecond(const QTime &time)
{
    return QTime(time.hour(), time.minute(), time.second());
}

// Both ends must hold at once, so a slot cannot run past midnight: for 22:00 to 06:00 a punch at
// 23:00 passes the first test and fails the second. The time passed in must already be cut to the
// whole second, as the ends are.
bool within(const ClockSettings &settings, const QTime &time, const char *from, const char *to)
{
    return wholeSecond(settings.time(QString::fromLatin1(from))) <= time &&
           time <= wholeSecond(settings.time(QString::fromLatin1(to)));
}

bool asked(Prompt &prompt, const QString &question)
{
    return askDefaultNo(prompt, question, QuestionKind::Information) == Answer::Yes;
}

} // namespace

bool defaultTimeSlots(Prompt &prompt, ClockSettings &settings)
{
    if (!asked(prompt, QStringLiteral("Reset current Time Slots to default times?")))
        return false;
    // A slot whose two ends are equal, such as V_IN3 and V_IN4 at 08:00, holds just that one
    // second.
    const struct {
        const char *key;
        QTime time;
    } defaults[] = {{"V_IN1", QTime(3, 0)},   {"V_IN2", QTime(9, 0)},   {"V_IN3", QTime(8, 0)},
                    {"V_IN4", QTime(8, 0)},   {"V_UIT1", QTime(15, 0)}, {"V_UIT2", QTime(23, 0)},
                    {"V_UIT3", QTime(16, 0)}, {"V_UIT4", QTime(16, 0)}};
    for (const auto &slot : defaults)
        settings.set(QString::fromLatin1(slot.key), slot.time);
    return true;
}

// The tests run in this order, a later match overwriting an earlier one.
std::optional<QString> statusBySlots(const ClockSettings &settings, const QTime &time)
{
    // With the default slots 08:30 gives IN, 16:00 gives OUT and 12:00 gives nothing. If an IN
    // slot ran to 15:30 and an OUT slot began at 15:00, a punch at 15:10 would first become IN and
    // then OUT.
    const QTime at = wholeSecond(time);
    std::optional<QString> status;
    if (within(settings, at, "V_IN1", "V_IN2") || within(settings, at, "V_IN3", "V_IN4"))
        status = QStringLiteral("IN");
    if (within(settings, at, "V_UIT3", "V_UIT4") || within(settings, at, "V_UIT1", "V_UIT2"))
        status = QStringLiteral("OUT");
    return status;
}

// Goes through the punches the table shows and leaves its cursor on the first one. If the walk
// fails, the commit is not reached.
int applySlotStatus(Databases &databases, Table &punches, const ClockSettings &settings,
                    Progress *progress)
{
    int unmarked = 0;
    if (progress)
        progress->setMaximum(punches.recordCount());
    Transaction transaction(databases);
    for (punches.first(); !punches.eof(); punches.next()) {
        const std::optional<QString> status =
            statusBySlots(settings, punches.field(QStringLiteral("Tyd")).asTime());
        // A slot's status replaces whatever the punch had, even one set by hand. Outside the slots
        // an existing status stays, and only a punch with an empty status is counted.
        if (status) {
            punches.edit();
            punches.field(QStringLiteral("Status")).setString(*status);
            punches.post();
        } else if (punches.field(QStringLiteral("Status")).asString().isEmpty()) {
            ++unmarked;
        }
        // Stepped for each punch, changed or not, so that the bar reaches the maximum set from the
        // record count.
        if (progress)
            progress->step();
    }
    transaction.commit();
    punches.first();
    return unmarked;
}

namespace {

void warnUnmarked(Prompt &prompt, int unmarked)
{
    // Says nothing when all punches have a status.
    if (unmarked > 0)
        prompt.warn(
            QStringLiteral(
                "%1 punch(es) lie outside every time slot and stay marked neither IN nor OUT: "
                "the processing by status leaves them out. Widen the TIME SLOTS (Clock Data "
                "tab) to hold them and set the status again.")
                .arg(unmarked));
}

} // namespace

void statusByTimeSlots(Prompt &prompt, Databases &databases, Table &punches,
                       const ClockSettings &settings, Progress *progress)
{
    if (!asked(prompt, QStringLiteral("Change STATUS according to WINDOW setup?")))
        return;
    // The warning is given after the commit, so the statuses that could be set are already stored
    // when it appears.
    warnUnmarked(prompt, applySlotStatus(databases, punches, settings, progress));
    prompt.inform(QStringLiteral("Done"));
}

void statusByTimeSlotsFromGrid(Prompt &prompt, Databases &databases, Table &punches,
                               const ClockSettings &settings)
{
    if (asked(prompt, QStringLiteral("Change STATUS according to TIME SLOTS setup?")))
        warnUnmarked(prompt, applySlotStatus(databases, punches, settings, nullptr));
}

} // namespace velder
