// The page "Workschedule" of the journal dialog: each command has the month
// map repaired before its options, runs over the year and previews its
// document, also when no employee of the range has a line; "PRINT
// WORKSCHEDULE 2" lies on a hidden panel.  Its options dialog asks no month.
#include "returns/journal/journal_dialog.h"
#include "returns/uif/declaration/uif_declaration_pages_gui.h"
#include "returns/uif/ui19/ui19_options_dialog.h"
#include "returns/uif/ui19_payroll.h"
#include "returns/uif/workschedule/work_schedule_page_gui.h"
#include "support/uif_dialog_harness.h"

#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Drives the page "Workschedule" inside the real journal dialog, and the options dialog on its
// own. The fixture posts a payment, opens the dialog, brings the page to the front and replaces
// the page's two outward calls: askOptions returns the member options, and preview collects the
// documents. A test therefore sets options first, then runs a command and looks at what was
// collected. Leaving options empty acts as a user who gives none.
class WorkSchedulePageTest : public ::testing::Test {
protected:
    WorkSchedulePageTest() : payroll(harness.fixture)
    {
        // An earning of 15000.00 and its deduction of 150.00 are posted before the dialog opens,
        // so it finds them in the payroll.
        payroll.post(1, {1, "0", "15000.00"});
        payroll.post(1, {12, "150.00", "0"});
        harness.open();
        page = harness.dialog->workSchedulePage;
        // The page must be the current tab: isVisible() is false for widgets on a tab behind
        // another, and the clicks need a visible button.
        harness.dialog->uifTabs->setCurrentWidget(page);
        // Reads options when the command runs, not now, so a test can set it after construction.
        // The count shows that the page did ask.
        page->askOptions = [this]() -> std::optional<Ui19Options> {
            ++asked;
            return options;
        };
        page->preview = [this](const PositionedDocument &document) { previewed.append(document); };
    }

    // The harness must stay declared above payroll, which is built on its fixture: members are
    // initialised in the order of declaration.
    UifDialogHarness harness;
    Ui19Payroll payroll;
    WorkSchedulePage *page = nullptr;
    std::optional<Ui19Options> options;
    int asked = 0;
    QList<PositionedDocument> previewed;
};

TEST_F(WorkSchedulePageTest, EachCommandPreviewsItsOwnDocument)
{
    // The range 1 to 9999 takes in all employees of the fixture.
    options = Ui19Options{{}, QStringLiteral("1"), QStringLiteral("9999"), {}, {}};
    EXPECT_EQ(harness.dialog->uifTabs->tabText(harness.dialog->uifTabs->indexOf(page)),
              "Workschedule");
    EXPECT_FALSE(page->bottomPanel->isVisible());
    EXPECT_TRUE(page->printScheduleButton->isVisible());

    for (QPushButton *command : {page->printScheduleButton, page->annualPerWorkerButton})
        QTest::mouseClick(command, Qt::LeftButton);
    // Called directly, as its panel is hidden and leaves no button to click.
    page->printSchedule2();

    // Stops before the documents are indexed if a command gave no preview or more than one.
    ASSERT_EQ(previewed.size(), 3);
    EXPECT_EQ(previewed[0].title, "FR_WorkSched");
    EXPECT_EQ(previewed[0].layouts.size(), 3); // every employee has the year's lines
    EXPECT_EQ(previewed[1].title, "FR_UI19Sum");
    EXPECT_EQ(previewed[2].title, "FR_WorkSched2");
    EXPECT_EQ(harness.dialog->uifDeclaration->ceilingEdit->text(), "17712");
    // Both progress bars must be out of sight again once the commands have finished.
    EXPECT_FALSE(page->monthsBar->isVisible());
    EXPECT_FALSE(page->employeesBar->isVisible());
    EXPECT_TRUE(harness.fixture.prompt.texts().isEmpty());
}

TEST_F(WorkSchedulePageTest, ARangeWithoutLinesStillOpensThePreview)
{
    // No employee has a number from 7 to 9, so the document holds one layout with a message in
    // place of the schedules.
    options = Ui19Options{{}, QStringLiteral("7"), QStringLiteral("9"), {}, {}};

    QTest::mouseClick(page->printScheduleButton, Qt::LeftButton);

    ASSERT_EQ(previewed.size(), 1);
    ASSERT_EQ(previewed[0].layouts.size(), 1);
    EXPECT_EQ(previewed[0].layouts[0].blocks[0].visibleTexts(),
              QStringList{"No employee from 7 to 9 has schedule lines."});
}

TEST_F(WorkSchedulePageTest, NothingIsPrintedWithoutOptions)
{
    // The member options is still empty here, so the command must stop after asking.
    QTest::mouseClick(page->annualPerWorkerButton, Qt::LeftButton);

    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(previewed.isEmpty());
    // A newly opened table at its end has no rows: the command stopped before it stored any
    // schedule line.
    EXPECT_TRUE(harness.fixture.openTable(ScheduleTable)->eof());
}

TEST(WorkScheduleOptions, AskNoMonthAndCheckTheRange)
{
    // The third column lists the messages expected. Text that is no number and a range running
    // backwards, 10 to 5, each give one message and no options; only the valid range gives
    // options.
    const struct {
        const char *from;
        const char *to;
        QStringList shown;
    } cases[] = {
        {"x", "5", {QStringLiteral("Fill out the fields with valid numbers.")}},
        {"10",
         "5",
         {QStringLiteral(
             "The from employee number cannot be bigger than the to employee number.")}},
        {"1", "9999", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.from);
        PayrollFixture fixture;
        WorkScheduleOptionsDialog dialog(*fixture.session);
        // Shown without being run modally, so the test keeps control and can fill in the fields
        // and click. It is declared after the fixture and so is destroyed before the session it
        // uses.
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), "Options");
        EXPECT_EQ(dialog.monthCombo, nullptr);
        dialog.fromEmployeeEdit->setText(QString::fromLatin1(c.from));
        dialog.toEmployeeEdit->setText(QString::fromLatin1(c.to));
        QTest::mouseClick(dialog.printButton, Qt::LeftButton);
        EXPECT_EQ(fixture.prompt.texts(), c.shown);
        EXPECT_EQ(dialog.options().has_value(), c.shown.isEmpty());
        // value_or() lets the check also run for the refused ranges, where there are no options to
        // look into.
        EXPECT_TRUE(dialog.options().value_or(Ui19Options{}).Month.isEmpty());
    }
}

} // namespace
} // namespace velder
