// The processing wizard: its page chain, the options it keeps, the checks of
// its edits, the selection of the pay sheets, Cancel and its pages drawn.
#include "payrun/processing/processing_record.h"
#include "payrun/processing/skills_form.h"
#include "payrun/wizard_support.h"
#include "platform/error.h"
#include "support/table_rows.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Drives the processing wizard through its own buttons, ticks and edits over a small payroll, and
// checks what follows: the page shown, the controls, the INI files, the tables and the prompts
// recorded. Ranges are chosen on the first page, the middle pages set the options, and arriving on
// Verwerk runs the processing. A test that closes the wizard and opens it again sees what was
// stored in between. The payroll, its files and the recorded prompts last for the whole test, so
// loops count errors from a starting figure and undo what the next case can't bear.
class ProcessingWizardTest : public testing::Test, public WizardPayroll {
protected:
    // Clicks the button rather than calling the form. Qt ignores click() on a disabled button, so
    // next() does nothing where the wizard has taken Next away, which
    // AFailedProcessingKeepsThePageWithoutNext depends on.
    void next() { wizard->nextButton->click(); }
    void back() { wizard->backButton->click(); }

    // Opsies -> ETIHours -> LeaveHrs -> Keuse.
    void walkToChoices()
    {
        // Three steps hold only from Opsies and with a valid ETI hours entry, since a refused edit
        // keeps its page and the walk would end short of Keuse.
        for (int step = 0; step < 3; ++step)
            next();
        // A failed ASSERT leaves this helper only and the calling test runs on, so tests that go
        // further check the page again themselves.
        ASSERT_EQ(page(), P::Keuse);
    }
};

// Checks each move on its own: the table gives the page left, the bonus tick, the button and the
// page reached. Next from Keuse gives Verwerk without the tick and Bonus with it. Back from
// Verslae passes over Verwerk to Keuse or Bonus, and no row leads to Skills, though its own
// buttons lead on to ETIHours and back to Opsies.
TEST_F(ProcessingWizardTest, PageChainFollowsTheBonusTick)
{
    struct Case {
        P from;
        bool bonus;
        bool isNext;
        P to;
    };
    const Case cases[] = {
        {P::Opsies, false, true, P::ETIHours},    {P::Skills, false, true, P::ETIHours},
        {P::Skills, false, false, P::Opsies},     {P::ETIHours, false, true, P::LeaveHrs},
        {P::ETIHours, false, false, P::Opsies},   {P::LeaveHrs, false, true, P::Keuse},
        {P::LeaveHrs, false, false, P::ETIHours}, {P::Keuse, false, true, P::Verwerk},
        {P::Keuse, true, true, P::Bonus},         {P::Keuse, true, false, P::LeaveHrs},
        {P::Bonus, true, true, P::Verwerk},       {P::Bonus, true, false, P::Keuse},
        {P::Verwerk, false, true, P::Verslae},    {P::Verwerk, false, false, P::Keuse},
        {P::Verwerk, true, false, P::Bonus},      {P::Verslae, false, false, P::Keuse},
        {P::Verslae, true, false, P::Bonus},
    };
    open();
    for (const Case &c : cases) {
        // Packs the case into one number for a failure message: the last digit is 1 for Next, the
        // one before it 1 for a ticked bonus. An ending of 10 is therefore Back with the bonus
        // ticked.
        SCOPED_TRACE(int(c.from) * 100 + c.bonus * 10 + c.isNext);
        // Set straight on the notebook, so that a case depends neither on the route to its page
        // nor on where the case before it ended.
        wizard->notebook->setCurrentWidget(wizard->pages[int(c.from)]);
        wizard->bonusCheck->setChecked(c.bonus);
        c.isNext ? next() : back();
        EXPECT_EQ(page(), c.to);
        EXPECT_EQ(wizard->backButton->isEnabled(), c.to != P::Opsies);
    }
    // Some of these moves arrive on Verwerk and so run the processing. An empty list shows that
    // neither they nor the plain moves asked or reported anything.
    EXPECT_TRUE(prompt.shown().empty());
}

// Next on the reports page works in two steps: the first click stays and turns the caption to the
// finishing word, the second closes. Back between them only takes the first step back, so it needs
// another two clicks of Next to close.
TEST_F(ProcessingWizardTest, BackAfterTheReportsRestoresNextAndStays)
{
    struct Case {
        bool eng;
        QString finish;
        QString next;
    };
    for (const Case &c : {Case{false, "VOLTOOI", "Volgende >"}, Case{true, "FINISH", "Next >"}}) {
        // Set before open(), so that the wizard is built in the language of the case.
        session.english = c.eng;
        open();
        wizard->notebook->setCurrentWidget(wizard->pages[int(P::Verslae)]);
        next();
        EXPECT_EQ(page(), P::Verslae);
        EXPECT_EQ(wizard->nextButton->text(), c.finish);
        back();
        EXPECT_EQ(page(), P::Verslae);
        EXPECT_EQ(wizard->nextButton->text(), c.next);
        next();
        next(); // FINISH closes
        EXPECT_FALSE(wizard->isVisible());
        // FINISH has closed the window but the object is still held; it is freed here so that the
        // next language starts with a new wizard.
        wizard.reset();
    }
}

