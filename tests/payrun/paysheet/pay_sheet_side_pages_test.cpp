// The side pages of the pay sheet's function panel: the employee's photo,
// the ratings, and the previous/next buttons that move the pay sheet from
// there.  The pay sheet holds employees 1, 2 and 5; employee 2 has a photo
// and is rated "Bogemiddeld" (4) for ability.
#include "payrun/pay_sheet_form_support.h"
#include "payrun/paysheet/pay_sheet_settings.h"
#include "platform/forms/navigators/navigator_widget.h"
#include "platform/ini/ini_file.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Drives the function panel through its own widgets and checks each step twice: on the form and in
// the tables or settings behind it. The constructor stores employee 2's photo and rating before a
// test opens the form, so moving the pay sheet between employees 1, 2 and 5 has a visible effect.
// The stored-value helpers open a table of their own, which keeps their answers independent of
// what the form shows. Tests that edit ratings or issued items must first press the page's edit
// button, and leaving the page or tab locks the boxes again.
class PaySheetSidePagesTest : public PaySheetFormFixture {
protected:
    PaySheetSidePagesTest()
    {
        QImage image(8, 10, QImage::Format_RGB32);
        image.fill(Qt::blue);
        // The .bmp suffix makes QImage::save write a bitmap. The file lies in the fixture's root
        // folder, and the import test later picks the same file.
        picturePath = QDir(payroll.fixture.root.path()).filePath(QStringLiteral("foto.bmp"));
        EXPECT_TRUE(image.save(picturePath));
        QFile file(picturePath);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        auto employees = payroll.fixture.openTable(QStringLiteral("AANSTEL"));
        employees->locate({QStringLiteral("Nommer")}, {2});
        employees->edit();
        // The field takes the encoded file as it is on disk, not raw pixels, so a reader has to
        // decode it.
        employees->field("FotoKlein").setBytes(file.readAll());
        employees->field("Bekwaamheid").setInteger(4);
        employees->post();
    }

    // Decodes the stored bytes instead of testing their length: an empty field or bytes that form
    // no image both count as no photo.
    bool storedPhoto(int employee)
    {
        auto employees = payroll.fixture.openTable(QStringLiteral("AANSTEL"));
        employees->locate({QStringLiteral("Nommer")}, {employee});
        return !QImage::fromData(employees->field("FotoKlein").asBytes()).isNull();
    }

    qint64 storedRating(int employee, const char *field)
    {
        auto employees = payroll.fixture.openTable(QStringLiteral("AANSTEL"));
        employees->locate({QStringLiteral("Nommer")}, {employee});
        return employees->field(QString::fromLatin1(field)).asInteger();
    }

    // The rating lists carry their table field's name as object name, so one string serves both
    // this lookup and storedRating.
    QComboBox *ratingList(const char *field)
    {
        return form->functionPanel->findChild<QComboBox *>(QString::fromLatin1(field));
    }

    bool photoShown() { return !form->photo->pixmap().isNull(); }

    void trigger(const char *action)
    {
        form->findChild<QAction *>(QString::fromLatin1(action))->trigger();
    }

    // Narrows the search to the named page first, so that the click lands on that page's navigator
    // and not on another page's.
    void pressSide(NavigatorButton button, const QString &page)
    {
        form->functionPanel->findChild<QWidget *>(page)
            ->findChild<NavigatorWidget *>()
            ->button(button)
            ->click();
    }

    QString picturePath;
};

TEST_F(PaySheetSidePagesTest, PhotoFollowsThePaySheetAndPageKeysStopAtTheEnds)
{
    PaySheetForm &shown = openForm();
    shown.showFunctionPage(QStringLiteral("Werknemer"));
    EXPECT_FALSE(photoShown());
    // Starting on employee 1, PageUp has nowhere to go and stays; PageDown then walks 1, 2, 5, and
    // a further PageDown stays on 5. The final PageUp returns to 2, where the photo must come back
    // after the empty one of 5.
    const struct {
        int key;
        const char *employee;
        bool photo;
    } cases[] = {
        {Qt::Key_PageUp, "1", false},   {Qt::Key_PageDown, "2", true},
        {Qt::Key_PageDown, "5", false}, {Qt::Key_PageDown, "5", false},
        {Qt::Key_PageUp, "2", true},
    };
    for (const auto &each : cases) {
        QTest::keyClick(shown.photo, Qt::Key(each.key));
        EXPECT_EQ(shown.nommer->text(), each.employee);
        EXPECT_EQ(photoShown(), each.photo) << each.employee;
    }
    // The navigator's buttons must refresh the photo just as the keys do: from 2 back to 1 clears
    // it, and forward again restores it.
    pressSide(NavigatorButton::Prior, QStringLiteral("Werknemer"));
    EXPECT_EQ(shown.nommer->text(), "1");
    EXPECT_FALSE(photoShown());
    pressSide(NavigatorButton::Next, QStringLiteral("Werknemer"));
    EXPECT_EQ(shown.nommer->text(), "2");
    EXPECT_TRUE(photoShown());
}

