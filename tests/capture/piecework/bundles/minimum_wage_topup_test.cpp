// The top-up of lines below the worker's normal hourly rate.
#include "capture/piecework/bundles/minimum_wage_topup.h"

#include "capture/piecework/piecework_line_one.h"
#include "core/line_one_hours.h"
#include "platform/error.h"
#include "setup/payroll_settings_files.h"

#include "capture/piecework/bundle_fixture.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

class MinimumWageTopUp : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int worker : {1, 2, 3})
            bundles.addPaySheetRow(worker, QStringLiteral("Worker"), QStringLiteral("Boord"), true,
                                   "200.00");
        bundles.addBundle(1, [](Table &bundle) {
            bundle.field("WorkerQty").setFloat(3);
            bundle.field("Cost").setMoney(rands("360.00"));
        });
        // 20.00 an hour; exactly the normal rate; paid for no quantity
        addLine(1, 8, 8, "20.00", "20.00");
        addLine(2, 10, 8, "20.00", "25.00");
        addLine(3, 0, 4, "1.50", "0.00");
    }

    void addLine(int worker, double adjustedQty, double hours, const char *tariff,
                 const char *hourRate)
    {
        Table &lines = bundles.data.pieceworkBundleLines;
        lines.append();
        lines.field("BundleNo").setInteger(1);
        lines.field("WorkerNo").setInteger(worker);
        lines.field("AdjQty").setFloat(adjustedQty);
        lines.field("HrsWorked").setFloat(hours);
        lines.field("AdjTariff").setMoney(rands(tariff));
        lines.field("HrTariff").setMoney(rands(hourRate));
        lines.field("SubTot").setMoney(rands(hourRate) * qint64(hours));
        lines.post();
    }

    // The key's value; an empty one removes the key.
    void writeSetting(const QString &section, const QString &key, const char *value)
    {
        IniFile reset = inFolder(bundles.fixture.payrollFolder, ResetFile);
        if (*value == 0)
            reset.deleteKey(section, key);
        else
            reset.writeString(section, key, QString::fromLatin1(value));
    }

    // "TimeWork (Account 1) is paid per", `DEELTAL` and "Normal Hours Per Period ".
    void writeLineOnePay(const char *paidPer, const char *hoursPerDay,
                         const char *hoursPerPeriod = "195")
    {
        writeSetting(QStringLiteral("OverTimeCalc"), QStringLiteral("TimeWorkPaidPer"), paidPer);
        writeSetting(ResetSection, DeeltalKey, hoursPerDay);
        writeSetting(QStringLiteral("OverTimeCalc"), QStringLiteral("NormalHoursPerPeriod"),
                     hoursPerPeriod);
    }

    // Worker 1's line 1 rate and his `Werksure` and `Weekure` in the master.
    void setWorkerOne(const char *rate, double normalQuantity, double weekHours)
    {
        ASSERT_TRUE(bundles.paySheet->locate({QStringLiteral("Nommer")}, {1}));
        bundles.paySheet->edit();
        bundles.paySheet->field("Tarief1").setMoney(rands(rate));
        bundles.paySheet->post();
        auto master = bundles.fixture.openTable(QStringLiteral("AANSTEL"));
        ASSERT_TRUE(master->locate({QStringLiteral("Nommer")}, {1}));
        master->edit();
        master->field("Werksure").setFloat(normalQuantity);
        master->field("Weekure").setFloat(weekHours);
        master->post();
    }

    // The message of the Error `step` raised; empty where it raised none.
    static std::string raisedBy(const std::function<void()> &step)
    {
        try {
            step();
        } catch (const Error &error) {
            return error.message().toStdString();
        }
        return {};
    }

    // The rule the lines are priced by, read as the settings stand.
    void takeLineOneRule() { rule.emplace(bundles.data).takeSavedMeanwhile(); }

    BundleFixture bundles;
    std::optional<PieceworkLineOneRule> rule;
};

TEST_F(MinimumWageTopUp, LinesBelowTheNormalRateArePaidIt)
{
    writeLineOnePay("Day", "8"); // 200.00 a day: 25.00 an hour
    takeLineOneRule();
    ASSERT_EQ(applyMinimumWage(bundles.data), std::nullopt);
    EXPECT_EQ(bundles.lineValues("SubTot"), "200.00|200.00|100.00");
    EXPECT_EQ(bundles.lineValues("HrTariff"), "25.00|25.00|25.00");
    EXPECT_EQ(bundles.lineValues("AdjTariff"), "25.00|20.00|1.50");
    // the window's rule prices the lines again once the top-up is done
    EXPECT_EQ(bundles.lineValues("NormalHrTariff"), "25.00|25.00|25.00");
    Table &bundle = bundles.data.pieceworkBundles;
    EXPECT_EQ(bundle.field("Cost").asMoney(), rands("500.00"));
    EXPECT_EQ(bundle.field("AvgTariff").asMoney(), rands("15.5"));
}

