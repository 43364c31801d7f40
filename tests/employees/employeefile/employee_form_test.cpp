// The employee form driven offscreen: the copy to the pay sheet while it
// exists, showing and leaving, its menus, photo, pay file and keyboard moves,
// and a picture of it for a look at the layout.
#include "employees/employee_file_support.h"
#include "employees/employeefile/employee_file_gui.h"
#include "employees/employeefile/employee_form.h"
#include "employees/reports/employee_lists_gui.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/navigators/navigator_widget.h"
#include "platform/ini/ini_file.h"
#include "support/table_rows.h"
#include "support/typing_gui.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <optional>

namespace velder {
namespace {

// Runs the real employee form on a seeded payroll, reaching its controls by object name and its
// menu entries by their actions. Each test opens the form through openForm, types or clicks as a
// clerk would, and reads the outcome from the stored rows and from the prompt, which records the
// texts shown and hands back queued replies. Replies must be queued before the action that asks
// for them.
class EmployeeFormTest : public ::testing::Test {
protected:
    EmployeeFormTest()
    {
        // Has to be set before the form is shown, since showing it writes the payroll's name for
        // the fingerprint finder.
        fixture.session->payrollName = PayrollFixture::PayrollName;
        tables.emplace(data);
    }

    // Showing is part of opening, as some of the form's work is done only then. Assigning builds
    // the new form before the old one is destroyed, so a test that opens several in turn resets
    // `form` between them.
    EmployeeForm &openForm(const EmployeeFormHooks &hooks = {})
    {
        form = std::make_unique<EmployeeForm>(*fixture.session, data, hooks);
        form->show();
        return *form;
    }

