// "Prepare ETI data" and the older preparation: the period figures from the
// history and the posted pay sheets, the month figures from the service
// records, and that the whole preparation is all or nothing.
#include "core/pay_frequencies.h"
#include "incentives/eti_fixture.h"
#include "incentives/etipreparation/eti_period_figures.h"
#include "incentives/etipreparation/eti_preparation.h"
#include "platform/error.h"
#include "setup/payroll_settings_files.h"
#include "setup/reference/eti_month_template.h"

#include <gtest/gtest.h>

using namespace velder;

namespace {

// Twelve monthly periods, March 2025 (1) to February 2026 (12), the first
// three posted; employee 1 has his history in May (period 3).
class EtiPreparationTest : public testing::Test {
protected:
    void SetUp() override
    {
        seedEtiMonths(*eti.fixture.databases, eti.fixture.payrollFolder, DatabaseKind::Payroll);
        eti.setMonthlyPeriods(3);
        const std::pair<const char *, const char *> history[] = {
            {"1", "Krediet"}, {"5", "Krediet"}, {"13", "Debiet"}, {"24", "Debiet"}};
        const char *amounts[] = {"3000", "500", "200", "1500"};
        int line = 0;
        for (const auto &[account, side] : history)
            eti.addRow(
                QStringLiteral("Trsaksie"),
                {{"Klok", "1"}, {"Periode", "3"}, {"Rekening", account}, {side, amounts[line++]}});
        flags[1] = 1;
        flags[13] = 1;
    }

    std::optional<EtiYearTotals> prepare()
    {
        return prepareEtiData(*eti.fixture.session, eti.data, {flags}, ranges);
    }

    QStringList rows(const QString &fields, const QString &table, const QString &order)
    {
        return eti.lines(
            QStringLiteral("SELECT %1 AS v FROM {db}.%2 ORDER BY %3").arg(fields, table, order));
    }
    QStringList periodFigures()
    {
        return rows(QStringLiteral("Klok || ':' || Periode || ':' || ifnull(Gross, '') || ':' || "
                                   "ifnull(ETI, '')"),
                    QStringLiteral("ETI_split"), QStringLiteral("Klok, Periode"));
    }
    QStringList monthFigures()
    {
        return rows(QStringLiteral("No || ':' || Month || ':' || ifnull(Gross, '') || ':' || "
                                   "ifnull(DisQ, '') || ':' || ifnull(StartDate, '') || ':' || "
                                   "ifnull(MNo, '') || ':' || ifnull(FullHrs, '')"),
                    QStringLiteral("ETIReport"), QStringLiteral("No, Month"));
    }
    QString monthRow(int employee, int month)
    {
        return rows(QStringLiteral(
                        "ifnull(Gross, '') || ':' || ifnull(ETI, '') || ':' || "
                        "ifnull(DisQ, '') || ':' || ifnull(StartDate, '') || ':' || "
                        "ifnull(CAST(MNo AS INTEGER), '') || ':' || ifnull(PerEndDate, '')"),
                    QStringLiteral("ETIReport WHERE No = %1 AND Month = %2")
                        .arg(employee)
                        .arg(month),
                    QStringLiteral("Nr"))
            .value(0);
    }
    QStringList startedAfterOctober2013()
    {
        return rows(QStringLiteral("Nommer || ':' || ifnull(Bklere9, '')"),
                    QStringLiteral("AANSTEL"), QStringLiteral("Nommer"));
    }

