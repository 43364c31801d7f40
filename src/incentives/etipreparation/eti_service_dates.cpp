// Copying the service dates into the employee master.
#include "incentives/etipreparation/eti_service_dates.h"

#include "core/session.h"
#include "data/data_module.h"
#include "platform/db/transactions/transaction.h"
#include "setup/accounts/accounts.h"

#include <QDate>

namespace velder {

namespace {

// The date system's zero, which old rows hold for "no date".
const QDate NoDate(1899, 12, 30);

bool hasDate(Field field)
{
    return !field.isNull() && field.asDate().isValid();
}

} // namespace

void copyServiceDates(Session &session, DataModule &data)
{
    Table &employees = data.employees;
    Table &periods = data.dismissals;
    Transaction transaction(session.databases);
    for (employees.first(); !employees.eof(); employees.next()) {
        // Nothing to copy from an employee without service periods.
        if (periods.isEmpty())
            continue;
        periods.last();
        const Field start = periods.field("Indiensdatum");
        const QVariant started = hasDate(start) ? start.storedValue() : QVariant();
        QVariant dismissed = periods.field("Ontslagdatum").storedValue();
        if (!hasDate(periods.field("Ontslagdatum"))) {
            periods.prior();
            dismissed = periods.field("Ontslagdatum").storedValue();
        }
        editRow(employees, [&] {
            if (started.isValid())
                employees.field("Datum indiens").setStoredValue(started);
            Field end = employees.field("Datum ontslag");
            end.setStoredValue(dismissed);
            if (hasDate(end) && end.asDate() == NoDate)
                end.clear();
        });
    }
    transaction.commit();
    employees.first();
}

} // namespace velder
