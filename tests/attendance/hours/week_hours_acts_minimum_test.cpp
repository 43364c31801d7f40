// What the hours window pays a Sunday or public holiday once "Verwerk" and
// "POS net ure en verlof  totale - Reset eers" have put its week onto the
// pay sheet, against the Basic Conditions of Employment Act worked out by
// hand, for a wage by the hour, by the day and by the month.
#include "attendance/hours/week_hours.h"
#include "attendance/hours/week_hours_form.h"
#include "attendance/hours/week_hours_support.h"
#include "payrun/paysheettools/pay_sheet_tools.h"
#include "support/scripted_prompt.h"
#include "support/typing_gui.h"

#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace velder {
namespace {

// An ordinary day of 8 hours, five days a week; the Sunday marked or not.
constexpr SetupWeek FiveDays = {{8, 8, 8, 8, 8, 0, 0},
                                {false, false, false, false, false, false, true}};
constexpr SetupWeek FiveDaysSundayUnmarked = {{8, 8, 8, 8, 8, 0, 0}, {}};
// Monday to Thursday and a Sunday he ordinarily works, 8 hours each; the
// Sunday marked, its hours at double time, or not.
constexpr SetupWeek SundayWorker = {{8, 8, 8, 8, 0, 0, 8}, {}};
constexpr SetupWeek SundayWorkerMarked = {{8, 8, 8, 8, 0, 0, 8},
                                          {false, false, false, false, false, false, true}};

// Adams J, paid by the payroll's day of 9 hours, posted over a setup of 8.
constexpr const char *AdamsDayOfNineRefused =
    "1 Adams J is paid by the day for an ordinary day of 9 hours (the payroll's \"Normal Hours "
    "Per Day \" in Setup > Overtime Calculation), but the normal hours (Normale) of the week "
    "setup make a day of 8 hours: give him the day he works in his \"Own ordinary hours a day (a "
    "day's wage)\" in the employee file, or set \"Normal Hours Per Day \" in Setup > Overtime "
    "Calculation to it, or set the normal hours (Normale) of the week setup to his day, and post "
    "again. Nothing was written.";

// R30.00 an hour by each wage: R240.00 a day of 8 hours, R5,200.00 a month of
// 173.33 hours (s 35(1)); overtime R45.00 and double time R60.00 an hour.
struct Wage {
    const char *name;
    const char *paidPer;
    double normalQuantity; // Werksure, 1 for a month's wage
    const char *rate;
    double quantity; // line 1's before the posting
};
const Wage Wages[] = {{"by the hour", "Hour", 40, "30.00", 0},
                      {"by the day", "Day", 5, "240.00", 0},
                      {"by the month", "Hour", 1, "5200.00", 1}};

class WeekHoursActsMinimumTest : public WeekHoursTest {
protected:
    // Employee 1's week, the period's first, posted through the window:
    // "Hoev1|Hoev2|Hoev3 = lines 1 to 3's amounts together".
    QString posted(const Wage &wage, const QDate &periodBegin, const SetupWeek &setup,
                   const Days &hours)
    {
        setCompanyPeriodDates(fixture, periodBegin, periodBegin.addDays(6));
        setEmployeeLineOne(fixture, 1, QLatin1String(wage.paidPer), wage.normalQuantity);
        setLines(wage);
        setSetup(setup);
        setHours(1, hours);
        WeekHoursForm form(*fixture.session, data());
        form.verwerkButton->click();
        fixture.prompt.queueAnswer(Answer::Yes);
        form.postReplaceButton->click();
        EXPECT_EQ(fixture.prompt.count(ShownKind::Warn) + fixture.prompt.count(ShownKind::Error),
                  0);
        return paySheetLine(1, {"Hoev1", "Hoev2", "Hoev3"}) + " = " + paidOnLinesOneToThree();
    }

