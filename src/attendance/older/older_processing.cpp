// The older window's punch processing.
#include "attendance/older/older_processing.h"

#include "attendance/dayrows/attendance_resets.h"
#include "attendance/older/older_clock.h"
#include "attendance/older/older_punches.h"
#include "attendance/older/older_register.h"
#include "attendance/older/older_resets.h"
#include "attendance/punches/employee_punches.h"
#include "attendance/punches/punch_processing.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/transaction.h"
#include "platform/prompt/prompt.h"

#include <algorithm>
#include <functional>

namespace velder {

namespace {

void addClockDetail(Table &detail, qint64 employee, const EmployeePunch &punch)
{
    detail.append();
    detail.field(QStringLiteral("No")).setInteger(employee);
    detail.field(QStringLiteral("Datum")).setDate(punch.date);
    detail.field(QStringLiteral("Tyd")).setTime(punch.time);
    detail.field(QStringLiteral("Status")).setString(punch.status);
    detail.field(QStringLiteral("Clockno")).setString(punch.clockNumber);
    detail.post();
}

// The current employee's punches from `from` to the period's end on his day
// rows, a clock-detail row for each that found its day.
void placeEmployeePunches(OlderClock &clock, const QDate &from, OlderPlacementRule rule)
{
    Table &paySheet = clock.data.paySheet;
    const qint64 employee = paySheet.field(QStringLiteral("Nommer")).asInteger();
    const QList<EmployeePunch> punches =
        employeePunches(clock.data.session().databases, clock.punches.databaseFolder(),
                        paySheet.field(QStringLiteral("Magneetnr")).asString(),
                        paySheet.field(QStringLiteral("Alfanommer")).asString(),
                        std::max(from, clock.periodBegin), clock.periodEnd);
    QList<OlderDay> days = readOlderDays(clock.olderRegister);
    for (const EmployeePunch &punch : punches)
        if (placeOlderPunch(days, datumtyd(punch.date, punch.time, clock.formats), punch.status,
                            rule))
            addClockDetail(clock.data.clockDetails, employee, punch);
    writeOlderDays(clock.olderRegister, days);
}

// The placement and the day cells for every employee the pay sheet shows.
void processShownEmployees(OlderClock &clock, const QDate &from, OlderPlacementRule rule,
                           Progress *progress)
{
    for (Table *table : {&clock.olderRegister, &clock.data.clockDetails})
        if (!table->isActive())
            table->open();
    Table &paySheet = clock.data.paySheet;
    if (progress)
        progress->setMaximum(2 * paySheet.recordCount());
    for (const auto &pass :
         {std::function<void()>([&] { placeEmployeePunches(clock, from, rule); }),
          std::function<void()>(
              [&] { writeDayCells(clock.data, clock.olderRegister, clock.settings, true); })})
        for (paySheet.first(); !paySheet.eof(); paySheet.next()) {
            pass();
            if (progress)
                progress->step();
        }
    paySheet.first();
}

} // namespace

void resetAndProcessOlder(OlderClock &clock, Progress *progress)
{
    if (!confirmed(clock, ProcessClockDataQuestion))
        return;
    const bool resetWeeks = confirmed(clock, QStringLiteral("Reset all weeks of register?"));
    const bool resetRegister = confirmed(clock, ResetRegisterQuestion);
    Table &paySheet = clock.data.paySheet;
    Transaction transaction(clock.data.session().databases);
    if (resetWeeks)
        emptyEveryonesRegisterCells(clock.data, nullptr);
    removeOlderDoubleClockings(clock, nullptr);
    paySheet.setFiltered(false);
    paySheet.setFilter(Filter());
    if (!resetRegister) {
        transaction.commit();
        return;
    }
    const QList<QDate> missing = rebuildEveryOlderRegister(clock, nullptr);
    processShownEmployees(clock, clock.periodBegin, OlderPlacementRule::Full, progress);
    transaction.commit();
    warnMissingDates(clock.data, missing);
}

void processSelectedOlder(OlderClock &clock, const QDate &from, Progress *progress)
{
    removeOlderDoubleClockings(clock, nullptr);
    if (!confirmed(clock, ProcessClockDataQuestion))
        return;
    Transaction transaction(clock.data.session().databases);
    processShownEmployees(clock, from, OlderPlacementRule::FromDate, progress);
    transaction.commit();
}

} // namespace velder