TEST_F(ProcessingWizardTest, OptionsAreKeptAtEveryMoveAndShownByTheNextWizard)
{
    open();
    // The file keeps list positions counted from 0: employees 2 and 5 are stored as 1 and 4, and
    // the groups B and O'Brien, second and third of A, B, O'Brien, Z, as 1 and 2.
    chooseRanges(2, 5, "B", "O'Brien");
    next();
    // Brings the wizard back to Opsies, where walkToChoices() has to start; the move stores the
    // options once more.
    back();
    const IniFile verwerk = payrollFile("VERWERK.INI");
    EXPECT_EQ(verwerk.readString("OPSIES", "BEGINKLOK"), "1");
    EXPECT_EQ(verwerk.readString("OPSIES", "EINDKLOK"), "4");
    EXPECT_EQ(verwerk.readString("OPSIES", "BEGINWERKSPAN"), "1");
    EXPECT_EQ(verwerk.readString("OPSIES", "EINDWERKSPAN"), "2");
    walkToChoices();
    wizard->bonusCheck->setChecked(true);
    wizard->leaveFromHoursCheck->setChecked(true);
    wizard->convertToDaysCheck->setChecked(false);
    wizard->leaveFactorEdit->setText("20");
    // With the bonus ticked this leads to Bonus. The two moves after the bonus figures then go to
    // Verwerk, which processes, and to Verslae, where the report ticks are set.
    next();
    wizard->bonusFormulaGroup->button(1)->click();
    wizard->payLaterCheck->setChecked(true);
    wizard->minimumQuantityEdit->setText("3");
    wizard->percentageEdit->setText("7");
    next();
    next();
    wizard->eWalletCheck->setChecked(true);
    wizard->chequeListCheck->setChecked(true);
    wizard->coinAnalysisCheck->setChecked(false);
    // The report ticks need a move to be stored, and Back serves as well as Next.
    back();

    struct Key {
        const char *section;
        const char *key;
        const char *value;
    };
    // Ticks are stored as 1 or 0 and a choice as its button's id, so the second bonus formula
    // gives KEUSE 1. The fixed amount is written as 1.00 although this test chose the other
    // formula and typed no amount.
    const Key keys[] = {
        {"KEUSE", "BONUS", "1"},
        {"KEUSE", "VERLOF17", "1"},
        {"KEUSE", "VERLOFADD", "0"},
        {"REGISTER", "OMSKAKEL", "0"},
        {"REGISTER", "VERLOFFAKTOR", "20"},
        {"BONUS", "KEUSE", "1"},
        {"BONUS", "LATER", "1"},
        {"BONUS", "HOEV", "3"},
        {"BONUS", "BEDRAG", "1.00"},
        {"BONUS", "PERSENTASIE", "7"},
        {"VERSLAE", "KLEINGELD", "0"},
        {"VERSLAE", "OPOMMING", "0"},
        {"VERSLAE", "TJEKLYS", "1"},
        {"VERSLAE", "KONTANTLYS", "1"},
        {"VERSLAE", "KONTANTLYSSONDERNETTO", "0"},
        {"VERSLAE", "OORPLASINGSLYS", "0"},
        {"VERSLAE", "PAYROLLSUMMARY", "1"},
    };
    for (const Key &key : keys)
        EXPECT_EQ(verwerk.readString(key.section, key.key), key.value) << key.key;
    // The default "none" comes back only where the key is absent, so these two lines check that
    // the wizard did not write the keys at all, not that they are empty.
    EXPECT_EQ(verwerk.readString("REGISTER", "UREPERDAG", "none"), "none");
    EXPECT_EQ(verwerk.readString("VERSLAE", "TJEKLYS2", "none"), "none");
    closeAndFree();

    open();
    // The employee range starts from the whole list again, although positions 1 and 4 were stored,
    // while the work groups come back as chosen.
    EXPECT_EQ(wizard->bKlok->currentText(), "1 - Werker 1");
    EXPECT_EQ(wizard->eKlok->currentText(), "6 - Werker 6");
    EXPECT_EQ(wizard->bWspan->currentText(), "B");
    EXPECT_EQ(wizard->eWspan->currentText(), "O'Brien");
    EXPECT_TRUE(wizard->bonusCheck->isChecked());
    EXPECT_TRUE(wizard->leaveFromHoursCheck->isChecked());
    EXPECT_FALSE(wizard->convertToDaysCheck->isChecked());
    // The two disabled edits follow from restored choices: the hours a day from the cleared
    // conversion to days, the fixed amount from the second bonus formula.
    EXPECT_FALSE(wizard->hoursPerDayEdit->isEnabled());
    EXPECT_EQ(wizard->leaveFactorEdit->text(), "20");
    EXPECT_EQ(wizard->bonusFormulaGroup->checkedId(), 1);
    EXPECT_FALSE(wizard->fixedAmountEdit->isEnabled());
    EXPECT_TRUE(wizard->payLaterCheck->isChecked());
    EXPECT_EQ(wizard->minimumQuantityEdit->text(), "3");
    EXPECT_EQ(wizard->percentageEdit->text(), "7");
    EXPECT_TRUE(wizard->eWalletCheck->isChecked());
    EXPECT_FALSE(wizard->chequeListCheck->isChecked());
    // These four reports come up ticked at an opening whatever was stored: the coin analysis was
    // cleared and kept as 0 above, yet is ticked here.
    for (QCheckBox *always : {wizard->coinAnalysisCheck, wizard->summaryCheck,
                              wizard->cashListCheck, wizard->payrollSummaryCheck})
        EXPECT_TRUE(always->isChecked());
}