    void setLines(const Wage &wage)
    {
        auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
        ASSERT_TRUE(paySheet->locate({QStringLiteral("Nommer")}, {1}));
        paySheet->edit();
        const char *const rates[] = {wage.rate, "45.00", "60.00"};
        for (int line = 1; line <= 3; ++line) {
            paySheet->field(QStringLiteral("Hoev%1").arg(line))
                .setFloat(line == 1 ? wage.quantity : 0);
            paySheet->field(QStringLiteral("Tarief%1").arg(line))
                .setMoney(*Money::parse(QString::fromLatin1(rates[line - 1])));
        }
        paySheet->post();
        data().paySheet.refresh();
    }

    QString paidOnLinesOneToThree()
    {
        Money paid;
        for (const QString &amount : paySheetLine(1, {"Bedr1", "Bedr2", "Bedr3"}).split(u'|'))
            paid += *Money::parse(amount);
        return paid.toString();
    }
};

// Each case's week is the period's first: 8 to 14 April 2024, no public
// holiday; Family Day, Monday 1 April 2024; Freedom Day, Saturday 27 April 2024.
TEST_F(WeekHoursActsMinimumTest, ASundayOrPublicHolidayPaysAtLeastTheAct)
{
    const QDate ordinaryWeek(2024, 4, 8), familyDayWeek(2024, 4, 1), freedomDayWeek(2024, 4, 22);
    const struct {
        const char *words;
        QDate periodBegin;
        SetupWeek setup;
        Days hours;
        std::array<const char *, 3> paid; // by the hour, by the day, by the month
    } cases[] = {
        {"Sunday worked 3 h, s 16(1)(a): double the wage for each hour worked, 2 x 3 x 30.00 = "
         "180.00; s 16(2): not less than the ordinary daily wage, 240.00; a month's wage pays no "
         "Sunday, so on top of it",
         ordinaryWeek,
         FiveDays,
         {0, 0, 0, 0, 0, 0, 3},
         {"0|0|4 = 240.00", "0|0|4 = 240.00", "1|0|4 = 5440.00"}},
        {"the same Sunday, not marked in the setup: a Sunday all the same (s 16(2), 240.00)",
         ordinaryWeek,
         FiveDaysSundayUnmarked,
         {0, 0, 0, 0, 0, 0, 3},
         {"0|0|4 = 240.00", "0|0|4 = 240.00", "1|0|4 = 5440.00"}},
        {"Sunday worked 5 h, s 16(1)(a): 2 x 5 x 30.00 = 300.00, more than the ordinary daily "
         "wage",
         ordinaryWeek,
         FiveDays,
         {0, 0, 0, 0, 0, 0, 5},
         {"0|0|5 = 300.00", "0|0|5 = 300.00", "1|0|5 = 5500.00"}},
        {"a Sunday he ordinarily works, worked 8 h, s 16(1)(b): one and a half times the wage "
         "for each hour worked, 1.5 x 8 x 30.00 = 360.00; a month's wage holds its 8 ordinary "
         "hours, 120.00 on top",
         ordinaryWeek,
         SundayWorker,
         {0, 0, 0, 0, 0, 0, 8},
         {"0|8|0 = 360.00", "0|8|0 = 360.00", "1|0|2 = 5320.00"}},
        {"the same Sunday marked, worked 3 h: at double time 2 x 3 x 30.00 = 180.00; s 16(2): "
         "not less than the ordinary daily wage, 240.00, which a month's wage holds",
         ordinaryWeek,
         SundayWorkerMarked,
         {0, 0, 0, 0, 0, 0, 3},
         {"0|0|4 = 240.00", "0|0|4 = 240.00", "1|0|0 = 5200.00"}},
        {"public holiday not worked, s 18(2)(a): the wage for that day, 240.00; a month's wage "
         "holds it",
         familyDayWeek,
         FiveDays,
         {0, 0, 0, 0, 0, 0, 0},
         {"8|0|0 = 240.00", "1|0|0 = 240.00", "1|0|0 = 5200.00"}},
        {"public holiday worked 3 h, s 18(2)(b): at least double the amount of (a), 2 x 240.00 = "
         "480.00, more than 240.00 + 3 x 30.00 = 330.00; a month's wage holds 240.00 of it, "
         "240.00 on top",
         familyDayWeek,
         FiveDays,
         {3, 0, 0, 0, 0, 0, 0},
         {"5|0|5.5 = 480.00", "0.625|0|5.5 = 480.00", "1|0|4 = 5440.00"}},
        {"public holiday on a Saturday he does not ordinarily work, worked 3 h, s 18(3): the "
         "ordinary daily wage plus what he earns for the time worked, 240.00 + 3 x 30.00 = "
         "330.00, on top of a month's wage",
         freedomDayWeek,
         FiveDays,
         {0, 0, 0, 0, 0, 3, 0},
         {"0|0|5.5 = 330.00", "0|0|5.5 = 330.00", "1|0|5.5 = 5530.00"}},
    };
    for (const auto &c : cases)
        for (int wage = 0; wage < 3; ++wage)
            EXPECT_EQ(posted(Wages[wage], c.periodBegin, c.setup, c.hours), c.paid[wage])
                << Wages[wage].name << ": " << c.words;
}

// Five full days worked, each as long as the week setup's day, in the week
// of 8 to 14 April 2024: line 1 counts each as one day of his ordinary day,
// his hour being the day's wage over its hours (s 35(1)), and his sick leave
// goes in days of it.  A payroll's day of line 1 of 9 hours against the
// setup's 8 would make each day 8/9 of his (R213.33 for R240.00): refused
// by name, nothing written.
TEST_F(WeekHoursActsMinimumTest, AFullDayIsOneDayOfHisOrdinaryDay)
{
    const struct {
        const char *words;
        Wage wage;
        double day;              // the setup's and the days worked
        const char *ordinaryDay; // `DEELTAL` and "Normal Hours Per Day "
        const char *posted;      // Hoev1 = Bedr1 | sick days; nothing: refused
    } cases[] = {
        {"5 days of 8 hours at 240.00",
         {"by the day", "Day", 22, "240.00", 0},
         8,
         "8",
         "5 = 1200.00|1"},
        {"5 days of 8.5 hours at 255.00: 30.00 an hour",
         {"by the day", "Day", 22, "255.00", 0},
         8.5,
         "8.5",
         "5 = 1275.00|1"},
        {"42.5 hours at 30.00",
         {"by the hour", "Hour", 195, "30.00", 0},
         8.5,
         "8.5",
         "42.5 = 1275.00|1"},
        {"a month's wage takes no days",
         {"by the month", "Day", 1, "5200.00", 1},
         8.5,
         "8.5",
         "1 = 5200.00|1"},
        {"a day of line 1 of 9 hours against the setup's 8",
         {"by the day", "Day", 22, "240.00", 0},
         8,
         "9",
         nullptr},
    };
    setCompanyPeriodDates(fixture, QDate(2024, 4, 8), QDate(2024, 4, 14));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.words);
        setOrdinaryDay(c.ordinaryDay);
        setEmployeeLineOne(fixture, 1, QLatin1String(c.wage.paidPer), c.wage.normalQuantity);
        setLines(c.wage);
        const double d = c.day;
        setFiveDayWeekAndNoLeave(d);
        WeekHoursForm form(*fixture.session, data());
        form.resetButton->click(); // each line's row, the setup's hours on each day
        setHours(1, {d, d, d, d, d, 0, 0}, d);
        form.verwerkButton->click();
        const QString before = paySheetLine(1, {"Hoev1", "Bedr1"});
        fixture.prompt.queueAnswer(Answer::Yes);
        form.postReplaceButton->click();
        if (!c.posted) {
            EXPECT_EQ(fixture.prompt.texts().last().toStdString(), AdamsDayOfNineRefused);
            EXPECT_EQ(paySheetLine(1, {"Hoev1", "Bedr1"}), before);
            EXPECT_TRUE(leaveRows().isEmpty());
            continue;
        }
        EXPECT_EQ(fixture.prompt.count(ShownKind::Warn) + fixture.prompt.count(ShownKind::Error),
                  0);
        const QStringList sick = leaveRows().value(0).split(u'|');
        EXPECT_EQ(
            (paySheetLine(1, {"Hoev1"}) + " = " + paySheetLine(1, {"Bedr1"}) + "|" + sick.value(3))
                .toStdString(),
            c.posted);
    }
}

