// The older window's punch processing.
#include "attendance/older/older_processing.h"

#include "attendance/attendance_resets.h"
#include "attendance/day_cells.h"
#include "attendance/older/older_clock.h"
#include "attendance/older/older_punches.h"
#include "attendance/older/older_register.h"
#include "attendance/older/older_resets.h"
#include "attendance/punch_matching.h"
#include "core/session.h"
#include "data/formdata.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "platform/prompt/prompt.h"

#include <functional>

namespace velder {

namespace {

struct Punch {
    QDate date;
    QTime time;
    QString clockNumber;
    QString status;
};

const char *const PieceworkStatuses[] = {"BO5", "BI6", "OI7", "OO8"};

// The punches dated from `from` to the period's end, in the punch table's order.
QList<Punch> punchesFrom(OlderClock &clock, const QDate &from)
{
    if (!clock.punches.isActive())
        clock.punches.open();
    QList<Punch> punches;
    const QStringList fields{QStringLiteral("Datum"), QStringLiteral("Tyd"), QStringLiteral("Magneetnr"),
                             QStringLiteral("Status")};
    for (const QVariantList &row : clock.punches.valuesOfRows(fields)) {
        const QDate date = row[0].toDate();
        if (date >= from && date >= clock.periodBegin && date <= clock.periodEnd)
            punches.append({date, row[1].toTime(), row[2].toString(), row[3].toString()});
    }
    return punches;
}

void addClockDetail(Table &detail, qint64 employee, const Punch &punch)
{
    detail.append();
    detail.field(QStringLiteral("No")).setInteger(employee);
    detail.field(QStringLiteral("Datum")).setDate(punch.date);
    detail.field(QStringLiteral("Tyd")).setTime(punch.time);
    detail.field(QStringLiteral("Status")).setString(punch.status);
    detail.field(QStringLiteral("Clockno")).setString(punch.clockNumber);
    detail.post();
}

// The current employee's punches on his day rows, a clock-detail row for each
// that found its day.
void placeEmployeePunches(OlderClock &clock, const QList<Punch> &punches, OlderPlacementRule rule)
{
    Table &paySheet = clock.data.Table16;
    const qint64 employee = paySheet.field(QStringLiteral("Nommer")).asInteger();
    const QString clockNumber = paySheet.field(QStringLiteral("Magneetnr")).asString();
    const QString secondNumber = paySheet.field(QStringLiteral("Alfanommer")).asString();
    QList<OlderDay> days = readOlderDays(clock.olderRegister);
    for (const Punch &punch : punches) {
        if (!punchBelongsTo(punch.clockNumber, clockNumber, secondNumber))
            continue;
        if (placeOlderPunch(days, Datumtyd(punch.date, punch.time, clock.formats), punch.status, rule))
            addClockDetail(clock.data.Tableklokdetail, employee, punch);
    }
    writeOlderDays(clock.olderRegister, days);
}

// Each day row's hours into the day cell of its `Dagno`, then the ticked
// piecework counts of the employee's clock detail.
void writeOlderDayCells(OlderClock &clock)
{
    Table &paySheet = clock.data.Table16;
    Table &rows = clock.olderRegister;
    paySheet.edit();
    for (rows.first(); !rows.eof(); rows.next()) {
        const QString cell = dayCellOf(rows.field(QStringLiteral("Dagno")).asString());
        if (cell.isEmpty())
            continue;
        paySheet.field(cell).setFloat(olderRowHours(rows));
    }
    Table &detail = clock.data.Tableklokdetail;
    for (int box = 0; box < 4; ++box) {
        if (!clock.settings.ticked(QStringLiteral("STUKW%1").arg(box + 1)))
            continue;
        int count = 0;
        for (detail.first(); !detail.eof(); detail.next())
            count += detail.field(QStringLiteral("Status")).asString() == QLatin1String(PieceworkStatuses[box]);
        paySheet.field(QStringLiteral("Hoev%1").arg(5 + box)).setFloat(count);
    }
    paySheet.post();
}

// The placement and the day cells for every employee the pay sheet shows.
void processShownEmployees(OlderClock &clock, const QDate &from, OlderPlacementRule rule, Progress *progress)
{
    for (Table *table : {&clock.olderRegister, &clock.data.Tableklokdetail})
        if (!table->isActive())
            table->open();
    const QList<Punch> punches = punchesFrom(clock, from);
    Table &paySheet = clock.data.Table16;
    if (progress)
        progress->setMaximum(2 * paySheet.recordCount());
    for (const auto &pass : {std::function<void()>([&] { placeEmployeePunches(clock, punches, rule); }),
                             std::function<void()>([&] { writeOlderDayCells(clock); })})
        for (paySheet.first(); !paySheet.eof(); paySheet.next()) {
            pass();
            if (progress)
                progress->step();
        }
    paySheet.first();
}

} // namespace

void ResetAndProcessOlder(OlderClock &clock, Progress *progress)
{
    Prompt &prompt = clock.data.session().prompt;
    if (!confirmed(clock, QStringLiteral("Process clock data?")))
        return;
    const bool resetWeeks = confirmed(clock, QStringLiteral("Reset all weeks of register?"));
    const bool resetRegister = confirmed(clock, QStringLiteral("Reset the attendance register?"));
    Table &paySheet = clock.data.Table16;
    Transaction transaction(clock.data.session().databases);
    if (resetWeeks)
        emptyEveryonesRegisterCells(clock.data, nullptr);
    RemoveOlderDoubleClockings(clock, nullptr);
    paySheet.setFiltered(false);
    paySheet.setFilter(Filter());
    if (!resetRegister) {
        transaction.commit();
        return;
    }
    const QList<QDate> missing = rebuildEveryOlderRegister(clock, nullptr);
    processShownEmployees(clock, clock.periodBegin, OlderPlacementRule::Full, progress);
    transaction.commit();
    warnMissingDates(prompt, missing);
}

void ProcessSelectedOlder(OlderClock &clock, const QDate &from, Progress *progress)
{
    RemoveOlderDoubleClockings(clock, nullptr);
    if (!confirmed(clock, QStringLiteral("Process clock data?")))
        return;
    Transaction transaction(clock.data.session().databases);
    processShownEmployees(clock, from, OlderPlacementRule::FromDate, progress);
    transaction.commit();
}

} // namespace velder
