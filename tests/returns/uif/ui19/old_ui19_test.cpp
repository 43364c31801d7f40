// "Druk UI19 vorms" of the page "Old UI19a Report" over the small payroll of
// ui19_payroll.h: periods 1 and 2 in March 2026, period 3 in April.
#include "returns/uif/ui19/old_ui19.h"
#include "returns/uif/ui19_payroll.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

// Checks the calculation of the old UI19 report from the bottom up: the periods and days of a date
// range, the days in a pay period, and the whole run that combines them into averages. A range's
// days count both its ends: 16 March to 10 April is 16 + 10 = 26. A date outside the listed
// periods falls back to the first or last period, but the days still cover the full range, so 10
// January to 20 March gives 22 + 28 + 20 = 70.
TEST(OldUi19, PeriodsOfDateRangeTakeTheCoveringPeriodsOrTheEnds)
{
    Ui19Payroll payroll;
    auto periods = payroll.fixture.openTable(QStringLiteral("PERIODES"));
    const struct {
        const char *name;
        QDate start, end;
        PeriodsOfRange range;
    } cases[] = {
        {"start before every period", QDate(2026, 1, 10), QDate(2026, 3, 20), {1, 2, 70}},
        {"end after the last period", QDate(2026, 3, 20), QDate(2026, 6, 1), {2, 3, 74}},
        {"inside the year", QDate(2026, 3, 16), QDate(2026, 4, 10), {2, 3, 26}},
        {"one day", QDate(2026, 3, 5), QDate(2026, 3, 5), {1, 1, 1}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(periodsOfDateRange(*periods, c.start, c.end), c.range) << c.name;
}

TEST(OldUi19, DaysPerPayPeriodByFrequency)
{
    // A frequency outside the five known ones, such as "Jaarliks", gives 0 days instead of an
    // error.
    const struct {
        const char *frequency;
        double days;
    } cases[] = {{"Daagliks", 1},       {"Weekliks", 7},      {"Twee Weekliks", 14},
                 {"Vier Weekliks", 28}, {"Maandeliks", 30.5}, {"Drie Weekliks", 0},
                 {"Jaarliks", 0}};
    for (const auto &c : cases)
        EXPECT_EQ(daysPerPayPeriod(QString::fromLatin1(c.frequency)), c.days) << c.frequency;
}

class OldUi19Run : public ::testing::Test {
protected:
    OldUi19Run()
    {
        payroll.editRow(QStringLiteral("FIRMA"), {"FirmaNaam", payroll.firmName()},
                        {{"BetaalPeriode", "Maandeliks"},
                         {"BWspan", "A"},
                         {"EWspan", "ZZZ"},
                         {"BKlok", 1},
                         {"EKlok", 1}});
        // The contribution is split over the first and the last period, 80.00 + 40.00 = 120.00, so
        // the averages come out right when the run adds up the whole range.
        payroll.post(1, {12, "80.00", "0", 1});
        payroll.post(1, {12, "40.00", "0", 3});
        // These earnings must not show in the result: the average earnings are worked out from the
        // contributions, not from the 9000.00 posted here.
        payroll.post(1, {1, "0", "9000.00", 3});
    }

    OldUi19Result run(const OldUi19Choice &choice)
    {
        return runOldUi19(*payroll.fixture.session, *payroll.fixture.data, choice);
    }

    Ui19Payroll payroll;
};

TEST_F(OldUi19Run, AYearOfUifGivesTheAveragesOfAMonthlyPayPeriod)
{
    const OldUi19Result result = run({true, QDate(2026, 1, 1), QDate(2026, 12, 31), "Resigned"});

    // 120.00 over 365 days: 120 x 100 / 365 x 30.5 and 120 x 2 / 365 x 30.5.
    EXPECT_EQ(result.columns, (OldUi19Columns{{"     1002.74"},
                                              {"Maandeliks"},
                                              {"       20.05"},
                                              {"2026/01/01"},
                                              {"2026/12/31"},
                                              {"Resigned"}}));
    EXPECT_EQ(payroll.fixture.prompt.texts(),
              QStringList{"(Periode <= 3) AND (Periode >= 1) AND (Klok = 1)"});
    EXPECT_EQ(result.ceiling.toString(2), "17712.00");
}

TEST_F(OldUi19Run, EmploymentRecordsGiveThePeriodsAndDatesNotInOrderGiveNone)
{
    // The start must lie before the end. One and the same day gives empty columns here, although
    // periodsOfDateRange accepts it as a range of one day.
    EXPECT_EQ(run({true, QDate(2026, 3, 1), QDate(2026, 3, 1), {}}).columns, OldUi19Columns{});
    EXPECT_EQ(run({true, QDate(2026, 3, 2), QDate(2026, 3, 1), {}}).columns, OldUi19Columns{});

    // A default choice carries no dates and no reason, so the dates come from the employment
    // record and the reason is the Dismissal text instead of a typed one.
    const OldUi19Columns records = run({}).columns;
    EXPECT_EQ(records.starts, QStringList{"2020/01/01"});
    EXPECT_EQ(records.ends, QStringList{"2026/03/20"});
    EXPECT_EQ(records.reasons, QStringList{Dismissal});
    EXPECT_EQ(records.frequency, QStringList{"Maandeliks"});
}

} // namespace
} // namespace velder
