// The period day table "BSure", dated afresh each time the clock form shows:
// in its stored order, from the Monday on or before the period's first day,
// one day a row, every Sunday and public holiday (core/public_holidays.h) a
// holiday; a row whose former date was a public holiday loses that mark, other
// rows keep their flag.  An empty table first gets its shipped rows.  "Change
// Fridays to double time" dates it the same way with the Fridays as its
// holidays and no Sunday that is no public holiday.
#pragma once

#include <QDate>

namespace velder {

class Databases;
class Table;
class DataModule;

enum class DoubleTimeDays { Sundays, FridaysNotSundays };

// One transaction.
void redatePeriodDays(Databases &databases, Table &days, const QDate &periodBegin,
                      DoubleTimeDays rule = DoubleTimeDays::Sundays);
// The data module's `paySheetHours` (opened when closed) dated from the company's
// period start `BPerDatum`.
void redateFromCompanyPeriod(DataModule &data, DoubleTimeDays rule);

} // namespace velder
