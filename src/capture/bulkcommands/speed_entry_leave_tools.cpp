// The leave grid's tools.
#include "capture/bulkcommands/speed_entry_leave_tools.h"

#include "capture/bulkcommands/speed_entry_leave.h"
#include "capture/speedentry/speed_entry_master.h"
#include "capture/speedentry/speed_entry_walk.h"
#include "core/minimums/hourly_wage.h"
#include "core/session.h"
#include "data/data_module.h"
#include "payrun/processing/pay_run_refusals.h"
#include "platform/error.h"
#include "platform/i18n/texts.h"
#include "setup/accounts/accounts.h"
#include "setup/payrules/line_one_pay.h"
#include "setup/payrules/ordinary_weeks.h"

namespace velder {

namespace {

const double HoursWorkedPerLeaveHour = 17;

// Each employee's, the payroll's day refused before the tool asks or writes.
OrdinaryWeeks ordinaryWeeks(DataModule &data, const LineOnePays &pays)
{
    OrdinaryWeeks weeks(data, pays);
    weeks.requirePayrollsDay();
    return weeks;
}

} // namespace

void resetLeavePage(DataModule &data)
{
    Session &session = data.session();
    if (!answeredYes(session.prompt, QStringLiteral("Reset leave ?")))
        return;
    walkRows(session.databases, data.paySheet, nullptr, [](Table &row) {
        for (const QString &cell : speedLeaveCells())
            row.field(cell).clear();
    });
}

// The normal quantity not paid on line 1, in hours as his line 1 is paid,
// over the hours of his ordinary day.  Refused, writing nothing, where the
// hours of some row's unit are not known.
void determineAbsence(DataModule &data, Progress *progress)
{
    Session &session = data.session();
    const LineOnePays pays(data);
    const OrdinaryWeeks weeks = ordinaryWeeks(data, pays);
    const LineOneHours lineOne = readLineOneHours(
        data, pays, readPayrollsOrdinaryDay(data.employees.databaseFolder(), pays.payroll()));
    if (!answeredYes(session.prompt,
                     QStringLiteral("Calc absence using personnel file as reference?"),
                     QuestionKind::Information))
        return;
    QStringList unknown;
    for (const QVariantList &row :
         data.paySheet.valuesOfRows({QStringLiteral("Nommer"), QStringLiteral("Naam")})) {
        const EmployeeLineOne employee = pays.employeeOf(row[0].toLongLong());
        if (!hoursPaidPerUnit(lineOne, employee))
            unknown.append(QStringLiteral("%1 %2 (%3)")
                               .arg(row[0].toString(), row[1].toString().trimmed(),
                                    QString::number(employee.normalQuantity)));
    }
    if (!unknown.isEmpty())
        throw Error(withoutHourlyWageText(unknown, QStringLiteral("determine absence"),
                                          QStringLiteral("written")));
    walkRows(session.databases, data.paySheet, progress, [&](Table &row) {
        const qint64 number = row.field(QStringLiteral("Nommer")).asInteger();
        const EmployeeLineOne employee = pays.employeeOf(number);
        const double notPaid =
            employee.normalQuantity - row.field(QStringLiteral("Hoev1")).asFloat();
        row.field(QStringLiteral("Afwesig"))
            .setFloat(notPaid * hoursPaidPerUnit(lineOne, employee).value_or(0) /
                      weeks.of(number).day);
    });
}

void determineLeaveIncrement(DataModule &data, Progress *progress)
{
    Session &session = data.session();
    const LineOnePays pays(data);
    const OrdinaryWeeks weeks = ordinaryWeeks(data, pays);
    if (!answeredYes(session.prompt, QStringLiteral("Recalc leave increment?"),
                     QuestionKind::Information))
        return;
    walkRows(session.databases, data.paySheet, progress, [&](Table &row) {
        row.field(QStringLiteral("Verlofink"))
            .setFloat(row.field(QStringLiteral("UreGewerk")).asFloat() / HoursWorkedPerLeaveHour /
                      weeks.of(row.field(QStringLiteral("Nommer")).asInteger()).day);
    });
}

void fillNormalWorkingHours(DataModule &data)
{
    Session &session = data.session();
    const LineOneHours lineOne = readLineOneHours(data);
    if (!answeredYes(
            session.prompt,
            pick(session.english,
                 QStringLiteral("Maak die \"Uregewerk\" kolom gelyk aan normale ure alleen ?"),
                 QStringLiteral("Make the \"Uregewerk\" column equal to normal hours "
                                "only ?"))))
        return;
    walkRows(session.databases, data.paySheet, nullptr, [&](Table &row) {
        row.field(QStringLiteral("UreGewerk"))
            .setFloat(row.field(QStringLiteral("Hoev1")).asFloat() *
                      lineOne.perUnit(shownEmployeeLineOne(data)));
    });
}

} // namespace velder
