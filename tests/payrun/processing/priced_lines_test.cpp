// The pay run judges every priced line of overtime, Sunday or public-holiday
// hours and double days against the Act, each employee at his own hourly
// wage, before it writes anything; in a payroll of hourly workers and
// salaried staff every one is priced from how his own line 1 is paid.
#include "payrun/pay_sheet_support.h"
#include "payrun/processing/process_pay_sheets.h"
#include "payrun/silent_processing_progress.h"
#include "platform/error.h"
#include "setup/payroll_settings_files.h"
#include "support/money_text.h"
#include "support/payroll_fixture.h"
#include "support/table_rows.h"

#include <QList>
#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace velder {
namespace {

// Employee 1 and employee 2 on one pay sheet each, with what the case gives
// their lines 1, 2, 3 and 5; every other employee unpaid.
struct Sheet {
    double normalQuantity; // `Werksure`: 1 for a period's wage
    const char *wage;      // Tarief1
    double overtime;
    const char *overtimeTariff;
    double sunday;
    const char *sundayTariff;
    double doubleDays = 0;
    const char *doubleDayTariff = "0.00";
    double weekHours = 0; // `Weekure`: his own ordinary week, 0 the payroll's
    double dayHours = 0;  // `Dagure`: his own ordinary day, 0 the payroll's
};

struct Case {
    const char *act; // the words of the Act the figures are worked from
    const char *paidPer;
    double deeltal;
    const char *hoursPerPeriod;
    bool overtimeRates; // the run works out rates 2 and 3 itself
    Sheet sheets[2];
    const char *refused; // what the refusal names; nullptr: the run goes through
    const char *rate2[2] = {nullptr, nullptr}; // rates 2 after the run, where it works them out
    const char *rate3[2] = {nullptr, nullptr}; // and rates 3, where the case names them
};

class PricedLines : public testing::Test {
protected:
    PricedLines()
    {
        auto company = fixture.openTable(QStringLiteral("FIRMA"));
        company->first();
        company->edit();
        company->field("Afronding").setString(QStringLiteral("01c"));
        company->field("Oortydtarief1").setFloat(1.5);
        company->field("Oortydtarief2").setFloat(2);
        company->post();
    }

    void setUp(const Case &c)
    {
        setLineOnePaidPer(fixture, QLatin1String(c.paidPer));
        IniFile reset = inFolder(fixture.payrollFolder, ResetFile);
        reset.writeString(QStringLiteral("RESET"), QStringLiteral("DEELTAL"),
                          QString::number(c.deeltal));
        reset.writeString(QStringLiteral("OverTimeCalc"), QStringLiteral("NormalHoursPerPeriod"),
                          QLatin1String(c.hoursPerPeriod));
        options.overtimeRates = c.overtimeRates;
        auto master = fixture.openTable(QStringLiteral("AANSTEL"));
        auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
        while (!paySheet->isEmpty())
            paySheet->deleteRecord();
        for (int number = 1; number <= 2; ++number) {
            const Sheet &sheet = c.sheets[number - 1];
            ASSERT_TRUE(master->locate({QStringLiteral("Nommer")}, {number}));
            master->edit();
            master->field("Werksure").setFloat(sheet.normalQuantity);
            master->field("Weekure").setFloat(sheet.weekHours);
            master->field("Dagure").setFloat(sheet.dayHours);
            master->post();
            paySheet->append();
            paySheet->field("Nommer").setInteger(number);
            paySheet->field("Naam").setString(QStringLiteral("Werker %1").arg(number));
            paySheet->field("Betaal").setString(QStringLiteral("Betaal"));
            paySheet->field("Hoev1").setFloat(sheet.normalQuantity == 1 ? 1 : 10);
            paySheet->field("Tarief1").setMoney(rands(sheet.wage));
            paySheet->field("Hoev2").setFloat(sheet.overtime);
            paySheet->field("Tarief2").setMoney(rands(sheet.overtimeTariff));
            paySheet->field("Hoev3").setFloat(sheet.sunday);
            paySheet->field("Tarief3").setMoney(rands(sheet.sundayTariff));
            paySheet->field("Hoev5").setFloat(sheet.doubleDays);
            paySheet->field("Tarief5").setMoney(rands(sheet.doubleDayTariff));
            paySheet->post();
        }
    }

