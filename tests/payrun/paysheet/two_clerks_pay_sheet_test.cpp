// The pay sheet on screen while another computer, in a process of its own,
// sets the current period or updates it, on the SQLite files and on a
// database server alike: hours left after it are refused once, and nothing
// of them is stored while the message is open, also where the message takes
// the focus from the next box; stored only when the clerk leaves a box again,
// in the period the refusal named.
#include "data/paysheet/pay_sheet_stamp.h"
#include "payrun/pay_sheet_form_support.h"
#include "platform/db/db_errors.h"
#include "platform/db/transactions/payroll_file_locks.h"
#include "platform/db/transactions/payroll_hold.h"
#include "platform/db/transactions/transaction.h"
#include "setup/periods/pay_periods.h"
#include "support/another_computer.h"
#include "support/period_rows.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velder {
namespace {

class TwoClerksPaySheetTest : public PaySheetFormFixture {
protected:
    TwoClerksPaySheetTest()
    {
        auto periods = payroll.fixture.openTable(QStringLiteral("PERIODES"));
        appendPeriod(*periods, 1, QDate(2025, 3, 1), QDate(2025, 3, 31), OpenPeriodMark);
        appendPeriod(*periods, 2, QDate(2025, 4, 1), QDate(2025, 4, 30), OpenPeriodMark);
        // as the payroll's opening does
        EXPECT_EQ(PayrollFileLocks::makeHoldFile(payroll.fixture.payrollFolder), QString());
    }

    // The other computer: a process of its own that runs `step` on its own
    // connections.
    pid_t anotherComputer(const std::function<void(Databases &)> &step)
    {
        if (pipe(toParent) != 0 || pipe(toChild) != 0)
            return -1;
        const pid_t child = fork();
        if (child == 0) {
            alarm(60);
            int code = 1;
            try {
                step(*payroll.fixture.openDatabases());
                code = 0;
            } catch (...) {
            }
            _exit(code);
        }
        return child;
    }
    static int exitCode(pid_t child)
    {
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // In the other computer's step: tells the clerk's process, and waits for
    // its word to go on.
    void tellParent()
    {
        char byte = 'h';
        if (write(toParent[1], &byte, 1) != 1 || read(toChild[0], &byte, 1) != 1)
            _exit(3);
    }

    // "Set Current Period", as the pay periods' window does it.
    void setPeriodTwo(Databases &own)
    {
        Table periods(own, QStringLiteral("PERIODES"));
        Table company(own, QStringLiteral("FIRMA"));
        for (Table *table : {&periods, &company}) {
            table->setDatabaseFolder(payroll.fixture.payrollFolder);
            table->open();
        }
        company.first();
        setCurrentPeriod(own, periods, company, 2);
    }

    // What the update writes that a clerk's store meets: the company's period
    // and every pay sheet's stamp, in one transaction.
    void updateToPeriodTwo(Databases &own)
    {
        Table company(own, QStringLiteral("FIRMA"));
        company.setDatabaseFolder(payroll.fixture.payrollFolder);
        company.open();
        Transaction update(own);
        company.first();
        velder::setCurrentPeriod(company, 2);
        stampPaySheets(own, payroll.fixture.payrollFolder, SheetChange::Updated, 2);
        update.commit();
    }

    // Each message, as the real one does, takes the focus from the box the
    // clerk is in; meanwhile the hours stored are read.
    void showMessagesOverTheForm()
    {
        payroll.fixture.prompt.whileShown([this](const Shown &) {
            QWidget message;
            message.show();
            QApplication::setActiveWindow(&message);
            storedWhileShown.append(
                storedValue(payroll.fixture, QStringLiteral("BSTAAT"), 1, "Hoev2"));
        });
    }

    // The clerk presses Tab in the box he is in, the message (if any) closed
    // by then.
    void pressTab()
    {
        QApplication::setActiveWindow(form.get());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }

    QStringList errors() const
    {
        QStringList texts;
        for (const Shown &shown : payroll.fixture.prompt.shown())
            if (shown.kind == ShownKind::Error)
                texts.append(shown.text);
        return texts;
    }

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
    int toParent[2] = {-1, -1};
    int toChild[2] = {-1, -1};
};

const QString SetToTwo = QStringLiteral(
    "Employee 1: the current period was set to 2 meanwhile; nothing of this record was stored. "
    "What you typed is still there: store it again to enter it in period 2.");
const QString UpdatedToTwo = QStringLiteral(
    "Employee 1: the period was updated meanwhile and the pay sheet now holds period 2; nothing of "
    "this record was stored. What you typed is still there: store it again to enter it in period "
    "2.");

// "Set Current Period" on the other computer while the clerk types: Tab is
// refused once, nothing stored while the message is open; the next Tab
// stores the hours in period 2.
TEST_F(TwoClerksPaySheetTest, HoursLeftAfterThePeriodWasSetAreStoredOnlyWhenLeftAgain)
{
    PaySheetForm &shown = openForm();
    QLineEdit *hours = typeHours(shown);
    const pid_t child = anotherComputer([this](Databases &own) { setPeriodTwo(own); });
    ASSERT_GT(child, 0);
    ASSERT_EQ(exitCode(child), 0) << "the other computer's step failed";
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
    const pid_t child = anotherComputer([this](Databases &own) {
        const PayrollHold update(own, payroll.fixture.payrollFolder, HeldFor::Posting);
        tellParent();
        updateToPeriodTwo(own);
    });
    ASSERT_GT(child, 0);
    char byte = 0;
    ASSERT_EQ(read(toParent[0], &byte, 1), 1) << "the other computer did not hold the payroll";
    showMessagesOverTheForm();
    pressTab();
    EXPECT_EQ(errors(), QStringList{postingRunning().message()});
    ASSERT_EQ(write(toChild[1], &byte, 1), 1);
    ASSERT_EQ(exitCode(child), 0) << "the other computer's update failed";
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