    // A missing control is reported with its name, but the test goes on with a null pointer,
    // because ASSERT cannot be used in a function that returns a value. Callers that look for
    // something optional inside a control test for null themselves.
    template <typename T = QWidget> T *control(const char *name)
    {
        T *found = form->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    void trigger(const char *action) { control<QAction>(action)->trigger(); }

    // The lists' hooks, their reports shown into `printed`.
    EmployeeFormHooks listHooks(QList<Report> &printed)
    {
        EmployeeFormHooks hooks;
        // The hook keeps a reference to the caller's list, so that list must outlive the use of
        // the hooks.
        addEmployeeListHooks(hooks, *fixture.session, data,
                             [&printed](const Report &report) { printed.append(report); });
        return hooks;
    }

    // Clicks the button itself, so the navigator's own handling runs just as it does for the
    // clerk.
    void press(NavigatorWidget *navigator, NavigatorButton button)
    {
        navigator->button(button)->click();
    }

    // The order matters on the way out: the form is destroyed first, then the tables it shows,
    // then the fixture that owns the data module.
    PayrollFixture fixture;
    DataModule &data = *fixture.data;
    std::optional<EmployeeFileTables> tables;
    std::unique_ptr<EmployeeForm> form;
};

TEST_F(EmployeeFormTest, SavingANameCopiesItToThePaySheetOnlyWhileTheFormExists)
{
    // The copy goes to a row that already exists, so the pay-sheet row is made before the name is
    // changed.
    givePaySheetRow(fixture, 1);
    EmployeeForm &shown = openForm();
    ASSERT_EQ(shown.numberField->text(), "1");
    // The name field accepts typing only after this call.
    shown.editName();
    EXPECT_FALSE(shown.nameField->isReadOnly());
    shown.nameField->setText(QStringLiteral("Adams JJ"));
    control<QLineEdit>("socialSecurityEdit")->setText(QStringLiteral("SS-77"));
    press(shown.postNavigator, NavigatorButton::Post);
    const auto row = storedPaySheetRow(fixture, 1);
    EXPECT_EQ(row->field("Naam").asString(), "Adams JJ");
    EXPECT_EQ(row->field("Alfanommer").asString(), "SS-77");

    // Destroying the form takes its copy routine off the data module. The same kind of change
    // posted afterwards reaches the master, "Adams K", while the pay sheet keeps "Adams JJ".
    form.reset();
    EXPECT_FALSE(data.employeeFormCopy());
    data.employees.edit();
    data.employees.field("Van & voorletters").setString(QStringLiteral("Adams K"));
    data.employees.post();
    EXPECT_EQ(storedEmployee(fixture, 1)->field("Van & voorletters").asString(), "Adams K");
    EXPECT_EQ(storedPaySheetRow(fixture, 1)->field("Naam").asString(), "Adams JJ");
}

TEST(EmployeeFormShowTest, FromThePaySheetNeitherWalkNorAccountsAndButtonsHidden)
{
    for (const bool paySheetOpen : {false, true}) {
        SCOPED_TRACE(paySheetOpen);
        PayrollFixture fixture;
        const EmployeeFileTables open(*fixture.data);
        givePaySheetRow(fixture, 2);
        fixture.session->paySheetOpen = paySheetOpen;
        // A marker: loading the accounts again would overwrite this name. If it is still "cached"
        // after showing, the accounts were not reloaded, which is expected only when the pay sheet
        // is open.
        fixture.session->account(1).name = QStringLiteral("cached");
        EmployeeForm shown(*fixture.session, *fixture.data, {});
        shown.show();
        EXPECT_TRUE(shown.showPayFileMessage);
        EXPECT_EQ(shown.pageTabs->currentIndex(), 0);
        EXPECT_EQ(fixture.session->account(1).name == u"cached", paySheetOpen);
        // The progress display stands for the walk through the employees, so its absence shows
        // that the walk was skipped.
        ASSERT_EQ(fixture.prompt.progresses().size(), paySheetOpen ? 0u : 1u);
        if (!paySheetOpen) {
            EXPECT_EQ(fixture.prompt.progresses().front()->labels,
                      QStringList({"Open personeellêers"}));
            EXPECT_EQ(fixture.prompt.progresses().front()->steps, 1);
        }
        // isHidden asks whether the button itself was hidden. isVisible would also be false for a
        // button on a tab that is not in front, and so would prove nothing.
        for (QPushButton *button :
             {shown.increaseButton, shown.renumberAllButton, shown.renumberCurrentButton})
            EXPECT_TRUE(button->isHidden());
        EXPECT_EQ(shown.windowTitle(), "VELDER LONE - EMPLOYEE INFORMATION");
    }
}

// Typing an ID number fills the date of birth and the gender, which are
// stored with the record; a number that gives neither changes nothing.
TEST_F(EmployeeFormTest, TypedIdNumberGivesTheDateOfBirthAndGender)
{
    EmployeeForm &shown = openForm();
    shown.editName();
    auto *id = control<QLineEdit>("a10");
    // Key clicks make the line edit report an edit by the user, which setText does not.
    const auto typeId = [&](const char *number) {
        id->clear();
        QTest::keyClicks(id, QString::fromLatin1(number));
    };
    // The first six digits, 75 03 30, give 30 March 1975, and the four after them, 5044, lie in
    // the male range from 5000 up.
    typeId("7503305044089");
    press(shown.postNavigator, NavigatorButton::Post);
    auto stored = storedEmployee(fixture, 1);
    EXPECT_EQ(stored->field("Geboortedatum").asDate(), QDate(1975, 3, 30));
    EXPECT_EQ(stored->field("Geslag").asString(), "Manlik");

    shown.editName();
    // Month 13 gives no date. The number is stored as typed and the date of birth from the earlier
    // number stays.
    typeId("7513305044089");
    press(shown.postNavigator, NavigatorButton::Post);
    stored = storedEmployee(fixture, 1);
    EXPECT_EQ(stored->field("ID nommer").asString(), "7513305044089");
    EXPECT_EQ(stored->field("Geboortedatum").asDate(), QDate(1975, 3, 30));
}

// A South African number with a wrong check digit is warned of once when the
// field is left, and kept; a sound or a foreign number passes in silence.
TEST_F(EmployeeFormTest, AnIdNumberWithAWrongCheckDigitIsWarnedOfAndKept)
{
    // The last digit is checked by the Luhn sum: 8001015009087 adds up to 40, a multiple of ten,
    // while the same number ending in 6 adds up to 39. "A1234567" is not of the South African form
    // and is not checked.
    const struct {
        const char *typed;
        bool warned;
    } cases[] = {
        {"8001015009086", true},
        {"8001015009087", false},
        {"A1234567", false},
    };
    EmployeeForm &shown = openForm();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        // The prompt keeps the texts of earlier cases too, so each case looks only at what was
        // added since this point.
        const qsizetype shownBefore = fixture.prompt.texts().size();
        shown.editName();
        auto *id = control<QLineEdit>("a10");
        typeAndLeave(id, QString::fromLatin1(c.typed));
        // Leaving the field a second time with the same number, and then posting it, must not
        // repeat the warning.
        typeAndLeave(id, QString::fromLatin1(c.typed));
        press(shown.postNavigator, NavigatorButton::Post);
        EXPECT_EQ(fixture.prompt.texts().mid(shownBefore),
                  c.warned ? QStringList{QStringLiteral("Die ID-nommer \"%1\" se kontrolesyfer "
                                                        "klop nie: kyk die nommer na.")
                                             .arg(QString::fromLatin1(c.typed))}
                           : QStringList());
        EXPECT_EQ(storedEmployee(fixture, 1)->field("ID nommer").asString(), c.typed);
    }
}

TEST_F(EmployeeFormTest, NameListShowsWholeNames)
{
    const QString name =
        QStringLiteral("Van der Westhuizen-Oosthuizen JPC (Jan Pieter Christoffel)");
    fixture.addEmployee(
        {12, name, QStringLiteral("Aktief"), QStringLiteral("Boord"), QStringLiteral("200.00")});
    data.employees.refresh();
    openForm();
    const auto *list = control<QTableView>("NameList");
    // The column has to be at least as wide as the longest name drawn in the list's own font, or
    // that name would be cut short.
    EXPECT_GE(list->columnWidth(1), list->fontMetrics().horizontalAdvance(name));
}

TEST_F(EmployeeFormTest, AFirstRowWithoutNumberGoesWhenTheFormShows)
{
    auto raw = fixture.openTable(QStringLiteral("AANSTEL")); // no record rules
    raw->append();
    raw->field("Aktief").setString(QStringLiteral("Aktief"));
    raw->field("Van & voorletters").setString(QStringLiteral("Half enrolled"));
    raw->post();
    data.employees.refresh();
    data.employees.first();
    // The test rests on the row without a number sorting first, so this is checked before the form
    // is opened.
    ASSERT_TRUE(data.employees.field("Nommer").isNull());

    EmployeeForm &shown = openForm();
    EXPECT_EQ(shown.numberField->text(), "1");
    // The three seeded employees are left: the row is gone from the stored table and not merely
    // passed over by the form.
    EXPECT_EQ(fixture.openTable(QStringLiteral("AANSTEL"))->recordCount(), 3);
}

TEST_F(EmployeeFormTest, ShowingTellsTheFingerprintFinderThePayrollAndOpensTheFingerprints)
{
    openForm();
    const IniFile finger(QDir(fixture.dataRoot).filePath(QStringLiteral("Finger.ini")));
    EXPECT_EQ(finger.readString(QStringLiteral("FIND"), QStringLiteral("DIR")),
              PayrollFixture::PayrollName);
    EXPECT_TRUE(data.fingerprints.isActive());
    // The fingerprints table is open only as long as the form exists.
    form.reset();
    EXPECT_FALSE(data.fingerprints.isActive());
}

TEST_F(EmployeeFormTest, PagingToTheNextEmployeePostsANoteBeingTyped)
{
    EmployeeForm &shown = openForm();
    // The notes grid carries no name of its own here, so it is found as the table view inside the
    // "Ander" page.
    auto *notes = control("Ander")->findChild<QTableView *>();
    ASSERT_NE(notes, nullptr);
    auto *model = dynamic_cast<GridModel *>(notes->model());
    // The new row exists only in the grid until something posts it, which is what paging has to
    // do.
    const int row = model->appendRow();
    const int subject =
        data.employeeNotes.definition().fieldIndex(QStringLiteral("Onderwerp")).value();
    ASSERT_TRUE(model->setData(model->index(row, subject), QStringLiteral("Laat"), Qt::EditRole));

    // Paging moves the master, and the notes follow it. The note must therefore be posted before
    // the move, so that it is stored under employee 1, whom the clerk was writing about, and not
    // under 2.
    QTest::keyClick(control("a2"), Qt::Key_PageDown);

    EXPECT_EQ(shown.numberField->text(), "2");
    auto stored = fixture.openTable(QStringLiteral("AANSTEL1"));
    ASSERT_EQ(stored->recordCount(), 1);
    EXPECT_EQ(stored->field("Onderwerp").asString(), "Laat");
    EXPECT_EQ(stored->field("Kloknr").asInteger(), 1);
}

// A detail grid takes typing on one row after the other: leaving a row posts it.
TEST_F(EmployeeFormTest, NotesTakeTypingOnRowAfterRow)
{
    {
        // The block lets go of this table before the form opens, leaving two notes of employee 1
        // for the grid to show.
        auto notes = fixture.openTable(QStringLiteral("AANSTEL1"));
        for (const char *subject : {"a", "b"}) {
            notes->append();
            notes->field("Kloknr").setInteger(1);
            notes->field("Onderwerp").setString(QLatin1String(subject));
            notes->post();
        }
    }
    openForm();
    auto *grid = control("Ander")->findChild<QTableView *>();
    ASSERT_EQ(grid->model()->rowCount(), 2);
    typeRowAfterRow(grid, QStringLiteral("Onderwerp"), {"Laat", "Siek"});
    // The values are compared sorted, so the test does not depend on the order in which the rows
    // are stored. No "a" or "b" may be left over from either row.
    EXPECT_EQ(sortedValuesOf(fixture, QStringLiteral("AANSTEL1"), QStringLiteral("Onderwerp")),
              (QStringList{"Laat", "Siek"}));
    EXPECT_TRUE(fixture.prompt.shown().empty());
}

TEST_F(EmployeeFormTest, ShownSalaryIsRoundedToCents)
{
    auto employee = storedEmployee(fixture, 1);
    employee->edit();
    // One hour makes the amount equal to the rate, so 12.3456 has to appear as 12.35.
    employee->field("Werksure").setFloat(1);
    employee->field("Uurtarief").setMoney(*Money::parse(u"12.3456"));
    employee->post();
    // The record was changed through another table, so the data module's master must read it again
    // before the form shows it.
    data.employees.refresh();
    openForm();
    EXPECT_EQ(control<QLabel>("Tot")->text(), "12.35");
}

TEST_F(EmployeeFormTest, EnglishCaptions)
{
    // The language is chosen before the form is built, as its captions are checked straight after
    // opening.
    fixture.session->english = true;
    EmployeeForm &shown = openForm();
    EXPECT_EQ(shown.windowTitle(), "EMPLOYEE PERSONAL DETAILS");
    EXPECT_EQ(shown.renumberCurrentButton->text(), "Renumber the current person.");
    EXPECT_EQ(control<QAction>("importPhoto")->text(), "Import photo");
    const auto *records = control<QTabWidget>("OtherInfoPanel");
    EXPECT_EQ(records->tabText(records->indexOf(control("Kontrakte"))), "Service Contracts");
    EXPECT_EQ(fixture.prompt.progresses().front()->labels, QStringList({"Open personal files"}));
}

TEST_F(EmployeeFormTest, LeavingPostsWhatWasTypedAndOnlyExitCloses)
{
    EmployeeForm &shown = openForm();
    control<QLineEdit>("a2")->setText(QStringLiteral("Adamson"));
    shown.onlyActiveBox->setChecked(true);
    // A close request from the window is turned down and the form stays up. The exit button is the
    // way out: it posts the typed name and lifts the active-only filter.
    EXPECT_FALSE(shown.close());
    EXPECT_TRUE(shown.isVisible());
    shown.exitButton->click();
    EXPECT_FALSE(shown.isVisible());
    EXPECT_EQ(storedEmployee(fixture, 1)->field("Handelsnaam").asString(), "Adamson");
    EXPECT_FALSE(data.employees.filtered());
}

TEST_F(EmployeeFormTest, ShowOnlyActiveAndSortFromTheForm)
{
    EmployeeForm &shown = openForm();
    // The inactive employee 5 comes last in the browsing order. Once only active employees are
    // shown, the last one is 2.
    shown.forwardNavigator->button(NavigatorButton::Last)->click();
    EXPECT_EQ(shown.numberField->text(), "5");
    shown.onlyActiveBox->setChecked(true);
    press(shown.forwardNavigator, NavigatorButton::Last);
    EXPECT_EQ(shown.numberField->text(), "2");
    shown.onlyActiveBox->setChecked(false);
    trigger("alphabeticallyButWithInactivePersonsLast");
    EXPECT_EQ(data.employees.indexName(), "Alfabeties");
    trigger("numericalRegardlessIfInactive");
    EXPECT_EQ(data.employees.indexName(), "SNumeries");
}

// The entries run over the form: the header shows the new number, the
// captions and bar are cleared afterwards.
TEST_F(EmployeeFormTest, RenumberingAndConsolidationEntriesRunOverTheForm)
{
    EmployeeForm &shown = openForm();
    // Inputs are handed out in the order queued, and the second one, 9, becomes the employee's new
    // number. The header must show it without the form being opened again.
    fixture.prompt.queueInput(QStringLiteral("1357"));
    fixture.prompt.queueAnswer(Answer::Yes);
    fixture.prompt.queueInput(QStringLiteral("9"));
    trigger("renumberCurrentEmployee");
    EXPECT_EQ(shown.numberField->text(), "9");
    EXPECT_FALSE(shown.progressStepLabel->isVisible());

    fixture.prompt.queueInput(QStringLiteral("0000"));
    trigger("renumberAllEmployeesMakeBackupBeforehand");
    // A wrong password ends the entry with this message.
    EXPECT_EQ(fixture.prompt.texts().back(), "Invalid Password please call VelderLone Support.");

    fixture.prompt.queueAnswer(Answer::No);
    trigger("consolidateWorkersWithSameId");
    // The question is the last thing shown, so a No ends the consolidation there, and the form
    // still stands on employee 9.
    EXPECT_EQ(fixture.prompt.shown().back().kind, ShownKind::Ask);
    EXPECT_EQ(shown.numberField->text(), "9");
}

TEST_F(EmployeeFormTest, PayFileOnceAndASecondRowRefused)
{
    EmployeeForm &shown = openForm();
    trigger("createANewPayfileForCurrentEmployee");
    EXPECT_EQ(storedPaySheetRow(fixture, 1)->field("Naam").asString(), "Adams J");
    // This entry tries to add a row although there is one, and the table's key refuses it.
    control<QAction>("createAPayfile")->trigger();
    EXPECT_EQ(fixture.prompt.shown().back().kind, ShownKind::Error);
    EXPECT_EQ(fixture.prompt.texts().back(), "Key violation.");
    EXPECT_EQ(fixture.openTable(QStringLiteral("BSTAAT"))->recordCount(), 1);
    // The refused row must not be left half entered. In browse state a later move has nothing to
    // post and cannot run into the same error again.
    EXPECT_EQ(data.paySheet.state(), DatasetState::Browse);

    // This way of creating a pay file reports the existing one in words instead of running into
    // the key.
    shown.createPayFile();
    EXPECT_EQ(fixture.prompt.texts().back(), "Daar bestaan reeds 'n betaallêer");
}

TEST_F(EmployeeFormTest, PhotoIsImportedAndRemoved)
{
    const QString path = QDir(fixture.root.path()).filePath(QStringLiteral("foto.bmp"));
    QImage image(8, 10, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(path));
    EmployeeForm &shown = openForm();
    fixture.prompt.queueFile(path);
    shown.importPhoto();
    EXPECT_EQ(fixture.prompt.shown().back().text, "Selekteer die beeld wat u wil invoer...");
    // The stored bytes must decode as an image again; that the field is not empty would not be
    // enough.
    EXPECT_FALSE(
        QImage::fromData(storedEmployee(fixture, 1)->field("FotoKlein").asBytes()).isNull());
    EXPECT_FALSE(control<QLabel>("a14")->pixmap().isNull());

    // The first round answers No and must leave the photo stored; the second answers Yes and must
    // empty the field.
    fixture.prompt.queueAnswer(Answer::No);
    trigger("removePhoto");
    EXPECT_FALSE(storedEmployee(fixture, 1)->field("FotoKlein").isNull());
    fixture.prompt.queueAnswer(Answer::Yes);
    trigger("removePhoto");
    EXPECT_EQ(fixture.prompt.texts().back(), "Verwyder huidige beeld ?");
    // No is the default, so a hasty Enter does not lose the photo.
    EXPECT_EQ(fixture.prompt.defaultAnswerOf("Verwyder huidige beeld ?"), Answer::No);
    EXPECT_TRUE(storedEmployee(fixture, 1)->field("FotoKlein").isNull());
}

TEST_F(EmployeeFormTest, EntriesOpenTheirHookOrSayTheyAreNotAvailable)
{
    QWidget *searchParent = nullptr;
    EmployeeFormHooks hooks;
    // This is the only hook set, so the zoom entry has something to open while deleting and the
    // profile have not.
    hooks.search = [&](QWidget *parent) { searchParent = parent; };
    EmployeeForm &shown = openForm(hooks);
    trigger("zoom");
    // The form passes itself as the parent of the window the hook opens.
    EXPECT_EQ(searchParent, &shown);
    trigger("deleteCurrentEmployee");
    trigger("profile");
    EXPECT_EQ(fixture.prompt.texts(),
              QStringList({"Delete current employee: this function is not available yet.",
                           "Profile: this function is not available yet."}));
    // No hook for adding is set either, yet the message is the one about jobs and work groups:
    // that guard comes before the hook is looked for.
    trigger("addAnEmployee");
    EXPECT_EQ(fixture.prompt.texts().back(), "Poste en / of werkspanne is nie opgestel nie.");
}

TEST_F(EmployeeFormTest, NothingOpensOrMovesWhileWhatWasTypedCannotBeSaved)
{
    int opened = 0;
    EmployeeFormHooks hooks;
    hooks.search = [&](QWidget *) { ++opened; };
    openForm(hooks);
    // "4x" cannot be stored in a number field, so the record cannot be posted. Every entry that
    // first has to save then stops at the error.
    control<QLineEdit>("b3")->setText(QStringLiteral("4x"));
    trigger("zoom");
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(control<QLineEdit>("b3")->text(), "4x");
    EXPECT_EQ(fixture.prompt.shown().back().kind, ShownKind::Error);
    const int errors = int(fixture.prompt.texts().size());
    trigger("addAnEmployee");
    EXPECT_EQ(fixture.prompt.texts().size(), errors + 1);
    EXPECT_EQ(fixture.prompt.shown().back().kind, ShownKind::Error);
    press(form->postNavigator, NavigatorButton::Post);
    press(form->forwardNavigator, NavigatorButton::Next);
    // One error came from adding, one from Post and one from Next: each attempt reports once, and
    // none of them drops the typed text or leaves employee 1.
    EXPECT_EQ(fixture.prompt.texts().size(), errors + 3);
    EXPECT_EQ(control<QLineEdit>("b3")->text(), "4x");
    EXPECT_EQ(form->numberField->text(), "1");

    // The same entry opens as soon as the text can be saved, which shows that the text alone had
    // held it back.
    control<QLineEdit>("b3")->setText(QStringLiteral("40"));
    trigger("zoom");
    EXPECT_EQ(opened, 1);
}

// His own ordinary week prices the hour of a period's wage and his own day
// that of a day's wage: typed and saved, and refused above the Act's 45 hours
// a week or 9 a day (s 9(1)) naming the box, with what was typed kept.
TEST_F(EmployeeFormTest, TheOwnOrdinaryWeekAndDayAreTypedAndKeptWithinTheAct)
{
    // Each box gets one value within its limit and one just beyond it: 40 and 50 against 45 hours
    // a week, 4.5 and 9.5 against 9 hours a day.
    const struct {
        const char *edit;
        const char *field;
        const char *kept;
        double keptHours;
        const char *beyond;
        const char *refusal;
    } cases[] = {
        {"ordinaryWeekEdit", "Weekure", "40", 40, "50",
         "The own ordinary hours a week of employee 1, 50, must be from 0 (the payroll's week) "
         "to 45 (Basic Conditions of Employment Act s 9): correct \"Own ordinary hours a week (a "
         "period's wage)\"."},
        {"ordinaryDayEdit", "Dagure", "4.5", 4.5, "9.5",
         "The own ordinary hours a day of employee 1, 9.5, must be from 0 (the payroll's day) to "
         "9 (Basic Conditions of Employment Act s 9): correct \"Own ordinary hours a day (a "
         "day's wage)\"."},
    };
    openForm();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field);
        auto *own = control<QLineEdit>(c.edit);
        own->clear();
        QTest::keyClicks(own, QString::fromLatin1(c.kept));
        press(form->postNavigator, NavigatorButton::Post);
        EXPECT_EQ(storedEmployee(fixture, 1)->field(c.field).asFloat(), c.keptHours);