    // The refusal's message, made before anything is written; empty where
    // the run went through.
    QString run()
    {
        SilentProcessingProgress progress;
        const QStringList before = everyRowOf(fixture, DatabaseKind::Payroll);
        try {
            processPaySheets(*fixture.data, options, progress);
        } catch (const Error &error) {
            EXPECT_EQ(everyRowOf(fixture, DatabaseKind::Payroll), before);
            return error.message();
        }
        return {};
    }

    // Line `line` of employee `number`'s pay sheet as a road wrote it.
    void writeLine(int number, int line, const char *description, double quantity,
                   const char *tariff)
    {
        auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
        ASSERT_TRUE(paySheet->locate({QStringLiteral("Nommer")}, {number}));
        paySheet->edit();
        paySheet->field(QStringLiteral("Beskr%1").arg(line)).setString(QLatin1String(description));
        paySheet->field(QStringLiteral("Hoev%1").arg(line)).setFloat(quantity);
        paySheet->field(QStringLiteral("Tarief%1").arg(line)).setMoney(rands(tariff));
        paySheet->post();
    }

    Money rateOf(int number, const char *field)
    {
        auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
        paySheet->locate({QStringLiteral("Nommer")}, {number});
        return paySheet->field(QLatin1String(field)).asMoney();
    }

