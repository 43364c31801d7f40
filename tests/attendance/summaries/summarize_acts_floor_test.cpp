// "Summarize" pays every employee at least what the Basic Conditions of
// Employment Act asks, each in the ordinary day his clock rows give (net of
// the hour's lunch), beside colleagues of other days and wages.
#include "attendance/acts_floor_support.h"
#include "attendance/register_days_support.h"
#include "attendance/summaries/hours_summary.h"

namespace velder {
namespace {

// The hours clocked for `net` hours worked: the hour's lunch comes off a day
// longer than 6 hours.
double clockedFor(double net)
{
    return net > 6 ? net + 1 : net;
}

class SummarizeActsFloorTest : public RegisterDaysTest {
protected:
    // Employees 1, 2 and 5 as three of the floor's workers.
    static QList<FloorWorker> asClockWorkers(const QList<FloorWorker> &workers)
    {
        QList<FloorWorker> clockWorkers;
        for (const int number : {1, 2, 5}) {
            clockWorkers.append(workers[clockWorkers.size()]);
            clockWorkers.last().number = number;
        }
        return clockWorkers;
    }

    // Every worker's day rows emptied.
    void emptyDayRows()
    {
        for (const int number : {1, 2, 5}) {
            clock.goTo(number);
            Table &rows = clock.data.attendanceRegister;
            while (!rows.isEmpty()) {
                rows.first();
                rows.deleteRecord();
            }
        }
    }

