// The register weeks' totals and their posting to the pay sheet.
//
// "Calc totals" splits the seven day cells of weeks 1 to 6 into the week's
// total, normal hours and overtime at rates 1 and 2, by the day rules over
// one snapshot of the day table: "Overtime daily basis" day by day,
// "Overtime after full hours" once the week's scheduled hours are full.
// "Post to paysheet" sums the figures of weeks 1 to 6 into the quantities
// `Hoev1` (normal time, in days or hours), `Hoev2`, `Hoev3` (overtime 1
// and 2) and the hours worked `UreGewerk`.  Weeks 7 and 8 take part in
// neither.  Every command walks the filtered rows in one transaction;
// nothing is rounded here, the pay sheet prices the quantities.
#pragma once

#include "capture/registerweeks/day_rules.h"
#include "core/line_one_hours.h"
#include "data/paysheet/pay_sheet_fields.h"
#include "platform/db/table/field.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

namespace velder {

class Progress;
class Prompt;
class DataModule;
class LineOnePays;

constexpr int RegisterWeeks = 8;
constexpr int TotalledWeeks = 6;

using WeekHours = std::array<double, 7>; // Monday to Sunday

struct WeekFigures {
    double total = 0;
    double normal = 0;
    double overtime1 = 0;
    double overtime2 = 0;
};

// The scheduled hours of weeks 1..6, holidays' included.
struct WeekSchedule {
    std::array<double, TotalledWeeks + 1> scheduled{};
};
// Reads the open day table from its first row; the current row stays.
WeekSchedule takeWeekSchedule(Table &days);

// Three day rules that split a day's hours: normal, overtime 1, overtime 2.
struct DayRuleSet {
    using Rule = double (*)(const DayTableSnapshot &, const QString &, double);
    Rule normal, overtime1, overtime2;
};
constexpr int NoDayLeftOut = -1;
// A week's figures by the rules, each day looked up under the code of week
// `codeWeek`; the day `leftOut` (0 Monday .. 6 Sunday) counts nowhere.  For
// a `salaried` employee, whose line 1 is a period's wage, overtime 2 is only
// what it lacks (doubleTimeOnAPeriodsWage()).
WeekFigures splitWeek(const DayTableSnapshot &table, const DayRuleSet &rules, int codeWeek,
                      const WeekHours &hours, int leftOut = NoDayLeftOut, bool salaried = false);

WeekFigures dailyBasisWeek(const DayTableSnapshot &table, int week, const WeekHours &hours,
                           bool salaried = false);
WeekFigures afterFullHoursWeek(const DayTableSnapshot &table, const WeekSchedule &schedule,
                               int week, const WeekHours &hours, bool salaried = false);

// Whether the employee of pay-sheet row `row` earns a period's wage on line 1.
bool paysAPeriodsWage(const LineOnePays &lineOnePays, Table &row);

enum class RegisterTotalling { DailyBasis, AfterFullHours };
enum class RegisterPosting { ConvertToDays, Hours };

// The day cells and the four figures of weeks 1 to 8 of the pay sheet's
// current row, their fields found once for a whole walk.
class RegisterWeekFields {
public:
    explicit RegisterWeekFields(Table &paySheet);
    WeekHours hours(int week) const;
    void store(int week, const WeekFigures &figures) const;
    // Each figure summed over weeks 1 to `lastWeek`.
    WeekFigures sum(int lastWeek) const;

private:
    std::vector<Field> cells_;   // week by week, Monday to Sunday
    std::vector<Field> figures_; // week by week: total, normal, overtime 1 and 2
};

// The walk of a register command, which reads none of the pay sheet's
// figures: they wait until the walk ends and are then worked out for the row
// it leaves current.
void walkRegisterRows(DataModule &data, Progress *progress,
                      const std::function<void(Table &)> &change);

// The commands over the pay sheet `paySheet` as filtered and the day table
// `paySheetHours`; `progress` may be null.
void totalRegister(DataModule &data, RegisterTotalling way, Progress *progress);
// What a post says, and writes nothing, where line 1 is paid `paidPer`
// (an hour or a day) and the post would write the other unit onto it; with
// `namingTheOtherPost` it names the ordinary post that fits.
QString postNotFittingLineOneText(LineOnePay paidPer, bool namingTheOtherPost);
// Raises postNotFittingLineOneText() where a row of the filtered pay sheet
// `paySheet` has a line 1 paid per a unit other than the one the post `way`
// writes: days priced at an hour's rate, or hours at a day's.
void refusePostNotFittingLineOne(Table &paySheet, const LineOnePays &lineOnePays,
                                 RegisterPosting way, bool namingTheOtherPost = true);

// The register weeks a post writes, as postingRule() reads them.
enum class PostedWeeks {
    Totalled, // "Post to paysheet": the figures of weeks 1 to 6
    Special,  // "Special Post": the figures of weeks 1 to 8
};
// The rule that turns each employee's hours into a quantity of his line 1,
// its day of line 1 read only where the post `convert`s hours into days.
// Raises Error before anything is written, naming the employee and the
// setting, where the day table's ordinary day is not the day of one paid by
// the day whose hours the post counts or prices by his day, or its week not
// the week of one paid a period's wage with hours to post: the overtime of
// either starts where the table's day or week ends.
LineOneHours postingRule(DataModule &data, const LineOnePays &lineOnePays, bool convert,
                         PostedWeeks posted);

// Refuses a post not fitting line 1, then asks.  The normal hours go onto
// line 1 as the employee's line 1 counts them (LineOneHours::quantityOf()):
// hours, days of his ordinary day, none onto a period's wage.  Refused
// before asking where postingRule() refuses.
void postRegister(DataModule &data, Prompt &prompt, RegisterPosting way, Progress *progress);

} // namespace velder
