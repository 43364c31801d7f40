// The tax year a payroll holds.  A period belongs to the tax year of its last
// day (data/recordrules/period_rules.h `periodTaxYear`), and a
// payroll holds one tax year, its first period's: the year end makes the next
// year's payroll from the period after February.  The pay run and the update
// refuse a current period of another tax year, the year end one of the year
// it closes, so every period is paid, declared and certified in its own
// year's payroll.
#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace velder {

class Databases;
class Table;

// The first and the last day of tax year `year`.
QDate taxYearFirstDay(int year);
QDate taxYearLastDay(int year);

// The certificates' tax period (the creator record's `FindatumEerste` and
// `FindatumLaaste`, the record it is on) made tax year `year`'s, posted.
void setCertificateTaxPeriod(Table &creator, int year);

// The tax year of the payroll in `folder`: its first period's (the lowest
// number), by that period's last day; nothing while it has no period with a
// last day.
std::optional<int> payrollTaxYear(Databases &databases, const QString &folder);

// Raises Error naming the current period, its tax year and the payroll's
// when the period ends in another tax year than the payroll holds: it is to
// be made in the next year's payroll, which the year end makes.  `step` is
// what the clerk does there ("process"), `outcome` what did not happen
// ("processed").  A payroll or period without dates is not judged.
void requireCurrentPeriodOfThePayrollsYear(Databases &databases, const QString &folder,
                                           const QString &step, const QString &outcome);

} // namespace velder
