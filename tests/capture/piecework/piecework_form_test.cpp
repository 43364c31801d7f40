// The piecework form offscreen: the filters, the lock on posted bundles, the
// sliding-scale question, the share panel, the report page's selectors and
// heading, and the rule of line 1 it holds while open.
#include "capture/piecework/piecework_form.h"

#include "capture/piecework/bundles/line_grid_delegate_gui.h"

#include "capture/piecework/exchange/piecework_exchange.h"
#include "core/servers/file_server.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "platform/forms/navigators/navigator_widget.h"
#include "platform/ini/ini_file.h"
#include "platform/secrets/memory_secret_store.h"
#include "setup/payroll_settings_files.h"
#include "setup/payrules/overtime_settings.h"

#include "support/recording_document_opener.h"
#include "support/recording_ftp_transport.h"

#include "bundle_fixture.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Works the piecework form as a clerk would, by clicking buttons and changing pages, and reads the
// outcome from the widgets, the tables and the recorded messages. Every test starts with four
// periods and two bundles: 1 is posted and has two lines, 2 is open and has three. Page 0 is the
// bundle list, page 1 a single bundle and page 2 the reports. Answers to questions are queued
// before the click that asks them, and previews and opened documents are only noted down.
class PieceworkFormTest : public ::testing::Test {
protected:
    PieceworkFormTest()
    {
        auto periods = bundles.fixture.openTable(QStringLiteral("PERIODES"));
        for (int period = 1; period <= 4; ++period) {
            periods->append();
            periods->field("Periodenr").setInteger(period);
            periods->post();
        }
        bundles.addBundle(1, [](Table &bundle) {
            bundle.field("Posted").setBool(true);
            bundle.field("SlidingScale").setInteger(1);
        });
        bundles.addLines({{10.0, "1.00", 8.0}, {20.0, "1.00", 8.0}});
        bundles.addBundle(2, [](Table &bundle) { bundle.field("SlidingScale").setInteger(4); });
        bundles.addLines({{30.0, "1.00", 8.0}, {40.0, "1.00", 8.0}, {50.0, "1.00", 8.0}});
        // Adding left the table on bundle 2; the tests count on the form opening at bundle 1, the
        // posted one.
        bundles.data.pieceworkBundles.first();
        form = newForm();
    }

    std::unique_ptr<PieceworkForm> newForm()
    {
        return std::make_unique<PieceworkForm>(
            *bundles.fixture.session, bundles.data, opener,
            [this](const Report &report) { previewed << report.definition.title; });
    }

    int shownBundles() { return form->bundleGrid->model()->rowCount(); }

    // Goes through the navigator's own button, so the form reacts as it does to a clerk's click.
    void next() { form->bundleNavigator->button(NavigatorButton::Next)->click(); }

    BundleFixture bundles;
    RecordingDocumentOpener opener;
    QStringList previewed; // the titles of the reports shown
    // Declared last and so destroyed first, while the session, the data module, the opener and the
    // title list it was given still exist.
    std::unique_ptr<PieceworkForm> form;
};

TEST_F(PieceworkFormTest, ShowsTheListAndHoldsTheRuleOfLineOneWhileOpen)
{
    inFolder(bundles.fixture.payrollFolder, ResetFile)
        .writeString(ResetSection, DeeltalKey, QStringLiteral("8"));
    form->show();
    EXPECT_EQ(form->windowTitle(), "Piecework and Costing");
    EXPECT_TRUE(form->windowState().testFlag(Qt::WindowMaximized));
    EXPECT_EQ(form->captionLabel->text(), "Bundle List");
    // Asks the data module anew at each call, because the rule appears with the opening and goes
    // with the closing.
    const auto rule = [this] { return bundles.data.lineOneRule(LineOneRuleFor::Piecework); };
    ASSERT_TRUE(rule().has_value());
    EXPECT_EQ(rule()->hoursPerDay, 8);
    EXPECT_EQ(shownBundles(), 2);
    form->closeButton->click();
    EXPECT_FALSE(rule().has_value());
}