// The ETI and leave pages' "Hours per day" show the payroll's day: the day of
// line 1 where it is paid by the day, else "Normal Hours Per Day ", never an
// hourly wage's 1 or a monthly salary's 195 hours a unit of line 1.
TEST_F(ProcessingWizardTest, TheHoursPerDayShownAreTheHoursOfADay)
{
    // With 8,5 as the normal hours, Hour with 1 and Period with 195 both show 8,5, and only Day
    // takes its own figure, 9. The decimal comma is shown as it stands in the file.
    const struct {
        const char *paidPer;
        const char *deeltal;
        const char *shown;
    } cases[] = {{"Hour", "1", "8,5"}, {"Period", "195", "8,5"}, {"Day", "9", "9"}};
    payrollFile("RESET.INI").writeString("REGISTER", "UREPERDAG", "8,5");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.paidPer);
        // Written before open(), as the wizard under test has to find the settings when it fills
        // its edits.
        payrollFile("RESET.INI").writeString("OverTimeCalc", "TimeWorkPaidPer", c.paidPer);
        payrollFile("RESET.INI").writeString("RESET", "DEELTAL", c.deeltal);
        open();
        EXPECT_EQ(wizard->etiHoursPerDayEdit->text(), c.shown);
        EXPECT_EQ(wizard->leaveHoursPerDayEdit->text(), c.shown);
        closeAndFree();
    }
}

// A payroll paid by the day whose stored day is longer than the Act's
// ordinary day, saved before it was held to it or by hand, is not processed:
// the run refuses, naming the setting, and writes nothing.
TEST_F(ProcessingWizardTest, ADayPaidPayrollsDayBeyondTheActIsNotProcessed)
{
    payrollFile("RESET.INI").writeString("OverTimeCalc", "TimeWorkPaidPer", "Day");
    payrollFile("RESET.INI").writeString("RESET", "DEELTAL", "24");
    const int errors = prompt.count(ShownKind::Error);
    open();
    chooseRanges(1, 6, "A", "Z");
    walkToChoices();
    // The move from Keuse to Verwerk starts the run, so the stored day of 24 hours is met here and
    // not on the pages before.
    next();
    // ASSERT rather than EXPECT: the next check reads the last prompt, which must be the error of
    // this run.
    ASSERT_EQ(prompt.count(ShownKind::Error), errors + 1);
    EXPECT_TRUE(prompt.shown().back().text.contains(
        "The normal hours per day of a line 1 paid by the day, 24, are more than the 9 "
        "ordinary hours of a day the Act allows, as an employee's own day (Basic "
        "Conditions of Employment Act s 9): set \"Normal Hours Per Day \" in Setup > "
        "Overtime Calculation to at most 9."))
        << prompt.shown().back().text.toStdString();
    EXPECT_FALSE(readProcessingRecord(payroll.fixture.payrollFolder));
}

