// Absence without leave in the hours window: a payroll with a worker of 9
// hours a day sets the week up in days of 9, and each employee is absent
// only for the hours of his own day and week he did not work, filed in the
// leave file in days of his own day.
#include "attendance/hours/week_hours_form.h"
#include "attendance/hours/week_hours_support.h"
#include "support/scripted_prompt.h"

#include <QPushButton>

namespace velder {
namespace {

struct Worker {
    int number;
    double normalQuantity; // Werksure, 1 for a period's wage
    double ownDay;
    double ownWeek;
    double worked; // Monday to Friday; the 4-hour worker only 2 on Monday
};

// 1 to 5 paid as the payroll pays line 1, by the day or by the hour (his own
// day 9, 8 and 4, or the payroll's 9 where 0), 101 to 103 a period's wage: an
// own week of 40 and 45 hours, and none.
const Worker Workers[] = {{1, 22, 0, 0, 9},   {2, 22, 8, 0, 8},   {5, 22, 4, 0, 4},
                          {101, 1, 0, 40, 8}, {102, 1, 0, 45, 8}, {103, 1, 0, 0, 8}};

class WeekHoursAbsenceTest : public WeekHoursTest {};

TEST_F(WeekHoursAbsenceTest, HeIsAbsentOnlyForTheHoursOfHisOwnThatHeDidNotWork)
{
    addBareEmployees(fixture, 3);
    setOrdinaryDay("9");
    setCompanyPeriodDates(fixture, QDate(2024, 4, 8), QDate(2024, 4, 14));
    setSetup({{9, 9, 9, 9, 9, 0, 0}, {false, false, false, false, false, false, true}});
    for (const char *paidPer : {"Day", "Hour"}) {
        SCOPED_TRACE(paidPer);
        for (const Worker &worker : Workers)
            setEmployeeLineOne(fixture, worker.number, QLatin1String(paidPer),
                               worker.normalQuantity, worker.ownDay, worker.ownWeek);
        fixture.openTable(QStringLiteral("LEAVE"))->emptyTable();
        WeekHoursForm form(*fixture.session, data());
        form.resetButton->click();
        for (const Worker &worker : Workers) {
            const double monday = worker.number == 5 ? 2 : worker.worked;
            const double day = worker.worked;
            setHours(worker.number, {monday, day, day, day, day, 0, 0});
        }
        form.verwerkButton->click();
        fixture.prompt.queueAnswer(Answer::Yes);
        form.postReplaceButton->click();
        EXPECT_EQ(fixture.prompt.count(ShownKind::Warn) + fixture.prompt.count(ShownKind::Error), 0)
            << fixture.prompt.texts().join(u'\n').toStdString();
        EXPECT_EQ(hoursRows({"No", "ASV"}).join(u' '), "1|0 2|0 5|2 101|0 102|5 103|5");
        QStringList filed;
        for (const QString &row : leaveRows())
            filed.append(row.section(u'|', 0, 0) + u'|' +
                         QString::number(row.section(u'|', 5, 5).toDouble(), 'g', 3));
        EXPECT_EQ(filed.join(u' '), "5|0.5 102|0.556 103|0.556"); // days of his own day
    }
}

} // namespace
} // namespace velder