// Without a usable `DEELTAL` the clerk is told why once at the opening, and
// "Apply MinWage" refuses with the same message.
TEST_F(PieceworkFormTest, TellsWhyNoLineHasANormalRate)
{
    inFolder(bundles.fixture.payrollFolder, ResetFile)
        .writeString(ResetSection, DeeltalKey, QStringLiteral("x"));
    const QString why =
        QStringLiteral("The hours per day (DEELTAL in RESET.INI) must be a number above 0, not "
                       "\"x\": set them in Setup > Overtime Calculation. Nothing was written.");
    // The second show() must not repeat the message, so the list below still holds it once.
    form->show();
    form->hide();
    form->show();
    EXPECT_EQ(bundles.prompt.texts(), QStringList{why});
    EXPECT_FALSE(bundles.data.lineOneRule(LineOneRuleFor::Piecework).has_value());
    form->pages->setCurrentIndex(1);
    // Moves on to bundle 2, because on the posted bundle 1 the button would refuse for that reason
    // and never get to the hours per day.
    next();
    ASSERT_EQ(form->noValue->text(), "2");
    form->minWageButton->click();
    EXPECT_EQ(bundles.prompt.texts(), (QStringList{why, why}));
}

// Setup > Overtime Calculation saved on another computer while the window
// stands open: a line's normal hour follows as the clerk comes back to the
// bundle from the list.  A day's wage of R240.00 is 30.00 an hour at 8 hours,
// 26.6667 (shown in cents) at 9, and the wage itself paid by the hour.
TEST_F(PieceworkFormTest, ALinesNormalRateFollowsTheOvertimeSettingsSavedMeanwhile)
{
    bundles.addPaySheetRow(1, QStringLiteral("Adams J"), QStringLiteral("A"), true, "240.00");
    Table &lines = bundles.data.pieceworkBundleLines;
    // The line needs a worker number, or there would be no wage to work its normal rate out from.
    lines.first();
    lines.edit();
    lines.field("WorkerNo").setInteger(1);
    lines.post();
    // Reads the stored settings and changes only the basis and the hours, so the others are
    // written back as they were. The factor is worked out last, from the two new values. The basis
    // must be one of timeWorkBases(), as indexOf gives -1 for another text.
    const auto save = [this](const char *paidPer, const char *hoursPerDay) {
        OvertimeSettings settings = readOvertimeSettings(bundles.fixture.payrollFolder, {});
        settings.basis = int(timeWorkBases().indexOf(QLatin1String(paidPer)));
        settings.hoursPerDay = QLatin1String(hoursPerDay);
        settings.factor = overtimeFactor(settings);
        saveOvertimeSettingsFile(bundles.fixture.payrollFolder, settings);
    };
    save("Day", "8");
    form->show();
    form->pages->setCurrentIndex(1);
    const auto shownNormalRate = [this] {
        return form->lineGrid->model()->index(0, 9).data().toString();
    };
    EXPECT_EQ(shownNormalRate(), "30.00");
    const struct {
        const char *paidPer;
        const char *hoursPerDay;
        const char *shown;
    } cases[] = {{"Day", "9", "26.67"}, {"Hour", "9", "240.00"}};
    // The form stays open throughout, and each case saves over the settings of the one before.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.paidPer);
        save(c.paidPer, c.hoursPerDay);
        QCoreApplication::processEvents();
        form->pages->setCurrentIndex(0);
        form->pages->setCurrentIndex(1);
        EXPECT_EQ(shownNormalRate(), c.shown);
    }
    EXPECT_TRUE(bundles.prompt.texts().isEmpty());
}

TEST_F(PieceworkFormTest, UploadAndDownloadReachTheFileServer)
{
    const QString program = bundles.fixture.session->programFolder;
    IniFile(QDir(program).filePath(QStringLiteral("Upload.ini")))
        .writeString(QStringLiteral("Upload"), QStringLiteral("Folder"), QStringLiteral("plaas"));
    // The server settings and Upload.ini both lie in the program folder and are in place before
    // the first click.
    writeFileServerSettings(
        program, {QStringLiteral("ftp.velder.test"), {}, QStringLiteral("plaas"), {}, false, {}});
    RecordingFtpTransport ftp;
    MemorySecretStore secrets;
    // Set before any click, so the exchange talks to the recording transport and keeps its secrets
    // in memory, without a network.
    form->setExchange(ftp, secrets);
    form->show();
    form->uploadButton->click();
    EXPECT_EQ(bundles.prompt.texts(), QStringList{QStringLiteral("Done")});
    const QString quantities = PayrollFixture::PayrollName + "_PieceWork.txt";
    EXPECT_EQ(ftp.calls, (QStringList{"put PW_Payrolls.txt",
                                      "put " + PayrollFixture::PayrollName + "_Worklist.txt",
                                      "put " + PayrollFixture::PayrollName + "_WorkerList.txt"}));
    // The row names bundle 2 in its second field and the quantity 7 in its last; all three lines
    // of that bundle end up with 7.
    ftp.remote.insert(quantities, "x,2,0,y,7\r\n");
    form->downloadButton->click();
    // The lines read next are those of the current bundle, so the table is put on bundle 2 first.
    bundles.data.pieceworkBundles.locate({QStringLiteral("No")}, {2});
    EXPECT_EQ(bundles.lineValues("Qty"), "7|7|7");
    // The quantities are gone from the server after the download, so a second one cannot apply
    // them again. value() gives an empty array for a missing file too, so the check holds whether
    // it was emptied or removed.
    EXPECT_EQ(ftp.remote.value(quantities), QByteArray());
}

