// The update command: refused before the period's last day, stopped by the
// EMP201 month dialog or the warning, and otherwise the period posted and
// every pay sheet reset together, or neither.
#include "payrun/period_update.h"
#include "payrun/period_warning.h"
#include "payrun/posting_support.h"
#include "support/table_lock.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

class PeriodUpdateTest : public testing::Test, public PostingPayroll {
protected:
    PeriodUpdateTest()
    {
        setNow(QDateTime(QDate(2025, 3, 31), QTime(16, 0)));
        editSheet(2, [](Table &sheet) {
            sheet.field("Hoev1").setFloat(4);
            sheet.field("Tarief1").setMoney(rands("100.00"));
            sheet.field("Vas1").setInteger(4); // overtime: the quantity goes
        });
    }

    // Yes to the posting's last warning.
    bool updateToThePosting()
    {
        fixture.prompt.queueAnswer(Answer::Yes);
        return updatePeriod(*fixture.data, dialogs);
    }

    bool stoppedUpdate() { return updatePeriod(*fixture.data, dialogs); }

    QString periodState() { return rowsOf("PERIODES", "Opdateer", "WHERE Periodenr = 1").value(0); }

    int empDialogs = 0;
    int warnings = 0;
    std::optional<EmpMonthHandOver> empAnswer = handOver;
    bool goOn = true;
    PeriodUpdateDialogs dialogs{[this] {
                                    ++empDialogs;
                                    return empAnswer;
                                },
                                [this](const PeriodWarning &) {
                                    ++warnings;
                                    return goOn;
                                }};
};

TEST_F(PeriodUpdateTest, IsRefusedBeforeThePeriodsLastDay)
{
    setNow(QDateTime(QDate(2025, 3, 30), QTime(23, 59)));
    const QStringList before = everyTableRow(fixture);
    EXPECT_FALSE(stoppedUpdate());
    EXPECT_EQ(fixture.prompt.texts(),
              QStringList{"Velder Lone will not allow you to update this period as the end date "
                          "of the period has not been reached yet!"});
    EXPECT_EQ(empDialogs, 0);
    EXPECT_EQ(everyTableRow(fixture), before);
}

TEST_F(PeriodUpdateTest, StopsWhenTheMonthDialogOrTheWarningIsCancelled)
{
    const QStringList before = everyTableRow(fixture);
    empAnswer = std::nullopt;
    EXPECT_FALSE(stoppedUpdate());
    EXPECT_EQ(warnings, 0);
    EXPECT_EQ(everyTableRow(fixture), before);

    empAnswer = handOver;
    goOn = false;
    EXPECT_FALSE(stoppedUpdate());
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(everyTableRow(fixture), before);
    EXPECT_FALSE(fixture.session->PeriodPosted);
}

TEST_F(PeriodUpdateTest, PostsThePeriodAndResetsEveryPaySheet)
{
    EXPECT_TRUE(updateToThePosting());
    EXPECT_TRUE(fixture.session->PeriodPosted);
    EXPECT_EQ(periodState(), "JA");
    EXPECT_EQ(fixture.prompt.texts().last(),
              "Periode 1 is bygewerk; periode 2 is nou die huidige periode.");
    EXPECT_EQ(rowsOf("BSTAAT", "Nommer, Hoev1, Tarief1", "WHERE Nommer = 2"),
              QStringList{"2|0|1000000"});
    EXPECT_EQ(rowsOf("Bstaat1", "Nommer, Hoev1", "WHERE Nommer = 2"), QStringList{"2|4"});
}

TEST_F(PeriodUpdateTest, PaySheetWithoutAnEmployeeIsResetUnpaidAndNamed)
{
    fixture.openTable(QStringLiteral("AANSTEL"))->deleteRecord(); // employee 1
    EXPECT_TRUE(updateToThePosting());
    EXPECT_EQ(rowsOf("BSTAAT", "Betaal", "WHERE Nommer = 1"), QStringList{"Betaal nie"});
    EXPECT_TRUE(fixture.prompt.texts().contains("Pay sheets without an employee record: 1"));
}

// A reset that fails half-way takes the posting back with it.
TEST_F(PeriodUpdateTest, FailedResetLeavesThePeriodOpenAndEveryPaySheetAsItWas)
{
    lockTable(fixture, QStringLiteral("UPDATE"), QStringLiteral("AANSTEL"),
              QStringLiteral("NEW.Nommer = 5"));
    const QStringList locked = everyTableRow(fixture);
    EXPECT_FALSE(updateToThePosting());
    EXPECT_EQ(fixture.prompt.count(ShownKind::Error), 1);
    EXPECT_EQ(periodState(), "NEE");
    EXPECT_EQ(everyTableRow(fixture), locked);
    EXPECT_FALSE(fixture.session->PeriodPosted);
}

} // namespace
} // namespace velder
