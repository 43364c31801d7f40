// The upgrade window as a step goes through its folders and tables.
#include "payrolls/upgrade_status_form.h"

#include <QLabel>
#include <QProgressBar>
#include <gtest/gtest.h>

using namespace velder;

// Follows the window from its hidden start through beginStep, two folders and one table to
// endStep, reading labels and bars after each call. Label1 and ProgressBar1 go with the folders,
// Label2 and ProgressBar2 with the tables, so the second pair goes at endTable and the window at
// endStep.
TEST(UpgradeStatusForm, ShowsTheFolderAndTheTableWhileAStepRuns)
{
    UpgradeStatusForm form;
    EXPECT_EQ(form.windowTitle(), "Upgrade");
    EXPECT_EQ(form.Heading->text(), "UPGRADING VELDER LONE DATAFILES ...");
    EXPECT_FALSE(form.isVisible());

    form.beginStep(2);
    form.beginFolder(QStringLiteral("/data/Eerste"));
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.Label1->isVisible());
    EXPECT_EQ(form.Label1->text(), "/data/Eerste");
    EXPECT_TRUE(form.ProgressBar1->isVisible());
    EXPECT_EQ(form.ProgressBar1->maximum(), 2);
    EXPECT_EQ(form.ProgressBar1->value(), 1);
    EXPECT_FALSE(form.Label2->isVisible());

    form.beginTable(QStringLiteral("Aanstel"), 3);
    EXPECT_TRUE(form.Label2->isVisible());
    EXPECT_EQ(form.Label2->text(), "Aanstel");
    EXPECT_TRUE(form.ProgressBar2->isVisible());
    EXPECT_EQ(form.ProgressBar2->maximum(), 3);
    form.endTable();
    EXPECT_FALSE(form.Label2->isVisible());
    EXPECT_FALSE(form.ProgressBar2->isVisible());

    form.beginFolder(QStringLiteral("/data/Tweede"));
    EXPECT_EQ(form.Label1->text(), "/data/Tweede");
    EXPECT_EQ(form.ProgressBar1->value(), 2);

    form.endStep();
    EXPECT_FALSE(form.isVisible());
    // With the window hidden, isVisible() would be false in any case, so isHidden() is asked to
    // show that the label itself was hidden.
    EXPECT_TRUE(form.Label1->isHidden());
    EXPECT_TRUE(form.Label1->text().isEmpty());
    EXPECT_TRUE(form.ProgressBar1->isHidden());
}