// Shows that closing the window stores the ticks without any Next or Back, the boxes left alone
// included, which are written as 0.
TEST_F(ProcessingWizardTest, TheCloseBoxWritesTheHourAndSkillsTicks)
{
    open();
    // Without the files: account 1 counts for leave hours, nothing for ETI, no choice.
    for (int box = 0; box < 11; ++box) {
        EXPECT_EQ(wizard->leaveAccounts[box]->isChecked(), box == 0) << box;
        EXPECT_FALSE(wizard->etiAccounts[box]->isChecked()) << box;
    }
    // While the hours are ignored neither the number nor the accounts are asked for, so both
    // panels are hidden; choosing button 0 below brings up the accounts.
    EXPECT_EQ(wizard->etiHoursGroup->checkedId(), int(EtiHoursChoice::Ignore));
    EXPECT_TRUE(wizard->etiNumberPanel->isHidden());
    EXPECT_TRUE(wizard->etiAccountsPanel->isHidden());
    wizard->leaveAccounts[3]->setChecked(true);
    wizard->leaveAccounts[10]->setChecked(true);
    wizard->etiAccounts[1]->setChecked(true);
    wizard->etiHoursGroup->button(0)->click();
    EXPECT_FALSE(wizard->etiAccountsPanel->isHidden());
    closeAndFree();

    const IniFile pieceWork = payrollFile("PieceWorkSetup.ini");
    // The keys of the leave boxes run two ahead of their index: boxes 0, 3 and 10 are keys 2, 5
    // and 12. Box 0 is the default tick, the other two were set above.
    for (int key = 2; key <= 12; ++key)
        EXPECT_EQ(pieceWork.readString("PieceWork", QString::number(key)),
                  key == 2 || key == 5 || key == 12 ? "1" : "0")
            << key;
    EXPECT_EQ(pieceWork.readString("ETICol", "Option"), "0");
    // The ETI ticks go to a file of the program, not of the payroll, and their keys run only one
    // ahead: box 1 is key 2.
    const IniFile earnings = programFile("EarningAccounts.ini");
    for (int key = 1; key <= 11; ++key)
        EXPECT_EQ(earnings.readString("Verdienste", QString::number(key)), key == 2 ? "1" : "0")
            << key;
    // The skills accounts are stored on closing as well, though this test did not visit their
    // page.
    EXPECT_EQ(payrollFile("skills.ini").readString("REKENINGE", "REK0"), "1");
}

// Each case types something that is no number, expects Next to stay on the page with an error
// quoting the text or a general one, and then puts in 2 so that the bad entry can't stop a later
// case. The edit is named by a member pointer, because the wizard exists only once the test has
// opened it.
TEST_F(ProcessingWizardTest, EditsThatAreNoNumberKeepThePage)
{
    struct Case {
        P page;
        QLineEdit *ProcessingWizardForm::*edit;
        // Clicked before the text is typed, so that the edit belongs to the choice in force:
        // button 1 for the percentage and the fixed ETI hours, button 0 for the fixed amount.
        int choice; // of the page's group
        QString typed;
        QString message;
    };
    const Case cases[] = {
        {P::Bonus, &ProcessingWizardForm::minimumQuantityEdit, 0, "1x",
         "1x is not a valid quantity"},
        {P::Bonus, &ProcessingWizardForm::fixedAmountEdit, 0, "abc", "abc is not a valid amount"},
        {P::Bonus, &ProcessingWizardForm::percentageEdit, 1, "p", "p is not a valid percentage"},
        {P::ETIHours, &ProcessingWizardForm::etiHoursEdit, 1, "x", "Invalid value!"},
    };
    open();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        wizard->notebook->setCurrentWidget(wizard->pages[int(c.page)]);
        (c.page == P::Bonus ? wizard->bonusFormulaGroup : wizard->etiHoursGroup)
            ->button(c.choice)
            ->click();
        (wizard.get()->*c.edit)->setText(c.typed);
        next();
        EXPECT_EQ(page(), c.page);
        EXPECT_EQ(prompt.shown().back().kind, ShownKind::Error);
        EXPECT_EQ(prompt.shown().back().text, c.message);
        (wizard.get()->*c.edit)->setText("2");
    }
    // Corrected, the figures reach the run's choices.
    wizard->etiHoursEdit->setText("7.5");
    next();
    EXPECT_EQ(page(), P::LeaveHrs);
    EXPECT_EQ(wizard->runOptions().etiHoursNumber, 7.5);
    EXPECT_EQ(wizard->runOptions().etiChoice, EtiHoursChoice::FixedNumber);
}

// Next from Opsies applies both ranges together. For employees 2 to 5 in groups A to O'Brien the
// sheets are 2, 4 and 5; sheet 3 lies in the number range but is left out, as it is from the
// widest range in the tests below. A range running backwards, 5 to 2, selects nothing.
TEST_F(ProcessingWizardTest, SelectionHoldsThePaidRowsWithinBothRanges)
{
    struct Case {
        int first;
        int last;
        QString firstTeam;
        QString lastTeam;
        QList<int> selected;
        bool uif;
        bool paye;
    };
    const Case cases[] = {
        {2, 5, "A", "O'Brien", {2, 4, 5}, false, true},
        {1, 6, "O'Brien", "Z", {4, 6}, true, true},
        {1, 3, "A", "B", {1, 2}, true, false},
        {5, 2, "A", "Z", {}, false, false},
    };
    open();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.first * 10 + c.last);
        wizard->notebook->setCurrentWidget(wizard->pages[int(P::Opsies)]);
        // Both are ticked again for each case, so that a cleared tick afterwards is the work of
        // this selection and not left over from the case before.
        wizard->uifCheck->setChecked(true);
        wizard->payeCheck->setChecked(true);
        chooseRanges(c.first, c.last, c.firstTeam, c.lastTeam);
        next();
        EXPECT_EQ(wizard->selectedPaySheets, c.selected.size());
        EXPECT_EQ(paySheetNumbers(), c.selected);
        EXPECT_EQ(wizard->uifCheck->isChecked(), c.uif);
        EXPECT_EQ(wizard->payeCheck->isChecked(), c.paye);
        // The range is also stored in the company record, and as chosen: even the backward one is
        // kept as 5 and 2.
        auto company = payroll.fixture.openTable("FIRMA");
        company->first();
        EXPECT_EQ(company->field("BKlok").asInteger(), c.first);
        EXPECT_EQ(company->field("EKlok").asInteger(), c.last);
        EXPECT_EQ(company->field("BWspan").asString(), c.firstTeam);
        EXPECT_EQ(company->field("EWspan").asString(), c.lastTeam);
    }
    closeAndFree();
    // The table is opened afresh after the wizard is gone; had its filter stayed on, fewer than
    // the six sheets would be read.
    data.paySheet.open();
    EXPECT_EQ(paySheetNumbers().size(), 6); // the filter goes with the wizard
}