        own->clear();
        QTest::keyClicks(own, QString::fromLatin1(c.beyond));
        press(form->postNavigator, NavigatorButton::Post);
        ASSERT_FALSE(fixture.prompt.shown().empty());
        EXPECT_EQ(fixture.prompt.shown().back().kind, ShownKind::Error);
        // The refusal is looked for inside the message, so other text may surround it.
        EXPECT_TRUE(fixture.prompt.texts().back().contains(QString::fromLatin1(c.refusal)))
            << fixture.prompt.texts().back().toStdString();
        EXPECT_EQ(own->text(), QString::fromLatin1(c.beyond));
        // The refused value must not reach the stored record, which keeps the hours posted just
        // before.
        EXPECT_EQ(storedEmployee(fixture, 1)->field(c.field).asFloat(), c.keptHours);
        // Puts an acceptable value back. With the refused one still in its box, the next case's
        // Post would fail because of this box and not its own.
        own->clear();
        QTest::keyClicks(own, QString::fromLatin1(c.kept));
    }
}

// His own week and day are hours as every box of hours reads them: digits
// with one "." or ",", so "+8", "1e0" and "0.5e1" are refused by the box's
// caption, his stored hours kept, and "7,5" is 7.5 on any desktop.
TEST_F(EmployeeFormTest, TheOwnOrdinaryWeekAndDayReadAsHours)
{
    const struct {
        const char *edit;
        const char *field;
        const char *caption;
    } boxes[] = {
        {"ordinaryWeekEdit", "Weekure", "Own ordinary hours a week (a period's wage)"},
        {"ordinaryDayEdit", "Dagure", "Own ordinary hours a day (a day's wage)"},
    };
    openForm();
    for (const auto &box : boxes) {
        SCOPED_TRACE(box.field);
        auto *own = control<QLineEdit>(box.edit);
        own->clear();
        // 7.5 lies within both the weekly and the daily limit, so one text serves for both boxes.
        QTest::keyClicks(own, QStringLiteral("7,5"));
        press(form->postNavigator, NavigatorButton::Post);
        EXPECT_EQ(storedEmployee(fixture, 1)->field(box.field).asFloat(), 7.5);
        // Read as ordinary numbers these would be 8, 1 and 5, all within both limits. Only the
        // rule on how hours are written can refuse them.
        for (const char *typed : {"+8", "1e0", "0.5e1"}) {
            SCOPED_TRACE(typed);
            own->clear();
            QTest::keyClicks(own, QLatin1String(typed));
            press(form->postNavigator, NavigatorButton::Post);
            ASSERT_FALSE(fixture.prompt.shown().empty());
            EXPECT_EQ(fixture.prompt.shown().back().kind, ShownKind::Error);
            EXPECT_TRUE(fixture.prompt.texts().back().contains(
                QStringLiteral("\"%1\" holds \"%2\", which is no number of hours")
                    .arg(QLatin1String(box.caption), QLatin1String(typed))))
                << fixture.prompt.texts().back().toStdString();
            EXPECT_EQ(storedEmployee(fixture, 1)->field(box.field).asFloat(), 7.5);
        }
        // Leaves a readable value behind, so the next box is not blocked by this one.
        own->clear();
        QTest::keyClicks(own, QStringLiteral("7,5"));
    }
}

