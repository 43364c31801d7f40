// What the older clock window's commands work on: its tables, the period's
// dates, its settings as its controls show them and the formats of its times.
#pragma once

#include "attendance/clock_settings.h"
#include "attendance/clock_text.h"

#include <QDate>

namespace velder {

class Table;
class DataModule;

struct OlderClock {
    // The pay sheet `paySheet` in its order and filter, the clock detail
    // `clockDetails` (a detail of it), the period day table `paySheetHours`
    // and the weekly print table `weekOneHours`; the session's prompt and databases.
    DataModule &data;
    Table &punches;       // the window's view of "Data", in the order "Tydorder"
    Table &olderRegister; // "register2", a detail of the pay sheet (`No` = `Nommer`)
    QDate periodBegin;
    QDate periodEnd;
    // ETETEE, MINURE, VOLURE, V_IN1, V_IN2, V_UIT1, V_UIT2, STUKW1..STUKW4
    const ClockSettings &settings;
    // The clock form's shift 1 (its times and lunch), the ordinary day where
    // the normal hours setup holds none.
    const ClockSettings &shift;
    SystemFormats formats;
};

// An information box with Yes and No; true on Yes.
bool confirmed(OlderClock &clock, const QString &question);

} // namespace velder