    SummaryRun run{clock.data, clock.life.settings, clock.life.formats};
};

// Seeded weeks and fortnights from any day, with ten-hour days, Sundays and
// public holidays worked and not: the day-paid of 9-, 8- and 4-hour days,
// hourly workers of such days, and salaries of an own week of 40, of 45 and
// none on rows of 9 hours, each paid at least the Act's floor, worked out
// day by day here: the 40-hour week's ninth hour is overtime (s 10).
TEST_F(SummarizeActsFloorTest, EveryEmployeeIsPaidAtLeastTheActInHisOwnDay)
{
    std::mt19937 random(20261219);
    for (const bool byTheDay : {true, false})
        for (const bool salaried : {false, true}) {
            const QList<FloorWorker> all = floorWorkers(byTheDay);
            const QList<FloorWorker> workers = asClockWorkers(salaried ? all.mid(3) : all);
            for (const auto &[begin, end] : randomPeriods(random, 6)) {
                ASSERT_NO_FATAL_FAILURE(payFloorWorkers(clock.payroll.fixture, byTheDay, workers));
                emptyDayRows();
                QHash<int, double> floors;
                for (const FloorWorker &worker : workers) {
                    QList<DayRowValues> days;
                    for (QDate date = begin; date <= end; date = date.addDays(1)) {
                        const double net = randomHours(random, date, worker.day);
                        // a salary's rows the clock's 9 hours, whatever his own week
                        const double rowsDay = worker.salaried ? 9 : worker.day;
                        const double normal = date.dayOfWeek() <= Qt::Friday ? rowsDay : 0;
                        days.append({date, "", clockedFor(normal), 0, 0, 0, 0, false,
                                     net > 0 ? QTime(8, 0) : QTime(),
                                     QTime(8, 0).addSecs(int(clockedFor(net) * 3600))});
                        floors[worker.number] +=
                            actsFloorHours(date, net, worker.day, worker.salaried);
                    }
                    addDays(worker.number, days);
                }
                clock.data.paySheet.refresh();
                prompt.queueAnswer(Answer::Yes);
                summarize(
                    run, clock.life.values,
                    [&] { clock.life.values.selectedDate = QDate(2000, 1, 1); }, [] {});
                expectPaidAtLeastTheAct(clock.data.paySheet, workers, floors,
                                        (byTheDay ? "by the day, " : "by the hour, ") +
                                            begin.toString(Qt::ISODate).toStdString() + " to " +
                                            end.toString(Qt::ISODate).toStdString());
            }
        }
}

// Employee 1 is summarized in the days he ordinarily works, as his clock
// rows give them, net of lunch.  A salary of his own week of 40 hours: rows
// of 9, 9, 9, 9 and 4 hours make up his week, so those hours worked are no
// overtime, nor are 8 hours a day on rows of 0 normal hours, his own days; rows of 8 hours with
// Human Rights Day 2025, the Friday, ticked and worked leave his days 8 hours, paying the holiday's
// second day's wage as 4 hours of double time, not a refusal saying his day is 9 hours, also where
// the holiday's row has no normal hours (nothing beyond his salary where he did not work it).  An
// hourly worker of his own 4-hour day worked 6 hours on rows of 8: 2 hours of overtime a day.  A
// salary of his own day and week works the days they make, six of 8, 8, 8, 8, 8 and 5 hours or
// 9, 9, 9, 9 and 4 over rows of 9; without his own day his week of 40 is five days of 8.  A week
// of his own of five days on rows of a six-day shift leaves its Saturday out: worked, it is past
// his week.  Lines 1|2|3.
TEST_F(SummarizeActsFloorTest, EachEmployeeIsSummarizedInTheDaysHeOrdinarilyWorks)
{
    const FloorWorker salary = asClockWorkers(floorWorkers(false).mid(3)).value(0);
    const struct {
        const char *words;
        FloorWorker worker;
        QDate monday;
        QList<double> normal; // net, Monday to Friday
        QList<double> worked;
        const char *lines;
    } cases[] = {
        {"rows making up his week",
         salary,
         QDate(2026, 3, 2),
         {9, 9, 9, 9, 4},
         {9, 9, 9, 9, 4},
         "1|0|0"},
        {"rows of 0 normal hours",
         salary,
         QDate(2026, 3, 2),
         {0, 0, 0, 0, 0},
         {8, 8, 8, 8, 8},
         "1|0|0"},
        {"a ticked public holiday worked",
         salary,
         QDate(2025, 3, 17),
         {8, 8, 8, 8, 8},
         {8, 8, 8, 8, 8},
         "1|0|4"},
        {"a ticked public holiday of no normal hours worked",
         salary,
         QDate(2025, 3, 17),
         {8, 8, 8, 8, 0},
         {8, 8, 8, 8, 8},
         "1|0|4"},
        {"a ticked public holiday of no normal hours not worked",
         salary,
         QDate(2025, 3, 17),
         {8, 8, 8, 8, 0},
         {8, 8, 8, 8, 0},
         "1|0|0"},
        {"an hourly worker's own day",
         {1, 4, 4, 0, false, "30.00"},
         QDate(2026, 3, 2),
         {8, 8, 8, 8, 8},
         {6, 6, 6, 6, 6},
         "20|10|0"},
        {"his own week of 45 in days of 8, Monday to Saturday, on rows of 0 normal hours",
         {1, 7.5, 8, 45, true, "5850.00"},
         QDate(2026, 3, 2),
         {0, 0, 0, 0, 0, 0},
         {8, 8, 8, 8, 8, 5},
         "1|0|0"},
        {"his own week of 45 in days of 8, Monday to Saturday, on rows of 9 Monday to Friday",
         {1, 7.5, 8, 45, true, "5850.00"},
         QDate(2026, 3, 2),
         {9, 9, 9, 9, 9, 0},
         {8, 8, 8, 8, 8, 5},
         "1|0|0"},
        {"his own week of 40 in days of 9 on rows of 9",
         {1, 8, 9, 40, true, "5200.00"},
         QDate(2026, 3, 2),
         {9, 9, 9, 9, 9},
         {9, 9, 9, 9, 4},
         "1|0|0"},
        {"an hourly worker of his own week of 40 in days of 8 on rows of a six-day shift: "
         "its Saturday is past his week",
         {1, 8, 8, 40, false, "30.00"},
         QDate(2026, 3, 2),
         {8, 8, 8, 8, 8, 5},
         {8, 8, 8, 8, 8, 5},
         "40|5|0"},
        {"a salary of his own week of 40 in days of 8 on rows of a six-day shift",
         {1, 8, 8, 40, true, "5200.00"},
         QDate(2026, 3, 2),
         {8, 8, 8, 8, 8, 5},
         {8, 8, 8, 8, 8, 5},
         "1|5|0"},
        {"the same hourly worker, Human Rights Day 2026 the Saturday, not worked: no holiday "
         "he would have worked",
         {1, 8, 8, 40, false, "30.00"},
         QDate(2026, 3, 16),
         {8, 8, 8, 8, 8, 5},
         {8, 8, 8, 8, 8, 0},
         "40|0|0"},
        {"his own week of 40 without his own day on rows of 9: five days of 8",
         {1, 8, 0, 40, true, "5200.00"},
         QDate(2026, 3, 2),
         {9, 9, 9, 9, 9},
         {9, 9, 9, 9, 4},
         "1|4|0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.words);
        ASSERT_NO_FATAL_FAILURE(payFloorWorkers(clock.payroll.fixture, false, {c.worker}));
        emptyDayRows();
        QList<DayRowValues> days;
        for (int day = 0; day < 7; ++day) {
            const QDate date = c.monday.addDays(day);
            const double normal = c.normal.value(day);
            const double worked = c.worked.value(day);
            days.append({date, "", clockedFor(normal), 0, 0, 0, 0, isPublicHoliday(date),
                         worked > 0 ? QTime(8, 0) : QTime(),
                         QTime(8, 0).addSecs(int(clockedFor(worked) * 3600))});
        }
        addDays(1, days);
        clock.data.paySheet.refresh();
        const qsizetype shown = prompt.texts().size();
        prompt.queueAnswer(Answer::Yes);
        summarize(
            run, clock.life.values, [&] { clock.life.values.selectedDate = QDate(2000, 1, 1); },
            [] {});
        EXPECT_EQ(prompt.texts().mid(shown + 1), QStringList{QStringLiteral("Done!")});
        EXPECT_EQ(line(1, {"Hoev1", "Hoev2", "Hoev3"}), c.lines);
    }
}

} // namespace
} // namespace velder
