// The register's commands beside the ordinary totalling and posting: the lunch
// deduction, the special calculation and the special post.
#include "capture/registerweeks/register_extra_commands.h"

#include "capture/speedentry/speed_entry_walk.h"
#include "core/minimums/act_lines.h"
#include "core/session.h"
#include "data/data_module.h"
#include "data/paysheet/line_one_days.h"
#include "data/paysheet/pay_sheet_fields.h"
#include "platform/db/table/table.h"
#include "platform/prompt/prompt.h"
#include "platform/text/conversion_messages.h"
#include "setup/payrules/line_one_pay.h"
#include "setup/payrules/ordinary_weeks.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <optional>

namespace velder {

const QStringList SpecialLineDescriptions = {QStringLiteral("TOTAL DAILY RATE"),
                                             QStringLiteral("Basic Daily Rate"),
                                             QStringLiteral("Ration"),
                                             QStringLiteral("Pack Rate"),
                                             SaturdayLineDescription,
                                             NormalOvertimeLineDescription,
                                             SpecialOvertimeLineDescription,
                                             QStringLiteral("Leave / Sick Leave"),
                                             QStringLiteral("Piece Work"),
                                             QStringLiteral("Attendance Bonus")};

namespace {

constexpr int LunchWeeks = 5;
constexpr int CodedWeeks = 5; // the day table's weeks; later weeks borrow week 5's days
constexpr int Saturday = 5;
constexpr double LunchDayHours = 5;
constexpr double FullDayHours = 6; // a full week's weekdays hold more
constexpr int BonusDaysPerWeek = 5;
const Money BonusRate = Money::fromRands(5);

const DayRuleSet SpecialRules = {norm1, specialOvertimeAtRate1, specialOvertimeAtRate2};

int cellsOfLunchDays(const WeekHours &hours)
{
    int count = 0;
    for (const double day : hours)
        if (day >= LunchDayHours)
            ++count;
    return count;
}

// The minutes as typed in the user's locale; nothing when cancelled or
// refused with the message.
std::optional<double> askLunchMinutes(Prompt &prompt)
{
    if (!answeredYes(prompt, QStringLiteral("Bring into account - unpaid lunch hours ? "),
                     QuestionKind::Warning))
        return std::nullopt;
    const std::optional<QString> typed =
        prompt.inputText(QStringLiteral("Specify the lunch time in minutes per day"),
                         QStringLiteral("Lunch time in minutes per day"));
    if (!typed)
        return std::nullopt;
    bool ok = false;
    const double minutes = QLocale().toDouble(typed->trimmed(), &ok);
    if (!ok || !std::isfinite(minutes)) {
        prompt.error(notValidIntegerText(*typed));
        return std::nullopt;
    }
    return minutes;
}

// The Saturdays of weeks 1 to 8: the hours of those that are no public
// holiday, paid as days of overtime, and the double time that pays the
// worked public holidays at least what the Act asks, as the other posts pay them.
struct Saturdays {
    double overtimeHours = 0;
    double doubleTime = 0;
};

Saturdays saturdaysOf(const DayTableSnapshot &table, const RegisterWeekFields &weekFields,
                      bool salaried)
{
    Saturdays saturdays;
    for (int week = 1; week <= RegisterWeeks; ++week) {
        const double hours = weekFields.hours(week)[Saturday];
        const QString code = registerCell(std::min(week, CodedWeeks), Saturday);
        if (!table.days.value(code).holiday) {
            saturdays.overtimeHours += hours;
            continue;
        }
        const double doubled = specialOvertimeAtRate2(table, code, hours);
        saturdays.doubleTime +=
            salaried ? doubleTimeOnAPeriodsWage(table, code, 0, doubled) : doubled;
    }
    return saturdays;
}

// `periodHours`: line 1 is a period's wage paying for so many hours, never
// multiplied by days; none: a day's wage of his ordinary day of `day` hours.
void postSpecialRow(Table &row, const RegisterWeekFields &weekFields, const DayTableSnapshot &table,
                    double day, std::optional<double> periodHours)
{
    const bool salaried = periodHours.has_value();
    const PaySheetLineFields &lines = paySheetLineFields();
    for (int line = 0; line < EarningAccountCount; ++line)
        row.field(lines.descriptions[line]).setString(SpecialLineDescriptions[line]);
    const WeekFigures sum = weekFields.sum(RegisterWeeks);
    const Saturdays saturdays = saturdaysOf(table, weekFields, salaried);
    if (!salaried)
        setLineOneQuantity(row, sum.normal / day, true);
    row.field(lines.Hoev[1]).setFloat(0);
    row.field(lines.Hoev[5]).setFloat(sum.overtime1);
    row.field(lines.Hoev[6]).setFloat(sum.overtime2 + saturdays.doubleTime);
    row.field(QStringLiteral("UreGewerk")).setFloat(sum.total);
    row.field(lines.Hoev[4]).setFloat(saturdays.overtimeHours / day);

    const SpecialRates rates =
        specialRates(row.field(lines.Tarief[0]).asMoney(), row.field(lines.Tarief[2]).asMoney(),
                     periodHours.value_or(day), day);
    row.field(lines.Tarief[1]).setMoney(rates.basic);
    row.field(lines.Tarief[5]).setMoney(rates.normalOvertime);
    row.field(lines.Tarief[6]).setMoney(rates.specialOvertime);
    row.field(lines.Tarief[4]).setMoney(rates.saturday);

    std::array<WeekHours, RegisterWeeks> weeks{};
    for (int week = 1; week <= RegisterWeeks; ++week)
        weeks[week - 1] = weekFields.hours(week);
    const Attendance attendance = attendanceOf(weeks);
    const int bonusDays = BonusDaysPerWeek * attendance.fullWeeks + attendance.saturdays;
    row.field(lines.Hoev[9]).setFloat(bonusDays);
    row.field(lines.Tarief[9]).setMoney(BonusRate);
    row.field(lines.Bedrag[8]).setMoney(BonusRate * bonusDays);
}

} // namespace

WeekFigures specialWeek(const DayTableSnapshot &table, int week, const WeekHours &hours,
                        bool salaried)
{
    return splitWeek(table, SpecialRules, std::min(week, CodedWeeks), hours, Saturday, salaried);
}

WeekFigures weekOneAddition(const DayTableSnapshot &table, const WeekHours &hours, bool salaried)
{
    return splitWeek(table, SpecialRules, 1, hours, NoDayLeftOut, salaried);
}

// The overtime rates come from the basic rate's hour, each rate held as
// currency; the ration paid in money with it is wage too, so no rate is
// below the Act's for the total daily rate's hour.
SpecialRates specialRates(Money total, Money ration, double hoursPaid, double hoursPerDay)
{
    SpecialRates rates;
    rates.basic = total - ration;
    const auto atLeast = [&](Money formula, ActLineKind kind) {
        return std::max(formula, leastTariff(kind, total, hoursPaid, hoursPerDay));
    };
    const auto formula = [&](Money wage, double factor) {
        return rateOfHours(wage, factor, hoursPaid, RateRounding::ToCurrency);
    };
    rates.normalOvertime = atLeast(formula(rates.basic, ActOvertimeFactor), ActLineKind::Overtime);
    rates.specialOvertime = atLeast(formula(rates.basic, DoubleTime), ActLineKind::SundayOrHoliday);
    rates.saturday =
        atLeast(formula(total, hoursPerDay * ActOvertimeFactor), ActLineKind::OvertimeDays);
    return rates;
}

Attendance attendanceOf(const std::array<WeekHours, RegisterWeeks> &weeks)
{
    Attendance attendance;
    for (const WeekHours &hours : weeks) {
        if (!std::all_of(hours.begin(), hours.begin() + Saturday,
                         [](double day) { return day > FullDayHours; }))
            continue;
        ++attendance.fullWeeks;
        if (hours[Saturday] >= FullDayHours)
            ++attendance.saturdays;
    }
    return attendance;
}

void deductLunchHours(DataModule &data, Prompt &prompt, Progress *progress)
{
    const std::optional<double> minutes = askLunchMinutes(prompt);
    if (!minutes)
        return;
    const RegisterWeekFields weeks(data.paySheet);
    walkRegisterRows(data, progress, [&minutes, &weeks](Table &row) {
        for (int week = 1; week <= LunchWeeks; ++week) {
            Field normal = row.field(weekFigureFields(week)[1]);
            normal.setFloat(normal.asFloat() - cellsOfLunchDays(weeks.hours(week)) * *minutes / 60);
        }
    });
}

void specialCalculation(DataModule &data, Progress *progress)
{
    const DayTableSnapshot table = takeDayTableSnapshot(data.paySheetHours);
    const RegisterWeekFields weeks(data.paySheet);
    const LineOnePays lineOnePays(data);
    walkRegisterRows(data, progress, [&](Table &row) {
        const bool salaried = paysAPeriodsWage(lineOnePays, row);
        for (int week = 1; week <= RegisterWeeks; ++week)
            weeks.store(week, specialWeek(table, week, weeks.hours(week), salaried));
    });
}

void addWeekOneSpecialCalculation(DataModule &data, Progress *progress)
{
    const DayTableSnapshot table = takeDayTableSnapshot(data.paySheetHours);
    const RegisterWeekFields weeks(data.paySheet);
    const LineOnePays lineOnePays(data);
    walkRegisterRows(data, progress, [&](Table &row) {
        const WeekFigures added =
            weekOneAddition(table, weeks.hours(1), paysAPeriodsWage(lineOnePays, row));
        const QStringList fields = weekFigureFields(1);
        const double values[] = {added.total, added.normal, added.overtime1, added.overtime2};
        for (int i = 0; i < 4; ++i) {
            Field figure = row.field(fields[i]);
            figure.setFloat(figure.asFloat() + values[i]);
        }
    });
}

void specialPost(DataModule &data, Prompt &prompt, Progress *progress)
{
    const LineOnePays lineOnePays(data);
    refusePostNotFittingLineOne(data.paySheet, lineOnePays, RegisterPosting::ConvertToDays, false);
    const LineOneHours lineOneHours = postingRule(data, lineOnePays, true, PostedWeeks::Special);
    // Saturdays go onto line 5 in days of his ordinary day, the day the pay
    // run judges a day's line by.
    OrdinaryWeeks ordinaryWeeks(data, lineOnePays);
    ordinaryWeeks.requirePayrollsDay();
    if (!answeredYes(prompt, QStringLiteral("Post totals to paysheet and convert hrs to days?"),
                     QuestionKind::Information))
        return;
    const DayTableSnapshot table = takeDayTableSnapshot(data.paySheetHours);
    const RegisterWeekFields weeks(data.paySheet);
    walkRegisterRows(data, progress, [&](Table &row) {
        const qint64 number = row.field(QStringLiteral("Nommer")).asInteger();
        std::optional<double> periodHours;
        if (paysAPeriodsWage(lineOnePays, row))
            periodHours = lineOneHours.perUnit(lineOnePays.employeeOf(number));
        postSpecialRow(row, weeks, table, ordinaryWeeks.of(number).day, periodHours);
    });
}

} // namespace velder