TEST_F(EmployeeFormTest, EquityFlagsAreWritableOnlyAfterEdit)
{
    EmployeeForm &shown = openForm();
    ASSERT_EQ(shown.equityFlags.size(), 7);
    EXPECT_FALSE(shown.equityFlags.front()->isEnabled());
    trigger("editEquityFlags");
    EXPECT_TRUE(shown.equityFlags.front()->isEnabled());
    // The second choice in the list is the one stored as true.
    shown.equityFlags.front()->setCurrentIndex(1);
    // Protecting the flags locks the boxes but keeps the choice just made; leaving the form then
    // posts it.
    trigger("protectEquityFlags");
    EXPECT_FALSE(shown.equityFlags.front()->isEnabled());
    shown.exitButton->click();
    // Each box is named after the field it edits, so its object name also finds the stored value.
    EXPECT_TRUE(
        storedEmployee(fixture, 1)->field(shown.equityFlags.front()->objectName()).asBool());
}

// The page of the tabs that holds the control, made current so it can take the focus.
void showPageOf(EmployeeForm &shown, QWidget *control)
{
    // The control may sit several panels deep, so a page is recognised as an ancestor and not as
    // the direct parent. A control outside the pages leaves the current tab as it is.
    for (int page = 0; page < shown.pageTabs->count(); ++page)
        if (shown.pageTabs->widget(page)->isAncestorOf(control))
            shown.pageTabs->setCurrentIndex(page);
}