// A payroll paid by the day of 9 hours: Adams J works its day, Botha P his
// own of 8, Cloete M his own of 4, and employee 101 earns a month's salary.
// Each works 9 hours on the setup's five days of 9 in the week of 8 to 14
// April 2024 and takes a sick day of his own: one posting counts each
// day-paid worker in his own day, what he works past it overtime (s 10), his
// sick day one of his, and "Convert Hrs->Days" divides none of the days
// again.  A setup of 8-hour days would count Adams J's full day as 8/9 of
// one: refused by name, nothing written.
TEST_F(WeekHoursActsMinimumTest, TheDayPaidArePostedEachInHisOwnDayAtOnce)
{
    addBareEmployees(fixture, 1);
    setEmployeeLineOne(fixture, 101, QStringLiteral("Day"), 1);
    for (const auto &[number, ownDay] : {std::pair(1, 0.0), std::pair(2, 8.0), std::pair(5, 4.0)})
        setEmployeeLineOne(fixture, number, QStringLiteral("Day"), 22, ownDay);
    setOrdinaryDay("9");
    setCompanyPeriodDates(fixture, QDate(2024, 4, 8), QDate(2024, 4, 14));
    const struct {
        double setupDay;
        const char *posted; // Hoev1|Hoev2 and sick days of 1, 2, 5 and 101; nothing: refused
    } cases[] = {
        {9, "5|0 1, 5|5 1, 5|25 1, |1 0"}, // 101's line 1 stays as it stood, empty
        {8, nullptr},
    };
    const QList<std::pair<int, double>> workers{{1, 9}, {2, 8}, {5, 4}, {101, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.setupDay);
        setFiveDayWeekAndNoLeave(c.setupDay);
        WeekHoursForm form(*fixture.session, data());
        form.resetButton->click();
        for (const auto &[number, sickHours] : workers)
            setHours(number, {number == 101 ? 10.0 : 9.0, 9, 9, 9, 9, 0, 0}, sickHours);
        form.verwerkButton->click();
        fixture.prompt.queueAnswer(Answer::Yes);
        form.postReplaceButton->click();
        if (!c.posted) {
            EXPECT_EQ(fixture.prompt.texts().last().toStdString(), AdamsDayOfNineRefused);
            EXPECT_TRUE(leaveRows().isEmpty());
            continue;
        }
        EXPECT_EQ(fixture.prompt.count(ShownKind::Warn) + fixture.prompt.count(ShownKind::Error),
                  0);
        QHash<QString, QString> sickDays;
        for (const QString &row : leaveRows())
            sickDays.insert(row.section(u'|', 0, 0), row.section(u'|', 3, 3));
        QStringList posted;
        for (const auto &[number, sickHours] : workers)
            posted.append(paySheetLine(number, {"Hoev1", "Hoev2"}) + u' ' +
                          sickDays.value(QString::number(number), QStringLiteral("0")));
        EXPECT_EQ(posted.join(QStringLiteral(", ")).toStdString(), c.posted);
        fixture.prompt.queueAnswer(Answer::Yes);
        convertHoursToDays(*fixture.session, data());
        for (const int number : {1, 2, 5})
            EXPECT_EQ(paySheetLine(number, {"Hoev1"}), "5") << "converted again: " << number;
    }
}

