// Placing punches on the older register's day rows, and their hours.
#include "attendance/older/older_placement.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace velder {
namespace {

// A night shift's OUT carries the next day's number: 18:00 on day 4 is followed by 06:00 on day 5.
struct PunchAt {
    int day; // of March 2024
    const char *time;
    const char *status;
};

// Builds one row per given day, in the order given, with no times and `changed` false, so a test
// can tell which rows a punch touched.
QList<OlderDay> marchDays(std::initializer_list<int> days)
{
    QList<OlderDay> list;
    for (int day : days)
        list.append(OlderDay{0, QDate(2024, 3, day), {}, {}, false});
    return list;
}

// An invalid time becomes empty text, so a half-filled pair keeps its dash: "4 07:00-" lacks the
// OUT and "-1 06:00" lacks the IN.
QString timeText(const QDateTime &at)
{
    return at.isValid() ? QStringLiteral("%1 %2").arg(at.date().day()).arg(at.toString("HH:mm"))
                        : QString();
}

// "4 18:00-5 06:00|..." of each day, its filled pairs only.
QStringList pairsOf(const QList<OlderDay> &days)
{
    QStringList texts;
    for (const OlderDay &day : days) {
        QStringList pairs;
        for (int pair = 0; pair < OlderTimePairs; ++pair)
            if (day.in[pair].isValid() || day.out[pair].isValid())
                pairs.append(timeText(day.in[pair]) + '-' + timeText(day.out[pair]));
        // Appended for empty rows too, as "", so the texts stay in step with the day rows.
        texts.append(pairs.join('|'));
    }
    return texts;
}

// The cases show where the two rules part. After 08:00-17:00 on the 4th, an OUT at 06:00 on the
// 5th finds no open pair: the full rule puts it on the 5th, the from-date rule in a new pair on
// the 4th. With no earlier row, as on the 1st, both keep it on its own day.
TEST(OlderPlacement, FullDatesThePreviousDayClosingAndBothRules)
{
    const auto Full = OlderPlacementRule::Full;
    const auto FromDate = OlderPlacementRule::FromDate;
    const struct {
        const char *name;
        OlderPlacementRule rule;
        std::initializer_list<int> days;
        std::vector<PunchAt> punches;
        QStringList expected;
    } cases[] = {
        {"one day, full rule",
         Full,
         {4},
         {{4, "07:58", "IN"}, {4, "12:00", "OUT"}, {4, "12:30", "IN"}, {4, "17:02", "OUT"}},
         {"4 07:58-4 12:00|4 12:30-4 17:02"}},
        {"one day, from-date rule",
         FromDate,
         {4},
         {{4, "07:58", "IN"}, {4, "12:00", "OUT"}, {4, "12:30", "IN"}, {4, "17:02", "OUT"}},
         {"4 07:58-4 12:00|4 12:30-4 17:02"}},
        {"night shift",
         Full,
         {4, 5, 6},
         {{4, "18:00", "IN"}, {5, "06:00", "OUT"}, {5, "18:00", "IN"}, {6, "06:00", "OUT"}},
         {"4 18:00-5 06:00", "5 18:00-6 06:00", ""}},
        {"an OUT on the first day without an IN",
         Full,
         {1, 2},
         {{1, "06:00", "OUT"}},
         {"-1 06:00", ""}},
        {"the same by the from-date rule",
         FromDate,
         {1, 2},
         {{1, "06:00", "OUT"}},
         {"-1 06:00", ""}},
        {"full rule, nothing open the day before",
         Full,
         {4, 5},
         {{4, "08:00", "IN"}, {4, "17:00", "OUT"}, {5, "06:00", "OUT"}},
         {"4 08:00-4 17:00", "-5 06:00"}},
        {"from-date rule, the day before all closed",
         FromDate,
         {4, 5},
         {{4, "08:00", "IN"}, {4, "17:00", "OUT"}, {5, "06:00", "OUT"}},
         {"4 08:00-4 17:00|-5 06:00", ""}},
        {"an IN by the full rule skips a pair with an OUT",
         Full,
         {4},
         {{4, "06:00", "OUT"}, {4, "07:00", "IN"}},
         {"-4 06:00|4 07:00-"}},
        {"an IN by the from-date rule takes the first empty IN",
         FromDate,
         {4},
         {{4, "06:00", "OUT"}, {4, "07:00", "IN"}},
         {"4 07:00-4 06:00"}},
        {"another status places no time", Full, {4}, {{4, "10:00", "BO5"}, {4, "11:00", ""}}, {""}},
    };
    for (const auto &c : cases) {
        QList<OlderDay> days = marchDays(c.days);
        // The order counts, since each punch is placed against the pairs left by those before it.
        // The result is true for the statuses "BO5" and "" as well, so it does not tell that a
        // time was written.
        for (const PunchAt &punch : c.punches)
            EXPECT_TRUE(placeOlderPunch(
                days, QDateTime(QDate(2024, 3, punch.day), QTime::fromString(punch.time, "HH:mm")),
                QString::fromLatin1(punch.status), c.rule))
                << c.name;
        EXPECT_EQ(pairsOf(days), c.expected) << c.name;
    }
}

TEST(OlderPlacement, APunchWithoutADayRowIsLeftOut)
{
    QList<OlderDay> days = marchDays({4, 5});
    EXPECT_EQ(placeOlderPunch(days, QDateTime(QDate(2024, 3, 5), QTime(7, 0)), "IN",
                              OlderPlacementRule::Full),
              1);
    EXPECT_FALSE(placeOlderPunch(days, QDateTime(QDate(2024, 3, 6), QTime(7, 0)), "IN",
                                 OlderPlacementRule::Full));
    // The punch of the 6th has no row and must not slip onto the last one instead.
    EXPECT_EQ(pairsOf(days), (QStringList{"", "5 07:00-"}));
    EXPECT_FALSE(days[0].changed);
    EXPECT_TRUE(days[1].changed);
}

TEST(OlderPlacement, HoursCountCompletePairsOverTheirDates)
{
    const auto at = [](int day, int hour, int minute) {
        return QDateTime(QDate(2024, 3, day), QTime(hour, minute));
    };
    // The pairs last 4 h 2 min and 4 h 32 min, together 514 minutes, and 514 / 60 = 8.5667.
    std::array<QDateTime, OlderTimePairs> in{at(4, 7, 58), at(4, 12, 30)};
    std::array<QDateTime, OlderTimePairs> out{at(4, 12, 0), at(4, 17, 2)};
    EXPECT_NEAR(olderDayHours(in, out), 8.5667, 0.00005);

    in = {at(4, 18, 0)};
    // Assigning a braced list resets the other entries to invalid times, so the second pair above
    // is gone. The one left crosses midnight and gives 12.
    out = {at(5, 6, 0)};
    EXPECT_DOUBLE_EQ(olderDayHours(in, out), 12);

    // An OUT without its IN adds nothing, whatever pair it is.
    out[3] = at(4, 20, 0);
    in[5] = at(4, 21, 0);
    EXPECT_DOUBLE_EQ(olderDayHours(in, out), 12);

    // Nor does an IN placed in front of an earlier OUT (the from-date rule on a
    // day that starts with the night shift's OUT): no day counts negative hours.
    in = {at(4, 18, 0), at(5, 18, 0)};
    // The first pair runs backwards, from 18:00 to 06:00 on the 4th. Counted as -12 it would
    // cancel the second pair's 12 and give 0.
    out = {at(4, 6, 0), at(6, 6, 0)};
    EXPECT_DOUBLE_EQ(olderDayHours(in, out), 12);
}

} // namespace
} // namespace velder
