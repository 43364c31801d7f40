// Record rules of the hours-capture days, the attendance register and piecework.
#include "data/recordrules/hours_rules.h"

#include "core/minimums/hourly_wage.h"
#include "core/session.h"
#include "data/data_module.h"
#include "data/employee_line_one.h"

#include <array>
#include <optional>
#include <utility>

namespace velder {

namespace {

constexpr int PunchPairs = 10;
constexpr double MillisecondsPerHour = 3600.0 * 1000.0;
constexpr int MillisecondsPerDay = 24 * 3600 * 1000;

// The hours of an attendance day: each of its time pairs, added up.
void calculateRegisterHours(Table &day)
{
    double hours = 0;
    for (const RegisterTimePair &pair : registerTimePairs(day))
        hours += pair.hours();
    day.field("Ure").setFloat(hours);
}

// The worker's normal rate per hour: his pay-sheet line 1 rate over the hours
// a unit of it pays for by the piecework form's rule of line 1 and his own
// figures of the master.  Read from its own view of the pay sheet so that
// reading a bundle never moves the pay sheet's current row.  Nothing when he
// is not on the pay sheet, there is no rule or the rule knows no hours of his
// unit.
std::optional<Money> normalHourRate(DataModule &data, qint64 workerNo)
{
    const std::optional<LineOneHours> rule = data.lineOneRule(LineOneRuleFor::Piecework);
    if (!rule)
        return std::nullopt;
    const std::optional<double> hoursPerUnit =
        hoursPaidPerUnit(*rule, storedEmployeeLineOne(data.session().databases,
                                                      data.employees.databaseFolder(), workerNo));
    if (!hoursPerUnit || *hoursPerUnit <= 0)
        return std::nullopt;
    Table paySheet(data.session().databases, data.paySheet.tableName());
    paySheet.setDatabaseFolder(data.paySheet.databaseFolder());
    paySheet.setFilter(Filter::where("Nommer", Filter::Equal, workerNo));
    paySheet.setFiltered(true);
    paySheet.open();
    if (paySheet.isEmpty())
        return std::nullopt;
    return rateOfHours(paySheet.field("Tarief1").asMoney(), 1, *hoursPerUnit,
                       RateRounding::ToCurrency);
}

// The shortfall per hour when the piece rate earned falls below the normal rate.
void calculateWorkerRates(DataModule &data, Table &worker)
{
    const auto normal = normalHourRate(data, worker.field("WorkerNo").asInteger());
    if (normal)
        worker.field("NormalHrTariff").setMoney(*normal);
    const Money normalRate = normal.value_or(Money());
    const Money earned = worker.field("HrTariff").asMoney();
    if (normalRate > earned)
        worker.field("UnderHrWage").setMoney(normalRate - earned);
}

} // namespace

double RegisterTimePair::hours() const
{
    int milliseconds = in.msecsTo(out);
    if (milliseconds < 0)
        milliseconds += MillisecondsPerDay;
    return milliseconds / MillisecondsPerHour;
}

double RegisterTimePair::hoursAfterMidnight() const
{
    return out < in ? out.msecsSinceStartOfDay() / MillisecondsPerHour : 0;
}

QList<RegisterTimePair> registerTimePairs(Table &day)
{
    static const auto names = [] {
        std::array<std::pair<QString, QString>, PunchPairs> made;
        for (int pair = 0; pair < PunchPairs; ++pair)
            made[size_t(pair)] = {QStringLiteral("In%1").arg(pair),
                                  QStringLiteral("Out%1").arg(pair)};
        return made;
    }();
    QList<RegisterTimePair> pairs;
    for (const auto &[inName, outName] : names) {
        const Field in = day.field(inName);
        const Field out = day.field(outName);
        if (!in.isNull() && !out.isNull())
            pairs.append({in.asTime(), out.asTime()});
    }
    return pairs;
}

void installHoursRules(DataModule &data)
{
    data.paySheetHours.setOnNewRecord([](Table &day) { day.field("Holiday").setBool(false); });

    data.attendanceRegister.addCalculatedField(number("Ure"));
    data.attendanceRegister.setOnCalcFields(calculateRegisterHours);

    data.pieceworkBundles.addCalculatedField(number("ManHours"));
    data.pieceworkBundles.setOnCalcFields([](Table &bundle) {
        bundle.field("ManHours")
            .setFloat(bundle.field("HrsWorked").asFloat() * bundle.field("WorkerQty").asFloat());
    });

    data.pieceworkBundleLines.addCalculatedField(money("NormalHrTariff"));
    data.pieceworkBundleLines.addCalculatedField(money("UnderHrWage"));
    data.pieceworkBundleLines.setOnCalcFields(
        [&data](Table &worker) { calculateWorkerRates(data, worker); });
}

} // namespace velder