    PayrollFixture fixture;
    RunOptions options;
};

TEST_F(PricedLines, EachEmployeesHoursArePricedAtLeastTheActAtHisOwnHourlyWage)
{
    const Case cases[] = {
        {"s 10(2), s 16(1)(a): R30.00 an hour and R6,045.00 a month over 195 hours (31.00 an "
         "hour) in one hourly payroll: overtime 45.00 and 46.50, Sundays 60.00 and 62.00",
         "Hour",
         1,
         "195",
         false,
         {{0, "30.00", 1, "45.00", 3, "60.00"}, {1, "6045.00", 1, "46.50", 3, "62.00"}},
         nullptr},
        {"the same with the rates worked out by the run",
         "Hour",
         1,
         "195",
         true,
         {{0, "30.00", 1, "1.00", 3, "1.00"}, {1, "6045.00", 1, "1.00", 3, "1.00"}},
         nullptr,
         {"45.00", "46.50"}},
        {"s 16(1)(a): a Sunday hour at one and a half times, 45.00 for 60.00",
         "Hour",
         1,
         "195",
         false,
         {{0, "30.00", 0, "45.00", 3, "45.00"}, {1, "6045.00", 0, "46.50", 0, "62.00"}},
         "1 Werker 1: line 3 Sunday time, 3 hours at 45.00 where the Act asks at least 60.00"},
        {"s 35(1), s 10(2): R5,200.00 a month over 173.33 hours is 30.0006 an hour; 1.5 x is "
         "45.0009 and 2 x 60.0012, so the least tariffs are 45.01 and 60.01, and 44.98 is short",
         "Period",
         173.33,
         "173.33",
         false,
         {{1, "5200.00", 1, "45.01", 3, "60.01"}, {1, "5200.00", 2, "44.98", 0, "60.01"}},
         "2 Werker 2: line 2 Overtime, 2 hours at 44.98 where the Act asks at least 45.01"},
        {"s 35(1), s 10(2), s 16(1)(a): a week's R1,200.00 over 40 hours is 30.00 an hour, a "
         "fortnight's R2,400.00 over 80 hours too: overtime 45.00, Sundays 60.00; 40.00 is short",
         "Period",
         40,
         "40",
         false,
         {{1, "1200.00", 1, "45.00", 3, "60.00"}, {1, "1200.00", 1, "40.00", 0, "60.00"}},
         "2 Werker 2: line 2 Overtime, 1 hours at 40.00 where the Act asks at least 45.00"},
        {"the fortnight's",
         "Period",
         80,
         "80",
         true,
         {{1, "2400.00", 1, "1.00", 3, "1.00"}, {1, "2400.00", 0, "1.00", 0, "1.00"}},
         nullptr,
         {"45.00", "45.00"}},
        {"s 35(1), s 16(1)(a): R240.00 a day over an 8-hour day is 30.00 an hour; its Sunday "
         "hour 60.00",
         "Day",
         8,
         "195",
         false,
         {{20, "240.00", 1, "45.00", 3, "45.00"}, {20, "240.00", 1, "45.00", 3, "60.00"}},
         "1 Werker 1: line 3 Sunday time, 3 hours at 45.00 where the Act asks at least 60.00"},
        {"a payroll paid per period whose hourly worker (195 hours at R31.00) would get 0.24 an "
         "hour of overtime (31.00 x 1.5 / 195) and 1,950 hours worked: his hour is not known",
         "Period",
         195,
         "195",
         true,
         {{195, "31.00", 0, "1.00", 0, "1.00"}, {1, "6045.00", 1, "1.00", 0, "1.00"}},
         "Line 1 pays a period's wage (Setup > Overtime Calculation), but the normal quantity of "
         "these employees counts other units than one period, so the wage of their hour and "
         "their hours worked are not known: 1 Werker 1 (195)."},
        {"s 35(1), s 10(2), s 16(1)(a): two salaried employees in a monthly payroll of 195 "
         "hours, one with his own 40-hour week: R5,200.00 over 173.33 hours is 30.00 an hour "
         "(overtime 45.00), R6,045.00 over 195 hours 31.00 (46.50)",
         "Hour",
         1,
         "195",
         true,
         {{1, "5200.00", 1, "1.00", 3, "1.00", 0, "0.00", 40},
          {1, "6045.00", 1, "1.00", 0, "1.00"}},
         nullptr,
         {"45.00", "46.50"}},
        {"the same in a payroll paid per period",
         "Period",
         195,
         "195",
         true,
         {{1, "5200.00", 1, "1.00", 3, "1.00", 0, "0.00", 40},
          {1, "6045.00", 1, "1.00", 0, "1.00"}},
         nullptr,
         {"45.00", "46.50"}},
        {"s 10(2) at his own week: 44.00 is over the 40.00 of the payroll's 195 hours, but short "
         "of the 45.00 of his 173.33",
         "Hour",
         1,
         "195",
         false,
         {{1, "5200.00", 1, "44.00", 0, "60.00", 0, "0.00", 40},
          {0, "30.00", 0, "45.00", 0, "60.00"}},
         "1 Werker 1: line 2 Overtime, 1 hours at 44.00 where the Act asks at least 45.00"},
        {"s 35(1), s 10(2), s 16(1)(a): a monthly payroll paid per period with 195 hours saved "
         "and `DEELTAL` typed 9 elsewhere: R6,045.00 over 195 hours is 31.00 an hour, overtime "
         "46.50 and Sunday 62.00, never over 9 hours (1,007.50 and 1,343.33); R5,200.00 over his "
         "own 40-hour week (173.33 hours) 45.00 and 60.00",
         "Period",
         9,
         "195",
         true,
         {{1, "6045.00", 1, "1.00", 3, "1.00"},
          {1, "5200.00", 1, "1.00", 3, "1.00", 0, "0.00", 40}},
         nullptr,
         {"46.50", "45.00"},
         {"62.00", "60.00"}},
        {"s 35(1) (the day's wage over the hours of his ordinary day), s 10(2), s 16(1)(a): a "
         "half-day worker's R120.00 for his own 4 hours and a full-day worker's R240.00 for the "
         "payroll's 8 are both 30.00 an hour: overtime 45.00, Sunday 60.00",
         "Day",
         8,
         "195",
         true,
         {{20, "120.00", 1, "1.00", 2, "1.00", 0, "0.00", 0, 4},
          {20, "240.00", 1, "1.00", 2, "1.00"}},
         nullptr,
         {"45.00", "45.00"},
         {"60.00", "60.00"}},
        {"s 10(2): the half-day worker's overtime priced over the payroll's 8-hour day, 22.50, "
         "is short of his own 45.00",
         "Day",
         8,
         "195",
         false,
         {{20, "120.00", 1, "22.50", 0, "60.00", 0, "0.00", 0, 4},
          {20, "240.00", 1, "45.00", 0, "60.00"}},
         "1 Werker 1: line 2 Overtime, 1 hours at 22.50 where the Act asks at least 45.00"},
        {"s 16(5), s 16(1)(a): double days carried onto line 5 and not priced pay nothing",
         "Hour",
         1,
         "195",
         false,
         {{0, "30.00", 0, "45.00", 0, "60.00", 1, "0.00"}, {1, "6045.00", 0, "46.50", 0, "62.00"}},
         "1 Werker 1: line 5 Leave pay, 1 days at 0.00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.act);
        setUp(c);
        const QString message = run();
        if (!c.refused) {
            EXPECT_EQ(message, QString());
            for (int number = 1; number <= 2; ++number) {
                if (c.rate2[number - 1]) {
                    EXPECT_EQ(rateOf(number, "Tarief2"), rands(c.rate2[number - 1])) << number;
                }
                if (c.rate3[number - 1]) {
                    EXPECT_EQ(rateOf(number, "Tarief3"), rands(c.rate3[number - 1])) << number;
                }
            }
            continue;
        }
        EXPECT_TRUE(message.contains(QLatin1String(c.refused))) << message.toStdString();
        EXPECT_TRUE(message.endsWith(QStringLiteral("Nothing was processed.")));
        EXPECT_EQ(message.count(QStringLiteral("Werker")), 1) << message.toStdString();
    }
}

// Each line is judged by what it pays, as its description, or its account's
// name, says the road that wrote it means it (the register's carry "DagX2",
// the special post's "Saturday", "Normal Overtime" and "Special Overtime"),
// whatever its number;
// the special post's basic rate and ration on lines 2 and 3 are no overtime.
// Employee 1 earns R240.00 for his 8-hour day (R30.00 an hour), or R30.00 an
// hour with an 8-hour "Normal Hours Per Day ".
TEST_F(PricedLines, EveryLineIsJudgedByWhatItPaysWhateverItsNumber)
{
    const struct {
        const char *act;
        const char *paidPer;
        int line;
        const char *description;
        double quantity;
        const char *tariff;
        const char *refused; // nullptr: the run goes through
    } cases[] = {
        {"s 16(1)(a), s 18(2)(b): a double day is two days' wages, 2 x 240.00", "Day", 5, "DagX2",
         1, "300.00", "line 5 DagX2, 1 days at 300.00 where the Act asks at least 480.00"},
        {"two days' wages paid", "Day", 5, "DagX2", 1, "480.00", nullptr},
        {"two days' wages of an hourly worker's 8-hour day, 2 x 8 x 30.00; the day he works, "
         "where it is shorter, is his own to type",
         "Hour", 5, "DagX2", 2, "300.00",
         "line 5 DagX2, 2 days at 300.00 where the Act asks at least 480.00 in a day of 8 "
         "hours; where he ordinarily works fewer, type them as his \"Own ordinary hours a day (a "
         "day's wage)\" in the employee file"},
        {"s 10(2): overtime at one and a half times the wage, 1.5 x 30.00", "Day", 6,
         "Normal Overtime", 2, "30.00",
         "line 6 Normal Overtime, 2 hours at 30.00 where the Act asks at least 45.00"},
        {"s 16(1)(a): double the wage for each hour worked on a Sunday, 2 x 30.00", "Day", 7,
         "Special Overtime", 3, "30.00",
         "line 7 Special Overtime, 3 hours at 30.00 where the Act asks at least 60.00"},
        {"s 10(2): a Saturday day of overtime at one and a half times the day's wage, 1.5 x "
         "240.00",
         "Day", 5, "Saturday", 1, "300.00",
         "line 5 Saturday, 1 days at 300.00 where the Act asks at least 360.00"},
        {"the special post's ration on line 3 is ordinary pay, not Sunday time", "Day", 3, "Ration",
         20, "10.00", nullptr},
        {"an account named for overtime on another line", "Day", 8, "Overtime", 1, "44.99",
         "line 8 Overtime, 1 hours at 44.99 where the Act asks at least 45.00"},
        {"a line the pay sheet leaves undescribed is its account's: account 9 named \"Sunday "
         "overtime\"",
         "Day", 9, "", 2, "59.99",
         "line 9 Sunday overtime, 2 hours at 59.99 where the Act asks at least 60.00"},
    };
    {
        auto accounts = fixture.openTable(QStringLiteral("REKENING"));
        ASSERT_TRUE(accounts->locate({QStringLiteral("No")}, {9}));
        accounts->edit();
        accounts->field("Beskrywing").setString(QStringLiteral("Sunday overtime"));
        accounts->post();
    }
    for (const auto &c : cases) {
        SCOPED_TRACE(c.act);
        const bool byTheDay = QLatin1String(c.paidPer) == QLatin1String("Day");
        setUp({c.act,
               c.paidPer,
               byTheDay ? 8.0 : 1.0,
               "195",
               false,
               {{byTheDay ? 20.0 : 0.0, byTheDay ? "240.00" : "30.00", 0, "45.00", 0, "60.00"},
                {1, "6045.00", 0, "46.50", 0, "62.00"}},
               nullptr});
        inFolder(fixture.payrollFolder, ResetFile)
            .writeString(QStringLiteral("REGISTER"), QStringLiteral("UREPERDAG"),
                         QStringLiteral("8"));
        ASSERT_NO_FATAL_FAILURE(writeLine(1, c.line, c.description, c.quantity, c.tariff));
        const QString message = run();
        if (!c.refused) {
            EXPECT_EQ(message, QString());
            continue;
        }
        EXPECT_TRUE(message.contains(QStringLiteral("1 Werker 1: ") + QLatin1String(c.refused)))
            << message.toStdString();
        EXPECT_TRUE(message.endsWith(QStringLiteral("Nothing was processed.")));
    }
}

// An earning line of a paid pay sheet below nothing is refused before
// anything is written, named by employee and line (its description, else
// its account's name); a deduction below nothing (a refund) and an unpaid
// sheet's lines are no earning quantity of the run.
TEST_F(PricedLines, AnEarningQuantityBelowNothingIsRefusedNamingTheEmployeeAndLine)
{
    const struct {
        const char *words;
        int number;
        QList<std::pair<const char *, const char *>> sheet; // fields as typed
        const char *refused;                                // nullptr: the run goes through
    } cases[] = {
        {"line 1 worked out below nothing",
         1,
         {{"Hoev1", "-1.25"}},
         "1 Werker 1: line 1 Normal time, -1.25"},
        {"an allowance of its own description",
         2,
         {{"Beskr7", "Reis"}, {"Hoev7", "-2"}},
         "2 Werker 2: line 7 Reis, -2"},
        {"a refund on a deduction line", 1, {{"Bedrag5", "-100.00"}}, nullptr},
        {"the lines of a sheet not paid", 2, {{"Betaal", "Betaal nie"}, {"Hoev3", "-1"}}, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.words);
        setUp({c.words,
               "Hour",
               1,
               "195",
               false,
               {{0, "30.00", 0, "45.00", 0, "60.00"}, {1, "6045.00", 0, "46.50", 0, "62.00"}},
               nullptr});
        auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
        ASSERT_TRUE(paySheet->locate({QStringLiteral("Nommer")}, {c.number}));
        paySheet->edit();
        for (const auto &[field, value] : c.sheet)
            paySheet->field(QLatin1String(field)).setString(QLatin1String(value));
        paySheet->post();
        const QString message = run();
        if (!c.refused) {
            EXPECT_EQ(message, QString());
            continue;
        }
        EXPECT_TRUE(message.startsWith(
            QStringLiteral("Pay-sheet lines hold a quantity below nothing, which no line pays: ")))
            << message.toStdString();
        EXPECT_TRUE(message.contains(QLatin1String(c.refused))) << message.toStdString();
        EXPECT_TRUE(message.endsWith(QStringLiteral("Nothing was processed.")));
        EXPECT_EQ(message.count(QStringLiteral("Werker")), 1) << message.toStdString();
    }
}

// R240.00 a day over a 9-hour day is 26.6667 an hour: Sunday time at double
// is 53.3333 (s 16(1)(a)).  A rate at 53.33 pays 14 hours 746.62 for 746.67,
// so the run prices rate 3 up to 53.34 and refuses a typed 53.33 or
// 53.3333; the exact figure's next ten-thousandth passes.
TEST_F(PricedLines, ARateFromTheActsFactorIsNeverBelowTheAct)
{
    const struct {
        const char *sundayTariff;
        bool overtimeRates;
        const char *refused;
    } cases[] = {
        {"1.00", true, nullptr},
        {"53.33", false, "line 3 Sunday time, 14 hours at 53.33 where the Act asks at least 53.34"},
        {"53.3333", false, "at 53.33 where the Act asks at least 53.34"},
        {"53.3334", false, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sundayTariff);
        setUp({"",
               "Day",
               9,
               "195",
               c.overtimeRates,
               {{20, "240.00", 0, "40.00", 14, c.sundayTariff},
                {1, "6045.00", 0, "46.50", 0, "62.00"}},
               nullptr});
        const QString message = run();
        if (c.refused) {
            EXPECT_TRUE(message.contains(QLatin1String(c.refused))) << message.toStdString();
            continue;
        }
        EXPECT_EQ(message, QString());
        if (c.overtimeRates) {
            EXPECT_EQ(rateOf(1, "Tarief3"), rands("53.34"));
            EXPECT_EQ(rateOf(1, "Tarief2"), rands("40.00"));
        }
    }
}

} // namespace
} // namespace velder
