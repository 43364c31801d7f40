// The payroll's hours per day (`DEELTAL` of "RESET.INI"), read one way by
// every step: missing is 9; a number above 0 reads alike with a decimal
// comma or point whatever the desktop's language; anything else is refused
// with one message.
#include "platform/error.h"
#include "platform/ini/ini_file.h"
#include "setup/payroll_settings_files.h"
#include "setup/payrules/line_one_pay.h"
#include "setup/payrules/ordinary_weeks.h"
#include "support/master_rows.h"
#include "support/payroll_fixture.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <optional>

namespace velder {
namespace {

// What `readLineOneHoursPerDay` gives for a stored `DEELTAL` (none: the key
// missing), or the message it raises.
struct ReadHours {
    std::optional<double> hours;
    QString refusal;
};

ReadHours readStored(PayrollFixture &fixture, const char *stored)
{
    IniFile reset = inFolder(fixture.payrollFolder, ResetFile);
    reset.deleteKey(ResetSection, DeeltalKey);
    if (stored)
        reset.writeString(ResetSection, DeeltalKey, QString::fromUtf8(stored));
    try {
        return {readLineOneHoursPerDay(fixture.payrollFolder), {}};
    } catch (const Error &error) {
        return {std::nullopt, error.message()};
    }
}

// An hourly payroll whose employees are open.
void payLineOneByTheHour(PayrollFixture &fixture)
{
    inFolder(fixture.payrollFolder, ResetFile)
        .writeString(QStringLiteral("OverTimeCalc"), QStringLiteral("TimeWorkPaidPer"),
                     QStringLiteral("Hour"));
    fixture.data->employees.open();
}

void savePayrollsDay(PayrollFixture &fixture, const char *saved)
{
    inFolder(fixture.payrollFolder, ResetFile)
        .writeString(QStringLiteral("REGISTER"), QStringLiteral("UREPERDAG"), QLatin1String(saved));
}

TEST(LineOneHoursPerDay, OneAnswerToEveryValue)
{
    const struct {
        const char *stored;
        std::optional<double> hours; // none: refused
    } cases[] = {
        {nullptr, 9},
        {"8", 8},
        {"8,5", 8.5},
        {"8.5", 8.5},
        {" 7.25 ", 7.25},
        {".5", 0.5},
        {"0", std::nullopt},
        {"0,0", std::nullopt},
        {"-8", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"7.500 hours", std::nullopt},
        {"1,000.5", std::nullopt},
        {"8,5,1", std::nullopt},
    };
    PayrollFixture fixture;
    const QLocale before;
    for (const QLocale &desktop : {QLocale(QLocale::English), QLocale(QLocale::German)}) {
        QLocale::setDefault(desktop);
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.stored ? c.stored : "missing") + " on " +
                         desktop.name().toStdString());
            const ReadHours read = readStored(fixture, c.stored);
            EXPECT_EQ(read.hours, c.hours);
            if (!c.hours) {
                EXPECT_EQ(read.refusal,
                          QStringLiteral("The hours per day (DEELTAL in RESET.INI) must be a "
                                         "number above 0, not \"%1\": set them in Setup > "
                                         "Overtime Calculation. Nothing was written.")
                              .arg(QString::fromUtf8(c.stored)));
            }
        }
    }
    QLocale::setDefault(before);
}

// A day's wage pays for at most the Act's ordinary day (s 9), the payroll's
// as an employee's own: a day of line 1 stored longer, by an older save or by
// hand, is refused by every step that reads it, naming the setting; an
// hourly `DEELTAL` of 1 or a period's of 195 is no day and stands.
TEST(LineOneHoursPerDay, ADayPaidPayrollsDayIsAtMostTheActsOrdinaryDay)
{
    const struct {
        const char *paidPer;
        const char *stored;
        std::optional<double> hours; // none: refused
    } cases[] = {
        {"Day", "9", 9},
        {"Day", "8,5", 8.5},
        {"Day", "9.5", std::nullopt},
        {"Day", "24", std::nullopt},
        {"Day", "195", std::nullopt},
        {"Hour", "1", 1},
        {"Period", "195", 195},
    };
    PayrollFixture fixture;
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.paidPer) + " " + c.stored);
        inFolder(fixture.payrollFolder, ResetFile)
            .writeString(QStringLiteral("OverTimeCalc"), QStringLiteral("TimeWorkPaidPer"),
                         QString::fromLatin1(c.paidPer));
        const ReadHours read = readStored(fixture, c.stored);
        EXPECT_EQ(read.hours, c.hours);
        if (!c.hours) {
            EXPECT_EQ(read.refusal,
                      QStringLiteral("The normal hours per day of a line 1 paid by the day, %1, "
                                     "are more than the 9 ordinary hours of a day the Act "
                                     "allows, as an employee's own day (Basic Conditions of "
                                     "Employment Act s 9): set \"Normal Hours Per Day \" in Setup "
                                     "> Overtime Calculation to at most 9. Nothing was written.")
                          .arg(QLatin1String(c.stored)));
        }
    }
}

