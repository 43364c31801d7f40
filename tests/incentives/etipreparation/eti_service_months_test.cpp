// What an employee's service periods give an ETI month: the start in force,
// the month's number and whether he left in the month.
#include "incentives/etipreparation/eti_service_months.h"

#include <gtest/gtest.h>

using namespace velder;

namespace {

QDate day(const char *iso)
{
    return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate);
}

struct MonthCase {
    const char *name;
    QList<ServicePeriod> periods;
    const char *monthEnd;
    const char *birthDate; // nullptr: none on record
    const char *startDate;
    double monthNumber;
};

const MonthCase MonthCases[] = {
    {"EmployedAgainContinuesTheCount",
     {{day("2024-03-01"), day("2024-08-31")}, {day("2025-06-02"), {}}},
     "2025-06-30",
     nullptr,
     "2025-06-02",
     7},
    {"CalendarMonthsOfTheCurrentPeriod",
     {{day("2025-03-01"), {}}},
     "2025-10-31",
     nullptr,
     "2025-03-01",
     8},
    {"StartOnTheLastDayOfAMonthCountsThatMonth",
     {{day("2024-05-31"), {}}},
     "2025-05-31",
     nullptr,
     "2024-05-31",
     13},
    {"MonthOfLeavingAndComingBackCountsOnce",
     {{day("2025-03-01"), day("2025-06-10")}, {day("2025-06-20"), {}}},
     "2025-07-31",
     nullptr,
     "2025-06-20",
     5},
    {"PeriodEndedBeforeOctober2013AddsNone",
     {{day("2012-01-01"), day("2013-09-30")}, {day("2025-06-02"), {}}},
     "2025-06-30",
     nullptr,
     "2025-06-02",
     1},
    {"PeriodAcrossOctober2013CountsFromThen",
     {{day("2013-01-01"), day("2013-10-31")}, {day("2025-06-02"), {}}},
     "2025-06-30",
     nullptr,
     "2025-06-02",
     2},
    {"MonthEnd40DaysBeforeTheFirstStart",
     {{day("2025-07-10"), {}}},
     "2025-05-31",
     nullptr,
     "2025-07-10",
     0},
    {"MonthsBefore18DoNotCount",
     {{day("2023-01-01"), {}}},
     "2025-08-31",
     "2007-08-15",
     "2023-01-01",
     1},
    {"EarlierPeriodBefore18CountsFromTheBirthdayMonth",
     {{day("2024-01-01"), day("2025-09-30")}, {day("2026-01-05"), {}}},
     "2026-01-31",
     "2007-08-15",
     "2026-01-05",
     3},
    {"WithoutPeriodsTheCountRunsFromTheZeroDate", {}, "2025-06-30", nullptr, "1899-12-30", 1507},
};

class EtiServiceMonthTest : public testing::TestWithParam<MonthCase> {};

TEST_P(EtiServiceMonthTest, StartInForceAndMonthNumber)
{
    const MonthCase &test = GetParam();
    const QDate birth = test.birthDate ? day(test.birthDate) : QDate();
    EXPECT_EQ(serviceStart(test.periods, day(test.monthEnd)), day(test.startDate));
    EXPECT_EQ(qualifyingMonthNumber(test.periods, day(test.monthEnd), birth), test.monthNumber);
}

INSTANTIATE_TEST_SUITE_P(Months, EtiServiceMonthTest, testing::ValuesIn(MonthCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(EtiServiceFacts, DismissalInTheMonthAndStartAfterOctober2013)
{
    const QList<ServicePeriod> leftAndBack = {{day("2024-01-01"), day("2025-06-10")},
                                              {day("2025-06-20"), {}}};
    EXPECT_TRUE(dismissedBetween(leftAndBack, day("2025-06-01"), day("2025-06-30")));
    EXPECT_TRUE(dismissedBetween(leftAndBack, day("2025-06-10"), day("2025-06-10")));
    EXPECT_FALSE(dismissedBetween(leftAndBack, day("2025-07-01"), day("2025-07-31")));

    EXPECT_FALSE(firstStartAfterOctober2013({{day("2013-10-01"), {}}}));
    EXPECT_TRUE(firstStartAfterOctober2013({{day("2013-10-02"), {}}}));
    EXPECT_FALSE(firstStartAfterOctober2013({}));

    EXPECT_TRUE(inQualifyingService(leftAndBack, day("2025-06-01"), day("2025-06-30"), {}));
    EXPECT_FALSE(
        inQualifyingService({{day("2024-01-01"), day("2024-05-31")}, {day("2024-09-01"), {}}},
                            day("2024-07-01"), day("2024-07-31"), {}));
    EXPECT_FALSE(
        inQualifyingService(leftAndBack, day("2025-06-01"), day("2025-06-30"), day("2008-01-01")));
}

} // namespace
