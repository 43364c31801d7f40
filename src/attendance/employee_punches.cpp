// Reading one employee's punches.
#include "attendance/employee_punches.h"

#include "platform/db/query.h"

#include <QStringList>

namespace velder {

QList<EmployeePunch> employeePunches(Databases &databases, const QString &folder,
                                     const QString &clockNumber, const QString &secondClockNumber,
                                     const QDate &from, const QDate &to)
{
    QStringList numbers;
    for (const QString &number : {clockNumber, secondClockNumber})
        if (!number.isEmpty() && !numbers.contains(number))
            numbers.append(number);
    if (numbers.isEmpty() || from > to)
        return {};
    Query query(databases);
    query.setDatabaseFolder(folder);
    query.setSql(
        QStringLiteral("SELECT \"Datum\", \"Tyd\", \"Magneetnr\", \"Status\" FROM {db}.\"Data\" "
                       "WHERE \"Datum\" BETWEEN :from AND :to "
                       "AND \"Magneetnr\" IN (:first, :second) "
                       "ORDER BY \"Datum\", \"Tyd\", \"Nr\""));
    query.bind(QStringLiteral(":from"), from);
    query.bind(QStringLiteral(":to"), to);
    query.bind(QStringLiteral(":first"), numbers.first());
    query.bind(QStringLiteral(":second"), numbers.last());
    query.open();
    QList<EmployeePunch> punches;
    punches.reserve(query.recordCount());
    for (query.first(); !query.eof(); query.next()) {
        const QVariant time = query.value(QStringLiteral("Tyd"));
        punches.append(
            {query.value(QStringLiteral("Datum")).toDate(),
             time.isNull() ? QTime() : QTime::fromString(time.toString(), Qt::ISODateWithMs),
             query.value(QStringLiteral("Magneetnr")).toString(),
             query.value(QStringLiteral("Status")).toString()});
    }
    return punches;
}

} // namespace velder