TEST_F(PaySheetSidePagesTest, PhotoIsLoadedFromAChosenBitmapAndCancelChangesNothing)
{
    PaySheetForm &shown = openForm();
    shown.showFunctionPage(QStringLiteral("Werknemer"));
    // An empty optional plays the clerk cancelling the file chooser; nothing may be stored for
    // employee 1 then.
    payroll.fixture.prompt.queueFile(std::nullopt);
    trigger("importPhoto");
    EXPECT_FALSE(storedPhoto(1));
    payroll.fixture.prompt.queueFile(picturePath);
    trigger("importPhoto");
    // Takes the latest thing the prompt showed, so it describes the second chooser, the one that
    // was given a file.
    const Shown &chooser = payroll.fixture.prompt.shown().back();
    EXPECT_EQ(chooser.kind, ShownKind::ChooseFile);
    EXPECT_EQ(chooser.text, "Selekteer die beeld wat u wil invoer...");
    EXPECT_TRUE(storedPhoto(1));
    EXPECT_TRUE(photoShown());
    // The import writes to the employee on the sheet only; another employee without a photo stays
    // without.
    EXPECT_FALSE(storedPhoto(5));
}

TEST_F(PaySheetSidePagesTest, RemovingThePhotoAsksInTheSessionsLanguage)
{
    // The refusal has to come first: it leaves employee 2's photo in place, so the second case
    // still has one to remove.
    const struct {
        bool english;
        Answer answer;
        const char *question;
        bool kept;
    } cases[] = {
        {false, Answer::No, "Verwyder huidige beeld ?", true},
        {true, Answer::Yes, "Remove current image ?", false},
    };
    PaySheetForm &shown = openForm();
    shown.showFunctionPage(QStringLiteral("Werknemer"));
    QTest::keyClick(shown.photo, Qt::Key_PageDown);
    for (const auto &each : cases) {
        // The language changes while the form is already open, so the question's wording must be
        // picked when it is asked.
        session.english = each.english;
        payroll.fixture.prompt.queueAnswer(each.answer);
        trigger("removePhoto");
        EXPECT_EQ(payroll.fixture.prompt.texts().last(), each.question);
        EXPECT_EQ(storedPhoto(2), each.kept) << each.question;
        EXPECT_EQ(photoShown(), each.kept) << each.question;
    }
}

TEST_F(PaySheetSidePagesTest, RatingsLoadWithTheEmployeeAndAChoiceIsStoredOnceUnlocked)
{
    PaySheetForm &shown = openForm();
    shown.showFunctionPage(QStringLiteral("Evaluering"));
    QComboBox *ability = ratingList("Bekwaamheid");
    QComboBox *conduct = ratingList("Gedrag");
    // Eleven is also the divisor of the average checked further down, so a list more or less would
    // change that figure.
    ASSERT_EQ(shown.ratingBoxes.size(), 11);
    EXPECT_EQ(conduct->itemText(0), "Nog nie ge-evalueer");
    EXPECT_EQ(conduct->itemText(5), "Goed");
    // Employee 1 must not already show rating 4, or the check after moving to employee 2 would
    // pass without anything being loaded.
    EXPECT_NE(ability->currentIndex(), 4);
    pressSide(NavigatorButton::Next, QStringLiteral("Evaluering"));
    EXPECT_EQ(shown.nommer->text(), "2");
    // The stored number is the position in the list: the 4 written by the constructor selects
    // "Bogemiddeld".
    EXPECT_EQ(ability->currentText(), "Bogemiddeld");
    EXPECT_FALSE(conduct->isEnabled());

    shown.findChild<QPushButton *>("EditRatings")->click();
    ASSERT_TRUE(conduct->isEnabled());
    // Ability's 4 and this 2 make 6, with the other nine ratings adding nothing; 6 / 11 is 0.545,
    // shown as 0.5.
    conduct->setCurrentIndex(2);
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the test
    // sends the signal itself.
    emit conduct->activated(2);
    EXPECT_EQ(storedRating(2, "Gedrag"), 2);
    EXPECT_EQ(storedRating(1, "Gedrag"), 0);
    // (4 + 2) / 11 ratings
    EXPECT_EQ(shown.functionPanel->findChild<QLabel *>("evalpunt")->text(), "0.5");

    // Leaving the page locks the lists; coming back shows the employee now on the sheet.
    shown.showFunctionPage(QStringLiteral("Werknemer"));
    EXPECT_FALSE(conduct->isEnabled());
    // The employee changes while the ratings page is out of sight, so the page has to load
    // employee 1 when it is shown again.
    pressSide(NavigatorButton::Prior, QStringLiteral("Werknemer"));
    shown.showFunctionPage(QStringLiteral("Evaluering"));
    EXPECT_FALSE(conduct->isEnabled());
    EXPECT_EQ(shown.nommer->text(), "1");
    EXPECT_NE(ability->currentIndex(), 4);
}

