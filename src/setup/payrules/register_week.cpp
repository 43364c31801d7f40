// The attendance register's week template.
#include "setup/payrules/register_week.h"

#include "core/session.h"
#include "data/data_module.h"
#include "platform/db/connection/query.h"
#include "platform/db/connection/sqlite.h"
#include "platform/db/databases.h"
#include "platform/db/table/table.h"

#include <QDate>
#include <algorithm>

namespace velder {

// Works out the normal hours of each weekday from two sources: "RegWeek" rows, whose two time
// blocks are turned into hours, and "RegInlees" rows, which carry their hours ready-made. Both
// readers fill a WeekdayHours with Monday at index 0, while these names start at Sunday, so the
// two index orders must not be mixed. The template gives a Sunday as -1, which its reader raises
// to 0; the register reader keeps negative hours. Either reader returns early where its table does
// not exist.
const std::array<const char *, 7> RegisterDayNames = {"Sondag",    "Maandag", "Dinsdag", "Woensdag",
                                                      "Donderdag", "Vrydag",  "Saterdag"};

namespace {

constexpr int SecondsInDay = 24 * 60 * 60;

} // namespace

QString registerBeginName(int block)
{
    return QStringLiteral("Begin%1").arg(block);
}

QString registerEndName(int block)
{
    return QStringLiteral("Eind%1").arg(block);
}

QTime registerTimeOf(Table &row, const QString &field)
{
    const Field value = row.field(field);
    return value.isNull() ? QTime() : value.asTime();
}

QString registerDayName(int dayOfWeek)
{
    // Qt's Sunday, 7, wraps to index 0; Monday to Saturday index the names directly.
    return QLatin1String(RegisterDayNames[dayOfWeek % 7]);
}

double blockHours(const TimeBlock &block)
{
    if (!block.begin.isValid() || !block.end.isValid())
        return 0;
    // From 22:00 to 06:00 is -57600 seconds, which a day's 86400 turns into 28800, or 8 hours.
    // Equal times stay 0, not a full day.
    int seconds = block.begin.secsTo(block.end);
    if (seconds < 0)
        seconds += SecondsInDay;
    return seconds / 3600.0;
}

double weekNorm(const QString &day, const TimeBlock &first, const TimeBlock &second)
{
    const QString upper = day.toUpper();
    if (upper == QLatin1String("SONDAG") || upper == QLatin1String("SUNDAY"))
        return SpecialDay;
    return blockHours(first) + blockHours(second);
}

TimeBlock blockOf(Table &row, int block)
{
    return {registerTimeOf(row, registerBeginName(block)),
            registerTimeOf(row, registerEndName(block))};
}

double weekRowNorm(Table &week)
{
    return weekNorm(week.field(QStringLiteral("Dag")).asString(), blockOf(week, 1),
                    blockOf(week, 2));
}

WeekdayHours readWeekTemplateHours(DataModule &data, const QString &folder)
{
    WeekdayHours hours{};
    const QString name = QStringLiteral("RegWeek");
    if (!data.session().databases.tableExists(folder, name))
        return hours;
    Table week(data.session().databases, name);
    week.setDatabaseFolder(folder);
    week.open();
    // Where two rows carry the same day name, the later one replaces the earlier.
    for (week.first(); !week.eof(); week.next())
        for (int weekday = Qt::Monday; weekday <= Qt::Sunday; ++weekday)
            if (week.field(QStringLiteral("Dag")).asString() == registerDayName(weekday))
                hours[size_t(weekday - 1)] = std::max(weekRowNorm(week), 0.0);
    return hours;
}

QHash<qint64, WeekdayHours> readRegisterRowsHours(DataModule &data, const QString &folder)
{
    QHash<qint64, WeekdayHours> rows;
    if (!data.session().databases.tableExists(folder, QStringLiteral("RegInlees")))
        return rows;
    Query query(data.session().databases);
    query.setDatabaseFolder(folder);
    query.setSql(QStringLiteral("SELECT \"No\", \"Datum\", %1 FROM {db}.\"RegInlees\"")
                     .arg(quoteIdentifier(RegisterNormalField)));
    query.open();
    for (query.first(); !query.eof(); query.next()) {
        const QDate date = query.value(QStringLiteral("Datum")).toDate();
        // Skipped before the hash is touched, so an employee with undated rows only gets no entry,
        // and the weekday index stays within 0 to 6.
        if (!date.isValid())
            continue;
        const double hours = query.value(RegisterNormalField).toDouble();
        double &given =
            rows[query.value(QStringLiteral("No")).toLongLong()][size_t(date.dayOfWeek() - 1)];
        // Positive hours beat negative ones in either order: -1, 8, 6 ends as 8. A negative figure
        // is taken only while the weekday still stands at 0.
        if (hours > 0)
            given = std::max(given, hours);
        else if (hours < 0 && given == 0)
            given = hours;
    }
    return rows;
}

} // namespace velder
