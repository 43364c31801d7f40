// The service-record tools over the employee master and its periods.
#include "employees/employeefile/service_record.h"

#include "core/builtin_logins.h"
#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "employees/employee_status.h"
#include "employees/employee_tables.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "platform/prompt/prompt.h"

#include <QDate>
#include <functional>

namespace velder {

namespace {

const QString ServiceDatesDone = QStringLiteral("Done!");
// Engagements before this date are taken for typing errors.
const QDate EarliestEngagement(1950, 1, 1);

bool isActive(Table &master)
{
    return master.field("Aktief").asString() == ActiveEmployee;
}

// Whether `date` lies before `other`, an empty date lying before every date.
bool isBefore(const QDate &date, const QDate &other)
{
    if (!other.isValid())
        return false;
    return !date.isValid() || date < other;
}

QString forEmployee(const char *text, int number)
{
    return QString::fromLatin1(text) + QString::number(number);
}

bool isUndated(const QDate &engaged, const QDate &dismissed)
{
    return !engaged.isValid() && !dismissed.isValid();
}

bool engagedBefore1950(const QDate &engaged)
{
    return engaged.isValid() && engaged < EarliestEngagement;
}

// The text that reports a discarded row, empty for a row that is kept.
QString discardedRowFault(const QDate &engaged, const QDate &dismissed, int number)
{
    if (isUndated(engaged, dismissed))
        return forEmployee("Service period without dates for employee ", number);
    if (engagedBefore1950(engaged))
        return forEmployee("Employment start date before 1950 for employee ", number);
    return {};
}

} // namespace

QString firstServiceRecordFault(Table &periods, int number, DiscardedPeriods discarded)
{
    QDate previousDismissal;
    QDate lastDismissal;
    int position = 0;
    while (position < periods.recordCount()) {
        periods.setRecNo(position);
        const QDate engaged = periods.field("Indiensdatum").asDate();
        const QDate dismissed = periods.field("Ontslagdatum").asDate();
        previousDismissal = lastDismissal;
        lastDismissal = dismissed;
        const QString discardedFault = discardedRowFault(engaged, dismissed, number);
        if (!discardedFault.isEmpty()) {
            if (discarded == DiscardedPeriods::Report)
                return discardedFault;
            periods.deleteRecord();
            continue;
        }
        if (engaged.isValid() && isBefore(engaged, previousDismissal))
            return forEmployee("Employment start date is before previous dismissal date for "
                               "employee ",
                               number);
        const bool lastRow = position == periods.recordCount() - 1;
        if (!lastRow && !dismissed.isValid())
            return forEmployee("Missing dismissal date for employee ", number);
        if (!lastRow && !engaged.isValid())
            return forEmployee("Missing employment start date for employee ", number);
        ++position;
    }
    return {};
}

namespace {

void clearLastDismissalWhereUnsound(Table &master, Table &periods)
{
    if (periods.isEmpty())
        return;
    periods.last();
    const QDate dismissed = periods.field("Ontslagdatum").asDate();
    if (!dismissed.isValid())
        return;
    const bool notAfterEngagement = !isBefore(master.field("Datum indiens").asDate(), dismissed);
    if (notAfterEngagement || isActive(master)) {
        periods.edit();
        periods.field("Ontslagdatum").clear();
        periods.post();
    }
}

bool lastPeriodClosedSinceEngagement(Table &master, Table &periods)
{
    if (periods.isEmpty())
        return false;
    periods.last();
    const QDate dismissed = periods.field("Ontslagdatum").asDate();
    return dismissed.isValid() && !isBefore(dismissed, master.field("Datum indiens").asDate());
}

// Runs over the master in the order of "SNumeries", so that an employee
// whose status changes keeps his place.
void makeDismissedInactive(Session &session, DataModule &data)
{
    Table &master = data.employees;
    Transaction transaction(session.databases);
    for (master.first(); !master.eof(); master.next()) {
        if (!isActive(master) || !lastPeriodClosedSinceEngagement(master, data.dismissals))
            continue;
        master.edit();
        master.field("Aktief").setString(InactiveEmployee);
        master.post();
    }
    transaction.commit();
}

// The tools behind the technician's code: `tool` runs over the master and
// its periods, then "Done!" and the master's first record.
void afterTechnicianCode(Session &session, DataModule &data,
                         const std::function<void(Table &master)> &tool)
{
    if (!technicianCodeTyped(session))
        return;
    const ScopedOpen employees(data.employees);
    const ScopedOpen periods(data.dismissals);
    tool(data.employees);
    session.prompt.inform(ServiceDatesDone);
    data.employees.first();
}

} // namespace

void validateServiceDates(Session &session, DataModule &data)
{
    Table &master = data.employees;
    const ScopedOpen employees(master);
    const ScopedOpen periods(data.dismissals);
    Transaction transaction(session.databases);
    for (master.first(); !master.eof(); master.next()) {
        const QString inconsistency = firstServiceRecordFault(
            data.dismissals, int(master.field("Nommer").asInteger()), DiscardedPeriods::Delete);
        if (!inconsistency.isEmpty()) {
            transaction.commit(); // the rows deleted so far stay deleted
            throw Error(inconsistency);
        }
    }
    transaction.commit();
    master.first();
}

void correctDismissalDates(Session &session, DataModule &data)
{
    afterTechnicianCode(session, data, [&](Table &master) {
        Transaction transaction(session.databases);
        for (master.first(); !master.eof(); master.next())
            clearLastDismissalWhereUnsound(master, data.dismissals);
        transaction.commit();
    });
}

void changeToInactiveIfDismissed(Session &session, DataModule &data)
{
    afterTechnicianCode(session, data, [&](Table &master) {
        master.setIndexName(ByNumberIndex);
        try {
            makeDismissedInactive(session, data);
        } catch (...) {
            master.setIndexName(BrowsingIndex);
            throw;
        }
        master.setIndexName(BrowsingIndex);
    });
}

} // namespace velder