TEST_F(PaySheetSidePagesTest, BalanceBoxesShowTheDeductionNamesAndCheckAllReachesTheSettingsFile)
{
    // The deduction names go into the first pay sheet record before the form opens, as that is the
    // employee the form starts on.
    auto paySheet = payroll.fixture.openTable(QStringLiteral("BSTAAT"));
    paySheet->first();
    paySheet->edit();
    paySheet->field("ABeskr1").setString(QStringLiteral("Lening"));
    paySheet->field("Abeskr8").setString(QStringLiteral("Klere"));
    paySheet->post();
    PaySheetForm &shown = openForm();
    shown.showFunctionPage(QStringLiteral("Opstelling"));
    shown.functionPanel->findChild<QTabWidget *>("Opstelling")->setCurrentIndex(1);
    // Boxes count from 0 and the description fields from 1, so box 7 shows the eighth description.
    EXPECT_EQ(shown.payslipBalanceBoxes[0]->text(), "Lening");
    EXPECT_EQ(shown.payslipBalanceBoxes[7]->text(), "Klere");
    const auto ticked = [&shown] {
        QList<bool> boxes;
        for (QCheckBox *box : shown.payslipBalanceBoxes)
            boxes.append(box->isChecked());
        return boxes;
    };
    shown.findChild<QPushButton *>("CheckAll")->click();
    // Comparing whole lists checks the number of boxes as well as their ticks.
    EXPECT_EQ(ticked(), QList<bool>(10, true));
    shown.findChild<QPushButton *>("UncheckAll")->click();
    EXPECT_EQ(ticked(), QList<bool>(10, false));
    // Unticking must reach the session's array too, not just the boxes on the page.
    EXPECT_EQ(session.payslipBalances, (std::array<bool, 10>{}));
    // Ticked again before closing, so that the file has to hold ten true values; the default of
    // false below makes a missing line fail.
    shown.findChild<QPushButton *>("CheckAll")->click();
    shown.close();
    const IniFile balances(QDir(payroll.fixture.payrollFolder).filePath("PaySlipSettings.ini"));
    // The keys in the file run from "1" to "10", one above the index of the box.
    for (int line = 1; line <= 10; ++line)
        EXPECT_TRUE(balances.readBool("Balance", QString::number(line), false)) << line;
}

