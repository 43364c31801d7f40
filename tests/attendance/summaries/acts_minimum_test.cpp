// What "Summarize" pays a worked Sunday or public holiday, on the pay sheet's
// lines at the Act's factors, against the Basic Conditions of Employment Act
// worked out by hand.
#include "attendance/register_days_support.h"
#include "attendance/summaries/hours_summary.h"

#include "platform/money/money.h"

namespace velder {
namespace {

class ActsMinimumTest : public RegisterDaysTest {
protected:
    // The pay of employee 1's register `days` after "Summarize": lines 1 to 3
    // at the hourly wage, one and a half times it and double it.
    Money paidFor(const QList<DayRowValues> &days, const QStringList &tariffs)
    {
        clock.goTo(1);
        Table &rows = clock.data.attendanceRegister;
        while (!rows.isEmpty()) {
            rows.first();
            rows.deleteRecord();
        }
        Table &paySheet = clock.data.paySheet;
        paySheet.edit();
        for (int line = 1; line <= 3; ++line) {
            paySheet.field(QStringLiteral("Hoev%1").arg(line)).setFloat(0);
            paySheet.field(QStringLiteral("Tarief%1").arg(line))
                .setMoney(*Money::parse(tariffs[line - 1]));
        }
        paySheet.post();
        addDays(1, days);
        prompt.queueAnswer(Answer::Yes);
        summarize(
            run, clock.life.values, [&] { clock.life.values.SelectedDate = QDate(2000, 1, 1); },
            [] {});
        clock.goTo(1);
        Money paid;
        for (int line = 1; line <= 3; ++line)
            paid += paySheet.field(QStringLiteral("Bedr%1").arg(line)).asMoney();
        return paid;
    }

    SummaryRun run{clock.data, clock.life.settings, clock.life.formats};
};

// The ordinary day is 9 hours less the hour's lunch (taken off a day longer
// than 6 hours): 8 hours, R240.00 at R30.00 an hour, R241.84 at R30.23.
TEST_F(ActsMinimumTest, AWorkedSundayOrPublicHolidayIsPaidAtLeastTheActsMinimum)
{
    const QStringList wage30{"30.00", "45.00", "60.00"};
    const QStringList wage3023{"30.23", "45.345", "60.46"};
    const DayRowValues ordinaryMonday{QDate(2024, 4, 22), "", 9};
    const struct {
        const char *words;
        QList<DayRowValues> days;
        QStringList tariffs;
        const char *rands;
    } cases[] = {
        // Freedom Day 2024 on a Saturday, not a day he ordinarily works, worked 08:00-11:00.
        {"s 18(3): the ordinary daily wage plus the amount earned for the work that day, "
         "240.00 + 3 x 30.00",
         {ordinaryMonday, {QDate(2024, 4, 27), "", 0, 0, 0, 0, 0, true, QTime(8, 0), QTime(11, 0)}},
         wage30,
         "330.00"},
        // A Sunday worked 08:00-11:00, the register holding no day with normal
        // hours: the ordinary day is the normal hours setup's (the shift's
        // 08:00-17:00), less lunch.
        {"s 16(1)(a): double the wage for each hour worked, 2 x 3 x 30.00 = 180.00; "
         "s 16(2): not less than the ordinary daily wage, 240.00",
         {{QDate(2024, 4, 28), "", 0, 0, 0, 0, 0, true, QTime(8, 0), QTime(11, 0)}},
         wage30,
         "240.00"},
        // After "Change Fridays to double time": Friday 18 December, a holiday,
        // worked 08:00-17:00 ...
        {"s 18(2): at least double the ordinary daily wage, 2 x 241.84, or, if greater, the "
         "ordinary daily wage plus the wage for each hour worked, 241.84 + 8 x 30.23",
         {{QDate(2026, 12, 18), "", 9, 0, 0, 0, 0, true, QTime(8, 0), QTime(17, 0)}},
         wage3023,
         "483.68"},
        // ... and Sunday 20 December, its holiday mark taken away, worked 08:00-13:00.
        {"s 16(1)(a): double the wage for each hour worked, 2 x 5 x 30.23 = 302.30, "
         "more than the ordinary daily wage (s 16(2))",
         {ordinaryMonday,
          {QDate(2026, 12, 20), "", 0, 0, 0, 0, 0, false, QTime(8, 0), QTime(13, 0)}},
         wage3023,
         "302.30"},
        // A Sunday he ordinarily works (9 normal hours, no holiday mark), worked 08:00-11:00 ...
        {"s 16(1)(b): one and a half times the wage for each hour worked, 1.5 x 3 x 30.00 = "
         "135.00; s 16(2): not less than the ordinary daily wage, 240.00",
         {{QDate(2024, 4, 28), "", 9, 0, 0, 0, 0, false, QTime(8, 0), QTime(11, 0)}},
         wage30,
         "240.00"},
        // ... and 08:00-17:00.
        {"s 16(1)(b): one and a half times the wage for each hour worked, 1.5 x 8 x 30.00",
         {{QDate(2024, 4, 28), "", 9, 0, 0, 0, 0, false, QTime(8, 0), QTime(17, 0)}},
         wage30,
         "360.00"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(paidFor(c.days, c.tariffs).toString().toStdString(), c.rands) << c.words;
}

} // namespace
} // namespace velder
