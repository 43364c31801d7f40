// The attendance register's week template ("RegWeek") and rows ("RegInlees")
// as every step that counts in their days reads them: the register's own rows
// and carry, and the pay run's check of the double days that carry writes.
// Its day names, the hours of a time block and the normal hours of each
// weekday.
#pragma once

#include "setup/payrules/ordinary_weeks.h"

#include <QHash>
#include <QString>
#include <QTime>
#include <array>

namespace velder {

class DataModule;
class Table;

// The day names, Sunday first.
extern const std::array<const char *, 7> RegisterDayNames;
// The day name of a Qt weekday (1 Monday .. 7 Sunday).
QString registerDayName(int dayOfWeek);

// Normal hours of a Sunday or public holiday.
inline constexpr double SpecialDay = -1;

struct TimeBlock {
    QTime begin; // invalid when blank
    QTime end;
};

// The register rows' and the week template's normal hours.
inline const QString RegisterNormalField = QStringLiteral("Normale Ure");
// "Begin<block>" and "Eind<block>", block `block`'s fields.
QString registerBeginName(int block);
QString registerEndName(int block);
// The time in `field` of the current row; invalid where blank.
QTime registerTimeOf(Table &row, const QString &field);

// Hours of a block; one whose end is before its begin runs past midnight.
double blockHours(const TimeBlock &block);
// `Norm` of a week-template row: the two blocks' hours, or -1 on a Sunday.
double weekNorm(const QString &day, const TimeBlock &first, const TimeBlock &second);
// Block `block` (1 to 3) of the current register or week-template row,
// a blank time invalid.
TimeBlock blockOf(Table &row, int block);
// `Norm` of the week template's current row.
double weekRowNorm(Table &week);

// The normal hours the week template in `folder` gives each weekday, 0 on
// one it gives none (a Sunday); none where the payroll has no register.
WeekdayHours readWeekTemplateHours(DataModule &data, const QString &folder);
// The normal hours each employee's attendance register rows ("RegInlees" in
// `folder`) give each weekday, the longest of its rows; a weekday only a
// Sunday's or holiday's row holds, below 0.  One statement; none where the
// payroll has no register.
QHash<qint64, WeekdayHours> readRegisterRowsHours(DataModule &data, const QString &folder);

} // namespace velder
