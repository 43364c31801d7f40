// The employee master's figures of line 1.
#include "data/employee_line_one.h"

#include "data/first_master_rows.h"
#include "platform/db/connection/query.h"
#include "platform/db/connection/sqlite.h"
#include "platform/db/databases.h"
#include "platform/db/table/table.h"

namespace velder {

namespace {

EmployeeLineOne fromValues(const QVariantList &values)
{
    return {values.value(0).toDouble(), values.value(1).toDouble()};
}

} // namespace

const QStringList &employeeLineOneFields()
{
    static const QStringList fields = {QStringLiteral("Werksure"), QStringLiteral("Weekure")};
    return fields;
}

EmployeeLineOne employeeLineOneOf(Table &master)
{
    return {master.field(QStringLiteral("Werksure")).asFloat(),
            master.field(QStringLiteral("Weekure")).asFloat()};
}

EmployeeLineOne storedEmployeeLineOne(Databases &databases, const QString &payrollFolder,
                                      qint64 number)
{
    const QString schema = databases.acquire(payrollFolder);
    try {
        const PreparedStatement statement = databases.connection().prepared(
            QStringLiteral("SELECT Werksure, Weekure FROM %1.AANSTEL WHERE Nommer = ? ORDER BY "
                           "rowid LIMIT 1")
                .arg(quoteIdentifier(schema)));
        statement->bind(1, number);
        EmployeeLineOne employee;
        if (statement->step())
            employee = {statement->column(0).toDouble(), statement->column(1).toDouble()};
        databases.release(schema);
        return employee;
    } catch (...) {
        databases.release(schema);
        throw;
    }
}

QHash<qint64, EmployeeLineOne> everyEmployeeLineOne(Databases &databases,
                                                    const QString &payrollFolder)
{
    QHash<qint64, EmployeeLineOne> employees;
    const auto rows = firstMasterRows(databases, payrollFolder, employeeLineOneFields());
    for (auto row = rows.cbegin(); row != rows.cend(); ++row)
        employees.insert(row.key(), fromValues(row.value()));
    return employees;
}

bool anyEmployeeEarnsAPeriodsWage(Databases &databases, const QString &payrollFolder)
{
    Query query(databases);
    query.setDatabaseFolder(payrollFolder);
    query.setSql(QStringLiteral("SELECT 1 FROM {db}.AANSTEL a WHERE a.Werksure = 1 AND a.rowid = "
                                "(SELECT MIN(b.rowid) FROM {db}.AANSTEL b WHERE b.Nommer = "
                                "a.Nommer) LIMIT 1"));
    query.open();
    return !query.eof();
}

} // namespace velder
