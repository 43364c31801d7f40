// How the speed entries split a day cell's hours into normal hours and
// overtime at rates 1 and 2, by the day's row in the day table "BSure".
//
// A day code is the week digit and the day letters ("3Th"); its second
// character "S" marks Saturday and Sunday, "Su" Sunday.  The rules read a
// snapshot of the day table taken once per command, so a command sees the
// `Nhrs` and `Holiday` the previous one left.  The first row with a code
// counts; a code the table lacks gives 0 from every rule.
//
// A worked Sunday or public holiday goes to rate 2 (double time) and is paid
// at least what the Basic Conditions of Employment Act asks, over the
// employee's ordinary day (the longest `Nhrs` of a day that is no holiday):
//  - a holiday with normal hours: the greater of double those hours and those
//    hours plus the hours worked (s 18(2));
//  - a holiday without: the ordinary day plus the hours worked (s 18(3));
//  - a Sunday: at least its normal hours or, where it has none, the ordinary
//    day (s 16(2)).
// What the day's normal hours and double time fall short of it is added to
// the double time.
#pragma once

#include <QHash>
#include <QString>

namespace velder {

class Table;

struct DayOfTable {
    double normalHours = 0; // N, `Nhrs`
    bool holiday = false;   // H, paidAsHoliday()
};

// Whether the day table's current row is paid as a public holiday: its `Date`
// is one (core/public_holidays.h), or its `Holiday` is ticked on a day that
// is no Sunday.
bool paidAsHoliday(Table &dayRow);

struct DayTableSnapshot {
    QHash<QString, DayOfTable> days;
    double ordinaryDay = 0; // the longest `Nhrs` of a day that is no holiday
};

// Reads the open day table from its first row; the current row stays.
DayTableSnapshot takeDayTableSnapshot(Table &days);

// The ordinary totalling: a Sunday's hours are all double time, none normal.
double norm(const DayTableSnapshot &table, const QString &day, double hours);
double overtimeAtRate1(const DayTableSnapshot &table, const QString &day, double hours);
double overtimeAtRate2(const DayTableSnapshot &table, const QString &day, double hours);
// The special calculation, which leaves Saturdays and Sundays out: a
// weekday holiday not worked keeps its normal hours, a worked one has none.
double norm1(const DayTableSnapshot &table, const QString &day, double hours);
double specialOvertimeAtRate1(const DayTableSnapshot &table, const QString &day, double hours);
double specialOvertimeAtRate2(const DayTableSnapshot &table, const QString &day, double hours);

// The hours worked on a Sunday or holiday, each at double time; 0 on another day.
double hoursAtDoubleTime(const DayTableSnapshot &table, const QString &day, double hours);
// Those hours raised so that with `normalPaid`, the normal hours the day is
// paid besides, the day pays at least the Act's minimum.
double doubleTimeAtLeast(const DayTableSnapshot &table, const QString &day, double hours,
                         double normalPaid);

// What of a day's double time `doubled`, paid by the hour beside `normal`
// normal hours, a period's wage still lacks: that wage pays the normal hours
// of every day of the table, so a Sunday or holiday adds only what the day
// pays beyond its own normal hours, at double time.
double doubleTimeOnAPeriodsWage(const DayTableSnapshot &table, const QString &day, double normal,
                                double doubled);

// The day table's current row becomes a holiday or a normal work day.
void setHoliday(Table &days, bool holiday);

} // namespace velder
