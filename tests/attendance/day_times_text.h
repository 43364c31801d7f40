// A day row's times as a test compares them: "In0=07:58 Out0=12:00 In1=12:30",
// only the times that are set.
#pragma once

#include "attendance/dayrows/day_times.h"

#include <QStringList>

namespace velder {

inline QString dayTimesText(const DayTimes &times)
{
    QStringList set;
    for (int pair = 0; pair < DayTimes::Pairs; ++pair) {
        if (times.in(pair).isValid())
            set.append(QStringLiteral("In%1=%2").arg(pair).arg(times.in(pair).toString("HH:mm")));
        if (times.out(pair).isValid())
            set.append(QStringLiteral("Out%1=%2").arg(pair).arg(times.out(pair).toString("HH:mm")));
    }
    return set.join(' ');
}

} // namespace velder
