// The attendance register's week template (the hours of each weekday he
// ordinarily works) and the current period's days set up from it, which
// the register's rows are created from.  Each step that writes is one
// transaction.
#pragma once

#include "attendance/register/register_rows.h"

#include <QDate>
#include <QString>
#include <optional>

namespace velder {

class Databases;
class Table;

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
// The weekdays the template gives normal hours; the view's row stays.
WorkedWeekdays workedWeekdays(Table &week);

// "Voer huidige periode in": one setup row per date of the period, a public
// holiday's with `Normale Ure` -1 and no times.
void fillPeriodSetup(Databases &databases, const RegisterPeriod &period, Table &week, Table &setup);

} // namespace velder
