// Reading one employee's punches.
#include "attendance/employee_punches.h"

#include "platform/db/query.h"

#include <QStringList>

namespace velder {

namespace {

// Whether `text` reads "HH:mm:ss.zzz", digits where the format has them.
bool inStoredTimeForm(const QString &text)
{
    // Only the shape is tested, so "99:99:99.999" passes here too; punchOf() checks first that the
    // time is valid. "08:15:00" fails for its length.
    static constexpr char16_t Form[] = u"00:00:00.000";
    if (text.size() != 12)
        return false;
    for (int at = 0; at < 12; ++at) {
        const char16_t shown = text[at].unicode();
        const bool fits = Form[at] == u'0' ? shown >= u'0' && shown <= u'9' : shown == Form[at];
        if (!fits)
            return false;
    }
    return true;
}

// A null or unreadable time leaves the punch with an invalid time and no stored time, while its
// date, clock number and status are still filled in.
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
    punch.time = QTime::fromString(text, Qt::ISODateWithMs);
    // A valid time in the stored form is its own text again.
    if (punch.time.isValid())
        punch.storedTime = inStoredTimeForm(text) ? QVariant(text) : QVariant(punch.time);
    return punch;
}

} // namespace

QList<EmployeePunch> employeePunches(Databases &databases, const QString &folder,
                                     const QString &clockNumber, const QString &secondClockNumber,
                                     const QDate &from, const QDate &to)
{
    // Empty numbers and a second number equal to the first are dropped, which leaves none, one or
    // two.
    QStringList numbers;
    for (const QString &number : {clockNumber, secondClockNumber})
        if (!number.isEmpty() && !numbers.contains(number))
            numbers.append(number);
    // Without a number or with the dates reversed nothing can match, so the database is not asked.
    if (numbers.isEmpty() || from > to)
        return {};
    Query query(databases);
    query.setDatabaseFolder(folder);
    // Both dates are included. The record number comes last in the order, so punches of the same
    // date and time keep a fixed sequence.
    query.setSql(
        QStringLiteral("SELECT \"Datum\", \"Tyd\", \"Magneetnr\", \"Status\" FROM {db}.\"Data\" "
                       "WHERE \"Datum\" BETWEEN :from AND :to "
                       "AND \"Magneetnr\" IN (:first, :second) "
                       "ORDER BY \"Datum\", \"Tyd\", \"Nr\""));
    query.bind(QStringLiteral(":from"), from);
    query.bind(QStringLiteral(":to"), to);
    query.bind(QStringLiteral(":first"), numbers.first());
    // With a single number, first and last are the same entry, so both placeholders are still
    // bound and the query needs no second form.
    query.bind(QStringLiteral(":second"), numbers.last());
    query.open();
    QList<EmployeePunch> punches;
    punches.reserve(query.recordCount());
    for (query.first(); !query.eof(); query.next())
        punches.append(punchOf(query.value(QStringLiteral("Datum")), query.value(QStringLiteral("Tyd")),
                               query.value(QStringLiteral("Magneetnr")),
                               query.value(QStringLiteral("Status"))));
    return punches;
}

} // namespace velder
