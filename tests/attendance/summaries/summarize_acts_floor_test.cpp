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

} // namespace
} // namespace velder
