// The add-employee wizard driven offscreen: its defaults, the pages and their
// checks, the name list, and the persons written on "FINISH".
#include "data/data_module.h"
#include "employees/addemployee/add_employee_wizard_form.h"
#include "employees/new_employee_setup.h"

#include "platform/forms/editors/typed_date_edit_gui.h"
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace velder {
namespace {

// A test stores any extra rows, builds its form, drives the widgets directly and reads the outcome
// from the tables and from fixture.prompt, which records the messages and gives the queued
// answers. A click runs its handler before click() returns, so an answer has to be queued first.
// The form borrows the fixture's session and data and, as a local of the test, is destroyed before
// them.
class AddEmployeeWizardTest : public ::testing::Test {
protected:
    AddEmployeeWizardTest() { addWorkGroupsAndJobs(fixture); }

    static QString page(const AddEmployeeWizardForm &form)
    {
        return form.pageStack->currentWidget()->objectName();
    }

    // Selecting the item is what makes the form react, for instance by filling in a job's hours
    // and tariff. A failed ASSERT leaves only this helper; the test itself goes on.
    static void choose(QListWidget *list, const QString &text)
    {
        const auto found = list->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        list->setCurrentItem(found.first());
    }

    // From the first page to the "Pos" page with a work group chosen.
    static void toJobPage(AddEmployeeWizardForm &form, bool several)
    {
        // Button 0 stands for one employee and 1 for several, which later decides between the
        // pages "EnkelNaam" and "Name".
        form.hoevCheck->button(several ? 1 : 0)->click();
        form.volgendeButton->click();
        choose(form.werkspanList, "Pakhuis");
        form.volgendeButton->click();
        form.volgendeButton->click();
        ASSERT_EQ(page(form), "Pos");
    }

    // One pair per row, number then name; an entry without a number has an empty first text.
    static QList<QStringList> listRows(const QTreeWidget *list)
    {
        QList<QStringList> rows;
        for (int row = 0; row < list->topLevelItemCount(); ++row)
            rows.append({list->topLevelItem(row)->text(0), list->topLevelItem(row)->text(1)});
        return rows;
    }

    PayrollFixture fixture;
};

TEST_F(AddEmployeeWizardTest, OpensWithItsDefaultsAndListsAndCancelAsks)
{
    AddEmployeeWizardForm form(*fixture.session, *fixture.data);
    EXPECT_EQ(form.windowTitle(), "Add employee");
    EXPECT_EQ(page(form), "Hoeveel");
    EXPECT_EQ(form.volgendeButton->text(), "Next >");
    EXPECT_FALSE(form.vorigeButton->isEnabled());
    // isHidden() tells the bar's own state. isVisible() would prove nothing at this point, being
    // false for every child of a form that has not been shown.
    EXPECT_TRUE(form.progressBar->isHidden());
    EXPECT_EQ(form.hoevCheck->checkedId(), 0);
    EXPECT_EQ(form.payeChoice->checkedId(), 0);
    EXPECT_EQ(form.uifChoice->checkedId(), 0);
    EXPECT_EQ(form.vakbond->checkedId(), 1);
    EXPECT_EQ(form.skillsDev->checkedId(), 0);
    EXPECT_EQ(form.betaalCombo->currentText(), "Kontantuitbetaling");
    EXPECT_EQ(form.taalCombo->currentText(), "Afrikaans");
    EXPECT_EQ(form.indiensPicker->date(), QDate::currentDate());
    for (const QLineEdit *edit : {form.hoevEdit, form.tariefEdit, form.verlofEdit})
        EXPECT_TRUE(edit->text().isEmpty());
    ASSERT_EQ(form.werkspanList->count(), 2);
    EXPECT_EQ(form.werkspanList->item(0)->text(), "Boord");
    ASSERT_EQ(form.posList->count(), 2);
    EXPECT_EQ(form.posList->item(0)->text(), "Voorman");
    // The wizard switches the shared master to number order and has to leave it in browsing order
    // once it is closed, as checked after the second click on cancel.
    EXPECT_EQ(fixture.data->employees.indexName(), ByNumberIndex);

    // Shown so that isVisible() can tell whether the dialog closed. The result alone would not do,
    // since a QDialog that is not finished yet also gives Rejected.
    form.show();
    fixture.prompt.queueAnswer(Answer::No);
    form.cancelButton->click();
    EXPECT_TRUE(form.isVisible());
    fixture.prompt.queueAnswer(Answer::Yes);
    form.cancelButton->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_EQ(fixture.data->employees.indexName(), BrowsingIndex);
    EXPECT_EQ(fixture.prompt.texts(), QStringList({"Leave wizard ?", "Leave wizard ?"}));
}

TEST_F(AddEmployeeWizardTest, EachPageStaysUntilItsChecksPassAndBackReturns)
{
    AddEmployeeWizardForm form(*fixture.session, *fixture.data);
    form.volgendeButton->click();
    EXPECT_EQ(page(form), "Werkspan");
    EXPECT_TRUE(form.vorigeButton->isEnabled());
    form.volgendeButton->click();
    EXPECT_EQ(page(form), "Werkspan");
    choose(form.werkspanList, "Pakhuis");
    form.volgendeButton->click();
    EXPECT_EQ(page(form), "Geregistreer");
    form.volgendeButton->click();
    EXPECT_EQ(page(form), "Pos");

    form.volgendeButton->click();
    EXPECT_EQ(page(form), "Pos");
    choose(form.posList, "Klerk");
    EXPECT_EQ(form.hoevEdit->text(), "45");
    EXPECT_EQ(form.tariefEdit->text(), "38.50");
    // A payment method is preselected, so the only way to have none here is to clear the combo
    // with index -1.
    form.betaalCombo->setCurrentIndex(-1);
    form.volgendeButton->click();
    EXPECT_EQ(page(form), "Pos");
    form.betaalCombo->setCurrentText("Bankoorplasing");
    form.verlofEdit->setText("1x");
    form.volgendeButton->click();
    EXPECT_EQ(page(form), "Pos");
    form.verlofEdit->setText("1.25");
    form.volgendeButton->click();
    EXPECT_EQ(page(form), "EnkelNaam");
    // One button serves both purposes: on the last page it finishes the wizard, and going back has
    // to give it its old text again.
    EXPECT_EQ(form.volgendeButton->text(), "FINISH");

    form.vorigeButton->click();
    EXPECT_EQ(page(form), "Pos");
    EXPECT_EQ(form.volgendeButton->text(), "Next >");
    EXPECT_EQ(form.verlofEdit->text(), "1.25");
    for (const char *expected : {"Geregistreer", "Werkspan", "Hoeveel"}) {
        form.vorigeButton->click();
        EXPECT_EQ(page(form), expected);
    }
    EXPECT_FALSE(form.vorigeButton->isEnabled());

    // Four refused clicks, one message each. A missing choice is a warning, while text that is no
    // number is an error.
    const std::vector<ShownKind> kinds{ShownKind::Warn, ShownKind::Warn, ShownKind::Warn,
                                       ShownKind::Error};
    ASSERT_EQ(fixture.prompt.shown().size(), kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i)
        EXPECT_EQ(fixture.prompt.shown()[i].kind, kinds[i]) << i;
    EXPECT_EQ(
        fixture.prompt.texts(),
        QStringList({"First select a work group", "First select a position",
                     "First select a method of payment", "'1x' is not a valid leave increment"}));
}

// A tariff that is no amount is named when its field is left, not only at the
// end; "." or "," as the decimal mark is an amount.
TEST_F(AddEmployeeWizardTest, TariffIsCheckedWhenItsFieldIsLeft)
{
    AddEmployeeWizardForm form(*fixture.session, *fixture.data);
    toJobPage(form, false);
    choose(form.posList, "Klerk");
    const QString refusal = QStringLiteral("Tariff: '32,5,0' is not a valid amount");

    // Choosing the job filled the field and keyClicks() adds to what is there, so it is emptied
    // first. Return stands for leaving the field: a QLineEdit signals the end of editing for both,
    // but not for setText().
    form.tariefEdit->clear();
    QTest::keyClicks(form.tariefEdit, "32,5,0");
    QTest::keyClick(form.tariefEdit, Qt::Key_Return);
    EXPECT_EQ(fixture.prompt.texts(), QStringList{refusal});
    // The refused text stays for correction, and Next refuses it again instead of going on, hence
    // the second message.
    EXPECT_EQ(form.tariefEdit->text(), "32,5,0");
    form.volgendeButton->click();
    EXPECT_EQ(page(form), "Pos");
    EXPECT_EQ(fixture.prompt.texts(), QStringList({refusal, refusal}));

    for (const char *typed : {"32,50", "32.50"}) {
        form.tariefEdit->clear();
        QTest::keyClicks(form.tariefEdit, typed);
        QTest::keyClick(form.tariefEdit, Qt::Key_Return);
    }
    EXPECT_EQ(fixture.prompt.texts().size(), 2);
    form.volgendeButton->click();
    EXPECT_EQ(page(form), "EnkelNaam");
}

// A job title's hours and tariff are filled in as the desktop writes numbers
// and taken back on Next as they stand, whichever marks the desktop uses: a
// tariff of 8000.00 is never "8,000" or "8.000", which could be 8 000 or 8.000,
// nor 12.345 a "12,345".  The run's own locale is the first; the test run
// repeats the case on a desktop that writes a decimal comma.
TEST_F(AddEmployeeWizardTest, AFilledInJobTitleIsTakenAsItStandsWhateverTheLocale)
{
    // Both tariffs change if a mark is misread: "12,345" is 12.345 in German notation but 12345 in
    // English, and "8.000" is 8000 in German but 8 in English. The hours of 173.33 need a decimal
    // mark as well.
    const struct {
        const char *title;
        double hours;
        double tariff;
        const char *stored;
    } jobs[] = {{"Bestuurder", 173.33, 8000, "8000.00"}, {"Tikster", 45, 12.345, "12.3450"}};
    // The titles are stored before the first form exists, since a form has its job list filled by
    // the time it is built.
    auto jobTitles = fixture.openTable("POSNAAM");
    for (const auto &job : jobs) {
        jobTitles->append();
        jobTitles->field("Posbenaming").setString(QString::fromLatin1(job.title));
        jobTitles->field("Ure").setFloat(job.hours);
        jobTitles->field("Uurtarief").setFloat(job.tariff);
        jobTitles->post();
    }
    const QLocale runs[] = {QLocale(), QLocale(QLocale::English, QLocale::UnitedStates),
                            QLocale(QLocale::Afrikaans, QLocale::SouthAfrica),
                            QLocale(QLocale::German, QLocale::Germany)};
    // Copied before the loop changes the default; the guard puts it back even when an ASSERT ends
    // the test early.
    const QLocale own;
    const auto restore = qScopeGuard([&own] { QLocale::setDefault(own); });
    for (const QLocale &locale : runs) {
        // The locale has to be in place before the form is built, so that filling in the fields
        // and reading them back both happen under it.
        QLocale::setDefault(locale);
        for (const auto &job : jobs) {
            const QString name = QStringLiteral("%1 %2").arg(job.title, locale.name());
            SCOPED_TRACE(name.toStdString());
            AddEmployeeWizardForm form(*fixture.session, *fixture.data);
            toJobPage(form, false);
            choose(form.posList, job.title);
            // Next is pressed without touching the fields, so the text the form wrote itself must
            // be one it can read.
            form.volgendeButton->click();
            ASSERT_EQ(page(form), "EnkelNaam") << form.tariefEdit->text().toStdString();
            // The wizard picks the number here, so the name is the key by which the person is
            // found afterwards.
            form.enkelNaamEdit->setText(name);
            form.volgendeButton->click();

            ASSERT_EQ(form.result(), QDialog::Accepted);
            auto master = fixture.openTable("AANSTEL");
            ASSERT_TRUE(master->locate({"Van & voorletters"}, {name}));
            EXPECT_EQ(master->field("Uurtarief").asString(), job.stored);
            EXPECT_DOUBLE_EQ(master->field("Werksure").asFloat(), job.hours);
        }
    }
    EXPECT_TRUE(fixture.prompt.texts().isEmpty())
        << fixture.prompt.texts().join(u'\n').toStdString();
}

// The date in service is typed as shown; an impossible one is refused by name
// instead of its keys being ignored.
TEST_F(AddEmployeeWizardTest, DateInServiceIsTakenAsTypedAndAnImpossibleOneRefused)
{
    AddEmployeeWizardForm form(*fixture.session, *fixture.data);
    toJobPage(form, false);
    // The picker opens with today's date, so it is emptied before the keys arrive; Return then
    // makes it take the text.
    const auto type = [&](const char *text) {
        form.indiensPicker->clear();
        QTest::keyClicks(form.indiensPicker, text);
        QTest::keyClick(form.indiensPicker, Qt::Key_Return);
    };

    type("31/02/2026");
    EXPECT_EQ(fixture.prompt.texts(), QStringList{"31/02/2026 is not a date"});
    // The text stays as typed, day first, so that it can be corrected.
    EXPECT_EQ(form.indiensPicker->text(), "31/02/2026");

    type("15/03/2026");
    EXPECT_EQ(form.indiensPicker->date(), QDate(2026, 3, 15));
    EXPECT_EQ(fixture.prompt.texts().size(), 1);
}

TEST_F(AddEmployeeWizardTest, SingleEmployeeWithEmptyAmountsIsWrittenWithZeros)
{
    AddEmployeeWizardForm form(*fixture.session, *fixture.data);
    toJobPage(form, false);
    choose(form.posList, "Klerk");
    // Choosing "Klerk" filled in hours and tariff, so both are emptied; the leave increment was
    // empty from the start.
    form.hoevEdit->clear();
    form.tariefEdit->clear();
    form.volgendeButton->click();
    // Next turns each empty amount into a 0 in its field, so going back would show what is going
    // to be stored.
    for (const QLineEdit *edit : {form.hoevEdit, form.tariefEdit, form.verlofEdit})
        EXPECT_EQ(edit->text(), "0");
    ASSERT_EQ(page(form), "EnkelNaam");

    form.enkelNaamEdit->setText("Smith J");
    // Number 1 is in use, so the wizard stays on the page. With the number emptied the person gets
    // 3, the lowest gap beside 1, 2 and 5.
    form.nommerEdit->setText("1");
    form.volgendeButton->click();
    EXPECT_EQ(page(form), "EnkelNaam");
    EXPECT_EQ(fixture.prompt.texts(), QStringList({"Number 1 already exists"}));
    form.nommerEdit->clear();
    form.volgendeButton->click();

    EXPECT_EQ(form.result(), QDialog::Accepted);
    auto master = fixture.openTable("AANSTEL");
    ASSERT_TRUE(master->locate({"Nommer"}, {3}));
    EXPECT_EQ(master->field("Van & voorletters").asString(), "Smith J");
    EXPECT_EQ(master->field("Werkspan").asString(), "Pakhuis");
    EXPECT_EQ(master->field("Voordele").asString(), "Medical aid");
    EXPECT_DOUBLE_EQ(master->field("Werksure").asFloat(), 0);
    EXPECT_TRUE(master->field("Uurtarief").asMoney().isZero());
    EXPECT_DOUBLE_EQ(master->field("Verlofinkrement").asFloat(), 0);
    EXPECT_EQ(rowsOf(fixture, "PligVer", "No", 3), 3);
    EXPECT_EQ(fixture.prompt.shown().size(), 1U);
}

TEST_F(AddEmployeeWizardTest, NameListTakesRowsRefusesANumberInUseAndRemovesOnAnswer)
{
    AddEmployeeWizardForm form(*fixture.session, *fixture.data);
    form.show();
    toJobPage(form, true);
    choose(form.posList, "Klerk");
    form.volgendeButton->click();
    ASSERT_EQ(page(form), "Name");
    // Nothing can be added while the name field is empty, and Next with an empty list only asks
    // for names.
    EXPECT_FALSE(form.addButton->isEnabled());
    form.volgendeButton->click();

    QTest::keyClicks(form.naamEdit, "1 Adams");
    form.addButton->click();
    EXPECT_EQ(form.naamList->topLevelItemCount(), 0);
    EXPECT_EQ(form.naamEdit->text(), "1 Adams");
    // Only the number is selected, so typing replaces it and keeps the name.
    EXPECT_EQ(form.naamEdit->selectedText(), "1");

    form.naamEdit->setText("12 Smith J");
    QTest::keyClick(form.naamEdit, Qt::Key_Return);
    EXPECT_TRUE(form.naamEdit->text().isEmpty());
    QTest::keyClicks(form.naamEdit, "Botha P");
    form.addButton->click();
    QTest::keyClicks(form.naamEdit, "Venter B");
    form.addButton->click();
    EXPECT_EQ(listRows(form.naamList),
              QList<QStringList>({{"12", "Smith J"}, {"", "Botha P"}, {"", "Venter B"}}));

    // Removing needs a selected row, and the first answer, No, must leave all three in place.
    EXPECT_FALSE(form.removeButton->isEnabled());
    form.naamList->setCurrentItem(form.naamList->topLevelItem(2));
    ASSERT_TRUE(form.removeButton->isEnabled());
    fixture.prompt.queueAnswer(Answer::No);
    form.removeButton->click();
    EXPECT_EQ(form.naamList->topLevelItemCount(), 3);
    fixture.prompt.queueAnswer(Answer::Yes);
    form.removeButton->click();
    EXPECT_EQ(form.naamList->topLevelItemCount(), 2);

    form.volgendeButton->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_FALSE(form.isVisible());
    // Smith has 12 as typed and Botha the free 3. Venter was taken off the list, so 4 is not used.
    EXPECT_EQ(employeeNumbers(fixture), QList<int>({1, 2, 3, 5, 12}));
    EXPECT_EQ(rowsOf(fixture, "BSTAAT", "Nommer", 3), 1);
    EXPECT_EQ(fixture.prompt.texts(),
              QStringList({"Add names first", "Nommer 1 bestaan reeds", "Verwyder '' uit naamlys ?",
                           "Verwyder '' uit naamlys ?"}));
    // No is the default answer, so a stray Return does not drop a name.
    EXPECT_EQ(fixture.prompt.defaultAnswerOf("Verwyder '' uit naamlys ?"), Answer::No);
}

TEST_F(AddEmployeeWizardTest, FailedFinishKeepsTheListAndWritesNoOne)
{
    AddEmployeeWizardForm form(*fixture.session, *fixture.data);
    toJobPage(form, true);
    choose(form.posList, "Klerk");
    // The "Pos" page lets hours that are no number through; they are refused only when the persons
    // are to be written.
    form.hoevEdit->setText("abc");
    form.volgendeButton->click();
    ASSERT_EQ(page(form), "Name");
    for (const char *name : {"12 Smith J", "Botha P"}) {
        form.naamEdit->setText(name);
        form.addButton->click();
    }
    form.volgendeButton->click();

    EXPECT_EQ(page(form), "Name");
    EXPECT_EQ(fixture.prompt.texts(), QStringList({"'abc' is not a valid floating point value"}));
    // Both entries remain, so the user can go back, correct the hours and finish without typing
    // the names again. The 12 is valid, yet it is missing from the master below because the
    // refusal came before any writing.
    EXPECT_EQ(listRows(form.naamList), QList<QStringList>({{"12", "Smith J"}, {"", "Botha P"}}));
    EXPECT_TRUE(form.progressBar->isHidden());
    EXPECT_EQ(employeeNumbers(fixture), QList<int>({1, 2, 5}));
}

} // namespace
} // namespace velder