// "Normal Hours Per Day " is the ordinary day of anyone without his own where
// line 1 is not paid by the day, turning his hours into days of leave and
// absence: bounded as an own day is (s 9), the refusal naming the hourly
// worker who needs it and his own day to type.  An employee's own day stands.
TEST(NormalHoursPerDay, IsAtMostTheActsOrdinaryDayWhateverLineOneIsPaidPer)
{
    const struct {
        const char *saved;
        double ownDay;             // `Dagure`
        std::optional<double> day; // none: refused
    } cases[] = {{"9", 0, 9},
                 {"8,5", 0, 8.5},
                 {"25", 0, std::nullopt},
                 {"9.5", 0, std::nullopt},
                 {"25", 8, 8}};
    PayrollFixture fixture;
    payLineOneByTheHour(fixture);
    setMasterFigure(*fixture.data, 1, "Werksure", 22);
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.saved) + " " + std::to_string(c.ownDay));
        savePayrollsDay(fixture, c.saved);
        setMasterFigure(*fixture.data, 1, "Dagure", c.ownDay);
        try {
            EXPECT_EQ(OrdinaryWeeks(*fixture.data).of(1).day, c.day);
        } catch (const Error &error) {
            EXPECT_FALSE(c.day);
            EXPECT_EQ(error.message(),
                      QStringLiteral("Employee 1 has no ordinary day of his own and the "
                                     "payroll's cannot serve him: type the hours of the day he "
                                     "works as his \"Own ordinary hours a day (a day's wage)\" "
                                     "in the employee file, or mend the payroll's day. "
                                     "\"Setup > Overtime Calculation > Normal Hours Per Day \" "
                                     "holds \"%1\", which is no ordinary day: type a number "
                                     "above 0 and at most the 9 ordinary hours of a day the Act "
                                     "allows (Basic Conditions of Employment Act s 9). Nothing "
                                     "was written.")
                          .arg(QLatin1String(c.saved)));
        }
    }
}

// A salary (`Werksure` 1) without his own week but with his own day works
// that day, held to the days the road has him work, whatever the template
// or the payroll's day says; the payroll's day unusable does not refuse him.
TEST(NormalHoursPerDay, ASalarysOwnDayStandsWithoutHisOwnWeek)
{
    const WeekdayHours fullDays = {9, 9, 9, 9, 9, 0, 0};
    const struct {
        const char *saved;
        WeekdayHours weekTemplate;
        WeekdayHours days;
    } cases[] = {{"9", fullDays, {7, 7, 7, 7, 7, 0, 0}},
                 {"9", {9, 9, 9, 9, 5, 0, 0}, {7, 7, 7, 7, 5, 0, 0}},
                 {"25", {}, {7, 7, 7, 7, 7, 0, 0}}};
    PayrollFixture fixture;
    payLineOneByTheHour(fixture);
    setMasterFigure(*fixture.data, 1, "Werksure", 1);
    setMasterFigure(*fixture.data, 1, "Dagure", 7);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.saved);
        savePayrollsDay(fixture, c.saved);
        const OrdinaryWeek week = OrdinaryWeeks(*fixture.data).of(1, {}, c.weekTemplate);
        EXPECT_EQ(week.day, 7);
        EXPECT_EQ(week.days, c.days);
        EXPECT_TRUE(week.own);
    }
}

// A period's hours are asked exactly where some employee's line 1 is a
// period's wage: the whole payroll's, or an employee's whose normal quantity
// (`Werksure`) is 1; whether the employees were read for the run or not.
TEST(LineOneHoursOfThePayroll, APeriodsHoursAreAskedWhereSomeoneEarnsAPeriodsWage)
{
    const struct {
        const char *paidPer;
        double employeeTwo; // his Werksure
        bool asked;
    } cases[] = {{"Hour", 40, false},
                 {"Hour", 1, true},
                 {"Day", 5, false},
                 {"Day", 1, true},
                 {"Period", 40, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(
            QStringLiteral("%1, Werksure %2").arg(c.paidPer).arg(c.employeeTwo).toStdString());
        PayrollFixture fixture;
        inFolder(fixture.payrollFolder, ResetFile)
            .writeString(QStringLiteral("OverTimeCalc"), QStringLiteral("TimeWorkPaidPer"),
                         QString::fromLatin1(c.paidPer));
        fixture.data->employees.open();
        setMasterFigure(*fixture.data, 2, "Werksure", c.employeeTwo);
        const auto periodHours = [] { return 160.0; };
        const LineOneHours read = readLineOneHours(*fixture.data, 8, periodHours);
        const LineOneHours readFor =
            readLineOneHours(*fixture.data, LineOnePays(*fixture.data), 8, periodHours);
        EXPECT_EQ(read.hoursPerPeriod, c.asked ? 160 : 0);
        EXPECT_EQ(readFor.hoursPerPeriod, read.hoursPerPeriod);
    }
}

} // namespace
} // namespace velder
