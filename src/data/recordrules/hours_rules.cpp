// Record rules of the hours-capture days, the attendance register and piecework.
#include "data/recordrules/hours_rules.h"

#include "core/session.h"
#include "data/data_module.h"
#include "platform/money/rounding.h"

#include <array>
#include <optional>
#include <utility>

namespace velder {

namespace {

constexpr int PunchPairs = 10;
constexpr double MillisecondsPerHour = 3600.0 * 1000.0;
constexpr int MillisecondsPerDay = 24 * 3600 * 1000;

// The hours of an attendance day: each pair of clock-in and clock-out times
// that are both filled, added up.  An Out earlier than its In is a night shift
// that runs past midnight.
void calculateRegisterHours(Table &day)
{
    static const auto names = [] {
        std::array<std::pair<QString, QString>, PunchPairs> made;
        for (int pair = 0; pair < PunchPairs; ++pair)
            made[size_t(pair)] = {QStringLiteral("In%1").arg(pair),
                                  QStringLiteral("Out%1").arg(pair)};
        return made;
    }();
    double hours = 0;
    for (const auto &[inName, outName] : names) {
        const Field in = day.field(inName);
        const Field out = day.field(outName);
        if (in.isNull() || out.isNull())
            continue;
        int milliseconds = in.asTime().msecsTo(out.asTime());
        if (milliseconds < 0)
            milliseconds += MillisecondsPerDay;
        hours += milliseconds / MillisecondsPerHour;
    }
    day.field("Ure").setFloat(hours);
}

// The worker's normal rate per hour: his pay-sheet day rate over the piecework
// form's hours per day.  Read from its own view of the pay sheet so that
// reading a bundle never moves the pay sheet's current row.  Nothing when he is
// not on the pay sheet or the form has not given a usable number of hours.
std::optional<Money> normalHourRate(DataModule &data, qint64 workerNo)
{
    bool isNumber = false;
    const double hoursPerDay = data.session().DeeltalCalc.trimmed().toDouble(&isNumber);
    if (!isNumber || hoursPerDay == 0)
        return std::nullopt;
    Table paySheet(data.session().databases, data.paySheet.tableName());
    paySheet.setDatabaseFolder(data.paySheet.databaseFolder());
    paySheet.setFilter(Filter::where("Nommer", Filter::Equal, workerNo));
    paySheet.setFiltered(true);
    paySheet.open();
    if (paySheet.isEmpty())
        return std::nullopt;
    return currencyRound(paySheet.field("Tarief1").asMoney().toDouble() / hoursPerDay);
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
