// The hours of an employee's ordinary day, the day a worked Sunday or public
// holiday is paid at least (attendance_day_classes.h), as both clock windows
// take it.
#pragma once

#include "attendance/clock_text.h"
#include "attendance/summaries/attendance_day_classes.h"

#include <QHash>

namespace velder {

class ClockSettings;

class OrdinaryDays {
public:
    // `periodDays` is the period day table "BSure"; `settings` hold the
    // shifts' times and lunch.
    OrdinaryDays(Table &periodDays, const ClockSettings &settings, const SystemFormats &formats);

    // `registerDay`, the ordinary day of his register (ordinaryDayHours()),
    // where it holds one; else the normal hours setup's day of `shift` or,
    // where that holds none, the shift's times (setupDayHours()), net of
    // `lunch`, the shift's.
    double of(double registerDay, int shift, const LunchBreak &lunch);

private:
    Table &periodDays_;
    const ClockSettings &settings_;
    SystemFormats formats_;
    QHash<int, double> setupDays_;
};

} // namespace velder