// The range compares exact characters, so the lists show the groups in that
// order: a group listed between the chosen two is always in the run.
TEST_F(ProcessingWizardTest, WorkGroupsAreListedInTheOrderTheRangeCompares)
{
    {
        // A lower-case letter has a higher character code than any capital, so "bou" comes after
        // "Z" in the list, where an alphabetical order would put it after "B". The range A to Z
        // therefore leaves it out.
        auto groups = payroll.fixture.openTable("WSPAN");
        groups->append();
        groups->field("Werkspan").setString("bou");
        groups->post();
    }
    open();
    QStringList listed;
    for (int item = 0; item < wizard->bWspan->count(); ++item)
        listed.append(wizard->bWspan->itemText(item));
    EXPECT_EQ(listed, (QStringList{"A", "B", "O'Brien", "Z", "bou"}));
    chooseRanges(1, 6, "A", "Z");
    next();
    EXPECT_EQ(paySheetNumbers(), (QList<int>{1, 2, 4, 5, 6}));
}

// An employee or a work group added since the last run is in the next one:
// each opening starts from every employee, and a work-group range that
// reached the end of the list reaches it again.
TEST_F(ProcessingWizardTest, AnEmployeeAddedSinceTheLastRunIsInTheNext)
{
    open();
    // The employees are narrowed to 2 to 5, which the next opening must forget, while the groups
    // reach the last one, Z, which it must carry on to the new last one, Zulu.
    chooseRanges(2, 5, "A", "Z");
    next();
    closeAndFree();
    {
        auto groups = payroll.fixture.openTable("WSPAN");
        groups->append();
        groups->field("Werkspan").setString(QStringLiteral("Zulu"));
        groups->post();
        // Only the pay sheet is added, with no employee record. That is enough here because the
        // test stays on the first pages; a run on Verwerk refuses a paid sheet without its
        // employee.
        auto paySheet = payroll.fixture.openTable("BSTAAT");
        paySheet->append();
        paySheet->field("Nommer").setInteger(7);
        paySheet->field("Naam").setString(QStringLiteral("Werker 7"));
        paySheet->field("Werkspan").setString(QStringLiteral("Zulu"));
        paySheet->field("Betaal").setString(QStringLiteral("Betaal"));
        paySheet->post();
    }

    open();
    EXPECT_EQ(wizard->bKlok->currentText(), "1 - Werker 1");
    EXPECT_EQ(wizard->eKlok->currentText(), "7 - Werker 7");
    EXPECT_EQ(wizard->bWspan->currentText(), "A");
    EXPECT_EQ(wizard->eWspan->currentText(), "Zulu");
    next();
    EXPECT_EQ(paySheetNumbers(), (QList<int>{1, 2, 4, 5, 6, 7}));
    // Narrowed in this opening, the range is the one the run takes.
    back();
    // The opening resets the range only once: a range chosen afterwards is applied by Next as it
    // stands, here giving 6 and 7.
    chooseRanges(6, 7, "A", "Zulu");
    next();
    EXPECT_EQ(paySheetNumbers(), (QList<int>{6, 7}));
}

