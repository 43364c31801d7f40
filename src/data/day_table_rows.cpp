// The day table's shipped rows.
#include "data/day_table_rows.h"

#include "core/public_holidays.h"
#include "platform/db/table/table.h"

namespace velder {

QDate firstRegisterDay(const QDate &day)
{
    return day.isValid() ? day.addDays(1 - day.dayOfWeek()) : QDate();
}

QList<DayRow> standardDayRows()
{
    static const char *const Days[] = {"M", "T", "W", "Th", "F", "S", "Su"};
    QList<DayRow> rows;
    for (int week = 1; week <= 6; ++week)
        for (int day = 0; day < 7; ++day)
            rows.append(
                {QString::number(week) + QString::fromLatin1(Days[day]), day < 5 ? 9.0 : 0.0});
    return rows;
}

void appendStandardDayRows(Table &days)
{
    for (const DayRow &row : standardDayRows()) {
        days.append();
        days.field(QStringLiteral("Day")).setString(row.day);
        days.field(QStringLiteral("Nhrs")).setFloat(row.normalHours);
        days.field(QStringLiteral("Holiday")).setBool(false);
        days.post();
    }
}

void redateDayRow(Table &days, const QDate &date,
                  const std::function<void(Field holiday, const QDate &date)> &markWeekday)
{
    const Field dateField = days.field(QStringLiteral("Date"));
    const Field holiday = days.field(QStringLiteral("Holiday"));
    const QDate former = dateField.asDate();
    dateField.setDate(date);
    if (former != date && isPublicHoliday(former))
        holiday.setBool(false);
    if (markWeekday)
        markWeekday(holiday, date);
    if (isPublicHoliday(date))
        holiday.setBool(true);
}

} // namespace velder
