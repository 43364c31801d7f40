// The attendance register's week template and period setup.
#include "attendance/register/register_setup.h"
#include "attendance/register/register_steps_fixture.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

// Checks that seeding fills the week template only while it holds no rows, and that the period
// setup gets one row per date from that template. The second test depends on order: the current
// period is stored first, then the template is seeded and given its hours, and only then is the
// setup filled and read back.
TEST_F(RegisterStepsTest, SeedsAnEmptyWeekTemplateOnly)
{
    seedWeekTemplate(databases(), *week);
    QStringList days;
    for (week->first(); !week->eof(); week->next())
        days.append(week->field("Dag").asString());
    EXPECT_EQ(days, QStringList({"Sondag", "Maandag", "Dinsdag", "Woensdag", "Donderdag", "Vrydag",
                                 "Saterdag"}));
    week->first();
    week->deleteRecord();
    // One of the seven rows is gone, so a count of 6 shows that a partly filled template is not
    // topped up.
    seedWeekTemplate(databases(), *week);
    EXPECT_EQ(week->recordCount(), 6);
}

TEST_F(RegisterStepsTest, FillsThePeriodFromTheWeekTemplate)
{
    EXPECT_EQ(period(), std::nullopt);
    EXPECT_EQ(registerPeriodCaption(period()), QString());
    setPeriod(3, QDate(2026, 3, 1), QDate(2026, 3, 31));
    seedWeekTemplate(databases(), *week);
    for (const char *day : {"Dinsdag", "Woensdag", "Donderdag", "Vrydag", "Saterdag"})
        setWeekDay(QLatin1String(day), QLatin1String(day), block(8, 12), block(13, 17));
    // With Monday's row renamed to "Ma", no template row answers to "Maandag", so the Mondays
    // below keep their day name but get null hours.
    setWeekDay(QStringLiteral("Maandag"), QStringLiteral("Ma"), block(8, 12), block(13, 17));
    const std::optional<RegisterPeriod> current = period();
    ASSERT_TRUE(current);
    EXPECT_EQ(registerPeriodCaption(current), "Huidige periode : 3 - 2026/03/01 tot 2026/03/31");
    fillPeriodSetup(databases(), *current, *week, *setup);
    EXPECT_EQ(setup->recordCount(), 31);
    for (setup->first(); !setup->eof(); setup->next()) {
        const QDate date = setup->field("Datum").asDate();
        const QString day = setup->field("Dag").asString();
        SCOPED_TRACE(date.toString().toStdString());
        EXPECT_EQ(day, registerDayName(date.dayOfWeek()));
        if (date == QDate(2026, 3, 21)) { // Human Rights Day, a Saturday: special, not worked
            EXPECT_DOUBLE_EQ(setup->field("Normale Ure").asFloat(), -1);
            EXPECT_TRUE(setup->field("Begin1").isNull());
        } else if (date.dayOfWeek() == Qt::Sunday) {
            EXPECT_DOUBLE_EQ(setup->field("Normale Ure").asFloat(), -1);
        } else if (date.dayOfWeek() == Qt::Monday) {
            // Null is distinct from 0 here: asFloat alone could not show that no hours were set.
            EXPECT_TRUE(setup->field("Normale Ure").isNull());
            EXPECT_TRUE(setup->field("Begin1").isNull());
        } else {
            // Two blocks of four hours, 08:00 to 12:00 and 13:00 to 17:00, make 8.
            EXPECT_DOUBLE_EQ(setup->field("Normale Ure").asFloat(), 8);
            EXPECT_EQ(setup->field("Eind2").asTime(), QTime(17, 0));
        }
    }
}

} // namespace
} // namespace velder
