// Shifts across midnight moved to the day they are deemed worked on.
#include "attendance/summaries/deemed_shifts.h"

#include "attendance/dayrows/day_times.h"
#include "attendance/summaries/attendance_day_classes.h"
#include "core/public_holidays.h"
#include "data/recordrules/hours_rules.h"
#include "platform/db/table/table.h"

#include <QHash>

namespace velder {

namespace {

constexpr int DaysPerWeek = 7;
constexpr double HoursPerDay = 24;
constexpr double MillisecondsPerHour = 3600 * 1000;

// A public holiday whose tick was taken off is one all the same.
bool sundayOrHoliday(const ShiftDay &day)
{
    return paidBeyondASalary(day.date, day.holiday);
}

bool deemedOnTheNextDay(const ShiftDay &inDay, const ShiftDay &nextDay, const ClockedShift &shift)
{
    return sundayOrHoliday(nextDay) && deemedWorkedOnTheNextDay(shift, sundayOrHoliday(inDay));
}

double totalHoursOf(const QList<ClockedShift> &shifts)
{
    double hours = 0;
    for (const ClockedShift &shift : shifts)
        hours += shift.hours;
    return hours;
}

// A night split at midnight (day_times.h), its evening closed at the end
// mark and its morning opened at the start mark of the next day's row, is
// one shift again, counted from midnight rather than from the marks.
ClockedShift nightAcrossMidnight(const RegisterTimePair &evening, const RegisterTimePair &morning)
{
    const double afterMidnight = morning.out.msecsSinceStartOfDay() / MillisecondsPerHour;
    return {HoursPerDay - evening.in.msecsSinceStartOfDay() / MillisecondsPerHour + afterMidnight,
            afterMidnight};
}

} // namespace

bool deemedWorkedOnTheNextDay(const ClockedShift &shift, bool fromSpecialDay)
{
    const double after = shift.afterMidnight;
    if (after <= 0)
        return false;
    const double before = shift.hours - after;
    return fromSpecialDay ? after > before : after >= before;
}

QList<DeemedHours> deemedDayHours(const QList<ShiftDay> &rows, const QDate &from)
{
    QHash<QDate, qsizetype> rowOfDate;
    for (qsizetype row = 0; row < rows.size(); ++row)
        rowOfDate.insert(rows[row].date, row);
    // A day without a row as the calendar has it, its normal hours the row's a week before.
    const auto dayByTheCalendar = [&](const QDate &date) {
        const qsizetype weekBefore = rowOfDate.value(date.addDays(-DaysPerWeek), -1);
        return ShiftDay{
            date, isPublicHoliday(date), weekBefore >= 0 ? rows[weekBefore].normalHours : 0, {}};
    };
    QList<DeemedHours> deemed(rows.size());
    for (qsizetype inRow = 0; inRow < rows.size(); ++inRow) {
        const ShiftDay &inDay = rows[inRow];
        if (from.isValid() && inDay.date < from) {
            deemed[inRow].hours = totalHoursOf(inDay.shifts);
            continue;
        }
        const qsizetype nextRow = rowOfDate.value(inDay.date.addDays(1), -1);
        const ShiftDay nextDay =
            nextRow >= 0 ? rows[nextRow] : dayByTheCalendar(inDay.date.addDays(1));
        for (const ClockedShift &shift : inDay.shifts) {
            if (!deemedOnTheNextDay(inDay, nextDay, shift)) {
                deemed[inRow].hours += shift.hours;
            } else if (nextRow >= 0) {
                deemed[nextRow].hours += shift.hours;
            } else {
                if (!deemed[inRow].nextDay)
                    deemed[inRow].nextDay = nextDay;
                deemed[inRow].nextDay->shifts.append(shift);
            }
        }
    }
    return deemed;
}

QList<ShiftDay> registerShiftDays(Table &dayRows)
{
    QList<ShiftDay> days;
    QList<QList<RegisterTimePair>> pairs;
    for (dayRows.first(); !dayRows.eof(); dayRows.next()) {
        days.append({dayRows.field(QStringLiteral("Date")).asDate(),
                     dayRows.field(QStringLiteral("Holiday")).asBool(),
                     dayRows.field(QStringLiteral("NHrs")).asFloat(),
                     {}});
        pairs.append(registerTimePairs(dayRows));
    }
    for (qsizetype row = 0; row < days.size(); ++row) {
        for (const RegisterTimePair &pair : pairs[row]) {
            const bool nextRowOpensAtMidnight =
                row + 1 < days.size() && days[row + 1].date == days[row].date.addDays(1) &&
                !pairs[row + 1].isEmpty() && pairs[row + 1].first().in == StartMarker;
            if (pair.out == EndMarker && nextRowOpensAtMidnight)
                days[row].shifts.append(nightAcrossMidnight(pair, pairs[row + 1].takeFirst()));
            else
                days[row].shifts.append({pair.hours(), pair.hoursAfterMidnight()});
        }
    }
    return days;
}

void classifyDeemedDayRow(Table &dayRow, const DeemedHours &deemed, const LunchBreak &lunch,
                          double allowanceMinutes, double ordinaryDay, double heldTo,
                          double withoutNormal)
{
    DayClasses nextDay;
    if (deemed.nextDay) {
        const ShiftDay &day = *deemed.nextDay;
        const auto classes = [&](double worked) {
            return classifyDatedDay(day.date, day.holiday, day.normalHours, worked, lunch,
                                    allowanceMinutes, ordinaryDay, heldTo);
        };
        nextDay = classes(totalHoursOf(day.shifts));
        // The holiday's own row, in the next period, pays its normal hours
        // unworked (s 18(2)(a)): the shift adds what working it adds, as
        // double time.
        if (const double unworked = classes(0).HHrs; unworked > 0) {
            nextDay.OT2 += (nextDay.HHrs - unworked) / 2;
            nextDay.HHrs = 0;
        }
    }
    classifyDayRow(dayRow, lunch, allowanceMinutes, ordinaryDay, deemed.hours, nextDay, heldTo,
                   withoutNormal);
}

} // namespace velder