// A worker's normal hour is his line 1 rate over the hours a unit of it pays
// for, whatever the payroll's `DEELTAL` holds for a salaried worker.
TEST_F(MinimumWageTopUp, NormalHourIsLineOnesRateOverTheHoursItPaysFor)
{
    const struct {
        const char *paidPer;     // TimeWorkPaidPer
        const char *hoursPerDay; // DEELTAL
        const char *rate;        // Tarief1
        double normalQuantity;   // Werksure, 1 a period's wage
        double weekHours;        // Weekure
        const char *normalHour;
    } cases[] = {
        // by the hour: the rate
        {"Hour", "1", "30.00", 0, 0, "30.00"},
        // by the day of 8.5 hours typed with a comma: 240.00 / 8.5 = 28.2353
        {"Day", "8,5", "240.00", 0, 0, "28.2353"},
        // a month's wage for his own 40-hour week of a monthly payroll:
        // 5200.00 / (40 x 52 / 12 = 173.3333) = 30.00
        {"Day", "9", "5200.00", 1, 40, "30.00"},
        // the same without a week of his own: 5200.00 / 195 = 26.6667
        {"Day", "9", "5200.00", 1, 0, "26.6667"},
        // a month's wage where the payroll pays by the hour: 6045.00 / 195 = 31.00
        {"Hour", "1", "6045.00", 1, 0, "31.00"},
        // a day of 8 hours: 160.39 / 8 = 20.04875 exactly, half way, held to
        // four decimals with halves to the even one (the double nearest the
        // quotient gave 20.0487)
        {"Day", "8", "160.39", 0, 0, "20.0488"},
    };
    Table &lines = bundles.data.pieceworkBundleLines;
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.paidPer << " " << c.hoursPerDay << " " << c.rate << " "
                                        << c.normalQuantity << " " << c.weekHours);
        writeLineOnePay(c.paidPer, c.hoursPerDay);
        setWorkerOne(c.rate, c.normalQuantity, c.weekHours);
        takeLineOneRule();
        lines.first();
        EXPECT_EQ(lines.field("NormalHrTariff").asMoney(), rands(c.normalHour));
        EXPECT_EQ(lines.field("UnderHrWage").asMoney(), rands(c.normalHour) - rands("20.00"));
    }
}

// Where the rule of line 1 cannot be had no line has a normal rate, and the
// top-up refuses with the rule's own message, writing nothing.
TEST_F(MinimumWageTopUp, WithoutTheRuleOfLineOneThereIsNoNormalRateAndNothingIsToppedUp)
{
    const struct {
        const char *paidPer; // TimeWorkPaidPer, "" never chosen
        const char *hoursPerDay;
        QString message;
    } cases[] = {
        {"Day", "x",
         QStringLiteral("The hours per day (DEELTAL in RESET.INI) must be a number above 0, not "
                        "\"x\": set them in Setup > Overtime Calculation. Nothing was written.")},
        {"", "8", lineOnePayNotChosenText()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.paidPer);
        writeLineOnePay(c.paidPer, c.hoursPerDay);
        EXPECT_EQ(raisedBy([&] { takeLineOneRule(); }), c.message.toStdString());
        EXPECT_EQ(bundles.lineValues("NormalHrTariff"), "||");
        EXPECT_EQ(bundles.lineValues("UnderHrWage"), "||");
        EXPECT_EQ(raisedBy([&] { applyMinimumWage(bundles.data); }), c.message.toStdString());
        EXPECT_EQ(bundles.lineValues("SubTot"), "160.00|200.00|0.00");
        EXPECT_EQ(bundles.data.pieceworkBundles.field("Cost").asMoney(), rands("360.00"));
    }
}

// A weekly payroll's salaried worker earns R2,300.00 a week: his normal hour
// is that wage over the ordinary hours it pays for (s 35(1)), at most 45 a
// week (s 9), 2300.00 / 45 = 51.1111.  195 hours saved for the week (after
// "Save them all the same?") would price it at 11.7949: the rule is refused
// by name and no line is topped up.
TEST_F(MinimumWageTopUp, APeriodsHoursBeyondTheActsWeekAreRefusedByName)
{
    const struct {
        const char *frequency; // BetaalPeriode
        const char *saved;     // "Normal Hours Per Period ", "" never saved
        const char *normalHour;
        const char *refusal; // the hours and the limit named; nothing: priced
    } cases[] = {
        {"Weekliks", "45", "51.1111", nullptr},    {"Weekliks", "", "51.1111", nullptr},
        {"Weekliks", "195", nullptr, "195|45"},    {"Twee Weekliks", "90.5", nullptr, "90.5|90"},
        {"Maandeliks", "195", "11.7949", nullptr},
    };
    const QString beyond = QStringLiteral(
        "The normal hours per period, %1, are more than the %2 a \"%3\" period holds at 45 "
        "ordinary hours a week (Basic Conditions of Employment Act s 9). Correct \"Normal Hours "
        "Per Period \" in Setup > Overtime Calculation. Nothing was written.");
    Table &lines = bundles.data.pieceworkBundleLines;
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.frequency << " " << c.saved);
        {
            auto company = bundles.fixture.openTable(QStringLiteral("FIRMA"));
            company->edit();
            company->field("BetaalPeriode").setString(QLatin1String(c.frequency));
            company->post();
        }
        writeLineOnePay("Day", "9", c.saved);
        setWorkerOne("2300.00", 1, 0);
        if (c.normalHour) {
            takeLineOneRule();
            lines.first();
            EXPECT_EQ(lines.field("NormalHrTariff").asMoney(), rands(c.normalHour));
            continue;
        }
        const QStringList figures = QString::fromLatin1(c.refusal).split(u'|');
        const std::string refusal =
            beyond.arg(figures[0], figures[1], QLatin1String(c.frequency)).toStdString();
        rule.reset();
        EXPECT_EQ(raisedBy([&] { applyMinimumWage(bundles.data); }), refusal);
        EXPECT_EQ(bundles.lineValues("NormalHrTariff"), "||");
        EXPECT_EQ(bundles.lineValues("SubTot"), "160.00|200.00|0.00");
        EXPECT_EQ(raisedBy([&] { takeLineOneRule(); }), refusal);
    }
}

} // namespace
} // namespace velder