// The range is kept by the groups' names: a group added in front of it moves
// the positions, not the range; a kept group no longer listed gives every
// group, and the page says so.  A file keeping positions only is read by them.
TEST_F(ProcessingWizardTest, TheWorkGroupRangeIsKeptByName)
{
    const auto addGroup = [this](const char *name) {
        auto groups = payroll.fixture.openTable("WSPAN");
        groups->append();
        groups->field("Werkspan").setString(QString::fromLatin1(name));
        groups->post();
    };
    // Removes the group from the list only. The pay sheets keep its name, which is why 4 and 6 are
    // still selected in the last case: O'Brien lies between A and Z as text.
    const auto removeGroup = [this](const char *name) {
        auto groups = payroll.fixture.openTable("WSPAN");
        ASSERT_TRUE(groups->locate({QStringLiteral("Werkspan")}, {QString::fromLatin1(name)}));
        groups->deleteRecord();
    };
    // The cases build on one another, as Appel stays in the list. B and O'Brien were at 1 and 2
    // when first stored; with Appel after A they stand at 2 and 3, so reading the old positions
    // would have given Appel to B. The second case stores 2 and 3 and, with the names deleted,
    // finds the same groups by them.
    const struct {
        const char *name;
        std::function<void()> change;
        QString first, last, notice;
        QList<int> selected;
    } cases[] = {
        {"a group added in front", [&] { addGroup("Appel"); }, "B", "O'Brien", "", {4, 5, 6}},
        {"a file of positions only",
         [this] {
             IniFile verwerk = payrollFile("VERWERK.INI");
             verwerk.deleteKey("OPSIES", "BEGINWERKSPANNAAM");
             verwerk.deleteKey("OPSIES", "EINDWERKSPANNAAM");
         },
         "B",
         "O'Brien",
         "",
         {4, 5, 6}},
        {"a kept group removed",
         [&] { removeGroup("O'Brien"); },
         "A",
         "Z",
         "Werkspanne van die vorige reeks wat nie meer gelys is nie: \"O'Brien\". Die reeks hou "
         "nou al die werkspanne.",
         {1, 2, 4, 5, 6}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        open();
        chooseRanges(1, 6, "B", "O'Brien");
        next();
        closeAndFree();
        c.change();

        open();
        EXPECT_EQ(wizard->bWspan->currentText(), c.first);
        EXPECT_EQ(wizard->eWspan->currentText(), c.last);
        // The notice is looked at on the page where the wizard opens: isVisible() is true in Qt
        // only if the pages and windows around a widget are shown too.
        EXPECT_EQ(wizard->teamRangeNotice->isVisible(), !c.notice.isEmpty());
        EXPECT_EQ(wizard->teamRangeNotice->text(), c.notice);
        next();
        EXPECT_EQ(paySheetNumbers(), c.selected);
        closeAndFree();
    }
}

// A run over no paid pay sheet is an error on "Verwerk", in the program's
// language, and changes nothing.
TEST_F(ProcessingWizardTest, ARunThatProcessesNobodyIsAnError)
{
    const struct {
        bool eng;
        QString error;
    } cases[] = {
        {false, "Niks is verwerk nie: geen betaalde werknemer val binne die gekose werknemers en "
                "werkspanne nie. Gaan terug na die eerste bladsy en kies ander werknemers of "
                "werkspanne."},
        {true, "Nothing was processed: no paid employee lies within the chosen employees and work "
               "groups. Go back to the first page and choose other employees or work groups."},
    };
    // Compares only the pay sheets and the employees. The whole payroll could not stay equal, as
    // Next stores the chosen range in the company table.
    const auto sheetsAndEmployees = [this] {
        return everyRowOf(payroll.fixture, DatabaseKind::Payroll)
            .filter(QRegularExpression(QStringLiteral("^(BSTAAT|AANSTEL)\\|")));
    };
    const QStringList before = sheetsAndEmployees();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.eng);
        session.english = c.eng;
        open();
        // Group Z is in the list but none of the sheets belongs to it, so the range is a proper
        // one and the selection still empty.
        chooseRanges(1, 6, "Z", "Z");
        walkToChoices();
        next();
        // The wizard does arrive on Verwerk, unlike with an edit that is no number: the error
        // belongs to the run, and only Next is withheld.
        ASSERT_EQ(page(), P::Verwerk);
        ASSERT_FALSE(prompt.shown().empty());
        EXPECT_EQ(prompt.shown().back().kind, ShownKind::Error);
        EXPECT_EQ(prompt.shown().back().text, c.error);
        EXPECT_FALSE(wizard->nextButton->isEnabled());
        EXPECT_FALSE(readProcessingRecord(payroll.fixture.payrollFolder));
        closeAndFree();
    }
    EXPECT_EQ(sheetsAndEmployees(), before);
}

TEST_F(ProcessingWizardTest, EveryArrivalOnVerwerkAppliesTheSelectionAfresh)
{
    open();
    chooseRanges(2, 5, "A", "O'Brien");
    walkToChoices();
    next();
    ASSERT_EQ(page(), P::Verwerk);
    EXPECT_EQ(paySheetNumbers(), (QList<int>{2, 4, 5}));
    next();
    // The reports replace and clear the filter.
    data.paySheet.setFiltered(false);
    data.paySheet.setFilter({});
    // The first click only turns Next into the finishing button. Of the two Backs that follow, one
    // undoes that and the other leaves for Keuse.
    next();
    back();
    back();
    ASSERT_EQ(page(), P::Keuse);
    next();
    ASSERT_EQ(page(), P::Verwerk);
    EXPECT_EQ(paySheetNumbers(), (QList<int>{2, 4, 5}));
    EXPECT_TRUE(wizard->nextButton->isEnabled());
    EXPECT_TRUE(wizard->cancelButton->isEnabled());
}