    EtiFixture eti;
    EtiAccountFlags flags{};
    EtiMonthRanges ranges;
};

TEST_F(EtiPreparationTest, MarkedEarningsLessMarkedDeductionsMakeTheRemuneration)
{
    eti.open();
    eti.fixture.prompt.queueAnswer(Answer::Yes);
    eti.fixture.prompt.queueAnswer(Answer::Yes);

    const auto totals = prepare();

    ASSERT_TRUE(totals);
    EXPECT_EQ(totals->posted, rands("1500"));
    EXPECT_EQ(ranges.EndPer[5], 3);
    EXPECT_EQ(eti.fixture.prompt.texts(),
              (QStringList{"Prepare ETI data from Period based to Monthly based?",
                           "Create new working tables?", "Done"}));
    EXPECT_EQ(eti.fixture.prompt.defaultAnswerOf(QStringLiteral("Create new working tables?")),
              Answer::No);
    EXPECT_TRUE(periodFigures().contains(QStringLiteral("1:3:28000000:15000000")));
    EXPECT_EQ(monthRow(1, 5).section(':', 0, 1), QStringLiteral("28000000:15000000"));
    EXPECT_EQ(rows(QStringLiteral("ETI_per"), QStringLiteral("ETIMaand WHERE Nommer = 5"),
                   QStringLiteral("Nommer")),
              QStringList{"15000000"});

    // The older preparation leaves the deductions out.
    for (int answer = 0; answer < 2; ++answer)
        eti.fixture.prompt.queueAnswer(Answer::Yes);
    ASSERT_TRUE(prepareEtiByMonth(*eti.fixture.session, eti.data, {flags}, ranges));
    EXPECT_EQ(monthRow(1, 5).section(':', 0, 0), QStringLiteral("30000000"));
    EXPECT_EQ(eti.fixture.prompt.texts().last(), QStringLiteral("Preparation completed"));
}

// "Normal Hours Per Period " that is no number stops the preparation, before
// any figure changes, only where some employee's line 1 is a period's wage.
TEST_F(EtiPreparationTest, HoursPerPeriodThatIsNoNumberStopsOnlyWhereAPeriodsWageNeedsThem)
{
    inFolder(eti.fixture.payrollFolder, ResetFile)
        .writeString(QStringLiteral("OverTimeCalc"), QStringLiteral("NormalHoursPerPeriod"),
                     QStringLiteral("abc"));
    eti.open();
    eti.fixture.prompt.queueAnswer(Answer::Yes);
    eti.fixture.prompt.queueAnswer(Answer::Yes);
    ASSERT_TRUE(prepare());
    EXPECT_TRUE(periodFigures().contains(QStringLiteral("1:3:28000000:15000000")));

    eti.addRow(QStringLiteral("Trsaksie"),
               {{"Klok", "1"}, {"Periode", "3"}, {"Rekening", "1"}, {"Krediet", "100"}});
    eti.setEmployee(2, QStringLiteral("Werksure"), QStringLiteral("1"));
    const QStringList periods = periodFigures();
    eti.fixture.prompt.queueAnswer(Answer::Yes);
    eti.fixture.prompt.queueAnswer(Answer::No);
    try {
        prepare();
        ADD_FAILURE() << "prepared";
    } catch (const Error &error) {
        EXPECT_EQ(error.message(), "The normal hours per period must be a number, not 'abc'");
    }
    EXPECT_EQ(periodFigures(), periods);
}

TEST_F(EtiPreparationTest, MonthRowsTakeTheMarksTheServiceInForceAndTheQualifyingMonths)
{
    eti.addRow(QStringLiteral("Ontslag"),
               {{"Nommer", "1"}, {"Indiensdatum", "2024-03-01"}, {"Ontslagdatum", "2024-08-31"}});
    eti.addRow(QStringLiteral("Ontslag"), {{"Nommer", "1"}, {"Indiensdatum", "2025-06-02"}});
    eti.addRow(QStringLiteral("Ontslag"), {{"Nommer", "2"}, {"Indiensdatum", "2013-10-01"}});
    eti.addRow(QStringLiteral("Ontslag"), {{"Nommer", "5"}, {"Indiensdatum", "2013-10-02"}});
    eti.setEmployee(1, QStringLiteral("Tool0"), QStringLiteral("True"));
    eti.setEmployee(1, QStringLiteral("BKlere1"), QStringLiteral("True"));
    eti.open();
    eti.fixture.prompt.queueAnswer(Answer::Yes);
    eti.fixture.prompt.queueAnswer(Answer::Yes);

    ASSERT_TRUE(prepare());

    // March to August 2024 are six months; June 2025 is the seventh.
    EXPECT_EQ(monthRow(1, 6), QStringLiteral("0:0:0:2025-06-02:7:2025-06-30"));
    EXPECT_EQ(monthRow(1, 9).section(':', 2, 2), QStringLiteral("0"));
    EXPECT_EQ(monthRow(1, 10).section(':', 2, 2), QStringLiteral("1"));
    EXPECT_EQ(monthRow(1, 11).section(':', 2, 2), QStringLiteral("1"));
    // October and November are no qualifying months: December is month 11, not 13.
    EXPECT_EQ(monthRow(1, 12), QStringLiteral("0:0:0:2025-06-02:11:2025-12-31"));
    EXPECT_EQ(startedAfterOctober2013(), (QStringList{"1:1", "2:0", "5:1"}));
}

TEST_F(EtiPreparationTest, NoOrAFailureHalfWayLeavesThePreviousFigures)
{
    eti.addRow(QStringLiteral("Ontslag"), {{"Nommer", "5"}, {"Indiensdatum", "2013-10-02"}});
    eti.open();
    eti.fixture.prompt.queueAnswer(Answer::Yes);
    eti.fixture.prompt.queueAnswer(Answer::Yes);
    ASSERT_TRUE(prepare());
    eti.addRow(QStringLiteral("Trsaksie"),
               {{"Klok", "1"}, {"Periode", "3"}, {"Rekening", "1"}, {"Krediet", "100"}});
    eti.addRow(QStringLiteral("Ontslag"), {{"Nommer", "1"}, {"Indiensdatum", "2025-01-01"}});
    const QStringList periods = periodFigures();
    const QStringList months = monthFigures();
    const QStringList marks = startedAfterOctober2013();

    eti.fixture.prompt.queueAnswer(Answer::No);
    EXPECT_FALSE(prepare());

    eti.data.etiReportOfEmployees.setBeforePost([](Table &row) {
        if (row.field("No").asInteger() == 5 && row.field("Month").asInteger() == 6)
            throw Error(QStringLiteral("disk full"));
    });
    for (const Answer answer : {Answer::Yes, Answer::No}) {
        eti.fixture.prompt.queueAnswer(Answer::Yes);
        eti.fixture.prompt.queueAnswer(answer);
        EXPECT_THROW(prepare(), Error);
        EXPECT_EQ(periodFigures(), periods);
        EXPECT_EQ(monthFigures(), months);
        EXPECT_EQ(startedAfterOctober2013(), marks);
    }
}

// The table preparation completes an employee's rows that follow the periods
// (none at all included) and passes over, once said, one whose rows do not.
TEST_F(EtiPreparationTest, TablePreparationCompletesOnlyRowsThatFollowThePeriods)
{
    for (const auto &[employee, period] : {std::pair{"1", "1"}, {"1", "2"}, {"2", "1"}, {"2", "3"}})
        eti.addRow(QStringLiteral("ETI_split"), {{"Klok", employee}, {"Periode", period}});
    eti.open();
    eti.fixture.prompt.queueAnswer(Answer::Yes);
    ASSERT_TRUE(prepareEtiTables(*eti.fixture.session, eti.data));

    QStringList expected;
    for (const int employee : {1, 2, 5})
        for (int period = 1; period <= 12; ++period)
            if (employee != 2 || period == 1 || period == 3)
                expected << QStringLiteral("%1:%2").arg(employee).arg(period);
    EXPECT_EQ(rows(QStringLiteral("Klok || ':' || Periode"), QStringLiteral("ETI_split"),
                   QStringLiteral("Klok, Periode")),
              expected);
    EXPECT_EQ(rows(QStringLiteral("BeginDatum || ':' || EindDatum"),
                   QStringLiteral("ETI_split WHERE Klok IN (1, 5) AND Periode IN (3, 12)"),
                   QStringLiteral("Klok, Periode")),
              QStringList({"2025-05-01:2025-05-31", "2026-02-01:2026-02-28",
                           "2025-05-01:2025-05-31", "2026-02-01:2026-02-28"}));
    EXPECT_EQ(eti.fixture.prompt.texts().count(QStringLiteral("Error in preparing ETI data!")), 1);
}

// A pay sheet without hours worked counts line 1 as the employee's wage is
// paid, whatever `DEELTAL` says: 180 hours at a stale 8 hours a day stay 180.
// The full hours are the normal quantity counted so: 180 hours, 20 days of 8
// hours, a period's wage its 173.33 hours (not 1 440 and 8), or the hours of
// his own week in the month: 30 x 52 / 12 = 130.
struct HoursCase {
    const char *name;
    const char *paid;
    const char *hours;    // UreGewerk
    const char *quantity; // Hoev1
    double hoursPerDay;
    double expected;
    double fullHours;
    LineOnePay payroll = LineOnePay::Day;
    double normalQuantity = 20; // Werksure
    double weekHours = 0;       // Weekure
};

const HoursCase HoursCases[] = {
    {"PeriodNotPaid", "Betaal nie", "170", "20", 8, 0, 160},
    {"HoursWorked", "Betaal", "170", "20", 8, 170, 160},
    {"DaysTimesHoursPerDay", "Betaal", "0", "20", 8, 160, 160},
    {"NoHoursPerDay", "Betaal", "170", "20", 0, 0, 0},
    {"HoursPaidByTheHour", "Betaal", "0", "180", 8, 180, 180, LineOnePay::Hour, 180},
    {"APeriodsWage", "Betaal", "0", "1", 8, 173.33, 173.33, LineOnePay::Period, 1},
    {"AnEmployeesPeriodWageInAPayrollPaidByTheHour", "Betaal", "0", "1", 8, 173.33, 173.33,
     LineOnePay::Hour, 1},
    {"APeriodsWageOfHisOwnThirtyHourWeek", "Betaal", "0", "1", 8, 130, 130, LineOnePay::Hour, 1,
     30},
};

class EtiPeriodHoursTest : public testing::TestWithParam<HoursCase> {};

TEST_P(EtiPeriodHoursTest, HoursComeFromThePaidPostedPaySheet)
{
    const HoursCase &test = GetParam();
    EtiFixture eti;
    eti.addRow(QStringLiteral("ETI_split"), {{"Klok", "1"}, {"Periode", "3"}});
    eti.addRow(QStringLiteral("Bstaat1"), {{"Nommer", "1"},
                                           {"Periode", "3"},
                                           {"Betaal", test.paid},
                                           {"UreGewerk", test.hours},
                                           {"Hoev1", test.quantity}});
    eti.open();
    Table &employees = eti.data.employees;
    employees.first();
    employees.edit();
    employees.field("Werksure").setFloat(test.normalQuantity);
    employees.field("Weekure").setFloat(test.weekHours);
    employees.post();

    writePeriodFigures(
        eti.data, EtiAccountFlags{},
        {test.payroll, test.hoursPerDay, 173.33, weeksPerPeriod(QStringLiteral("Maandeliks"))},
        EtiGrossAccounts::EarningsAndDeductions);

    EXPECT_EQ(eti.lines(QStringLiteral("SELECT HrsWorked AS v FROM {db}.ETI_split")),
              QStringList{QString::number(test.expected)});
    EXPECT_EQ(eti.lines(QStringLiteral("SELECT FullHours AS v FROM {db}.ETI_split")),
              QStringList{QString::number(test.fullHours)});
}

INSTANTIATE_TEST_SUITE_P(Hours, EtiPeriodHoursTest, testing::ValuesIn(HoursCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
