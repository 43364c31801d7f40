// "Ure vanaf Week1" .. "Ure vanaf Week5": the week's hours into its own day
// cells only, found by number, all rows or none.
#include "payslips/exchange/week_hours_transfer.h"

#include "platform/db/table/table.h"
#include "platform/error.h"
#include "support/payroll_fixture.h"

#include <QHash>
#include <array>
#include <gtest/gtest.h>

namespace velder {
namespace {

const char *const WeekDays[] = {"Ma", "Di", "Wo", "Do", "Vr", "Sa", "So"};
const char *const Cells[] = {"M", "T", "W", "Th", "F", "S", "Su"};
constexpr double Before = 7.5;

using WeekHours = std::array<double, 7>;

class WeekHoursTransferTest : public testing::Test {
protected:
    WeekHoursTransferTest()
    {
        fixture.addStandardPaySheetRows();
        auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
        for (paySheet->first(); !paySheet->eof(); paySheet->next()) {
            paySheet->edit();
            for (int week = 1; week <= 5; ++week)
                for (const char *cell : Cells)
                    paySheet->field(QString::number(week) + QLatin1String(cell)).setFloat(Before);
            paySheet->post();
        }
        // Week 3: employee 1 worked, employee 5 did not, 2 is not there and
        // 99 is on no pay sheet.
        addWeekRow(1, {1, 2, 3, 4, 5, 6, 0});
        addWeekRow(5, {0, 0, 0, 0, 0, 0, 0});
        addWeekRow(99, {9, 9, 9, 9, 9, 9, 9});
        fixture.data->paySheet.open();
    }

    void addWeekRow(int number, const WeekHours &hours)
    {
        auto week = fixture.openTable(QStringLiteral("Name2"));
        week->append();
        week->field("No").setInteger(number);
        for (std::size_t day = 0; day < hours.size(); ++day)
            week->field(QLatin1String(WeekDays[day])).setFloat(hours[day]);
        week->post();
    }

    // Every pay-sheet row's thirty-five day cells, week 1 first.
    QHash<qint64, QList<double>> dayCells()
    {
        auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
        QHash<qint64, QList<double>> cells;
        for (paySheet->first(); !paySheet->eof(); paySheet->next()) {
            QList<double> &row = cells[paySheet->field("Nommer").asInteger()];
            for (int week = 1; week <= 5; ++week)
                for (const char *cell : Cells)
                    row.append(
                        paySheet->field(QString::number(week) + QLatin1String(cell)).asFloat());
        }
        return cells;
    }

    // Cells all at `Before` except week 3's, which are `week3`.
    static QList<double> withWeekThree(const WeekHours &week3)
    {
        QList<double> cells(35, Before);
        for (std::size_t day = 0; day < week3.size(); ++day)
            cells[14 + qsizetype(day)] = week3[day];
        return cells;
    }

    bool copyWeekThree(Answer answer = Answer::Yes)
    {
        fixture.prompt.queueAnswer(answer);
        return copyWeekHours(fixture.prompt, *fixture.data, 3);
    }

    QHash<qint64, QList<double>> untouched() const
    {
        return {{1, QList<double>(35, Before)},
                {2, QList<double>(35, Before)},
                {5, QList<double>(35, Before)}};
    }

    PayrollFixture fixture;
};

TEST_F(WeekHoursTransferTest, CopiesTheWeekIntoItsOwnCellsOfTheEmployeesFound)
{
    Table &paySheet = fixture.data->paySheet;
    ASSERT_TRUE(paySheet.locate({QStringLiteral("Nommer")}, {2}));
    EXPECT_TRUE(copyWeekThree());
    EXPECT_EQ(fixture.prompt.texts(), QStringList{"Dra ure oor vanaf week3 - is u seker?"});
    EXPECT_EQ(fixture.prompt.shown().front().question, QuestionKind::Information);
    EXPECT_EQ(fixture.prompt.shown().front().buttons, Buttons::YesNo);
    EXPECT_EQ(fixture.prompt.shown().front().defaultAnswer, Answer::No);
    const QHash<qint64, QList<double>> expected = {
        {1, withWeekThree({1, 2, 3, 4, 5, 6, 0})},
        {2, QList<double>(35, Before)},
        {5, withWeekThree({0, 0, 0, 0, 0, 0, 0})},
    };
    EXPECT_EQ(dayCells(), expected);
    EXPECT_EQ(paySheet.field("Nommer").asInteger(), 2);
}

TEST_F(WeekHoursTransferTest, NoChangesNothing)
{
    EXPECT_FALSE(copyWeekThree(Answer::No));
    EXPECT_EQ(dayCells(), untouched());
}

// The pay sheet is closed while it shows a posted period.
TEST_F(WeekHoursTransferTest, NothingIsAskedOrCopiedWhileAPostedPeriodShows)
{
    fixture.data->paySheet.close();
    EXPECT_THROW(copyWeekHours(fixture.prompt, *fixture.data, 3), Error);
    EXPECT_TRUE(fixture.prompt.texts().isEmpty());
    EXPECT_EQ(dayCells(), untouched());
}

TEST_F(WeekHoursTransferTest, AFailureAfterTheFirstRowLeavesEveryCellAsItWas)
{
    int posts = 0;
    fixture.data->paySheet.setAfterPost([&posts](Table &) {
        if (++posts == 2)
            throw Error(QStringLiteral("The disk is full."));
    });
    EXPECT_THROW(copyWeekThree(), Error);
    EXPECT_EQ(posts, 2);
    EXPECT_EQ(dayCells(), untouched());
}

} // namespace
} // namespace velder