TEST_F(PieceworkFormTest, TheSecondFilterReplacesTheFirst)
{
    form->show();
    form->showPostedButton->click();
    EXPECT_EQ(shownBundles(), 1);
    form->showNotPostedButton->click();
    ASSERT_EQ(shownBundles(), 1);
    // Both filters leave one bundle, so the count alone would not show that the filter changed;
    // the number does. Had the two been combined, no bundle would be left.
    EXPECT_EQ(form->bundleGrid->model()->index(0, 0).data().toString(), "2");
    form->removeFilterButton->click();
    EXPECT_EQ(shownBundles(), 2);
}

TEST_F(PieceworkFormTest, APostedBundleIsLockedAndTheNextOpenOneIsNot)
{
    form->show();
    form->pages->setCurrentIndex(1);
    EXPECT_EQ(form->captionLabel->text(), "Bundle");
    EXPECT_EQ(form->noValue->text(), "1");
    const auto *lines = static_cast<GridModel *>(form->lineGrid->model());
    const QModelIndex qty = lines->index(0, 2);
    EXPECT_FALSE(lines->flags(qty).testFlag(Qt::ItemIsEditable));
    EXPECT_EQ(LineGridDelegate::cellColour(qty), QColor(Qt::lightGray));
    for (QPushButton *button : {form->shareButton, form->deleteLineButton, form->hoursButton})
        EXPECT_FALSE(button->isEnabled()) << button->text().toStdString();
    // These three stay enabled on a posted bundle and refuse with a message when clicked, unlike
    // the three above, which are disabled. Hence the same text three times.
    for (QPushButton *button : {form->stdDevButton, form->recalcButton, form->minWageButton})
        button->click();
    EXPECT_EQ(bundles.prompt.texts(), QStringList(3, "Bundle has been posted before."));

    next();
    EXPECT_EQ(form->noValue->text(), "2");
    EXPECT_EQ(form->sheetScale->currentIndex(), 4);
    // The cell is asked for again, because a model index is not meant to be kept once the rows
    // behind it change. The model itself stays the same from bundle to bundle.
    EXPECT_TRUE(lines->flags(lines->index(0, 2)).testFlag(Qt::ItemIsEditable));
    EXPECT_EQ(LineGridDelegate::cellColour(lines->index(0, 2)), QColor(Qt::yellow));
    // Column 3 is grey and locked even on an open bundle, while columns 2 and 7 can be typed into.
    EXPECT_EQ(LineGridDelegate::cellColour(lines->index(0, 3)), QColor(Qt::lightGray));
    EXPECT_TRUE(lines->flags(lines->index(0, 7)).testFlag(Qt::ItemIsEditable));
    EXPECT_FALSE(lines->flags(lines->index(0, 3)).testFlag(Qt::ItemIsEditable));
    for (QPushButton *button : {form->shareButton, form->deleteLineButton, form->hoursButton})
        EXPECT_TRUE(button->isEnabled()) << button->text().toStdString();
    // Adds the three lines up: 30 + 40 + 50 = 120 pieces, at 1.00 each 120.00, and 3 times 8 = 24
    // hours.
    form->recalcButton->click();
    EXPECT_EQ(bundles.data.pieceworkBundles.field("TotQty").asFloat(), 120);
    // the figures show the new totals: 120 pieces, 120.00 cost, 24.0 man-hours
    QStringList shown;
    // Gathers the text of every label, so the test does not fix which one carries a figure.
    for (const QLabel *label : form->findChildren<QLabel *>())
        shown << label->text();
    for (const char *figure : {"120", "120.00", "24.0"})
        EXPECT_TRUE(shown.contains(QLatin1String(figure))) << figure;
}

