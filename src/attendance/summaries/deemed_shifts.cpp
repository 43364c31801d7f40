// Shifts across midnight moved to the day they are deemed worked on.
#include "attendance/summaries/deemed_shifts.h"

#include "data/recordrules/hours_rules.h"
#include "platform/db/table/table.h"

#include <QDate>
#include <QHash>

namespace velder {

namespace {

struct DayRow {
    QDate date;
    bool sundayOrHoliday = false;
    QList<RegisterTimePair> pairs;
};

bool deemedOnTheNextDay(const DayRow &inDay, const DayRow &nextDay, const RegisterTimePair &pair)
{
    const double after = pair.hoursAfterMidnight();
    if (after <= 0 || !nextDay.sundayOrHoliday)
        return false;
    const double before = pair.hours() - after;
    return inDay.sundayOrHoliday ? after > before : after >= before;
}

QList<DayRow> readDayRows(Table &dayRows)
{
    QList<DayRow> rows;
    for (dayRows.first(); !dayRows.eof(); dayRows.next()) {
        const QDate date = dayRows.field(QStringLiteral("Date")).asDate();
        rows.append(
            {date,
             date.dayOfWeek() == Qt::Sunday || dayRows.field(QStringLiteral("Holiday")).asBool(),
             registerTimePairs(dayRows)});
    }
    return rows;
}

} // namespace

QList<double> deemedDayHours(Table &dayRows, const QDate &from)
{
    const QList<DayRow> rows = readDayRows(dayRows);
    QHash<QDate, qsizetype> rowOfDate;
    for (qsizetype row = 0; row < rows.size(); ++row)
        rowOfDate.insert(rows[row].date, row);
    QList<double> hours(rows.size(), 0.0);
    for (qsizetype inRow = 0; inRow < rows.size(); ++inRow) {
        const bool kept = from.isValid() && rows[inRow].date < from;
        const qsizetype nextRow = kept ? -1 : rowOfDate.value(rows[inRow].date.addDays(1), -1);
        for (const RegisterTimePair &pair : rows[inRow].pairs) {
            const bool moved = nextRow >= 0 && deemedOnTheNextDay(rows[inRow], rows[nextRow], pair);
            hours[moved ? nextRow : inRow] += pair.hours();
        }
    }
    return hours;
}

} // namespace velder