TEST_F(EmployeeFormTest, KeysMoveTheFocusAndPageThroughEmployees)
{
    EmployeeForm &shown = openForm();
    // The rows run on one form and build on each other in the last column: Page Down goes from
    // employee 1 to 2 and then to 5, and Page Up back to 2, each time with the focus kept on the
    // same control. "a13" with Left has nowhere to go and keeps the focus. Return and the keypad's
    // Enter both move on.
    const struct {
        const char *from;
        Qt::Key key;
        const char *to;
        const char *employee;
    } cases[] = {
        {"a2", Qt::Key_Right, "a3", "1"},
        {"a2", Qt::Key_Left, "a14", "1"},
        {"a2", Qt::Key_Return, "a3", "1"},
        {"a3", Qt::Key_Down, "a5", "1"},
        {"a5", Qt::Key_Up, "a2", "1"},
        {"a14", Qt::Key_Enter, "a2", "1"},
        {"a10", Qt::Key_Return, "a11", "1"},
        {"altIdTypeEdit", Qt::Key_Left, "qualificationsEdit", "1"},
        {"altIdNumberEdit", Qt::Key_Up, "a10", "1"},
        {"a13", Qt::Key_Down, "a14", "1"},
        {"a13", Qt::Key_Left, "a13", "1"},
        {"a9", Qt::Key_Right, "a6", "1"},
        {"b11", Qt::Key_Right, "socialSecurityEdit", "1"},
        {"clockNumberEdit", Qt::Key_Down, "payslipLanguageList", "1"},
        {"b3", Qt::Key_Return, "b4", "1"},
        {"c3", Qt::Key_Down, "c6", "1"},
        {"c6", Qt::Key_Left, "c7", "1"},
        {"e3", Qt::Key_Up, "e5", "1"},
        {"d1", Qt::Key_Right, "d6", "1"},
        {"websiteEdit", Qt::Key_Return, "d3", "1"},
        {"f4", Qt::Key_Return, "f1", "1"},
        {"a2", Qt::Key_PageDown, "a2", "2"},
        {"f1", Qt::Key_PageDown, "f1", "5"},
        {"a4", Qt::Key_PageUp, "a4", "2"},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(std::string(each.from) + " -> " + each.to);
        QWidget *from = control(each.from);
        ASSERT_NE(from, nullptr);
        // A control on a tab that is not in front cannot take the focus, so its page is brought up
        // first.
        showPageOf(shown, from);
        from->setFocus();
        QTest::keyClick(from, each.key);
        ASSERT_NE(shown.focusWidget(), nullptr);
        // Asks the form which of its children has the focus. That answer does not depend on the
        // window being the active one, which is not certain offscreen.
        EXPECT_EQ(shown.focusWidget()->objectName(), each.to);
        EXPECT_EQ(shown.numberField->text(), each.employee);
    }
}

