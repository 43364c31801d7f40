// The attendance register's steps: the week template seeded, the current
// period's days set up, the register rows created per pay-sheet line, and the
// hours and leave carried into the pay sheet (`paySheet`, so its record rules
// recompute each line) or cleared.  Each step that writes is one transaction.
#pragma once

#include "attendance/register/register_rows.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <optional>

namespace velder {

class Databases;
class IniFile;
class Table;
class DataModule;

struct RegisterPeriod {
    int number = 0;
    QDate begin;
    QDate end;
};

// FIRMA `Periode` in the periods table; nothing when it is not there.
std::optional<RegisterPeriod> currentRegisterPeriod(Table &company, Table &periods);
// "Huidige periode : <n> - <begin> tot <end>", or empty.
QString registerPeriodCaption(const std::optional<RegisterPeriod> &period);

// Seven rows "Sondag" .. "Saterdag" into an empty week template.
void seedWeekTemplate(Databases &databases, Table &week);
// The week template's blocks and `Norm` of its current row.
TimeBlock weekBlock(Table &week, int block);
double weekRowNorm(Table &week);
// The weekdays the template gives normal hours; the view's row stays.
WorkedWeekdays workedWeekdays(Table &week);

// "Voer huidige periode in": one setup row per date of the period, a public
// holiday's with `Normale Ure` -1 and no times.
void fillPeriodSetup(Databases &databases, const RegisterPeriod &period, Table &week, Table &setup);
// "Skep register ...": every pay-sheet line's rows rebuilt from the setup.
void createRegister(Databases &databases, Table &paySheet, Table &setup, Table &entries);

// The caption of D's box on the week page.
extern const QString RegisterHoursPerDayCaption;
// The current register row as the day rules see it: `worked` the week
// template's.
RegisterDay registerDayOf(Table &entries, double hoursPerDay, const WorkedWeekdays &worked);

// The day an employee's register rows are worked out in: D, or the day of his
// line 1 where it is paid by the day, to which the normal hours of his rows
// are then held (`his`), so that what he works past his own day is overtime
// (s 10) and a holiday pays his own day's wage.
struct RowsDay {
    double hours = 0;
    bool his = false;
};

// The days of the pay-sheet lines whose line 1 is paid by the day, each his
// readLineOneDayOf(), read when made; none where the payroll never chose how
// line 1 is paid.  May raise as that does.
class RegisterRowsDays {
public:
    RegisterRowsDays() = default; // everyone's rows in D
    explicit RegisterRowsDays(DataModule &data);
    // His day, or D (`hoursPerDay`) for one not paid by the day.
    RowsDay of(qint64 number, double hoursPerDay) const;

private:
    QHash<qint64, double> days_;
};

// The current register row worked out in `rowsDay`.
RegisterDay registerDayOf(Table &entries, const RowsDay &rowsDay, const WorkedWeekdays &worked);

// "Dra oor na betaalstate": the rounded sums of every line's rows, the
// wage's hours onto line 1 as the employee's line 1 is paid (hours, days, or
// for a period's wage, besides overtime, only what a day pays beyond the days
// the wage pays, as double time on line 3).  Each line's rows are worked out
// in D, typed as `typedHoursPerDay`, or, where his line 1 is paid by the day,
// in the day of his line 1 (readLineOneDayOf()), to which the normal hours of
// his rows are held: the day-paid are carried each in his own day at once.
// Refused, writing nothing, where the box holds no hours of a day
// (readTypedHoursPerDay()), where the longest normal hours of a day-paid
// employee's rows are shorter than his day (requireOrdinaryDayOfLineOne()) or
// where the rate of line 5 pays a double day less than two days' wages of his
// day, naming each employee.
// A line 5 carried with double days is described "DagX2"
// (core/minimums/act_lines.h), as the pay run judges it.
void carryQuantities(DataModule &data, Table &entries, const QString &typedHoursPerDay,
                     const WorkedWeekdays &worked);

// "Dra oor na verlof by SPOED": the leave sums, when `inDays` in days of the
// day each line's rows are worked out in, as carryQuantities() works them
// out (D typed as `typed`); where the box holds no hours of a day, the
// refusal that names it (unusableHoursPerDayText()), with nothing written.
QString carryLeave(DataModule &data, Table &entries, const QString &typed, bool inDays,
                   IniFile &processSettings);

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
