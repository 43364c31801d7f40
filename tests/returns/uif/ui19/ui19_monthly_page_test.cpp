// The page "UI19 Monthly Report" of the journal dialog: each command has the
// month map repaired before its options are asked, prints nothing when they
// are not given, and otherwise runs, fills the ceiling box and previews its
// form.
#include "returns/journal/journal_dialog.h"
#include "returns/uif/declaration/uif_declaration_pages_gui.h"
#include "returns/uif/ui19/ui19_monthly_page_gui.h"
#include "returns/uif/ui19_payroll.h"
#include "setup/company/signature.h"
#include "support/uif_dialog_harness.h"

#include <QAbstractItemModel>
#include <QImage>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Clicks the page's buttons over the small UIF payroll, with the options dialog and the preview
// replaced by hooks that record what reaches them. A click runs the page's own code, which asks
// askOptions and, when options come back, goes on to the run and to preview. The options member is
// empty until a test fills it, which stands for a dialog that was cancelled. The tests then
// compare the recorded count, month map and titles with the tables and the prompt's texts. The
// signature test at the end works on a bare dialog harness instead.
class Ui19MonthlyPageTest : public ::testing::Test {
protected:
    Ui19MonthlyPageTest() : payroll(harness.fixture)
    {
        // Employee 1 earns 15000.00 on account 1 and has 150.00 on account 12, both in period 1,
        // which the map gives to March.
        payroll.post(1, {1, "0", "15000.00"});
        payroll.post(1, {12, "150.00", "0"});
        harness.open();
        page = harness.dialog->ui19Page;
        harness.dialog->uifTabs->setCurrentWidget(page);
        // The map is read inside the call, because that is the moment the repair must already be
        // done. The options are returned as they stand at the click, so a test can set them after
        // the dialog is open.
        page->askOptions = [this]() -> std::optional<Ui19Options> {
            ++asked;
            monthsWhenAsked = mapRows();
            return options;
        };
        page->preview = [this](const PositionedDocument &document) {
            previewed.append(document.layouts.value(0).title);
        };
    }

    // Each month as "month start-end", in the map's order.
    QStringList mapRows()
    {
        // The table is opened again for each reading. A month without periods reads as its name
        // and a lone dash, as in "May / Mei -".
        QStringList rows;
        auto map = harness.fixture.openTable(MonthMapTable);
        for (map->first(); !map->eof(); map->next())
            rows.append(QStringLiteral("%1 %2-%3")
                            .arg(map->field("Month").asString(), map->field("StartPer").asString(),
                                 map->field("EndPer").asString()));
        return rows;
    }

    // Declared before payroll because members are built in this order and payroll's constructor
    // writes into harness.fixture.
    UifDialogHarness harness;
    Ui19Payroll payroll;
    Ui19MonthlyPage *page = nullptr;
    std::optional<Ui19Options> options;
    int asked = 0;
    QStringList monthsWhenAsked;
    QStringList previewed;
};

TEST_F(Ui19MonthlyPageTest, TheMapIsRepairedBeforeTheOptionsEvenWhenNothingIsPrinted)
{
    // March now starts at period 2 and ends at period 1. The repair is expected to blank March and
    // also April's 3-3 after it.
    payroll.editRow(MonthMapTable, {"Month", QStringLiteral("Mar / Mrt")},
                    {{"StartPer", 2}, {"EndPer", 1}});

    QTest::mouseClick(page->allWorkersPortraitButton, Qt::LeftButton);

    EXPECT_EQ(asked, 1);
    EXPECT_EQ(monthsWhenAsked.value(0), "Mar / Mrt -");
    EXPECT_EQ(monthsWhenAsked.value(1), "Apr -");
    EXPECT_EQ(mapRows(), monthsWhenAsked);
    EXPECT_TRUE(previewed.isEmpty());
    EXPECT_TRUE(harness.fixture.prompt.texts().isEmpty());
    EXPECT_TRUE(harness.fixture.openTable(ScheduleTable)->eof());
}

TEST_F(Ui19MonthlyPageTest, EachCommandPreviewsItsOwnForm)
{
    options = Ui19Options{QStringLiteral("Mar / Mrt"), QStringLiteral("1"), QStringLiteral("9999"),
                          QStringLiteral("7001015009081"), QStringLiteral("J Smit")};
    // The titles are collected over the three clicks, so the list below checks the order of the
    // commands as well as their forms.
    for (QPushButton *command : {page->allWorkersPortraitButton, page->oneWorkerLandscapeButton,
                                 page->allWorkersLandscapeButton})
        QTest::mouseClick(command, Qt::LeftButton);

    EXPECT_EQ(previewed, (QStringList{"FR_UI19", "FR_UI192", "FR_UI19LandScape"}));
    EXPECT_EQ(harness.dialog->uifDeclaration->ceilingEdit->text(), "17712");
    EXPECT_FALSE(page->employeesBar->isVisible());
    EXPECT_TRUE(harness.fixture.prompt.texts().isEmpty());
}

// The schedule keeps a salaried week's hours whole; its grid shows them as a
// clerk writes them.
TEST_F(Ui19MonthlyPageTest, TheScheduleShowsItsHoursWithTwoDecimals)
{
    payroll.add(ScheduleTable, {{"Pay_Nom", 1},
                                {"Year", 2026},
                                {"Month", QStringLiteral("Mar / Mrt")},
                                {"Hours", 183.33333333333331}});
    harness.fixture.data->employees.first();
    page->showAfresh();

    const QAbstractItemModel *schedule = page->scheduleGrid->model();
    ASSERT_EQ(schedule->rowCount(), 1);
    // The heading guards the column number: if the columns move, this line fails before the next
    // one is misread.
    EXPECT_EQ(schedule->headerData(3, Qt::Horizontal).toString(), "Hours");
    EXPECT_EQ(schedule->index(0, 3).data().toString(), "183.33");
    EXPECT_DOUBLE_EQ(harness.fixture.openTable(ScheduleTable)->field("Hours").asFloat(),
                     183.33333333333331);
}

TEST_F(Ui19MonthlyPageTest, AMonthWithoutPeriodsIsRefusedWithoutAForm)
{
    // Ui19Payroll gives periods to March and April alone, so May is on the map but empty.
    options = Ui19Options{
        QStringLiteral("May / Mei"), QStringLiteral("1"), QStringLiteral("9999"), {}, {}};

    QTest::mouseClick(page->allWorkersLandscapeButton, Qt::LeftButton);

    EXPECT_TRUE(previewed.isEmpty());
    EXPECT_EQ(harness.fixture.prompt.texts(), QStringList{SelectedMonthNotListedText});
}

// The signature is read when the dialog shows, so a change of the settings
// counts from the next time it opens.
TEST(Ui19Signature, LoadedEachTimeTheDialogShows)
{
    UifDialogHarness harness;
    QTemporaryDir folder;
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::black);
    const QString path = folder.filePath(QStringLiteral("signature.png"));
    ASSERT_TRUE(picture.save(path));
    const QString settings = signatureFolder(*harness.fixture.session);
    ASSERT_TRUE(importSignature(harness.fixture.prompt, settings, path, true));

    EXPECT_TRUE(harness.open().signature.used);
    EXPECT_FALSE(harness.dialog->signature.picture.isEmpty());
    harness.dialog->close();
    writeUseSignature(settings, false);
    EXPECT_FALSE(harness.open().signature.used);
    // The test switches the use off without removing the imported picture, and the dialog is still
    // expected to hold none.
    EXPECT_TRUE(harness.dialog->signature.picture.isEmpty());
}

} // namespace
} // namespace velder
