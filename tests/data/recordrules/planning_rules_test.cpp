// People and cost per job title.
#include "support/payroll_fixture.h"

#include <gtest/gtest.h>

using namespace velder;

TEST(JobTitleRules, PeopleNeededRoundToTheEvenWholeAndCostFollowsTheRoundedCount)
{
    const struct {
        double hours;
        double manHours;
        qint64 people;
        const char *cost;
    } cases[] = {
        {2, 5, 2, "201"},     // 2.5 people: two
        {2, 7, 4, "402"},     // 3.5 people: four
        {3, 10, 3, "452.25"}, // 3.33 people: three
        {0, 0, 0, "0"},
    };
    PayrollFixture fixture;
    Table &jobs = fixture.data->jobTitles;
    jobs.open();
    jobs.append();
    jobs.field("Posbenaming").setString(QStringLiteral("Trekkerdrywer"));
    jobs.field("Uurtarief").setFloat(50.25);
    jobs.post();
    // The cases change this one row in turn and are not posted, so it stays in edit.
    jobs.edit();
    for (const auto &c : cases) {
        jobs.field("Ure").setFloat(c.hours);
        jobs.field("BManure").setFloat(c.manHours);
        jobs.calculateFields();
        EXPECT_EQ(jobs.field("BLede").asInteger(), c.people) << c.manHours << "/" << c.hours;
        EXPECT_EQ(jobs.field("BKoste").asMoney(), *Money::parse(QString::fromLatin1(c.cost)))
            << c.manHours << "/" << c.hours;
    }

    // no hours and more man-hours than the field can count: nothing shown, no failure
    jobs.field("Ure").setFloat(0);
    // Zero hours with zero man-hours gave 0 above; with 300 man-hours both results must be null
    // instead.
    jobs.field("BManure").setFloat(300);
    EXPECT_NO_THROW(jobs.calculateFields());
    EXPECT_TRUE(jobs.field("BLede").isNull());
    EXPECT_TRUE(jobs.field("BKoste").isNull());
}
