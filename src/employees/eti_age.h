// The qualifying rule of the employment tax incentive (age, start of
// employment, not disqualified), which the ETI calculation and the SARS
// certificate's ETI months both apply.
//
// The age is taken at the end of each calendar month claimed: an employee
// qualifies from the month of his 18th birthday to the month before that of
// his 30th.  An ETI month is the calendar month it is, also when the last pay
// period counted with it ends in the next month (a weekly payroll's last
// period of February that ends in March).
#pragma once

#include <QDate>

namespace velder {

// The earliest employment start that counts for ETI.
inline const QDate EtiFirstDay(2013, 10, 1);

// Whether the age at `monthEnd`, the last day of a calendar month, qualifies.
// Never without a birth date.
bool etiAgeQualifies(const QDate &birthDate, const QDate &monthEnd);

// Whether an employee qualifies in the month ending `monthEnd`: his age
// qualifies, his employment started on or after `EtiFirstDay` and he is not
// disqualified.
bool etiMonthQualifies(const QDate &birthDate, const QDate &monthEnd, const QDate &startDate,
                       bool disqualified);

// The last day of calendar month `month` (1 to 12) whose last pay period ends
// on `lastPeriodEnd`: that month of the period's year, or of the year before
// when the month comes later in the year.  Invalid without a period end or
// for a month out of range.
QDate etiCalendarMonthEnd(int month, const QDate &lastPeriodEnd);

} // namespace velder
