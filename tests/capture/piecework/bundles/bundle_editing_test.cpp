// Deleting bundles and lines, the line fills and the change of method, each
// after its question.
#include "capture/piecework/bundles/bundle_deletion.h"
#include "capture/piecework/bundles/bundle_line_fills.h"
#include "capture/piecework/bundles/sliding_scale.h"

#include "capture/piecework/bundle_fixture.h"
#include "support/table_rows.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

class BundleEditing : public ::testing::Test {
protected:
    void SetUp() override
    {
        bundles.addBundle(7, [](Table &bundle) { bundle.field("SlidingScale").setInteger(1); });
        bundles.addLines({{40.0, "0.50", 8.0, 3}, {80.0, "0.50", 8.0, 5}, {120.0, "0.50", 8.0, 6}});
        Table &lines = bundles.data.pieceworkBundleLines;
        lines.edit();
        lines.field("Name").setString(QStringLiteral("Dlamini s"));
        lines.post();
    }

    QStringList everyRow() { return everyRowOf(bundles.fixture, DatabaseKind::Payroll); }

    BundleFixture bundles;
};

TEST_F(BundleEditing, NoToAQuestionChangesNothing)
{
    const QStringList before = everyRow();
    bundles.prompt.queueAnswer(Answer::No);
    deleteBundle(bundles.prompt, bundles.data);
    bundles.prompt.queueAnswer(Answer::No);
    deleteBundleLine(bundles.prompt, bundles.data);
    bundles.prompt.queueAnswer(Answer::No);
    EXPECT_EQ(changeSlidingScale(bundles.prompt, bundles.data, 4), 1);
    EXPECT_EQ(everyRow(), before);
    EXPECT_EQ(bundles.prompt.texts(), QStringList({"Delete Bundle : 7", "Delete Worker : DLAMINI S",
                                                   "Change sliding scale?"}));
    for (const char *deletion : {"Delete Bundle : 7", "Delete Worker : DLAMINI S"})
        EXPECT_EQ(bundles.prompt.defaultAnswerOf(QString::fromLatin1(deletion)), Answer::No);
}

TEST_F(BundleEditing, YesDeletesOrChanges)
{
    bundles.prompt.queueAnswer(Answer::Yes);
    EXPECT_EQ(changeSlidingScale(bundles.prompt, bundles.data, 4), 4);
    EXPECT_EQ(bundles.data.pieceworkBundles.field("SlidingScale").asInteger(), 4);
    bundles.prompt.queueAnswer(Answer::Yes);
    deleteBundleLine(bundles.prompt, bundles.data);
    EXPECT_EQ(bundles.lineValues("WorkerNo"), "5|6");

    bundles.addBundle(8, [](Table &bundle) { bundle.field("Posted").setBool(true); });
    bundles.addLines({{1.0, "1.00", 1.0}});
    bundles.prompt.queueAnswer(Answer::Yes);
    bundles.prompt.queueAnswer(Answer::Yes);
    deleteBundle(bundles.prompt, bundles.data);
    EXPECT_EQ(bundles.prompt.texts().mid(2),
              QStringList({"Warning: This record has already been posted. Are you sure you want "
                           "to delete it?",
                           "Delete Bundle : 8"}));
    const QStringList rows = everyRow();
    EXPECT_EQ(rows.filter(QStringLiteral("PWMain|")).size(), 1);
    EXPECT_EQ(rows.filter(QStringLiteral("PWDetail|")).size(), 2);
}

// Older payrolls may hold two bundles of one number, which then share their
// lines: deleting one leaves the lines to the other.
TEST_F(BundleEditing, DeletingOneOfTwoBundlesOfANumberKeepsTheLines)
{
    bundles.addBundle(7);
    bundles.prompt.queueAnswer(Answer::Yes);
    deleteBundle(bundles.prompt, bundles.data);
    EXPECT_EQ(bundles.prompt.texts().last(),
              "Another bundle also carries number 7; its lines stay with that bundle.");
    EXPECT_EQ(bundles.data.pieceworkBundles.recordCount(), 1);
    EXPECT_EQ(bundles.lineValues("WorkerNo"), "3|5|6");
}

TEST_F(BundleEditing, SharingAndEnteringHoursFillEveryLine)
{
    const QStringList before = everyRow();
    for (const char *typed : {"abc", "12,345", ""}) {
        EXPECT_EQ(shareTotalQty(bundles.data, QLatin1String(typed)),
                  "The value entered is not a valid number.");
        EXPECT_EQ(enterHoursWorked(bundles.data, QLatin1String(typed)),
                  "The value entered is not a valid number.");
    }
    EXPECT_EQ(everyRow(), before);

    EXPECT_EQ(shareTotalQty(bundles.data, QStringLiteral("90")), std::nullopt);
    EXPECT_EQ(bundles.lineValues("Qty"), "30|30|30");
    EXPECT_EQ(enterHoursWorked(bundles.data, QStringLiteral("7,5")), std::nullopt);
    EXPECT_EQ(bundles.data.pieceworkBundleLines.recNo(), 0); // back on the first line
    EXPECT_EQ(bundles.lineValues("HrsWorked"), "7.5|7.5|7.5");
}

TEST(BundleManHours, FiveLinesOfEightHoursAreForty)
{
    BundleFixture bundles;
    bundles.addBundle(1, [](Table &bundle) {
        bundle.field("WorkerQty").setFloat(5);
        bundle.field("HrsWorked").setFloat(8);
    });
    EXPECT_DOUBLE_EQ(bundles.data.pieceworkBundles.field("ManHours").asFloat(), 40.0);
}

} // namespace
} // namespace velder
