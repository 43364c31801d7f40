// How each employee's line 1 is paid.
#include "setup/payrules/line_one_pay.h"

#include "core/session.h"
#include "data/data_module.h"
#include "platform/db/connection/query.h"
#include "platform/error.h"
#include "platform/money/typed_amount.h"
#include "setup/payrules/overtime_settings.h"

namespace velder {

LineOnePay payrollLineOnePay(const QString &payrollFolder)
{
    // In the order of timeWorkBases(); nothing chosen is -1.
    constexpr LineOnePay Bases[] = {LineOnePay::Hour, LineOnePay::Day, LineOnePay::Period};
    const int basis = readOvertimeSettings(payrollFolder).basis;
    return basis < 0 ? LineOnePay::Hour : Bases[basis];
}

LineOnePay employeeLineOnePay(LineOnePay payroll, double normalQuantity)
{
    return normalQuantity == 1 ? LineOnePay::Period : payroll;
}

double hoursPerLineOneUnit(LineOnePay pay, double hoursPerDay, double hoursPerPeriod)
{
    switch (pay) {
    case LineOnePay::Hour:
        return 1;
    case LineOnePay::Day:
        return hoursPerDay;
    case LineOnePay::Period:
        return hoursPerPeriod;
    }
    return 1;
}

double readNormalHoursPerPeriod(const QString &payrollFolder)
{
    const QString typed = readOvertimeSettings(payrollFolder).hoursPerPeriod;
    const std::optional<Money> hours =
        readTypedAmount(typed.trimmed(), QLocale(), ExtraDecimals::Rounded);
    if (!hours)
        throw Error(
            QStringLiteral("The normal hours per period must be a number, not '%1'").arg(typed));
    return hours->toDouble();
}

LineOnePays::LineOnePays(DataModule &data)
    : payroll_(payrollLineOnePay(data.employees.databaseFolder()))
{
    Query query(data.session().databases);
    query.setDatabaseFolder(data.employees.databaseFolder());
    query.setSql(QStringLiteral("SELECT Nommer, Werksure FROM {db}.AANSTEL "
                                "WHERE Nommer IS NOT NULL ORDER BY Nommer, rowid"));
    query.open();
    for (query.first(); !query.eof(); query.next()) {
        const qint64 number = query.value(QStringLiteral("Nommer")).toLongLong();
        if (!normalQuantities_.contains(number)) // the first row of a number
            normalQuantities_.insert(number, query.value(QStringLiteral("Werksure")).toDouble());
    }
}

LineOnePay LineOnePays::of(qint64 employee) const
{
    const auto found = normalQuantities_.constFind(employee);
    return found == normalQuantities_.constEnd() ? payroll_ : employeeLineOnePay(payroll_, *found);
}

bool LineOnePays::allByTheHour() const
{
    if (payroll_ != LineOnePay::Hour)
        return false;
    for (const double quantity : normalQuantities_)
        if (employeeLineOnePay(payroll_, quantity) != LineOnePay::Hour)
            return false;
    return true;
}

} // namespace velder
