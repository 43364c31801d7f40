// The hours sheet: the hours of each day of six weeks per employee, captured
// away from the payroll and read into the current pay sheets' day cells.
//
// From row 5 on, one row per employee: column 1 the employee number, column 2
// free (the name), columns 3 to 44 the hours of days 1 (Monday) to 7 of weeks
// 1 to 6, week w day d in column 3 + 7 × (w − 1) + (d − 1), going to the pay
// sheet's field `1M` ... `6Su`.  An empty day cell is 0.  The first row whose
// column 1 is no whole number ends the data.
//
// A sheet row goes to the pay-sheet row of its employee number, whatever the
// order of either.  A number that is not on the pay sheet under its current
// filter, a number twice, or a day cell that is not a number of hours (a
// text read only with a thousands separator, a text other than the digits
// every box of hours takes, fewer than 0 or more than 24 hours) is reported
// with its sheet row and column, and nothing is imported.
// A file without an employee number in row 5 is no hours sheet: it is
// refused, named, and nothing is imported.  Weeks 7 and 8 and every other
// field stay as they are.
#pragma once

#include <QList>
#include <QLocale>
#include <QString>
#include <array>

namespace velder {

class Databases;
class Table;

constexpr int HoursSheetWeeks = 6;
constexpr int HoursSheetDays = HoursSheetWeeks * 7;

struct HoursSheetRow {
    int sheetRow = 0;
    qint64 number = 0;
    std::array<double, HoursSheetDays> hours{};
};

// The pay sheet's field of week 1..8, day 1 (Monday) .. 7: "1M" ... "8Su".
QString registerDayField(int week, int day);

// The employee rows of a sheet file (comma-separated, .xlsx or .xls); raises
// Error naming each day cell that is not a number of hours, or a file that
// cannot be read or holds no employee row.
QList<HoursSheetRow> readHoursSheet(const QString &path, const QLocale &locale = QLocale());

// Reads the sheet and writes its hours into the pay sheet's rows (in one
// transaction); raises Error listing every finding, with nothing written.
void importHoursSheet(Databases &databases, Table &paySheet, const QString &path,
                      const QLocale &locale = QLocale());
// The second half of that: the rows read from the sheet at path (which the
// refusal names) written into the pay sheet.
void importHoursRows(Databases &databases, Table &paySheet, const QList<HoursSheetRow> &rows,
                     const QString &path);

} // namespace velder