TEST_F(ProcessingWizardTest, ArrivalOnVerwerkProcessesOnlyTheSelectedPaySheets)
{
    {
        // Every sheet gets the quantity 3, the unselected ones too, so that only the selection can
        // explain why some of them receive no bonus.
        auto paySheet = payroll.fixture.openTable("BSTAAT");
        for (paySheet->first(); !paySheet->eof(); paySheet->next()) {
            paySheet->edit();
            paySheet->field("Hoev1").setFloat(3);
            paySheet->post();
        }
    }
    open();
    chooseRanges(2, 5, "A", "O'Brien");
    walkToChoices();
    wizard->bonusCheck->setChecked(true);
    next();
    ASSERT_EQ(page(), P::Bonus);
    wizard->bonusFormulaGroup->button(0)->click();
    wizard->fixedAmountEdit->setText("2.50");
    next();
    ASSERT_EQ(page(), P::Verwerk);
    EXPECT_EQ(prompt.count(ShownKind::Error), 0);
    const QProgressBar *bonusBar = wizard->progressBars.first();
    // The bar counts the selected sheets, 2, 4 and 5, so it ends at 3 of 3 and not at 6.
    EXPECT_EQ(bonusBar->maximum(), 3);
    EXPECT_EQ(bonusBar->value(), 3);

    auto paySheet = payroll.fixture.openTable("BSTAAT");
    for (paySheet->first(); !paySheet->eof(); paySheet->next()) {
        const int number = int(paySheet->field("Nommer").asInteger());
        SCOPED_TRACE(number);
        // For these three, Hoev4 holds 3 and Tarief4 the typed 2.50, which is 250 cents; the
        // others must still hold 0 in both.
        const bool selected = number == 2 || number == 4 || number == 5;
        EXPECT_EQ(paySheet->field("Hoev4").asFloat(), selected ? 3 : 0);
        EXPECT_EQ(paySheet->field("Tarief4").asMoney(), Money::fromCents(selected ? 250 : 0));
    }
}

// Whatever stops the processing, the wizard stays on "Verwerk" with the error
// and without Next, so no report and no hand-over is made of it, and the
// record of the earlier processing is gone; Back and a processing that
// succeeds lead on again.
TEST_F(ProcessingWizardTest, AFailedProcessingKeepsThePageWithoutNext)
{
    const auto setCompanyYear = [this](int year) {
        auto company = payroll.fixture.openTable("FIRMA");
        company->first();
        company->edit();
        company->field("Belastingjaar").setInteger(year);
        company->post();
    };
    // Each case pairs a change that makes the run fail with one that puts the payroll right again.
    // The mending matters beyond its own case, since the next one starts with a run that must
    // succeed.
    const struct {
        const char *name;
        std::function<void()> spoil;
        std::function<void()> mend;
        QString error;
    } cases[] = {
        {"a tax year without tables", [&] { setCompanyYear(2021); }, [&] { setCompanyYear(2027); },
         "Employee 1: No tax tables for South Africa 2021"},
        {"a paid pay sheet without its employee",
         [this] {
             auto employees = payroll.fixture.openTable("AANSTEL");
             ASSERT_TRUE(employees->locate({QStringLiteral("Nommer")}, {6}));
             employees->deleteRecord();
         },
         [this] {
             payroll.fixture.addEmployee({6, QStringLiteral("Werker 6"), QStringLiteral("Aktief"),
                                          QStringLiteral("A"), QStringLiteral("100.00")});
         },
         "Paid pay sheets without an employee record: 6"},
    };
    const QString folder = payroll.fixture.payrollFolder;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const int errors = prompt.count(ShownKind::Error);
        open();
        chooseRanges(1, 6, "A", "Z");
        walkToChoices();
        next();
        ASSERT_EQ(page(), P::Verwerk);
        ASSERT_EQ(prompt.count(ShownKind::Error), errors);
        // A first run that succeeds leaves a record, so that its absence after the failed run
        // shows it was removed and not merely not written.
        ASSERT_TRUE(readProcessingRecord(folder));
        EXPECT_EQ(readProcessingRecord(folder)->paySheets, (QList<int>{1, 2, 4, 5, 6}));

        c.spoil();
        // The processing runs on arrival, so the wizard has to leave Verwerk and come back to meet
        // the spoilt payroll.
        back();
        next();
        ASSERT_EQ(page(), P::Verwerk);
        ASSERT_EQ(prompt.count(ShownKind::Error), errors + 1);
        EXPECT_TRUE(prompt.shown().back().text.contains(c.error))
            << prompt.shown().back().text.toStdString();
        EXPECT_FALSE(wizard->nextButton->isEnabled());
        EXPECT_TRUE(wizard->backButton->isEnabled());
        EXPECT_TRUE(wizard->cancelButton->isEnabled());
        // Next is disabled here, so the click must lead nowhere: no report is made and no
        // hand-over file appears.
        next();
        EXPECT_EQ(page(), P::Verwerk);
        EXPECT_TRUE(reports.isEmpty());
        EXPECT_FALSE(QFile::exists(QDir(folder).filePath("EMP_Detail.dat")));
        EXPECT_FALSE(readProcessingRecord(folder));

        c.mend();
        back();
        // Next comes back as soon as the page is left, without which the clerk could not return to
        // Verwerk and try again.
        EXPECT_TRUE(wizard->nextButton->isEnabled());
        next();
        ASSERT_EQ(page(), P::Verwerk);
        // Still one error more than at the start of the case: the mended run added none.
        EXPECT_EQ(prompt.count(ShownKind::Error), errors + 1);
        EXPECT_TRUE(wizard->nextButton->isEnabled());
        EXPECT_TRUE(readProcessingRecord(folder));
        closeAndFree();
    }
}

