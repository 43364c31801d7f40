// The rows the day table "BSure" comes with: six weeks of seven days, "1M"
// to "6Su" (week digit, then M, T, W, Th, F, S, Su), nine normal hours from
// Monday to Friday and none on Saturday and Sunday, no holiday.  The data
// root's template holds them, a new payroll copies them, and an empty day
// table gets them when the speed entries open.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

namespace velder {

class Field;
class Table;

struct DayRow {
    QString day;
    double normalHours = 0;
};

QList<DayRow> standardDayRows();
// The Monday of the week (Monday to Sunday) that holds `day`: the table's
// first date for a period beginning on `day`.
QDate firstRegisterDay(const QDate &day);
// Appends the rows to the open day table; the caller holds the transaction.
void appendStandardDayRows(Table &days);

// Gives the current row of the day table, in edit, `date`: the Holiday mark
// the former date's public holiday gave goes with that date, `markWeekday`
// (where given) marks by the weekday, and a public holiday
// (core/public_holidays.h) is marked whatever its weekday.
void redateDayRow(Table &days, const QDate &date,
                  const std::function<void(Field holiday, const QDate &date)> &markWeekday = {});

} // namespace velder
