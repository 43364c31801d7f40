// How each employee's line 1 is paid.
#include "setup/payrules/line_one_pay.h"

#include "core/session.h"
#include "data/data_module.h"
#include "data/first_master_rows.h"
#include "platform/db/connection/query.h"
#include "platform/error.h"
#include "platform/money/typed_amount.h"
#include "setup/payroll_settings_files.h"
#include "setup/payrules/overtime_settings.h"

#include <QRegularExpression>

namespace velder {

namespace {

// Account 1's unit as a clerk may have typed it ("Per hour", "Dag", "Month"):
// a word for days by the day, one for a period by the period, any other
// (hours, or nothing said) by the hour.
LineOnePay paidPerUnit(const QString &unit)
{
    static const QRegularExpression hour(QStringLiteral("hour|\\buur|\\bure|\\bhrs?\\b|^h$"));
    static const QRegularExpression day(QStringLiteral("day|\\bdag"));
    static const QRegularExpression period(QStringLiteral("period|week|month|maand"));
    const QString word = unit.trimmed().toLower();
    if (hour.match(word).hasMatch())
        return LineOnePay::Hour;
    if (day.match(word).hasMatch())
        return LineOnePay::Day;
    return period.match(word).hasMatch() ? LineOnePay::Period : LineOnePay::Hour;
}

// Hours as typed; a fifth decimal rounds.
std::optional<Money> typedHours(const QString &typed)
{
    return readTypedAmount(typed.trimmed(), QLocale(), ExtraDecimals::Rounded);
}

} // namespace

LineOnePay payrollLineOnePay(Databases &databases, const QString &payrollFolder)
{
    // In the order of timeWorkBases(); nothing chosen is -1.
    constexpr LineOnePay Bases[] = {LineOnePay::Hour, LineOnePay::Day, LineOnePay::Period};
    const int basis = readOvertimeSettings(payrollFolder).basis;
    if (basis >= 0)
        return Bases[basis];
    Query query(databases);
    query.setDatabaseFolder(payrollFolder);
    query.setSql(QStringLiteral("SELECT Eenh FROM {db}.REKENING WHERE No = 1"));
    query.open();
    return paidPerUnit(query.eof() ? QString() : query.value(QStringLiteral("Eenh")).toString());
}

double readLineOneHoursPerDay(const QString &payrollFolder)
{
    const QString typed = inFolder(payrollFolder, ResetFile)
                              .readString(ResetSection, DeeltalKey, QStringLiteral("9"));
    const std::optional<Money> hours = typedHours(typed);
    if (!hours || *hours <= Money())
        throw Error(QStringLiteral("The hours per day (DEELTAL) must be a number above 0, not '%1'")
                        .arg(typed));
    return hours->toDouble();
}

double readNormalHoursPerPeriod(const QString &payrollFolder)
{
    const QString typed = readOvertimeSettings(payrollFolder).hoursPerPeriod;
    const std::optional<Money> hours = typedHours(typed);
    if (!hours)
        throw Error(
            QStringLiteral("The normal hours per period must be a number, not '%1'").arg(typed));
    return hours->toDouble();
}

LineOnePays::LineOnePays(DataModule &data)
    : payroll_(payrollLineOnePay(data.session().databases, data.employees.databaseFolder()))
{
    const auto rows = firstMasterRows(data.session().databases, data.employees.databaseFolder(),
                                      {QStringLiteral("Werksure")});
    for (auto row = rows.cbegin(); row != rows.cend(); ++row)
        normalQuantities_.insert(row.key(), row.value()[0].toDouble());
}

LineOnePay LineOnePays::of(qint64 employee) const
{
    const auto found = normalQuantities_.constFind(employee);
    return found == normalQuantities_.constEnd() ? payroll_ : employeeLineOnePay(payroll_, *found);
}

bool LineOnePays::any(LineOnePay pay) const
{
    if (payroll_ == pay && normalQuantities_.isEmpty())
        return true;
    for (const double quantity : normalQuantities_)
        if (employeeLineOnePay(payroll_, quantity) == pay)
            return true;
    return false;
}

LineOneHours readLineOneHours(DataModule &data, double hoursPerDay,
                              const std::function<double()> &hoursPerPeriod)
{
    const LineOnePays pays(data);
    if (!pays.any(LineOnePay::Period))
        return {pays.payroll(), hoursPerDay, 0};
    return {pays.payroll(), hoursPerDay,
            hoursPerPeriod ? hoursPerPeriod()
                           : readNormalHoursPerPeriod(data.employees.databaseFolder())};
}

} // namespace velder