// A number typed wrong is refused by the caption the clerk sees beside it,
// when it is left and when it is stored.
TEST_F(EmployeeFormTest, ANumberTypedWrongIsRefusedByItsCaption)
{
    EmployeeForm &shown = openForm();
    auto *week = control<QLineEdit>("ordinaryWeekEdit");
    const QString refusal = QStringLiteral(
        "\"Own ordinary hours a week (a period's wage)\" holds \"abc\", which is no number of "
        "hours: type digits with at most one \".\" or \",\", such as 8 or 8,5. Nothing was "
        "written.");
    showPageOf(shown, week);
    week->setFocus();
    week->clear();
    QTest::keyClicks(week, QStringLiteral("abc"));
    // Return moves the focus on and so leaves the box; the Post after it tries to store the same
    // text.
    QTest::keyClick(week, Qt::Key_Return);
    press(form->postNavigator, NavigatorButton::Post);
    ASSERT_FALSE(fixture.prompt.texts().isEmpty());
    // Whichever of the two steps speaks, the wording must be the same. How many messages appear is
    // left open.
    for (const QString &text : fixture.prompt.texts())
        EXPECT_EQ(text, refusal);
    EXPECT_EQ(week->text(), "abc");
    // The stored hours are still 0, as the message promises that nothing was written.
    EXPECT_EQ(storedEmployee(fixture, 1)->field("Weekure").asFloat(), 0);
}

