// A shift across midnight paid on the day the Basic Conditions of Employment
// Act deems it worked.  Both clock windows keep a pair of punches on its IN
// day's row; where the next day is a Sunday or a day marked a holiday, the
// whole shift is deemed worked there unless its greater part fell on the IN
// day (ss 16(5), 18(5)), and its hours count on that day's row.  A shift that
// starts on such a day stays on it even when most of it falls on an ordinary
// day: that day's rules pay it more than the Act asks.  Between two such
// days it goes with its greater part.
//
// A next day the rows hold none for (past the period's end) is judged by the
// calendar: a Sunday, or a public holiday (core/public_holidays.h) as though
// marked one, with the normal hours of the row a week before it.  A shift
// deemed worked there is paid in the period it was clocked in: on its IN
// day's row, by that day's rule, its hours where the summary counts a
// Sunday's or holiday's; a holiday with normal hours, whose own row pays
// them unworked in the next period, gets only what working it adds.
//
// The clock form's register feeds the rule through registerShiftDays(), the
// older window's through its own reader (older_register.h).
#pragma once

#include "attendance/summaries/attendance_day_classes.h"

#include <QDate>
#include <QList>

#include <optional>

namespace velder {

class Table;

// One pair of punches: its hours, and those of them past the midnight that
// ends its IN day.
struct ClockedShift {
    double hours = 0;
    double afterMidnight = 0;
};

// Whether a shift into a Sunday or public holiday is deemed worked there:
// half on each day goes to the Sunday or holiday, and from one such day
// (`fromSpecialDay`) only its greater part takes it.
bool deemedWorkedOnTheNextDay(const ClockedShift &shift, bool fromSpecialDay);

// One day row as the rule reads it.
struct ShiftDay {
    QDate date;
    bool holiday = false;   // `Holiday`
    double normalHours = 0; // `NHrs`
    QList<ClockedShift> shifts;
};

// What one row is paid for.
struct DeemedHours {
    double hours = 0; // worked on its day: its shifts deemed worked elsewhere moved
    // The next day when the rows hold none for it and a shift of this row is
    // deemed worked there: the day as the calendar has it, with those shifts.
    std::optional<ShiftDay> nextDay;
};

// The hours of each of one employee's rows, in their order.  A row dated
// before `from` (a day whose split is kept) keeps its shifts, so none counts
// twice.
QList<DeemedHours> deemedDayHours(const QList<ShiftDay> &rows, const QDate &from = {});

// The clock form's register rows the view shows (one employee's), in its
// order; a night "Apply Shift3 Next Day Clock Out" split at midnight is one
// shift on its IN day's row again.
QList<ShiftDay> registerShiftDays(Table &dayRows);

// The day row under the cursor split (classifyDayRow(), held to `heldTo`,
// taking `withoutNormal` where it has no normal hours) with the hours deemed
// worked on it, and with the split of a shift deemed worked on the next day
// past the rows by that day's rule.
void classifyDeemedDayRow(Table &dayRow, const DeemedHours &deemed, const LunchBreak &lunch,
                          double allowanceMinutes, double ordinaryDay, double heldTo = NotHeld,
                          double withoutNormal = 0);

} // namespace velder