// A month's period, its fourth week picked in the window: Freedom Day,
// Saturday 27 April 2024, worked 3 h after the five ordinary days, by an
// employee paid R30.00 an hour: 40 x 30.00 = 1,200.00 and, s 18(3), 240.00 +
// 3 x 30.00 = 330.00.
TEST_F(WeekHoursActsMinimumTest, TheWindowDatesTheWeekPickedAndPostsItsHolidayAtTheAct)
{
    setCompanyPeriodDates(fixture, QDate(2024, 4, 1), QDate(2024, 4, 30));
    setEmployeeLineOne(fixture, 1, QStringLiteral("Hour"), 40);
    setLines(Wages[0]);
    setSetup(FiveDays);
    WeekHoursForm form(*fixture.session, data());
    form.show();
    form.tabPages->setCurrentIndex(0);
    form.resetButton->click();
    ASSERT_EQ(form.weekBox->count(), 5);
    form.weekBox->setFocus();
    for (int down = 0; down < 3; ++down)
        QTest::keyClick(form.weekBox, Qt::Key_Down);
    EXPECT_EQ(form.weekBox->currentText(), "Week 4: 22/04/2024 - 28/04/2024");
    typeIntoCell(form.tydwerkGrid, 0, QStringLiteral("Sa"), QStringLiteral("3"));
    form.verwerkButton->click();
    form.tabPages->setCurrentIndex(1);
    fixture.prompt.queueAnswer(Answer::Yes);
    form.postReplaceButton->click();
    EXPECT_EQ(paySheetLine(1, {"Hoev1", "Hoev2", "Hoev3"}) + " = " + paidOnLinesOneToThree(),
              "40|0|5.5 = 1530.00");
}