TEST_F(ProcessingWizardTest, SkillsAccountsDefaultToTheEarningsAndTheSkillsFormShowsThem)
{
    // A key that neither the wizard nor the skills form edits here; it is read again at the end to
    // show that both leave it as it was when they write the file.
    payrollFile("skills.ini").writeString("SkillSPer", "PER", "2");
    open();
    for (int item = 0; item < 20; ++item)
        EXPECT_EQ(wizard->rekList->item(item)->checkState() == Qt::Checked, item < 10) << item;
    // The last ticked and the first unticked account, 9 and 10 counted from 0, checked in the
    // choices given to the run as well.
    EXPECT_TRUE(wizard->runOptions().sdlAccounts[9]);
    EXPECT_FALSE(wizard->runOptions().sdlAccounts[10]);
    closeAndFree();
    const IniFile skills = payrollFile("skills.ini");
    for (int key = 0; key < 20; ++key)
        EXPECT_EQ(skills.readString("REKENINGE", QStringLiteral("REK%1").arg(key)),
                  key < 10 ? "1" : "0")
            << key;

    {
        SkillsForm form(session, data);
        ASSERT_EQ(form.rekList->topLevelItemCount(), 10);
        for (int item = 0; item < 10; ++item)
            EXPECT_EQ(form.rekList->topLevelItem(item)->checkState(0), Qt::Checked);
        EXPECT_EQ(form.percentageEdit->text(), "1");
        form.percentageEdit->setText("5");
        form.rekList->topLevelItem(2)->setCheckState(0, Qt::Unchecked);
        // Cancel on this form keeps the changes: the percentage of 5 and the cleared third
        // account, REK2, are read from the file afterwards.
        form.cancelButton->click();
    }
    EXPECT_EQ(skills.readString("ALGEMEEN", "PERSENTASIE"), "5");
    EXPECT_EQ(skills.readString("SkillSPer", "PER"), "2");
    EXPECT_EQ(skills.readString("REKENINGE", "REK2"), "0");
    open();
    EXPECT_EQ(wizard->skillsPercentEdit->text(), "5");
    // The bonus page has a percentage of its own, which must not take over the 5 typed for skills.
    EXPECT_EQ(wizard->percentageEdit->text(), "1");
}

TEST_F(ProcessingWizardTest, CancelAsksAndNoKeepsTheWizard)
{
    struct Case {
        bool eng;
        QString question;
    };
    for (const Case &c : {Case{false, "Is u seker u wil die verwerking verlaat ?"},
                          Case{true, "Are you sure you want to cancel the process wizard ?"}}) {
        session.english = c.eng;
        open();
        // Queued before the click, because the question is asked and answered while click() runs.
        prompt.queueAnswer(Answer::No);
        wizard->cancelButton->click();
        EXPECT_TRUE(wizard->isVisible());
        prompt.queueAnswer(Answer::Yes);
        wizard->cancelButton->click();
        EXPECT_FALSE(wizard->isVisible());
        EXPECT_EQ(prompt.shown().back().text, c.question);
        EXPECT_EQ(prompt.shown().back().question, QuestionKind::Confirmation);
        wizard.reset();
    }
}

TEST_F(ProcessingWizardTest, EveryPageRendered)
{
    session.english = true;
    open();
    EXPECT_EQ(wizard->windowTitle(), "Process");
    EXPECT_EQ(wizard->bonusCheck->text(), "Attendance bonus");
    EXPECT_EQ(wizard->uifCalculationLabel->text(), "UIF and formulas");
    // The pictures are written beside the test program, one for each page and named after its
    // object name, so two pages with the same name would overwrite each other.
    const QDir folder(QCoreApplication::applicationDirPath());
    for (QWidget *shown : wizard->pages) {
        wizard->notebook->setCurrentWidget(shown);
        EXPECT_TRUE(wizard->grab().save(
            folder.filePath(QStringLiteral("wizard_%1.png").arg(shown->objectName()))));
    }
}

} // namespace
} // namespace velder
