// Totalling the register weeks and posting them.
#include "capture/registerweeks/register_totals.h"

#include "capture/speedentry/speed_entry_walk.h"
#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "data/paysheet/line_descriptions.h"
#include "data/paysheet/line_one_days.h"
#include "data/paysheet/pay_sheet_fields.h"
#include "data/paysheet/pay_sheet_rules.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "platform/prompt/default_no.h"
#include "platform/prompt/prompt.h"
#include "setup/accounts/accounts.h"
#include "setup/payrules/line_one_checks.h"
#include "setup/payrules/line_one_pay.h"

#include <algorithm>

namespace velder {

RegisterWeekFields::RegisterWeekFields(Table &paySheet)
{
    for (int week = 1; week <= RegisterWeeks; ++week) {
        for (int day = 0; day < 7; ++day)
            cells_.push_back(paySheet.field(registerCell(week, day)));
        for (const QString &figure : weekFigureFields(week))
            figures_.push_back(paySheet.field(figure));
    }
}

WeekHours RegisterWeekFields::hours(int week) const
{
    WeekHours hours{};
    for (int day = 0; day < 7; ++day)
        hours[day] = cells_[size_t((week - 1) * 7 + day)].asFloat();
    return hours;
}

void RegisterWeekFields::store(int week, const WeekFigures &figures) const
{
    const double values[] = {figures.total, figures.normal, figures.overtime1, figures.overtime2};
    for (int i = 0; i < 4; ++i)
        figures_[size_t((week - 1) * 4 + i)].setFloat(values[i]);
}

WeekFigures RegisterWeekFields::sum(int lastWeek) const
{
    WeekFigures sum;
    for (int week = 1; week <= lastWeek; ++week) {
        const size_t first = size_t((week - 1) * 4);
        sum.total += figures_[first].asFloat();
        sum.normal += figures_[first + 1].asFloat();
        sum.overtime1 += figures_[first + 2].asFloat();
        sum.overtime2 += figures_[first + 3].asFloat();
    }
    return sum;
}

void walkRegisterRows(DataModule &data, Progress *progress,
                      const std::function<void(Table &)> &change)
{
    PaySheetFiguresPaused figures(data);
    walkRows(data.session().databases, data.paySheet, progress, change);
    figures.resume();
}

// Every row counts, holidays included; rows of weeks 7 and 8 are left out.
WeekSchedule takeWeekSchedule(Table &walked)
{
    WeekSchedule schedule;
    const int current = walked.recNo();
    for (walked.first(); !walked.eof(); walked.next()) {
        const int week = walked.field(QStringLiteral("Day")).asString().left(1).toInt();
        if (week < 1 || week > TotalledWeeks)
            continue;
        schedule.scheduled[week] += walked.field(QStringLiteral("Nhrs")).asFloat();
    }
    if (current >= 0)
        walked.setRecNo(current);
    return schedule;
}

WeekFigures splitWeek(const DayTableSnapshot &table, const DayRuleSet &rules, int codeWeek,
                      const WeekHours &hours, int leftOut, bool salaried)
{
    WeekFigures figures;
    for (int day = 0; day < 7; ++day) {
        if (day == leftOut)
            continue;
        const QString code = registerCell(codeWeek, day);
        const double normal = rules.normal(table, code, hours[day]);
        const double doubled = rules.overtime2(table, code, hours[day]);
        figures.total += hours[day];
        figures.normal += normal;
        figures.overtime1 += rules.overtime1(table, code, hours[day]);
        figures.overtime2 +=
            salaried ? doubleTimeOnAPeriodsWage(table, code, normal, doubled) : doubled;
    }
    return figures;
}

WeekFigures dailyBasisWeek(const DayTableSnapshot &table, int week, const WeekHours &hours,
                           bool salaried)
{
    return splitWeek(table, {norm, overtimeAtRate1, overtimeAtRate2}, week, hours, NoDayLeftOut,
                     salaried);
}

// Overtime 1 starts once the hours worked and the holidays' scheduled hours,
// less the hours worked at rate 2, pass the week's scheduled hours.  Of a
// holiday's scheduled hours only those not worked are paid as normal hours,
// as the daily basis pays them: the hours worked on it are paid at rate 2 and
// never a second time.
WeekFigures afterFullHoursWeek(const DayTableSnapshot &table, const WeekSchedule &schedule,
                               int week, const WeekHours &hours, bool salaried)
{
    WeekFigures figures;
    double doubled = 0;
    double holidayScheduled = 0;
    double holidayNormal = 0;
    for (int day = 0; day < 7; ++day) {
        const QString code = registerCell(week, day);
        figures.total += hours[day];
        doubled += hoursAtDoubleTime(table, code, hours[day]);
        const DayOfTable kept = table.days.value(code);
        const double normalPaid = kept.holiday ? norm(table, code, hours[day]) : 0;
        if (kept.holiday)
            holidayScheduled += kept.normalHours;
        holidayNormal += normalPaid;
        const double doubledAtLeast = doubleTimeAtLeast(table, code, hours[day], normalPaid);
        figures.overtime2 += salaried
                                 ? doubleTimeOnAPeriodsWage(table, code, normalPaid, doubledAtLeast)
                                 : doubledAtLeast;
    }
    const double counted = figures.total + holidayScheduled - doubled;
    const double full = schedule.scheduled[week];
    const double holidayWorked = holidayScheduled - holidayNormal;
    figures.normal = std::max((counted > full ? full : counted) - holidayWorked, 0.0);
    figures.overtime1 = counted > full ? counted - full : 0;
    return figures;
}

bool paysAPeriodsWage(const LineOnePays &lineOnePays, Table &row)
{
    return lineOnePays.of(row.field(QStringLiteral("Nommer")).asInteger()) == LineOnePay::Period;
}

void totalRegister(DataModule &data, RegisterTotalling way, Progress *progress)
{
    // The day table is read under the walk's transaction: one lock of the
    // file for all its rows instead of one a row.
    Transaction transaction(data.session().databases);
    const DayTableSnapshot table = takeDayTableSnapshot(data.paySheetHours);
    const WeekSchedule schedule = takeWeekSchedule(data.paySheetHours);
    const RegisterWeekFields weeks(data.paySheet);
    const LineOnePays lineOnePays(data);
    walkRegisterRows(data, progress, [&](Table &row) {
        const bool salaried = paysAPeriodsWage(lineOnePays, row);
        for (int week = 1; week <= TotalledWeeks; ++week) {
            const WeekHours hours = weeks.hours(week);
            weeks.store(week, way == RegisterTotalling::DailyBasis
                                  ? dailyBasisWeek(table, week, hours, salaried)
                                  : afterFullHoursWeek(table, schedule, week, hours, salaried));
        }
    });
    transaction.commit();
}

QString postNotFittingLineOneText(LineOnePay paidPer, bool namingTheOtherPost)
{
    const bool byTheHour = paidPer == LineOnePay::Hour;
    const QString why =
        byTheHour ? QStringLiteral("Line 1 of this payroll is paid by the hour: this command "
                                   "would post the hours as days, and each day would be paid "
                                   "as one hour.")
                  : QStringLiteral("Line 1 of this payroll is paid by the day: this command "
                                   "would post the days as hours, and each hour would be paid "
                                   "as a day.");
    const QString otherPost = byTheHour ? QStringLiteral("Post and do not convert hrs")
                                        : QStringLiteral("Post and convert hrs to days");
    const QString setting =
        QStringLiteral("change \"%1\" in Setup > Overtime Calculation. Nothing was written.")
            .arg(TimeWorkPaidPerCaption.trimmed());
    if (!namingTheOtherPost)
        return why + QStringLiteral(" To post, ") + setting;
    return why + QStringLiteral(" Post with \"%1\", or ").arg(otherPost) + setting;
}

void refusePostNotFittingLineOne(Table &paySheet, const LineOnePays &lineOnePays,
                                 RegisterPosting way, bool namingTheOtherPost)
{
    const LineOnePay notFitting =
        way == RegisterPosting::ConvertToDays ? LineOnePay::Hour : LineOnePay::Day;
    if (lineOnePays.payroll() != notFitting) // only the payroll's own unit can be the other
        return;
    for (const QVariantList &row : paySheet.valuesOfRows({QStringLiteral("Nommer")}))
        if (lineOnePays.of(row[0].toLongLong()) == notFitting)
            throw Error(postNotFittingLineOneText(notFitting, namingTheOtherPost));
}

namespace {

// The lines an ordinary post writes: the wage, overtime and double time.
constexpr int PostedLines = 3;

const RoadSetting DayTable{
    QStringLiteral("the normal hours (Nhrs) of the days on \"Register week 5 and setup\""),
    QStringLiteral("post"), QStringLiteral("Nothing was written.")};

// A pay-sheet row's hours a post writes: all of them, and those it counts or
// prices by his ordinary day.
struct PostedHours {
    double all = 0;
    double inDays = 0;
};

// The fields postedHoursOf() reads after the number and the name: each
// week's total and normal hours.
QStringList postedFields(PostedWeeks posted)
{
    QStringList fields{QStringLiteral("Nommer"), QStringLiteral("Naam")};
    const int lastWeek = posted == PostedWeeks::Special ? RegisterWeeks : TotalledWeeks;
    for (int week = 1; week <= lastWeek; ++week)
        fields.append(weekFigureFields(week).mid(0, 2));
    return fields;
}

// The ordinary posts count the normal hours in days where they convert; the
// special post prices every hour of its figures from his day too, its
// Sundays and holidays at least the table's day.
PostedHours postedHoursOf(const QVariantList &row, PostedWeeks posted, bool convert)
{
    PostedHours hours;
    double normal = 0;
    for (qsizetype first = 2; first < row.size(); first += 2) {
        hours.all += row[first].toDouble();
        normal += row[first + 1].toDouble();
    }
    hours.inDays = posted == PostedWeeks::Special ? hours.all : convert ? normal : 0;
    return hours;
}

} // namespace

LineOneHours postingRule(DataModule &data, const LineOnePays &lineOnePays, bool convert,
                         PostedWeeks posted)
{
    // Only days ask the day of line 1.
    const LineOneHours rule = readLineOneHours(
        data, lineOnePays, convert ? readLineOneHoursPerDay(data.paySheet.databaseFolder()) : 0);
    // The special post prices a period's wage over the period's hours.
    if (posted == PostedWeeks::Special && rule.hoursPerPeriod > 0)
        requireHoursPerPeriodWithinTheAct(data.session().databases, data.paySheet.databaseFolder(),
                                          rule.hoursPerPeriod,
                                          QStringLiteral("Nothing was written."));
    const ScopedOpen tableOpen(data.paySheetHours);
    const double tableDay = takeDayTableSnapshot(data.paySheetHours).ordinaryDay;
    const WeekSchedule schedule = takeWeekSchedule(data.paySheetHours);
    const double tableWeek =
        *std::max_element(schedule.scheduled.begin() + 1, schedule.scheduled.end());
    for (const QVariantList &row : data.paySheet.valuesOfRows(postedFields(posted))) {
        const qint64 number = row[0].toLongLong();
        const NamedEmployee employee{number, row[1].toString(), lineOnePays.employeeOf(number)};
        const PostedHours hours = postedHoursOf(row, posted, convert);
        const LineOnePay pay = lineOnePays.of(number);
        if (hours.inDays != 0 && pay == LineOnePay::Day)
            requireRoadsDayIsHis(employee, pay, employee.lineOne.dayPaidDay(rule.hoursPerDay),
                                 tableDay, DayTable);
        if (hours.all != 0 && pay == LineOnePay::Period)
            requireRoadsWeekFitsHis(employee, rule, tableWeek, DayTable, WeekFit::Same);
    }
    return rule;
}

void postRegister(DataModule &data, Prompt &prompt, RegisterPosting way, Progress *progress)
{
    const LineOnePays lineOnePays(data);
    refusePostNotFittingLineOne(data.paySheet, lineOnePays, way);
    const bool convert = way == RegisterPosting::ConvertToDays;
    const LineOneHours lineOne = postingRule(data, lineOnePays, convert, PostedWeeks::Totalled);
    const QString question =
        convert ? QStringLiteral("Post totals to paysheet and convert hrs to days?")
                : QStringLiteral("Post totals to paysheet and do not convert hrs to days?");
    if (askDefaultNo(prompt, question, QuestionKind::Information) != Answer::Yes)
        return;
    const RegisterWeekFields weeks(data.paySheet);
    const std::array<Field, 10> quantities = fieldsNamed(data.paySheet, paySheetLineFields().Hoev);
    const std::array<Field, 10> descriptions =
        fieldsNamed(data.paySheet, paySheetLineFields().descriptions);
    const QHash<int, QString> names = accountNames(data);
    const Field worked = data.paySheet.field(QStringLiteral("UreGewerk"));
    walkRegisterRows(data, progress, [&](Table &row) {
        // Lines 1 to 3 pay what this post writes, whatever the special post called them.
        for (int line = 0; line < PostedLines; ++line)
            giveBackAccountName(descriptions[line], names.value(line + 1));
        const WeekFigures sum = weeks.sum(TotalledWeeks);
        const qint64 number = row.field(QStringLiteral("Nommer")).asInteger();
        // A period's wage is never multiplied by hours or days.
        if (const std::optional<double> normal =
                lineOne.quantityOf(lineOnePays.employeeOf(number), sum.normal))
            setLineOneQuantity(row, *normal, lineOnePays.of(number) == LineOnePay::Day);
        quantities[1].setFloat(sum.overtime1);
        quantities[2].setFloat(sum.overtime2);
        worked.setFloat(sum.total);
    });
}

} // namespace velder