TEST_F(PieceworkFormTest, NoToTheScaleQuestionShowsTheStoredMethod)
{
    form->show();
    form->pages->setCurrentIndex(1);
    next();
    // Queued first, since the question is asked while activated() is being handled.
    bundles.prompt.queueAnswer(Answer::No);
    form->statScale->setCurrentIndex(1);
    // Qt sends activated() only for a choice made by the user, not for setCurrentIndex, so the
    // test sends it itself.
    emit form->statScale->activated(1);
    // The answer No puts both selectors back to the stored method 4, so neither shows a scale that
    // the bundle does not have.
    EXPECT_EQ(form->statScale->currentIndex(), 4);
    EXPECT_EQ(form->sheetScale->currentIndex(), 4);
    EXPECT_EQ(bundles.data.pieceworkBundles.field("SlidingScale").asInteger(), 4);
    EXPECT_EQ(bundles.prompt.texts(), QStringList({"Change sliding scale?"}));
    // No is also the default, so a careless Enter leaves the scale as it was.
    EXPECT_EQ(bundles.prompt.defaultAnswerOf("Change sliding scale?"), Answer::No);
}

TEST_F(PieceworkFormTest, ShareRefusesNoNumberThenDividesAndLeavingClosesThePanel)
{
    form->show();
    form->pages->setCurrentIndex(1);
    next();
    form->shareButton->click();
    ASSERT_TRUE(form->sharePanel->isVisible());
    form->shareEdit->setText(QStringLiteral("abc"));
    form->divideButton->click();
    EXPECT_EQ(bundles.prompt.texts(), QStringList({"The value entered is not a valid number."}));
    // After a refused entry the panel stays open, so the clerk can correct the number.
    EXPECT_TRUE(form->sharePanel->isVisible());
    form->shareEdit->setText(QStringLiteral("90"));
    form->divideButton->click();
    EXPECT_FALSE(form->sharePanel->isVisible());
    // 90 over three lines is 30 each, whatever the lines held before (30, 40 and 50).
    EXPECT_EQ(bundles.lineValues("Qty"), "30|30|30");

    form->hoursButton->click();
    // Only one of the two panels is open at a time: opening the share panel closes the one for
    // hours.
    form->shareButton->click();
    EXPECT_FALSE(form->hoursPanel->isVisible());
    form->pages->setCurrentIndex(0);
    EXPECT_FALSE(form->sharePanel->isVisible());
}

TEST_F(PieceworkFormTest, ReportSelectorsKeepInStepAndTheHeadingFollowsTheSubPage)
{
    form->show();
    ASSERT_EQ(form->fromBoxes[2]->count(), 4);
    // Index 2 is period 3, as the periods start at 1. The choice on one sub-page is carried to the
    // From boxes of them all, while the To boxes keep period 1.
    form->fromBoxes[2]->setCurrentIndex(2);
    emit form->fromBoxes[2]->activated(2);
    for (QComboBox *from : form->fromBoxes)
        EXPECT_EQ(from->currentText(), "3");
    EXPECT_EQ(form->toBoxes[0]->currentText(), "1");
    // The sub-page is chosen while the report page is still hidden; the heading must be right once
    // that page opens.
    form->reportPages->setCurrentIndex(3);
    form->pages->setCurrentIndex(2);
    EXPECT_EQ(form->reportHeading->text(), "Activities per Account Report");
    EXPECT_FALSE(form->printButtons[3]->isEnabled());
    // Index -1 means that nothing is chosen, so no report is made and the print button stays
    // disabled.
    form->toBoxes[3]->setCurrentIndex(-1);
    form->createButtons[3]->click();
    EXPECT_FALSE(form->printButtons[3]->isEnabled());
    form->toBoxes[3]->setCurrentIndex(3);
    form->createButtons[3]->click(); // no posted bundle in periods 3 to 4
    // A report without rows still counts as made and enables the button; printing and exporting
    // then each refuse with their own message.
    EXPECT_TRUE(form->printButtons[3]->isEnabled());
    form->printButtons[3]->click();
    form->exportButtons[3]->click();
    EXPECT_EQ(bundles.prompt.texts(),
              QStringList({"Please select the From Period and To Period before clicking the "
                           "Create Report button.",
                           "First generate report before printing.",
                           "First generate report before printing."}));
    EXPECT_TRUE(previewed.isEmpty());
    EXPECT_TRUE(opener.opened.isEmpty());
}