TEST_F(PaySheetSidePagesTest, IssuedItemsAreNamedTickedByTheRangesAndClickedOnceUnlocked)
{
    payroll.setWorkTeams();
    PaySheetForm &shown = openForm();
    shown.showFunctionPage(QStringLiteral("Admin"));
    // The second item has index 1 here but number 2 in its description field, in "Bklere2" and in
    // the session's choice.
    QCheckBox *secondItem = shown.clothingBoxes[1];
    EXPECT_EQ(shown.clothingBoxes[0]->text(), "Oorpak");
    form->findChild<QLineEdit *>("Beskermende klere - beskrywing2")->setText("Helm");
    // The save button is looked up by its caption, so each button with this text is clicked.
    for (QPushButton *button : form->findChildren<QPushButton *>())
        if (button->text() == "&Stoor")
            button->click();
    EXPECT_EQ(secondItem->text(), "Helm");

    const std::pair<const char *, const char *> ranges[] = {
        {"BWspan", "A"}, {"EWspan", "C"}, {"BKlok", "1"}, {"EKlok", "50"}};
    // The ranges run over work teams A to C and clock numbers 1 to 50. Employee 2 falls outside
    // them, while 1 and 5 are ticked.
    for (const auto &[field, value] : ranges)
        form->functionPanel->findChild<QLineEdit *>(QString::fromLatin1(field))->setText(value);
    secondItem->findChild<QAction *>("TickIssued")->trigger();
    EXPECT_EQ(session.issueItemChoice, 2);
    // Opens the table anew on each call, so the second call sees what the click has stored. The
    // flags come in the order of employees 1, 2, 5.
    const auto stored = [this] {
        auto employees = payroll.fixture.openTable(QStringLiteral("AANSTEL"));
        QList<bool> flags;
        for (int employee : {1, 2, 5}) {
            employees->locate({QStringLiteral("Nommer")}, {employee});
            flags.append(employees->field("Bklere2").asBool());
        }
        return flags;
    };
    EXPECT_EQ(stored(), QList<bool>({true, false, true}));
    EXPECT_TRUE(secondItem->isChecked());

    EXPECT_FALSE(secondItem->isEnabled());
    shown.findChild<QPushButton *>("EditClothing")->click();
    ASSERT_TRUE(secondItem->isEnabled());
    // The box stands ticked for employee 1, so the click clears it for him alone; employee 5 keeps
    // the tick the ranges gave.
    secondItem->click();
    EXPECT_EQ(stored(), QList<bool>({false, false, true}));
    // Switching to another tab inside the page is enough to lock the boxes.
    shown.functionPanel->findChild<QTabWidget *>("Admin")->setCurrentIndex(1);
    EXPECT_FALSE(secondItem->isEnabled());

    shown.close();
    // Reads the settings back from the payroll folder, so the new name has to outlast the form.
    EXPECT_EQ(readPaySheetSettings(payroll.fixture.payrollFolder).clothing[1], "Helm");
}

TEST_F(PaySheetSidePagesTest, RedigeerOpensTheNameForTypingAndTheNameIsStored)
{
    PaySheetForm &shown = openForm();
    EXPECT_TRUE(shown.naam->isReadOnly());
    shown.naam->findChild<QAction *>("EditName")->trigger();
    ASSERT_FALSE(shown.naam->isReadOnly());
    shown.naam->setText(QStringLiteral("Nuwe Naam"));
    // Moving to the next employee must store the name typed for employee 1. The field stays open
    // for typing afterwards, so unlocking holds across employees.
    shown.moveShown(&Table::next);
    EXPECT_FALSE(shown.naam->isReadOnly());
    auto paySheet = payroll.fixture.openTable(QStringLiteral("BSTAAT"));
    // Looks up employee 1 by number, since the sheet itself has moved on by now.
    paySheet->locate({QStringLiteral("Nommer")}, {1});
    EXPECT_EQ(paySheet->field("Naam").asString(), "Nuwe Naam");
}

TEST_F(PaySheetSidePagesTest, HelpShowsThePagesHelpTextAndHidesItAgain)
{
    PaySheetForm &shown = openForm();
    const std::pair<const char *, const char *> cases[] = {
        {"Hours Worked", "after the full 45 hours of a week"},
        {"Leave This Period", "1 hour of leave for every 17 hours worked"},
    };
    for (const auto &[tab, phrase] : cases) {
        // Finds the tab by its caption, which leaves the test independent of the order of the
        // tabs.
        int index = 0;
        while (shown.lowerPages->tabText(index) != QLatin1String(tab))
            ++index;
        QWidget *page = shown.lowerPages->widget(index);
        auto *text = page->findChild<QLabel *>("HelpText");
        // isHidden tells whether the label itself was hidden, so it works although the tab is
        // never brought to the front; isVisible would also depend on its parents.
        EXPECT_TRUE(text->isHidden()) << tab;
        page->findChild<QPushButton *>("Help")->click();
        EXPECT_FALSE(text->isHidden()) << tab;
        EXPECT_TRUE(text->text().contains(QLatin1String(phrase))) << tab;
        // The same button closes the text, so a second click must bring back the starting state.
        page->findChild<QPushButton *>("Help")->click();
        EXPECT_TRUE(text->isHidden()) << tab;
    }
}

} // namespace
} // namespace velder
