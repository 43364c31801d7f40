// A trainee of R31.00 an hour captured one period by the register's carry
// (line 1 and the hours worked) and the next by the hours window, the speed
// entries or the clerk's typing (line 1 alone), through the update between
// them: ETI counts each period on its own hours, never the period before's.
#include "incentives/etiposting/eti_rule_sets.h"
#include "payrun/posting_support.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

struct Capture {
    double hours;
    bool byRegister; // the carry writes the hours worked too
};

struct EtiHoursCase {
    const char *name;
    const char *frequency; // the company's BetaalPeriode
    int days;              // a period's length; 0: a calendar month
    Capture first, second;
    const char *secondEti = nullptr; // the month's ETI of a monthly trainee
};

// More hours after fewer and fewer after more, so that neither period's hours
// pass for the other's.
const EtiHoursCase EtiHoursCases[] = {
    // February: R3 100.00 for 100 hours is R4 960.00 at 160 hours, so R1 500.00
    // cut to 100/160; R5 766.00 for 186 hours is R1 500.00 less 0.75 of R266.00
    // (on January's 100 hours it would be above the ceiling, and nil).
    {"MonthlyFewerHoursTyped", "Maandeliks", 0, {186, true}, {100, false}, "937.50"},
    {"MonthlyMoreHoursTyped", "Maandeliks", 0, {100, true}, {186, false}, "1300.50"},
    {"FortnightlyFewerHoursTyped", "Twee Weekliks", 14, {90, true}, {46, false}},
    {"FortnightlyMoreHoursTyped", "Twee Weekliks", 14, {46, true}, {90, false}},
    {"WeeklyFewerHoursTyped", "Weekliks", 7, {45, true}, {23, false}},
    {"WeeklyMoreHoursTyped", "Weekliks", 7, {23, true}, {45, false}},
};

// January 2027 (or its first fortnight or week), then the period after it.
const QDate FirstDay(2027, 1, 1);

class EtiHoursUpdateTest : public testing::TestWithParam<EtiHoursCase>, public PostingPayroll {
protected:
    EtiHoursUpdateTest()
    {
        const EtiHoursCase &test = GetParam();
        auto company = fixture.openTable(QStringLiteral("FIRMA"));
        company->edit();
        company->field("BetaalPeriode").setString(QString::fromLatin1(test.frequency));
        company->post();
        auto periods = fixture.openTable(QStringLiteral("PERIODES"));
        EXPECT_TRUE(periods->findKey({1}));
        periods->edit();
        periods->field("Begindatum").setDate(FirstDay);
        periods->field("Einddatum").setDate(firstLastDay());
        periods->post();
        setCompanyPeriodDates(fixture, FirstDay, firstLastDay());
    }

    QDate firstLastDay() const
    {
        const int days = GetParam().days;
        return days == 0 ? FirstDay.addMonths(1).addDays(-1) : FirstDay.addDays(days - 1);
    }

    // The trainee's period captured so, posted on its last day.
    void postPeriod(const Capture &capture)
    {
        editSheet(2, [&capture](Table &sheet) {
            sheet.field("Hoev1").setFloat(capture.hours);
            sheet.field("Tarief1").setMoney(rands("31.00"));
            sheet.field("Vas1").setInteger(4); // hours: the quantity goes
            if (capture.byRegister)
                sheet.field("UreGewerk").setFloat(capture.hours);
        });
        auto company = fixture.openTable(QStringLiteral("FIRMA"));
        setNow(QDateTime(company->field("EPerDatum").asDate(), QTime(16, 0)));
        ASSERT_TRUE(post());
    }
};

TEST_P(EtiHoursUpdateTest, EachPeriodIsClaimedOnItsOwnHours)
{
    const EtiHoursCase &test = GetParam();
    postPeriod(test.first);
    postPeriod(test.second);

    EXPECT_EQ(postedEtiHours(fixture, 2, 1), test.first.hours);
    EXPECT_EQ(postedEtiHours(fixture, 2, 2), test.second.hours);
    if (!test.secondEti)
        return;
    EtiMonthInput month;
    month.month = 2;
    month.gross = rands("31.00") * qint64(test.second.hours);
    month.hours = postedEtiHours(fixture, 2, 2);
    month.startDate = QDate(2026, 10, 1);
    month.monthEnd = QDate(2027, 2, 28);
    month.monthNumber = 5;
    EXPECT_EQ(computeEtiMonth(month, {QDate(2004, 5, 1), true}, etiCurrentRuleSet()).etiM,
              rands(test.secondEti));
}

INSTANTIATE_TEST_SUITE_P(Roads, EtiHoursUpdateTest, testing::ValuesIn(EtiHoursCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace velder
