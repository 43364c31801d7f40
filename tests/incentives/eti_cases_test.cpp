// ETI cases from the pay to the incentive: an employee's service periods,
// birth date and the hours and pay of his pay periods, through "Prepare ETI
// data" and "Process ETI <tax year>", to the month's number among his qualifying
// months (1 to 12 the first year's amounts, 13 to 24 the second's) and its ETI.
#include "eti_fixture.h"
#include "incentives/etiposting/eti_processing.h"
#include "incentives/etipreparation/eti_preparation.h"
#include "setup/reference/eti_month_template.h"

#include <gtest/gtest.h>

using namespace velder;

namespace {

enum class Payroll {
    Monthly, // tax year 2026, March 2025 to February 2026, one period a month
    Weekly,  // 53 weeks of tax year 2026; the last, to 6 March 2026, counted with February
};

// In each pay period counted with calendar month `month`: hours worked and pay.
struct Pay {
    int month;
    const char *hours;
    const char *pay;
};

struct EtiCase {
    const char *name;
    Payroll payroll;
    QList<std::pair<const char *, const char *>> service; // start, end (nullptr: open)
    const char *birthDate;
    QList<Pay> paid;
    int month;
    int monthNumber; // expected `MNo`
    const char *eti; // expected `ETI_m`
    // When given: prepared and processed first, then the pay replaced by
    // `paid` and prepared again on the same working tables.
    QList<Pay> earlierRun = {};
};

const EtiCase EtiCases[] = {
    {"TwelfthMonthOfService",
     Payroll::Monthly,
     {{"2024-05-31", nullptr}},
     "2000-01-01",
     {{4, "170", "3000"}},
     4,
     12,
     "1500"},
    {"ThirteenthMonthOfService",
     Payroll::Monthly,
     {{"2024-05-31", nullptr}},
     "2000-01-01",
     {{5, "170", "3000"}},
     5,
     13,
     "750"},
    {"EarlierServiceMarchToAugustIsSixMonths",
     Payroll::Monthly,
     {{"2024-03-01", "2024-08-31"}, {"2025-03-01", nullptr}},
     "2000-01-01",
     {{8, "170", "3000"}},
     8,
     12,
     "1500"},
    // Born 3 March 1996: 30 before the period counted with February ends.
    {"TurnsThirtyEarlyInMarchOnAWeeklyPayroll",
     Payroll::Weekly,
     {{"2025-03-01", nullptr}},
     "1996-03-03",
     {{2, "40", "700"}},
     2,
     12,
     "1500"},
    {"NeitherHoursNorPayAfterAPaidMonth",
     Payroll::Monthly,
     {{"2025-01-01", nullptr}},
     "2000-01-01",
     {{4, "170", "3000"}},
     5,
     5,
     "0",
     {{5, "170", "3000"}}},
    {"NoHoursAndPayAboveTheCeilingAfterALowerGrossM",
     Payroll::Monthly,
     {{"2025-01-01", nullptr}},
     "2000-01-01",
     {{5, "0", "8000"}},
     5,
     5,
     "0",
     {{5, "170", "3000"}}},
    // 1500 x 3000 / (3000 x 160 / 159) = 1490.625
    {"AmountInCents",
     Payroll::Monthly,
     {{"2025-01-01", nullptr}},
     "2000-01-01",
     {{5, "159", "3000"}},
     5,
     5,
     "1490.63"},
};

class EtiCaseTest : public testing::TestWithParam<EtiCase> {
protected:
    void SetUp() override
    {
        const EtiCase &test = GetParam();
        seedEtiMonths(*eti.fixture.databases, eti.fixture.payrollFolder, DatabaseKind::Payroll);
        if (test.payroll == Payroll::Monthly)
            eti.setMonthlyPeriods(12);
        else
            setWeeklyPeriods();
        eti.setEmployee(1, QStringLiteral("Geboortedatum"), QString::fromLatin1(test.birthDate));
        for (const auto &[start, end] : test.service) {
            QList<std::pair<QString, QString>> period = {{"Nommer", "1"}, {"Indiensdatum", start}};
            if (end)
                period.append(std::pair<QString, QString>("Ontslagdatum", end));
            eti.addRow(QStringLiteral("Ontslag"), period);
        }
        flags[1] = 1;
        eti.open();
        ranges = etiMonthRanges(readEtiPeriods(eti.data.periods));
    }

    void setWeeklyPeriods()
    {
        Table &periods = eti.data.periods;
        periods.open();
        periods.emptyTable();
        for (int number = 1; number <= 53; ++number) {
            const QDate end = QDate(2025, 3, 7).addDays(7 * (number - 1));
            appendPeriod(periods, number, end.addDays(-6), end, QStringLiteral("JA"));
        }
        periods.close();
    }

    // The pay of employee 1 in the history and the posted pay sheets, instead
    // of what they held.
    void pay(const QList<Pay> &months)
    {
        for (const char *sql : {"DELETE FROM {db}.Trsaksie", "DELETE FROM {db}.Bstaat1"}) {
            Query query(*eti.fixture.databases);
            query.setDatabaseFolder(eti.fixture.payrollFolder);
            query.setSql(QString::fromLatin1(sql));
            query.execute();
        }
        for (const Pay &month : months)
            for (int period = ranges.StartPer[month.month]; period <= ranges.EndPer[month.month];
                 ++period) {
                const QString number = QString::number(period);
                eti.addRow(QStringLiteral("Trsaksie"), {{"Klok", "1"},
                                                        {"Periode", number},
                                                        {"Rekening", "1"},
                                                        {"Krediet", month.pay}});
                eti.addRow(QStringLiteral("Bstaat1"), {{"Nommer", "1"},
                                                       {"Periode", number},
                                                       {"Betaal", "Betaal"},
                                                       {"UreGewerk", month.hours}});
            }
    }

    void prepareAndProcess(Answer rebuild)
    {
        eti.fixture.prompt.queueAnswer(Answer::Yes);
        eti.fixture.prompt.queueAnswer(rebuild);
        ASSERT_TRUE(prepareEtiData(*eti.fixture.session, eti.data, {flags}, ranges));
        eti.fixture.prompt.queueAnswer(Answer::Yes);
        ASSERT_TRUE(runEtiRuleSet(*eti.fixture.session, eti.data, etiCurrentRuleSet(),
                                  QStringLiteral("2500.00")));
    }

    EtiFixture eti;
    EtiAccountFlags flags{};
    EtiMonthRanges ranges;
};

TEST_P(EtiCaseTest, MonthOfServiceAndIncentive)
{
    const EtiCase &test = GetParam();
    if (!test.earlierRun.isEmpty()) {
        pay(test.earlierRun);
        prepareAndProcess(Answer::Yes);
    }
    pay(test.paid);
    prepareAndProcess(test.earlierRun.isEmpty() ? Answer::Yes : Answer::No);

    auto months = eti.fixture.openTable(QStringLiteral("ETIReport"));
    ASSERT_TRUE(months->locate({QStringLiteral("No"), QStringLiteral("Month")}, {1, test.month}));
    EXPECT_EQ(months->field("MNo").asFloat(), test.monthNumber);
    EXPECT_EQ(months->field("ETI_m").asMoney(), rands(test.eti));
}

INSTANTIATE_TEST_SUITE_P(Cases, EtiCaseTest, testing::ValuesIn(EtiCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
