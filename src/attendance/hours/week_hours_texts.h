// The hours window's captions in Afrikaans and English, one table of
// (item, Afrikaans, English); the week buttons, notes and procedure keep
// their Afrikaans wording.
#pragma once

#include "attendance/hours/week_split.h"

#include <QString>
#include <QStringList>

namespace velder {

enum class WeekHoursText {
    Window,
    Close,
    TimeWorkPage,
    Reset,
    Process,
    PostReplace,
    PostAdd,
    AbsentPage,
    SetupPage,
};

QString weekHoursText(WeekHoursText item, bool eng);
// A grid's column titles for its fields: the field name in Afrikaans.
QStringList weekHoursTitles(const QStringList &fields, bool eng);
// The week chooser's line for week `week` of the period: "Week 2: 03/03/2025 - 09/03/2025".
QString periodWeekCaption(int week, const WeekDates &dates);

} // namespace velder
