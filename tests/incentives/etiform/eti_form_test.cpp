// The ETI form offscreen: how it opens, what it keeps, what it reads when
// shown and the views its entry leaves open.
#include "incentives/eti_fixture.h"
#include "incentives/eti_selection_typing.h"
#include "incentives/etiform/eti_form.h"
#include "platform/ini/ini_file.h"
#include "setup/reference/eti_month_template.h"
#include "support/recording_document_opener.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace velder;

namespace {

// Each test writes the rows or ini files it needs, opens the tables, shows a form and checks its
// boxes, the prompts and the stored rows. Seeding comes before showForm, because showing the form
// already reads RESET.INI and the service records and may write dates or give a message. The
// prompt list grows through a test, so a check names either all the texts so far or just the last.
class EtiFormTest : public testing::Test {
protected:
    // The caller owns the form and can destroy it and show another on the same tables. It must not
    // outlive the fixture, whose session, data and opener it was given.
    std::unique_ptr<EtiForm> showForm()
    {
        auto form = std::make_unique<EtiForm>(*eti.fixture.session, eti.data, opener);
        form->show();
        return form;
    }

    QString payrollFile(const QString &name) const
    {
        return QDir(eti.fixture.payrollFolder).filePath(name);
    }

    EtiFixture eti;
    RecordingDocumentOpener opener;
};

TEST_F(EtiFormTest, OpensOnTheProcedureAndKeepsTheMinimumWage)
{
    eti.open();
    {
        // The inner block ends this form's life, so what is read after it comes from the ini file
        // and not from a box still open.
        const auto form = showForm();
        EXPECT_EQ(form->windowTitle(), QStringLiteral("ETI Monthly distribution"));
        QTabWidget &pages = *form->pageTabs;
        EXPECT_EQ(pages.tabText(pages.currentIndex()),
                  QStringLiteral("Procedure / Prosedure vir die Covid19 Periode"));
        EXPECT_FALSE(pages.isTabVisible(pages.indexOf(form->noticeTab)));
        EXPECT_EQ(pages.tabText(pages.indexOf(form->videosTab)), QStringLiteral("Video Tutoriale"));
        EXPECT_EQ(form->minimumWageEdit->text(), QStringLiteral("0"));
        // Grabbing paints the whole form without a screen; the picture goes into the fixture's own
        // folder.
        const QString picture = QDir(eti.fixture.root.path()).filePath("eti_form.png");
        EXPECT_TRUE(form->grab().save(picture));
        form->minimumWageEdit->clear();
        QTest::keyClicks(form->minimumWageEdit, QStringLiteral("4067.00"));
        form->close();
    }
    // The wage is kept as the text typed, with both decimals.
    EXPECT_EQ(IniFile(payrollFile("ETIini.ini")).readString("ETI", "MinWage"),
              QStringLiteral("4067.00"));
    // A second form starts from the kept value instead of the "0" the first one opened with.
    EXPECT_EQ(showForm()->minimumWageEdit->text(), QStringLiteral("4067.00"));
    EXPECT_TRUE(eti.fixture.prompt.shown().empty());
}

TEST_F(EtiFormTest, TheProcedureSaysToPostTheMonthFirstInTheChosenLanguage)
{
    eti.open();
    for (const auto &[eng, postFirst] :
         {std::pair{false, "1. Pos al die periodes van die maand."},
          std::pair{true, "1. Post all the periods of the month."}}) {
        // The language is set before the form is made, and each round makes a new form.
        eti.fixture.session->english = eng;
        const auto form = showForm();
        EXPECT_TRUE(form->procedureMemo->toPlainText().contains(QString::fromUtf8(postFirst)))
            << postFirst;
    }
}

TEST_F(EtiFormTest, ShowingReadsTheAccountsAndHoursAndCopiesTheServiceDates)
{
    eti.addRow(QStringLiteral("Ontslag"), {{"Nommer", "2"}, {"Indiensdatum", "2020-03-01"}});
    // A decimal comma is accepted. Were these hours refused, the service date checked below would
    // not be copied, as the next test shows.
    IniFile(payrollFile("RESET.INI")).writeString("RESET", "DEELTAL", "7,500");
    eti.open();

    const auto form = showForm();

    EXPECT_EQ(form->etiAccountFlags()[1], 1);
    EXPECT_EQ(form->etiAccountFlags()[11], 0);
    // The date was entered in Ontslag only, so finding it in AANSTEL proves the copy.
    EXPECT_EQ(eti.lines("SELECT \"Datum indiens\" AS v FROM {db}.AANSTEL WHERE Nommer = 2"),
              QStringList{"2020-03-01"});
}

TEST_F(EtiFormTest, HoursThatAreNoNumberStopTheShowingStepsButTheFormOpens)
{
    eti.addRow(QStringLiteral("Ontslag"), {{"Nommer", "2"}, {"Indiensdatum", "2020-03-01"}});
    IniFile(payrollFile("RESET.INI")).writeString("RESET", "DEELTAL", "x");
    eti.open();
    // Taken after the tables open and before the form is shown, so that a date copied by the
    // showing would appear as a difference.
    const QStringList before =
        eti.lines("SELECT ifnull(\"Datum indiens\", '-') AS v FROM {db}.AANSTEL");

    const auto form = showForm();

    EXPECT_TRUE(form->isVisible());
    // The message quotes the text found in the file, so the user can see what to correct.
    EXPECT_EQ(eti.fixture.prompt.texts(),
              QStringList{"The hours per day (DEELTAL in RESET.INI) must be a number above 0, "
                          "not \"x\": set them in Setup > Overtime Calculation. Nothing was "
                          "written."});
    EXPECT_EQ(eti.lines("SELECT ifnull(\"Datum indiens\", '-') AS v FROM {db}.AANSTEL"), before);
    // The refusal does not move the user away from the page the form opens on.
    EXPECT_EQ(form->pageTabs->currentWidget(), form->procedureTab);

    // Preparing reads them again and stops the same way, before it asks:
    // never prepared as no hours at all.
    const QStringList prepared = eti.lines("SELECT count(*) AS v FROM {db}.ETI_split");
    form->prepareButton->click();
    // One message from the showing and one from the preparing: the count leaves no room for a
    // question asked in between.
    EXPECT_EQ(eti.fixture.prompt.texts().size(), 2);
    EXPECT_EQ(eti.fixture.prompt.texts().last(), eti.fixture.prompt.texts().first());
    EXPECT_EQ(eti.lines("SELECT count(*) AS v FROM {db}.ETI_split"), prepared);
}

TEST_F(EtiFormTest, ButtonsEnableOpenHelpOrSayThereIsNothingToExport)
{
    eti.open();
    const auto form = showForm();
    // This button stays disabled until the button beside it in the test is clicked.
    EXPECT_FALSE(form->relief2021Button->isEnabled());
    form->enableRelief2021Button->click();
    EXPECT_TRUE(form->relief2021Button->isEnabled());

    form->payRunVideoButton->click();
    form->helpFileButton->click();
    // The recording opener keeps web addresses and opened files in separate lists, so the video
    // must appear in one and the help file in the other.
    EXPECT_EQ(opener.addresses, QStringList{"https://www.example.com/eti-tutorial-2"});
    EXPECT_EQ(opener.opened.size(), 1);
    // Only the end of the path is compared, as the folder depends on where the test runs.
    EXPECT_TRUE(opener.opened[0].endsWith("ETIMonthBased.pdf"));

    // With no rows to export, the button gives a message instead of a file.
    form->queryReportButton->click();
    EXPECT_EQ(eti.fixture.prompt.texts(), QStringList{"No information in the table to export"});
}

TEST_F(EtiFormTest, ReportPageAddsItsNotesAndWantsAMonthToPrint)
{
    eti.setEmployee(2, QStringLiteral("Van & voorletters"), QStringLiteral("Dlamini T"));
    // A gross of 1400 lies under the R2000 that the note speaks of, so reporting this month has to
    // add a line for employee 2.
    eti.addRow(QStringLiteral("ETIReport"),
               {{"No", "2"}, {"Month", "4"}, {"ETI", "500"}, {"Gross", "1400"}, {"Hrs", "120"}});
    eti.open();
    const auto form = showForm();
    form->notesMemo->setPlainText(QStringLiteral("earlier note"));

    // No month is chosen yet, so printing stops at the request for one.
    form->printReportButton->click();
    EXPECT_EQ(eti.fixture.prompt.texts(), QStringList{"Select a month first."});
    EXPECT_FALSE(form->prepareAndReportButton->isVisible());
    // The list counts from 0, so index 3 is the fourth entry and selects the row with Month 4.
    form->reportMonthComboBox->setCurrentIndex(3);
    // A click on a disabled button does nothing in Qt. Preparing or posting would enable this one,
    // but the test does neither and enables it by hand.
    form->generateReportButton->setEnabled(true);
    form->generateReportButton->click();

    // The new note goes on a line after the text already there, which is kept.
    EXPECT_EQ(form->notesMemo->toPlainText(),
              QStringLiteral("earlier note\nDlamini T gross is less than R2000"));
    EXPECT_EQ(eti.lines("SELECT No AS v FROM {db}.ETIReport1"), QStringList{"2"});
}

TEST_F(EtiFormTest, PreparingShowsTheMonthsAndTotalsAndEnablesTheReport)
{
    // The period is marked as posted because preparing refuses when the periods are still open.
    eti.addRow(QStringLiteral("PERIODES"), {{"Periodenr", "1"},
                                            {"Begindatum", "2025-03-01"},
                                            {"Einddatum", "2025-03-31"},
                                            {"Opdateer", "JA"}});
    // This debit is the only ETI booked, so the total shown after preparing must be exactly
    // 1500.00.
    eti.addRow(QStringLiteral("Trsaksie"),
               {{"Klok", "2"}, {"Periode", "1"}, {"Rekening", "24"}, {"Debiet", "1500"}});
    eti.open();
    const auto form = showForm();
    EXPECT_FALSE(form->generateReportButton->isEnabled());
    // One answer for each of the two questions that preparing asks.
    for (int answer = 0; answer < 2; ++answer)
        eti.fixture.prompt.queueAnswer(Answer::Yes);

    form->prepareButton->click();

    EXPECT_EQ(form->pageTabs->currentWidget(), form->personalSummaryTab);
    EXPECT_TRUE(form->generateReportButton->isEnabled());
    EXPECT_EQ(form->periodBasedTotalEdit->text(), QStringLiteral("     1500.00"));
    EXPECT_EQ(eti.fixture.prompt.texts().last(), QStringLiteral("Done"));
}

TEST_F(EtiFormTest, AMinimumWageThatIsNoAmountEmptiesTheNotesAndChangesNothing)
{
    // ETI_m 5 is stored as 50000, the value that must still be there at the end.
    eti.addRow(QStringLiteral("ETIReport"),
               {{"No", "1"}, {"Month", "1"}, {"Gross_m", "10"}, {"ETI_m", "5"}});
    eti.open();
    const auto form = showForm();
    form->notesMemo->setPlainText(QStringLiteral("old line"));
    form->minimumWageEdit->setText(QStringLiteral("abc"));

    // Called directly, without a button. The notes are emptied even though the amount is then
    // refused, while the rows stay as they were.
    form->zeroBelowMinimumWage();

    EXPECT_TRUE(form->notesMemo->toPlainText().isEmpty());
    EXPECT_EQ(eti.fixture.prompt.texts(), QStringList{"'abc' is not a valid floating point value"});
    EXPECT_EQ(eti.lines("SELECT ETI_m AS v FROM {db}.ETIReport"), QStringList{"50000"});
}

TEST_F(EtiFormTest, PostingFromThePageBooksTheCorrectionAndEnablesTheReport)
{
    eti.fixture.session->payrollName = PayrollFixture::PayrollName;
    seedEtiMonths(*eti.fixture.databases, eti.fixture.payrollFolder, DatabaseKind::Payroll);
    // Nothing is posted yet (ETI 0) against a new ETI of 1500, so the correction to book is 1500 -
    // 0 = 1500.
    eti.addRow(QStringLiteral("ETIReport"),
               {{"No", "5"}, {"Month", "4"}, {"EndPer", "2"}, {"ETI", "0"}, {"ETI_m", "1500"}});
    eti.open();
    const auto form = showForm();
    // Asks whether the panel itself is hidden within the form. Plain isVisible would also be false
    // merely because its page is not the current one.
    EXPECT_FALSE(form->paySheetPostingPanel->isVisibleTo(form.get()));
    // The "x" makes the first attempt fail on the To Month box.
    typeEtiSelection(*form, "4", "x", "5", "5");
    form->correctionRadioButton->setChecked(true);
    for (int answer = 0; answer < 4; ++answer)
        eti.fixture.prompt.queueAnswer(Answer::Yes);

    form->postOrAdjustButton->click();
    EXPECT_EQ(eti.fixture.prompt.shown().back().kind, ShownKind::Error);
    EXPECT_EQ(eti.fixture.prompt.texts().last(), "To Month (1-12): 'x' is not a whole number.");
    // A refused posting must not enable the report.
    EXPECT_FALSE(form->generateReportButton->isEnabled());

    // Only the wrong box is corrected; the other three and the chosen correction option still hold
    // for the second attempt.
    form->lastMonthEdit->setText(QStringLiteral("4"));
    form->postOrAdjustButton->click();

    EXPECT_TRUE(form->generateReportButton->isEnabled());
    EXPECT_EQ(form->periodBasedTotalEdit->text(), QStringLiteral("     1500.00"));
    EXPECT_EQ(eti.fixture.prompt.texts().last(), QStringLiteral("Done"));
    // The single row shows that the refused attempt booked nothing. The 1500 is stored as 15000000
    // in the debit column, and the credit stays null.
    EXPECT_EQ(eti.lines("SELECT Verwysing || ':' || ifnull(Krediet, '-') || ':' || Debiet AS v "
                        "FROM {db}.Trsaksie"),
              QStringList{"Correction:-:15000000"});
}

TEST_F(EtiFormTest, TheEntryLeavesOnlyTheCompanyOpenAndTheMasterInBrowsingOrder)
{
    eti.open();
    // While the entry is open the employees are sorted by another index than the one they must
    // have afterwards.
    EXPECT_EQ(eti.data.employees.indexName(), QStringLiteral("SNumeries"));
    EXPECT_TRUE(eti.data.etiReportOfEmployees.isActive());

    // Destroying this object ends the entry, and the checks below describe what that leaves
    // behind.
    eti.tables.reset();

    EXPECT_EQ(eti.data.employees.indexName(), QStringLiteral("Numeries"));
    EXPECT_TRUE(eti.data.company.isActive());
    // The table's name is printed on failure, since one check serves all five views.
    for (const Table *view :
         {&eti.data.employees, &eti.data.periods, &eti.data.etiReportOfEmployees,
          &eti.data.reconciliation, &eti.data.dismissals})
        EXPECT_FALSE(view->isActive()) << view->name().toStdString();
}

} // namespace
