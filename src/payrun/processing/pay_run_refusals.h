// What stops a pay run or a posting before it writes anything: a payroll
// with no rounding of net pay, under which every rounded net pay is empty and
// nobody would be paid; a payroll taxed by Namibia's or Eswatini's tables
// whose accounts still deduct South Africa's UIF; a current period whose
// dates are no period of the pay frequency, which would be taxed and capped
// as one; a paid pay sheet whose employee record is gone, for whom money would
// be worked out, posted and declared while the payroll no longer knows him;
// an earning quantity below nothing; and overtime, Sunday or holiday hours or
// double days at a tariff of 0.00, or below the Act's least.
#pragma once

#include "payrun/processing/account_rates.h"
#include "payrun/processing/act_line_check.h"
#include "payrun/processing/quantity_check.h"
#include "platform/db/table/field.h"

#include <QList>
#include <QStringList>
#include <QVariantList>

namespace velder {

class Table;
class DataModule;
struct OvertimeScale;

// Raises Error naming Mandatory Setup when the company's `Afronding` (with
// `Afronding1`) rounds no net pay.
void requireNetPayRounding(DataModule &data);

// Raises Error naming what still deducts South Africa's UIF from a payroll
// taxed by `belastingTabelle` of another country ("Namibia", "Swaziland"):
// account 12's ceiling one of the UIF's (R17 712 a month, R14 872 before
// June 2021) while an earning account contributes, an earning account at the
// UIF's 1 %.
void requireTheContributionsOfTheTables(const QString &belastingTabelle,
                                        const AccountRateList &accounts);

// Raises Error naming the current period's dates and the company's pay
// frequency `BetaalPeriode` when the period holds more or fewer days than a
// period of that frequency (setup/periods/period_of_the_frequency.h): its pay
// would be taxed and its UIF capped as another length's.  A current period without a row or
// its dates, or a frequency none of the seven, is not judged here.
void requirePeriodOfTheFrequency(DataModule &data);

// The paid pay sheets of `paySheets`, in its selection and order, whose
// number no row of `master` holds, as "7 Smith J".
QStringList paidSheetsWithoutEmployee(Table &paySheets, Table &master);

// The paid pay sheets of `paySheets`, in its order, whose employee's hour
// `scale` cannot tell (a payroll paying a period's wage, his normal quantity
// counting other units), as "7 Smith J (195)"; and the refusal naming them
// that `step` refused ("process"), so that nothing was `done` ("processed").
QStringList paidSheetsWithoutHourlyWage(Table &paySheets, const OvertimeScale &scale);
QString withoutHourlyWageText(const QStringList &sheets,
                              const QString &step = QStringLiteral("process"),
                              const QString &done = QStringLiteral("processed"));

// The paid pay sheets of `paySheets`, in its order, with a quantity of
// overtime, Sunday or public-holiday time or double days (each line as its
// description says, core/minimums/act_lines.h, and line 5's double days) at a
// tariff of 0.00, or below the Act's least for the employee's own hourly wage
// (`scale`, core/minimums/hourly_wage.h) and ordinary day; each line as
// "3 Adams J: line 3 Sunday overtime, 5 hours at 6.72 where the Act asks at
// least 60.46", known and named by its description on the pay sheet or else
// its account's name in `data`.
QStringList hoursBelowTheAct(Table &paySheets, DataModule &data, const OvertimeScale &scale);
// "Overtime, Sunday or public-holiday hours or double days would be paid
// nothing or less than the Act asks ...: .... Nothing was processed."
QString hoursBelowTheActText(const QStringList &lines);

// "Paid pay sheets without an employee record: 7 Smith J. ... Nothing was
// `outcome`." ("processed", "posted").
QString withoutEmployeeText(const QStringList &sheets, const QString &outcome);

// The checks above made on each pay sheet of `paySheets` as a walk comes to
// it, from the values the walk's own read of the row holds.
class RefusalsAsWalked {
public:
    RefusalsAsWalked(Table &paySheets, DataModule &data, const OvertimeScale &scale);
    // Whether one of them would name the current pay sheet, whose employee
    // has a master row or not.
    bool refuses(bool hasEmployee);

private:
    QList<Field> fields_;         // ActLineCheck::fields()
    QList<Field> quantityFields_; // QuantityCheck::fields()
    const OvertimeScale &scale_;
    ActLineCheck lines_;
    QuantityCheck quantities_;
};

} // namespace velder
