// The upgrade window as a step goes through its folders and tables.
#include "payrolls/upgrade/upgrade_status_form.h"

#include <QLabel>
#include <QProgressBar>
#include <gtest/gtest.h>

using namespace velder;

// Takes one upgrade window through a whole step and checks after each call what it shows. The
// calls nest: a step holds folders and a folder holds tables, and the window appears with the work
// and is hidden again by endStep.
TEST(UpgradeStatusForm, ShowsTheFolderAndTheTableWhileAStepRuns)
{
    UpgradeStatusForm form;
    EXPECT_EQ(form.windowTitle(), "Upgrade");
    EXPECT_EQ(form.heading->text(), "UPGRADING VELDER LONE DATAFILES ...");
    EXPECT_FALSE(form.isVisible());

    form.beginStep(2);
    form.beginFolder(QStringLiteral("/data/Eerste"));
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.folderLabel->isVisible());
    EXPECT_EQ(form.folderLabel->text(), "/data/Eerste");
    EXPECT_TRUE(form.folderProgress->isVisible());
    EXPECT_EQ(form.folderProgress->maximum(), 2);
    // The bar counts the folder being entered, not those finished: the first of two reads 1, the
    // second reads 2.
    EXPECT_EQ(form.folderProgress->value(), 1);
    EXPECT_FALSE(form.tableLabel->isVisible());

    form.beginTable(QStringLiteral("Aanstel"), 3);
    EXPECT_TRUE(form.tableLabel->isVisible());
    EXPECT_EQ(form.tableLabel->text(), "Aanstel");
    EXPECT_TRUE(form.tableProgress->isVisible());
    EXPECT_EQ(form.tableProgress->maximum(), 3);
    form.endTable();
    EXPECT_FALSE(form.tableLabel->isVisible());
    EXPECT_FALSE(form.tableProgress->isVisible());

    form.beginFolder(QStringLiteral("/data/Tweede"));
    EXPECT_EQ(form.folderLabel->text(), "/data/Tweede");
    EXPECT_EQ(form.folderProgress->value(), 2);

    form.endStep();
    EXPECT_FALSE(form.isVisible());
    // isVisible() is false for every child of a hidden window; isHidden() tells that the label
    // itself was hidden.
    EXPECT_TRUE(form.folderLabel->isHidden());
    EXPECT_TRUE(form.folderLabel->text().isEmpty());
    EXPECT_TRUE(form.folderProgress->isHidden());
}
