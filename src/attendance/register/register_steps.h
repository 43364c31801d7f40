// The attendance register's steps: the register rows created per pay-sheet
// line from the period setup (register_setup.h), and the hours and leave
// carried into the pay sheet (`paySheet`, so its record rules recompute each
// line) or cleared.  Each step that writes is one transaction.
#pragma once

#include "attendance/register/register_rows.h"
#include "attendance/register/register_setup.h"
#include "setup/payrules/ordinary_weeks.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <array>
#include <optional>

namespace velder {

class Databases;
class IniFile;
class Table;
class DataModule;

// "Skep register ...": every pay-sheet line's rows rebuilt from the setup.
void createRegister(Databases &databases, Table &paySheet, Table &setup, Table &entries);

// The caption of D's box on the week page.
extern const QString RegisterHoursPerDayCaption;
// The current register row as the day rules see it: `worked` the week
// template's.
RegisterDay registerDayOf(Table &entries, double hoursPerDay, const WorkedWeekdays &worked);

// Every pay-sheet line's ordinary week (setup/payrules/ordinary_weeks.h),
// read once when made: his own day or week, else the normal hours his rows
// give each weekday (one statement), a weekday his rows know only as a
// holiday the week template's (`worked` days of it), the template's days
// where his rows give none, as the pay run's check of the double days this
// carry writes reads them (readWeekTemplateHours()).  A row's normal hours
// are held to his own day of its weekday, so that what he works past it is
// overtime (s 10) and a Sunday or holiday pays his own day's wage; a row
// without normal hours (of 0 too, where none of his rows give any) on a day
// he ordinarily works takes that day's, and on a public holiday is that paid
// holiday; on a Sunday he does not ordinarily work it is a Sunday.
// Nobody has a week where the payroll never chose how line 1 is paid: his
// rows are worked out in D.  May raise as OrdinaryWeeks::of() does.
class RegisterRowsDays {
public:
    RegisterRowsDays() = default; // everyone's rows in D
    RegisterRowsDays(DataModule &data, Table &entries, const WorkedWeekdays &worked);
    // The same for the employees `pays` already read.
    RegisterRowsDays(DataModule &data, const LineOnePays &pays, Table &entries,
                     const WorkedWeekdays &worked);
    // His week; the longest of his rows, else D (`hoursPerDay`), where
    // nobody's is known.
    OrdinaryWeek of(qint64 number, double hoursPerDay) const;

private:
    void read(DataModule &data, const OrdinaryWeeks &weeks, Table &entries,
              const WorkedWeekdays &worked);

    QHash<qint64, OrdinaryWeek> weeks_;
};

// The current register row worked out in his ordinary week: where his own
// week gives his days, they are the days he ordinarily works, and a row's
// normal hours on a weekday it leaves out are none.
RegisterDay registerDayOf(Table &entries, const OrdinaryWeek &week, const WorkedWeekdays &worked);

// "Dra oor na betaalstate": the sums of every line's rows, each quantity
// that pays rounded up to the hundredth, the wage's hours onto line 1 as the
// employee's line 1 is paid (hours, days, or for a period's wage, besides
// overtime, only what a day pays beyond the days the wage pays, as double
// time on line 3).  Each line's rows are worked out in his ordinary week
// (RegisterRowsDays): every employee is carried in his own days at once.
// Refused, writing nothing,
// where the box holds no hours of a day or more than the Act's ordinary day
// (isActsOrdinaryDay()), where the longest normal hours of a day-paid
// employee's rows are shorter than his day (requireOrdinaryDayOfLineOne()) or
// than the day of a salary of his own week (requireOrdinaryDayOfHisOwnWeek()),
// where a salary without a week of his own has hours beyond it over an
// ordinary week shorter than the payroll's (requireOrdinaryWeekOfLineOne()),
// or where the rate of line 5 pays a double day less than two days' wages of
// his day, naming each employee, and where the register holds a day outside
// the current period (requireRowsInCurrentPeriod(), in the same transaction).
// A line 5 carried with double days is described "DagX2"
// (core/minimums/act_lines.h), as the pay run judges it; a line 5 paying
// what the clerk or another road put on it is left as it is, and his double
// days go as their double hours on line 3.  Leave on the rows that the leave
// carry files, all but unpaid leave, is paid on line 1 as its hours of the
// wage (days of his day by the day), as the day it stands for would be.
void carryQuantities(DataModule &data, Table &entries, const QString &typedHoursPerDay,
                     const WorkedWeekdays &worked);

// "Dra oor na verlof by SPOED": the leave sums, when `inDays` in days of his
// ordinary week's day, as carryQuantities() works them out (the week
// template's `worked` days); where the box
// holds no hours of a day or more than the Act's ordinary day, the refusal
// that names it, with nothing written.  Raises, writing nothing, where the
// register holds a day outside the current period, as carryQuantities() does.
QString carryLeave(DataModule &data, Table &entries, const QString &typed, bool inDays,
                   const WorkedWeekdays &worked, IniFile &processSettings);

// "Reset": the leave and remarks of every line's rows blanked.
void clearRegisterLeave(Databases &databases, Table &paySheet, Table &entries);

// The register's settings in "VERWERK.INI".
struct RegisterSettings {
    QString hoursPerDay = QStringLiteral("9");
    bool inDays = true;
};
RegisterSettings readRegisterSettings(const IniFile &processSettings);
void writeRegisterSettings(IniFile &processSettings, const RegisterSettings &settings);

} // namespace velder
