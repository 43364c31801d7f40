// How the speed entries split a day cell's hours into normal hours and
// overtime at rates 1 and 2, by the day's row in the day table "BSure".
//
// A day code is the week digit and the day letters ("3Th"); its second
// character "S" marks Saturday and Sunday, "Su" Sunday.  The rules read a
// snapshot of the day table taken once per command, so a command sees the
// `Nhrs` and `Holiday` the previous one left.  The first row with a code
// counts; a code the table lacks gives 0 from every rule.
#pragma once

#include <QHash>
#include <QString>

namespace velder {

class Table;

struct DayOfTable {
    double normalHours = 0; // N, `Nhrs`
    bool holiday = false;   // H, `Holiday`
};

struct DayTableSnapshot {
    QHash<QString, DayOfTable> days;
};

// Reads the open day table from its first row; the current row stays.
DayTableSnapshot takeDayTableSnapshot(Table &days);

// The ordinary totalling.
double norm(const DayTableSnapshot &table, const QString &day, double hours);
double OORTYD1(const DayTableSnapshot &table, const QString &day, double hours);
double OORTYD2(const DayTableSnapshot &table, const QString &day, double hours);
// The special calculation, which leaves Saturdays and Sundays out.
double norm1(const DayTableSnapshot &table, const QString &day, double hours);
double OORTYD11(const DayTableSnapshot &table, const QString &day, double hours);
double OORTYD21(const DayTableSnapshot &table, const QString &day, double hours);

// The day table's current row becomes a holiday or a normal work day.
void setHoliday(Table &days, bool holiday);

} // namespace velder
