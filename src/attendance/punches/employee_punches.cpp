// Reading one employee's punches.
#include "attendance/punches/employee_punches.h"

#include "platform/db/connection/query.h"
#include "platform/db/table/field.h"

#include <QStringList>

namespace velder {

namespace {

EmployeePunch punchOf(const QVariant &date, const QVariant &time, const QVariant &clockNumber,
                      const QVariant &status)
{
    EmployeePunch punch;
    punch.date = date.toDate();
    punch.clockNumber = clockNumber.toString();
    punch.status = status.toString();
    if (time.isNull())
        return punch;
    const QString text = time.toString();
    // A time in the stored form is its own text again; any other as a time field writes it.
    const QTime stored = storedTime(text);
    punch.time = stored.isValid() ? stored : QTime::fromString(text, Qt::ISODateWithMs);
    if (stored.isValid())
        punch.storedTime = text;
    else if (punch.time.isValid())
        punch.storedTime = punch.time;
    return punch;
}

} // namespace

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
    for (query.first(); !query.eof(); query.next())
        punches.append(punchOf(
            query.value(QStringLiteral("Datum")), query.value(QStringLiteral("Tyd")),
            query.value(QStringLiteral("Magneetnr")), query.value(QStringLiteral("Status"))));
    return punches;
}

} // namespace velder