TEST_F(PieceworkFormTest, TheAddPanelStoresTheBundleAndLeavingTheListCancelsIt)
{
    auto groups = bundles.fixture.openTable(QStringLiteral("WSPAN"));
    groups->append();
    groups->field("Werkspan").setString(QStringLiteral("Boord"));
    groups->post();
    // The two tables name their first field differently, so it is reached by position and one loop
    // serves both.
    for (Table *table : {&bundles.data.costingActivities, &bundles.data.costingAccounts}) {
        table->append();
        table->fieldAt(0).setString(QStringLiteral("Pick"));
        table->post();
    }
    // Assigning alone would not do: newForm() runs before the old form is destroyed, and both
    // would exist for a moment.
    form.reset(); // one form at a time over the data module's views
    form = newForm();
    form->show();
    form->addButton->click();
    ASSERT_TRUE(form->addPanel->isVisible()) << bundles.prompt.texts().join(u'/').toStdString();
    // One above the highest number so far, which is 2.
    EXPECT_EQ(form->numberEdit->text(), "3");
    form->pages->setCurrentIndex(1);
    form->pages->setCurrentIndex(0);
    EXPECT_FALSE(form->addPanel->isVisible());

    form->addButton->click();
    form->addOk->click();
    EXPECT_EQ(bundles.prompt.texts(), QStringList({"No Workgroup selected"}));
    // Takes the first entry of each box; for the type that is "Piecework".
    for (QComboBox *box : {form->workgroupBox, form->activityBox, form->costingBox, form->typeBox})
        box->setCurrentIndex(0);
    form->addOk->click();
    EXPECT_FALSE(form->addPanel->isVisible());
    EXPECT_EQ(shownBundles(), 3);
    // The table is left standing on the bundle just stored.
    EXPECT_EQ(bundles.data.pieceworkBundles.field("No").asInteger(), 3);
    EXPECT_EQ(bundles.data.pieceworkBundles.field("Type").asString(), "Piecework");
}

TEST_F(PieceworkFormTest, PostingStopsAtABundleWithLinesNeverRecalculatedAndShowsItsPeriod)
{
    Table &bundle = bundles.data.pieceworkBundles;
    bundle.last(); // bundle 2, not posted, its lines without earnings
    bundle.edit();
    // Posting takes the bundles of the company's current period, so bundle 2 is moved into it.
    bundle.field("Period").setInteger(bundles.data.company.field("Periode").asInteger());
    bundle.post();
    form->show();
    bundles.prompt.queueAnswer(Answer::Yes);
    form->postAllButton->click();
    EXPECT_EQ(bundles.prompt.texts(),
              QStringList({"Post all bundles for the current Pay Period?",
                           "Bundle 2 contains workers with no Qty. Please fix first."}));
    // Bundle 1 was given no period, so with the list narrowed to the current period only the
    // refused bundle 2 is left.
    EXPECT_EQ(shownBundles(), 1);
}

TEST_F(PieceworkFormTest, AReportIsMadeShownPrintedAndExportedAndTheSheetPrinted)
{
    Table &bundle = bundles.data.pieceworkBundles;
    bundle.first(); // bundle 1, posted
    bundle.edit();
    bundle.field("Period").setInteger(2);
    bundle.field("CostingAccount").setString(QStringLiteral("Orchard"));
    bundle.field("Cost").setMoney(rands("30.00"));
    bundle.post();
    // The account must be in the list too, since a bundle whose account is not listed gets no row
    // in this summary.
    bundles.data.costingAccounts.append();
    bundles.data.costingAccounts.field("CostingAccount").setString(QStringLiteral("Orchard"));
    bundles.data.costingAccounts.post();
    form.reset();
    form = newForm();
    form->show();
    // Moves the end of the range to period 4, so that it takes in period 2, where bundle 1 now
    // lies.
    form->toBoxes[0]->setCurrentIndex(3);
    form->createButtons[0]->click();
    ASSERT_EQ(form->summaryGrids[0]->rowCount(), 1);
    EXPECT_EQ(form->summaryGrids[0]->item(0, 0)->text(), "Orchard");
    EXPECT_EQ(form->summaryGrids[0]->item(0, 1)->text(), "30.00");
    // The hours come from the bundle's two lines of 8, while the cost is the 30.00 stored on the
    // bundle itself.
    EXPECT_EQ(form->summaryGrids[0]->item(0, 3)->text(), "16.00"); // man-hours
    form->printButtons[0]->click();
    form->exportButtons[0]->click();
    EXPECT_EQ(opener.opened.size(), 1);
    // value(0) gives an empty string when nothing was opened, so the test fails here without
    // reading past the end of the list.
    EXPECT_TRUE(opener.opened.value(0).endsWith(QStringLiteral("/Costing Account.xlsx")));
    form->pages->setCurrentIndex(1);
    form->printSheetButton->click();
    // Holds the two previews in the order of the clicks; the export between them adds no title.
    EXPECT_EQ(previewed, QStringList({"Labour Cost per Costing Account", "Bundle 1 Spreadsheet"}));
    EXPECT_TRUE(bundles.prompt.texts().isEmpty())
        << bundles.prompt.texts().join(u'/').toStdString();
}

} // namespace
} // namespace velder
