// Record rules of the hours views: the days of hours capture, the attendance
// register's hours per day and the piecework bundles and their workers.
#pragma once

#include <QList>
#include <QTime>

namespace velder {

class DataModule;
class Table;

// A clock-in and clock-out of an attendance day; an Out earlier than its In
// is a night shift that runs past midnight into the next day.
struct RegisterTimePair {
    QTime in;
    QTime out;

    double hours() const;
    double hoursAfterMidnight() const; // 0 for a pair within the day
};

// The day's pairs `In0`/`Out0` .. `In9`/`Out9` whose times are both filled.
QList<RegisterTimePair> registerTimePairs(Table &day);

void installHoursRules(DataModule &data);

} // namespace velder
