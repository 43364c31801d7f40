// The public holidays of a year.
#include "core/public_holidays.h"

#include <algorithm>
#include <array>

namespace velder {

namespace {

struct DayOfYear {
    int month;
    int day;
};

constexpr std::array<DayOfYear, 10> FixedHolidays = {{
    {1, 1},   // New Year's Day
    {3, 21},  // Human Rights Day
    {4, 27},  // Freedom Day
    {5, 1},   // Workers' Day
    {6, 16},  // Youth Day
    {8, 9},   // National Women's Day
    {9, 24},  // Heritage Day
    {12, 16}, // Day of Reconciliation
    {12, 25}, // Christmas Day
    {12, 26}, // Day of Goodwill
}};

// Days the President declared public holidays by notice (s 2A) that are
// known here: election days and the odd day of celebration.  None is moved
// by s 2(1).
const std::array<QDate, 10> DeclaredHolidays = {
    QDate(2009, 4, 22),  QDate(2011, 5, 18), QDate(2014, 5, 7),  QDate(2016, 8, 3),
    QDate(2016, 12, 27), QDate(2019, 5, 8),  QDate(2021, 11, 1), QDate(2022, 12, 27),
    QDate(2023, 12, 15), QDate(2024, 5, 29),
};

// Western Easter Sunday of the Gregorian calendar (the anonymous algorithm
// of 1876, Meeus/Jones/Butcher).
QDate easterSunday(int year)
{
    const int a = year % 19;
    const int b = year / 100;
    const int c = year % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int month = (h + l - 7 * m + 114) / 31;
    const int day = (h + l - 7 * m + 114) % 31 + 1;
    return QDate(year, month, day);
}

bool isScheduledHoliday(const QDate &date)
{
    for (const DayOfYear &holiday : FixedHolidays)
        if (date.month() == holiday.month && date.day() == holiday.day)
            return true;
    const QDate easter = easterSunday(date.year());
    return date == easter.addDays(-2) || date == easter.addDays(1); // Good Friday, Family Day
}

} // namespace

bool isPublicHoliday(const QDate &date)
{
    if (!date.isValid())
        return false;
    if (isScheduledHoliday(date))
        return true;
    if (std::find(DeclaredHolidays.begin(), DeclaredHolidays.end(), date) != DeclaredHolidays.end())
        return true;
    return date.dayOfWeek() == Qt::Monday && isScheduledHoliday(date.addDays(-1));
}

} // namespace velder