TEST_F(EmployeeFormTest, RenderedForALook)
{
    data.employees.edit();
    data.employees.field("Handelsnaam").setString(QStringLiteral("Adams"));
    data.employees.field("Voorletters").setString(QStringLiteral("J"));
    data.employees.field("Volle voorname").setString(QStringLiteral("Johan Pieter"));
    data.employees.field("ID nommer").setString(QStringLiteral("8001015009087"));
    // One day off on purpose: the ID number begins with 800101, which is 1 January 1980. The
    // mismatch brings up the warning checked at the end and puts it in the picture.
    data.employees.field("Geboortedatum").setDate(QDate(1980, 1, 2));
    data.employees.post();
    EmployeeForm &shown = openForm();
    // Clears any maximised state first, so that the size set next is the one the picture gets.
    shown.setWindowState(Qt::WindowNoState);
    shown.resize(1280, 800);
    shown.pageTabs->setCurrentWidget(control("Personal Info"));
    // Lets pending layout and paint events run before the form is grabbed.
    QCoreApplication::processEvents();
    // The picture is saved beside the test program and not in the fixture's folder, so it can be
    // looked at after the run.
    const QString path =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("employee_form.png"));
    ASSERT_TRUE(shown.grab().save(path));
    EXPECT_GT(QFileInfo(path).size(), 0);
    EXPECT_EQ(shown.idBirthWarning->text(), "ID korrespondeer nie met die geboortedatum nie !");
}