// A month's last week runs into the next month, whose window shows the same
// week: a day past the period is that period's to pay, never this one's, and
// no absence here; hours on it (as "Reset" fills every day) are named.
TEST_F(WeekHoursActsMinimumTest, ADayOfTheWeekOutsideThePeriodIsTheOtherPeriodsToPay)
{
    const struct {
        const char *words;
        QDate begin, end;
        int week;
        Days hours;
        const char *split;  // No|N|O2|ASV
        QList<QDate> named; // the days said to be another period's
    } cases[] = {
        {"New Year's Day 2027, the Friday of December 2026's fifth week (28 December to 3 "
         "January), is January's to pay by s 18(2)(a): December pays the four days worked",
         QDate(2026, 12, 1),
         QDate(2026, 12, 31),
         5,
         {8, 8, 8, 8, 0, 0, 0},
         "1|32|0|0",
         {}},
        {"the same week as \"Reset\" fills it: New Year's Day's 8 hours are January's, "
         "neither worked nor paid here",
         QDate(2026, 12, 1),
         QDate(2026, 12, 31),
         5,
         {8, 8, 8, 8, 8, 0, 0},
         "1|32|0|0",
         {QDate(2027, 1, 1)}},
        {"Monday 30 November 2026 worked, the rest of its week December's: no absence",
         QDate(2026, 11, 1),
         QDate(2026, 11, 30),
         6,
         {8, 0, 0, 0, 0, 0, 0},
         "1|8|0|0",
         {}},
        {"Sunday 1 November worked 3 h, its week's Monday to Saturday October's: s 16(2), the "
         "ordinary daily wage, 4 hours at double time; no absence",
         QDate(2026, 11, 1),
         QDate(2026, 11, 30),
         1,
         {0, 0, 0, 0, 0, 0, 3},
         "1|0|4|0",
         {}},
    };
    setSetup(FiveDays);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.words);
        setCompanyPeriodDates(fixture, c.begin, c.end);
        setHours(1, c.hours);
        const qsizetype shown = fixture.prompt.texts().size();
        WeekHoursForm form(*fixture.session, data());
        form.weekBox->setCurrentIndex(c.week - 1);
        form.verwerkButton->click();
        EXPECT_EQ(hoursRows({"No", "N", "O2", "ASV"}), QStringList{QString::fromLatin1(c.split)});
        EXPECT_EQ(fixture.prompt.texts().mid(shown),
                  c.named.isEmpty() ? QStringList{}
                                    : QStringList{otherPeriodsDaysMessage(c.named, false)});
    }
}

// Without the period's first date the week's public holidays are not known:
// "Verwerk" says so and leaves the week as it stood.
TEST_F(WeekHoursActsMinimumTest, VerwerkWithoutThePeriodsDatesSaysSoAndWritesNothing)
{
    setCompanyPeriodDates(fixture, QDate(), QDate());
    setHours(1, {8, 8, 8, 8, 8, 0, 3});
    WeekHoursForm form(*fixture.session, data());
    form.verwerkButton->click();
    EXPECT_EQ(fixture.prompt.texts(),
              QStringList{"Die maatskappy se periode het geen begindatum nie: die week se "
                          "vakansiedae is onbekend."});
    auto sheet = fixture.openTable(QStringLiteral("Ure"));
    sheet->first();
    EXPECT_TRUE(sheet->field("N").isNull());
}

} // namespace
} // namespace velder
