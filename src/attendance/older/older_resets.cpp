// The older window's resets.
#include "attendance/older/older_resets.h"

#include "attendance/dayrows/attendance_resets.h"
#include "attendance/older/older_clock.h"
#include "attendance/older/older_clock_life.h"
#include "attendance/punches/punch_corrections.h"
#include "attendance/punches/punch_matching.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/transaction.h"
#include "platform/prompt/prompt.h"

namespace velder {

const QString ResetToDateQuestion =
    QStringLiteral("Delete this payroll's clock data to date above?\n"
                   "The punches of other payrolls' clock numbers stay.");

namespace {

void openTables(OlderClock &clock)
{
    for (Table *table : {&clock.data.clockDetails, &clock.data.paySheetHours, &clock.olderRegister,
                         &clock.punches})
        if (!table->isActive())
            table->open();
}

} // namespace

QList<QDate> rebuildOlderRegister(OlderClock &clock)
{
    openTables(clock);
    DataModule &data = clock.data;
    emptyRegisterCells(data.paySheet);
    deleteShownRows(data.clockDetails);
    Table &rows = clock.olderRegister;
    deleteShownRows(rows);
    const qint64 employee = data.paySheet.field(QStringLiteral("Nommer")).asInteger();
    QList<QDate> missing;
    for (const PeriodDay &day :
         periodDaysFrom(data.paySheetHours, clock.periodBegin, clock.periodEnd, missing)) {
        rows.append();
        rows.field(QStringLiteral("No")).setInteger(employee);
        rows.field(QStringLiteral("Date")).setDate(day.date);
        rows.field(QStringLiteral("DOW")).setString(olderWeekdayName(day.date.dayOfWeek()));
        rows.field(QStringLiteral("Dagno")).setString(day.label);
        rows.field(QStringLiteral("NHrs")).setFloat(day.hours);
        rows.field(QStringLiteral("Holiday")).setBool(day.holiday);
        rows.post();
    }
    rows.first();
    return missing;
}

QList<QDate> rebuildEveryOlderRegister(OlderClock &clock, Progress *progress)
{
    Table &paySheet = clock.data.paySheet;
    if (progress)
        progress->setMaximum(paySheet.recordCount());
    for (paySheet.first(); !paySheet.eof(); paySheet.next()) {
        emptyRegisterCells(paySheet);
        if (progress)
            progress->step();
    }
    QList<QDate> missing;
    for (paySheet.first(); !paySheet.eof(); paySheet.next())
        for (const QDate &date : rebuildOlderRegister(clock))
            if (!missing.contains(date))
                missing.append(date);
    paySheet.first();
    return missing;
}

void resetOlderWorker(OlderClock &clock)
{
    Transaction transaction(clock.data.session().databases);
    const QList<QDate> missing = rebuildOlderRegister(clock);
    transaction.commit();
    warnMissingDates(clock.data, missing);
}

void resetOlderRegister(OlderClock &clock, Progress *progress)
{
    if (!confirmed(clock, ResetRegisterQuestion))
        return;
    Transaction transaction(clock.data.session().databases);
    const QList<QDate> missing = rebuildEveryOlderRegister(clock, progress);
    transaction.commit();
    warnMissingDates(clock.data, missing);
}

void resetOlderClockData(OlderClock &clock)
{
    if (!confirmed(clock, QStringLiteral("Reset clock data?")))
        return;
    openTables(clock);
    Transaction transaction(clock.data.session().databases);
    for (Table *table : {&clock.punches, &clock.olderRegister, &clock.data.clockDetails}) {
        table->emptyTable();
        table->restartNumbers();
    }
    transaction.commit();
}

void resetPunchesToDate(OlderClock &clock, const QDateTime &picker)
{
    if (!confirmed(clock, ResetToDateQuestion))
        return;
    openTables(clock);
    Databases &databases = clock.data.session().databases;
    const QDate day = picker.date();
    deletePayrollPunches(
        databases, clock.punches,
        payrollClockNumbers(databases, clock.data.paySheet.databaseFolder()),
        [day](const QDate &date) { return date < day; }, nullptr);
}

} // namespace velder
