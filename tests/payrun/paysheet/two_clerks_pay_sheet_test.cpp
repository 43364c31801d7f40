// The pay sheet on screen while another computer, in a process of its own,
// sets the current period or updates it, on the SQLite files and on a
// database server alike: hours left after it are refused once, and nothing
// of them is stored while the message is open, also where the message takes
// the focus from the next box; stored only when the clerk leaves a box again,
// in the period the refusal named.
#include "payrun/pay_sheet_form_support.h"
#include "platform/db/db_errors.h"
#include "support/another_computer.h"
#include "support/period_moved_elsewhere.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace velder {
namespace {

class TwoClerksPaySheetTest : public PaySheetFormFixture {
protected:
    // Each message takes the focus from the box the clerk is in; meanwhile
    // the hours stored are read.
    void showMessagesOverTheForm()
    {
        messagesTakeTheFocus(payroll.fixture.prompt,
                             [this] { storedWhileShown.append(storedHours()); });
    }

    // The clerk presses Tab in the box he is in, the message (if any) closed
    // by then.
    void pressTab()
    {
        QApplication::setActiveWindow(form.get());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }

    QStringList errors() const { return errorsTold(payroll.fixture.prompt); }

    // Hours typed into employee 1's quantity of line 2.
    QLineEdit *typeHours(PaySheetForm &shown)
    {
        QLineEdit *hours = shown.entryField({LineColumn::Quantity, 2});
        hours->setFocus();
        QTest::keyClicks(hours, "27");
        return hours;
    }

    QString storedHours()
    {
        return storedValue(payroll.fixture, QStringLiteral("BSTAAT"), 1, "Hoev2");
    }

    QStringList storedWhileShown;
    PeriodMovedElsewhere another{payroll.fixture};
};

// "Set Current Period" on the other computer while the clerk types: Tab is
// refused once, nothing stored while the message is open; the next Tab
// stores the hours in period 2.
TEST_F(TwoClerksPaySheetTest, HoursLeftAfterThePeriodWasSetAreStoredOnlyWhenLeftAgain)
{
    PaySheetForm &shown = openForm();
    QLineEdit *hours = typeHours(shown);
    ASSERT_EQ(another.setPeriodTwo(), 0) << "the other computer's step failed";
    showMessagesOverTheForm();
    pressTab();
    EXPECT_EQ(errors(), QStringList{SetToTwo});
    EXPECT_EQ(storedWhileShown, QStringList{""});
    EXPECT_EQ(storedHours(), "");
    EXPECT_EQ(hours->text(), "27");
    pressTab();
    EXPECT_EQ(errors(), QStringList{SetToTwo});
    EXPECT_EQ(storedHours(), "27");
}

// The other computer's update holds the payroll while the clerk leaves his
// hours: refused once as running elsewhere; left again after the update,
// refused once more naming the period they will now go into; left a third
// time, stored there.
TEST_F(TwoClerksPaySheetTest, HoursLeftWhileAnotherUpdatesNameThePeriodOnTheirNextStore)
{
    PaySheetForm &shown = openForm();
    QLineEdit *hours = typeHours(shown);
    const pid_t child = another.heldUpdateToPeriodTwo();
    ASSERT_GT(child, 0);
    ASSERT_TRUE(another.heldNow()) << "the other computer did not hold the payroll";
    showMessagesOverTheForm();
    pressTab();
    EXPECT_EQ(errors(), QStringList{postingRunning().message()});
    ASSERT_TRUE(another.letGoOn());
    ASSERT_EQ(PeriodMovedElsewhere::exitCode(child), 0) << "the other computer's update failed";
    pressTab();
    EXPECT_EQ(errors(), (QStringList{postingRunning().message(), UpdatedToTwo}));
    EXPECT_EQ(storedWhileShown, (QStringList{"", ""}));
    EXPECT_EQ(storedHours(), "");
    EXPECT_EQ(hours->text(), "27");
    QTest::mouseClick(hours, Qt::LeftButton); // back in his box, from one of no amount
    EXPECT_EQ(storedHours(), "");
    pressTab();
    EXPECT_EQ(errors().size(), 2);
    EXPECT_EQ(storedHours(), "27");
}

} // namespace
} // namespace velder
