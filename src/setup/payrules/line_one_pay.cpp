// How each employee's line 1 is paid.
#include "setup/payrules/line_one_pay.h"

#include "core/pay_frequencies.h"
#include "core/session.h"
#include "data/data_module.h"
#include "data/employee_line_one.h"
#include "platform/db/connection/query.h"
#include "platform/error.h"
#include "setup/payroll_settings_files.h"
#include "setup/payrules/overtime_settings.h"

namespace velder {

std::optional<LineOnePay> chosenLineOnePay(const QString &payrollFolder)
{
    // In the order of timeWorkBases().
    constexpr LineOnePay Bases[] = {LineOnePay::Hour, LineOnePay::Day, LineOnePay::Period};
    const int basis = readTimeWorkBasis(payrollFolder);
    // A choice never made comes back below 0 and must leave here, before it indexes Bases.
    if (basis < 0)
        return std::nullopt;
    // Basis 0 gives Hour, 1 Day and 2 Period, so a basis added to timeWorkBases() needs its entry
    // at the same place in Bases.
    return Bases[basis];
}

LineOnePay payrollLineOnePay(const QString &payrollFolder)
{
    const std::optional<LineOnePay> chosen = chosenLineOnePay(payrollFolder);
    if (!chosen)
        throw Error(lineOnePayNotChosenText());
    return *chosen;
}

namespace {

// Hours of a day as typed, `named` in the refusal of anything but a number above 0.
double hoursOfADay(const QString &typed, const QString &named)
{
    const std::optional<double> hours = typedHours(typed);
    // Text that is no number leaves `hours` empty, so that is tested before the value is read; "0"
    // parses and is refused by the second test.
    if (!hours || *hours <= 0)
        throw Error(QStringLiteral("The hours per day (%1) must be a number above 0, not \"%2\": "
                                   "set them in Setup > Overtime Calculation. Nothing was "
                                   "written.")
                        .arg(named, typed));
    return *hours;
}

} // namespace

double readLineOneHoursPerDay(const QString &payrollFolder)
{
    const QString saved = savedLineOneHoursPerDay(payrollFolder);
    const double hours = readShownLineOneHoursPerDay(saved);
    // Saved before the day was held to the Act's, or by hand.
    if (chosenLineOnePay(payrollFolder) == LineOnePay::Day && !isActsOrdinaryDay(hours))
        throw Error(
            ordinaryDayBeyondTheActText(saved.trimmed(), QStringLiteral("Nothing was written.")));
    return hours;
}

double readShownLineOneHoursPerDay(const QString &shown)
{
    return hoursOfADay(shown, QStringLiteral("DEELTAL in RESET.INI"));
}

QString savedLineOneHoursPerDay(const QString &payrollFolder)
{
    return inFolder(payrollFolder, ResetFile)
        .readString(ResetSection, DeeltalKey, QStringLiteral("9"));
}

// A payroll that never chose takes the second road, as an empty choice is not Day. The text is
// returned unchecked, so it can be shown even where readPayrollsOrdinaryDay() would refuse it.
QString savedPayrollsOrdinaryDay(const QString &payrollFolder)
{
    if (chosenLineOnePay(payrollFolder) == LineOnePay::Day)
        return savedLineOneHoursPerDay(payrollFolder);
    // The pay frequency names only the hours of a period, not read here.
    return readOvertimeSettings(payrollFolder, QString()).hoursPerDay;
}

double readNormalHoursPerDay(const QString &payrollFolder)
{
    // The pay frequency names only the hours of a period, not read here.
    const QString saved = readOvertimeSettings(payrollFolder, QString()).hoursPerDay;
    // Called for its refusal alone, the number being dropped: what is no number above 0 is refused
    // here, before the Act's limit is asked below.
    hoursOfADay(saved, QStringLiteral("\"Normal Hours Per Day \""));
    return readTypedOrdinaryDay(
        saved, QStringLiteral("Setup > Overtime Calculation > Normal Hours Per Day "),
        QStringLiteral("Nothing was written."));
}

// The caller hands in how the payroll pays, so one holding a LineOnePays made with a fallback gets
// the day that goes with that fallback.
double readPayrollsOrdinaryDay(const QString &payrollFolder, LineOnePay payroll)
{
    return payroll == LineOnePay::Day ? readLineOneHoursPerDay(payrollFolder)
                                      : readNormalHoursPerDay(payrollFolder);
}

QString readPayFrequency(Databases &databases, const QString &payrollFolder)
{
    Query query(databases);
    query.setDatabaseFolder(payrollFolder);
    query.setSql(QStringLiteral("SELECT BetaalPeriode FROM {db}.FIRMA LIMIT 1"));
    query.open();
    // A company table without a row gives an empty frequency, not an error.
    return query.eof() ? QString() : query.value(QStringLiteral("BetaalPeriode")).toString();
}

double readWeeksPerPeriod(Databases &databases, const QString &payrollFolder)
{
    return weeksPerPeriod(readPayFrequency(databases, payrollFolder));
}

double readNormalHoursPerPeriod(Databases &databases, const QString &payrollFolder)
{
    // The frequency is needed here, unlike for the hours of a day, because it decides the hours
    // used where none were saved.
    const QString typed =
        readOvertimeSettings(payrollFolder, readPayFrequency(databases, payrollFolder))
            .hoursPerPeriod;
    const std::optional<double> hours = typedHours(typed);
    if (!hours)
        throw Error(
            QStringLiteral("The normal hours per period must be a number, not '%1'").arg(typed));
    if (*hours <= 0)
        throw Error(
            QStringLiteral("The normal hours per period must be above 0, not '%1'").arg(typed));
    return *hours;
}

// The payroll's choice is initialised first, so a payroll that never chose raises before the
// employee master is read.
LineOnePays::LineOnePays(DataModule &data)
    : payroll_(payrollLineOnePay(data.employees.databaseFolder())),
      employees_(everyEmployeeLineOne(data.session().databases, data.employees.databaseFolder()))
{}

// The fallback replaces only a missing choice: with `neverChosen` Hour, a payroll that chose Day
// still pays by the day.
LineOnePays::LineOnePays(DataModule &data, LineOnePay neverChosen)
    : LineOnePays(chosenLineOnePay(data.employees.databaseFolder()).value_or(neverChosen),
                  everyEmployeeLineOne(data.session().databases, data.employees.databaseFolder()))
{}

LineOnePay LineOnePays::of(qint64 employee) const
{
    const auto found = employees_.constFind(employee);
    return found == employees_.constEnd() ? payroll_
                                          : employeeLineOnePay(payroll_, found->normalQuantity);
}

// Where there are employees, only their own pay counts: in a payroll paying by the hour whose
// every employee has a normal quantity of 1, Period is found and Hour is not.
bool LineOnePays::any(LineOnePay pay) const
{
    // Without employees the payroll's own choice answers.
    if (payroll_ == pay && employees_.isEmpty())
        return true;
    for (const EmployeeLineOne &employee : employees_)
        if (employeeLineOnePay(payroll_, employee.normalQuantity) == pay)
            return true;
    return false;
}

namespace {

// The rule of a payroll paying line 1 so, with a period's hours where some
// employee earns a period's wage.
LineOneHours lineOneHoursOf(DataModule &data, LineOnePay pay, bool periodsWage, double hoursPerDay,
                            const std::function<double()> &hoursPerPeriod)
{
    Databases &databases = data.session().databases;
    const QString &payroll = data.employees.databaseFolder();
    const double weeks = readWeeksPerPeriod(databases, payroll);
    // The period's hours stay 0 and unread, so an unusable setting cannot stop a payroll that has
    // no period's wage.
    if (!periodsWage)
        return {pay, hoursPerDay, 0, weeks};
    return {pay, hoursPerDay,
            hoursPerPeriod ? hoursPerPeriod() : readNormalHoursPerPeriod(databases, payroll),
            weeks};
}

} // namespace

LineOneHours readLineOneHours(DataModule &data, double hoursPerDay,
                              const std::function<double()> &hoursPerPeriod)
{
    const QString &payroll = data.employees.databaseFolder();
    const LineOnePay pay = payrollLineOnePay(payroll);
    // The employee master is asked only where the payroll itself does not pay by the period.
    const bool periodsWage = pay == LineOnePay::Period ||
                             anyEmployeeEarnsAPeriodsWage(data.session().databases, payroll);
    return lineOneHoursOf(data, pay, periodsWage, hoursPerDay, hoursPerPeriod);
}

// Takes the choice from `pays`, so a fallback given there holds and no missing choice is refused
// here.
LineOneHours readLineOneHours(DataModule &data, const LineOnePays &pays, double hoursPerDay,
                              const std::function<double()> &hoursPerPeriod)
{
    return lineOneHoursOf(data, pays.payroll(), pays.any(LineOnePay::Period), hoursPerDay,
                          hoursPerPeriod);
}

// `DEELTAL` is read before the choice is required, so an unusable figure is the first to be
// refused.
LineOneHours readLineOneHours(DataModule &data)
{
    return readLineOneHours(data, readLineOneHoursPerDay(data.employees.databaseFolder()));
}

LineOneHours readLineOneHours(DataModule &data, const LineOnePays &pays)
{
    return readLineOneHours(data, pays, readLineOneHoursPerDay(data.employees.databaseFolder()));
}

} // namespace velder
