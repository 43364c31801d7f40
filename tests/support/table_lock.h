// Makes one kind of write to a payroll table fail, so that a test can see
// what a step leaves behind when the database refuses it half-way.
#pragma once

#include "platform/db/connection/query.h"
#include "support/payroll_fixture.h"

#include <QString>

namespace velder {

// `event` is "INSERT" or "DELETE"; `when` an optional SQL condition on the
// row (NEW.x or OLD.x).  The write fails with "<table> is locked".
inline void lockTable(PayrollFixture &fixture, const QString &event, const QString &table,
                      const QString &when = {})
{
    Query lock(*fixture.databases);
    lock.setDatabaseFolder(fixture.payrollFolder);
    lock.setSql(
        QStringLiteral("CREATE TRIGGER {db}.locked BEFORE %1 ON %2 %3 BEGIN SELECT "
                       "RAISE(ABORT, '%2 is locked'); END")
            .arg(event, table, when.isEmpty() ? QString() : QStringLiteral("WHEN ") + when));
    lock.execute();
}

} // namespace velder