TEST_F(EmployeeFormTest, EntryOpensTheFormOverItsTablesAndClosesThem)
{
    // The entry opens and closes the tables itself, so the ones the fixture opened must go first;
    // otherwise the checks at the end would not be about the entry.
    tables.reset();
    bool seen = false;
    // runEmployeeFile comes back only after the form is left, so the click on exit has to be
    // arranged beforehand. The timer fires once the entry's event loop is running, and finds the
    // form among the top-level windows because the entry builds it itself.
    QTimer::singleShot(0, [&seen] {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (auto *shown = dynamic_cast<EmployeeForm *>(window); shown && shown->isVisible()) {
                seen = shown->showPayFileMessage;
                shown->exitButton->click();
            }
    });
    // Set beforehand so that the check below can show the entry clearing it.
    fixture.session->paySheetOpen = true;
    runEmployeeFile(*fixture.session, data, {}, nullptr);
    EXPECT_TRUE(seen);
    EXPECT_FALSE(fixture.session->paySheetOpen);
    EXPECT_FALSE(data.employees.isActive());
    EXPECT_FALSE(data.paySheet.isActive());
    EXPECT_FALSE(data.employeeFormCopy());
}

} // namespace
} // namespace velder

namespace velder {
namespace {

// Warnings, commendations and notes are read, and printed from the form,
// only at the levels of the confidential records.
TEST_F(EmployeeFormTest, ConfidentialSubTabsAndTheirPrintsNeedLevelFourOrFive)
{
    auto warnings = fixture.openTable(QStringLiteral("WAARSKU"));
    warnings->append();
    warnings->field("KlokNr").setInteger(1);
    warnings->field("Opmerking").setString(QStringLiteral("Late"));
    warnings->post();
    // 3 and 4 lie on either side of the limit.
    for (const auto &[level, readable] : {std::pair{2, false}, {3, false}, {4, true}}) {
        SCOPED_TRACE(level);
        // The level is set before the form is built, and a new form is built for each level.
        fixture.session->accessLevel = level;
        QList<Report> printed;
        const EmployeeFormHooks hooks = listHooks(printed);
        openForm(hooks);
        for (const char *page : {"Waarskuwings", "Aanprysings", "Nota's"}) {
            // A refused page is a plain label under the page's usual name, so the cast gives null
            // when the real page is there.
            auto *refusal = qobject_cast<QLabel *>(control(page));
            EXPECT_EQ(refusal != nullptr && refusal->text() == "Te lae wagwoord", !readable)
                << page;
        }
        auto *grid = control("Waarskuwings")->findChild<QTableView *>();
        EXPECT_EQ(grid != nullptr && grid->model()->rowCount() == 1, readable);

        const size_t before = fixture.prompt.shown().size();
        // Called directly and not through a button: the print has to refuse by itself, even where
        // the page would already have kept the clerk out.
        hooks.warningsOfAll(nullptr);
        EXPECT_EQ(printed.size(), readable ? 1 : 0);
        if (!readable) {
            ASSERT_EQ(fixture.prompt.shown().size(), before + 1);
            EXPECT_EQ(fixture.prompt.shown().back().text, "Te lae wagwoord");
        }
        // The form goes before this round's hooks and report list do, as the hooks refer to that
        // list.
        form.reset();
    }
}

// The "Nota's" buttons say which notes they print.
TEST_F(EmployeeFormTest, TheNotesButtonsAreCaptionedByTheNotesTheyPrint)
{
    fixture.session->english = true;
    QList<Report> printed;
    openForm(listHooks(printed));
    const struct {
        const char *button;
        const char *caption;
        const char *title;
    } cases[] = {{"PrintDebits", "Print Debits", "Notes about unacceptable behavious"},
                 {"PrintCredits", "Print Credits", "Notes about good behaviour"}};
    for (const auto &item : cases) {
        SCOPED_TRACE(item.button);
        auto *button = control<QPushButton>(item.button);
        EXPECT_EQ(button->text(), item.caption);
        // The button asks a question before it prints, and a Yes lets it go on.
        fixture.prompt.queueAnswer(Answer::Yes);
        button->click();
        ASSERT_FALSE(printed.isEmpty());
        // Taking the report out empties the list, so the check for the second button cannot pass
        // on the first one's report.
        EXPECT_EQ(printed.takeLast().definition.title, item.title);
    }
}

} // namespace
} // namespace velder
