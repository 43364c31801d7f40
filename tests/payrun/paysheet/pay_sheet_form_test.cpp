// The pay sheet's screen: the keyboard moves, the deduction re-read, the
// account boxes after the account editor, the code panel and both faces.
#include "data/data_module.h"
#include "data/paysheet/pay_sheet_stamp.h"
#include "payrun/pay_sheet_form_support.h"
#include "payrun/paysheet/pay_sheet_form.h"
#include "platform/db/db_errors.h"
#include "platform/db/transactions/payroll_hold.h"
#include "platform/db/transactions/transaction.h"
#include "setup/accounts/account_editor_dialog.h"
#include "setup/accounts/picker_panel_widget.h"
#include "setup/periods/pay_periods.h"
#include "setup/reference/sars_codes.h"
#include "support/another_computer.h"
#include "support/period_rows.h"
#include "support/typing_gui.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <tuple>

namespace velder {
namespace {

// The tests here work on the form and look at the results from two sides: the widgets for what the
// clerk sees, and BSTAAT, reached through a table opened just for the check, for what was really
// posted. A value that is only typed or still in the form's own edit therefore does not pass as
// stored.
class PaySheetFormTest : public PaySheetFormFixture {
protected:
    // Sends the activation event straight to the form. sendEvent returns only after the form has
    // handled it, so a test can check the result on the next line without waiting for the window
    // system to move the focus.
    void activate()
    {
        QEvent activation(QEvent::WindowActivate);
        QApplication::sendEvent(form.get(), &activation);
    }

    // A double-click on a row of the code list whose domestic code is `code`.
    void pickCode(const QString &code)
    {
        QTableWidget *grid = form->codePanel->grid;
        // The row is found by the domestic code in column 0, also while the foreign codes are
        // chosen; what is then stored may be another code than the one passed in.
        for (int row = 0; row < grid->rowCount(); ++row)
            if (grid->item(row, 0)->text() == code) {
                // The grid's signal is emitted directly, so the row need not be scrolled into view
                // or hit with the mouse.
                emit grid->cellDoubleClicked(row, 0);
                return;
            }
        // FAIL() leaves only this helper. The calling test goes on, and its later checks of the
        // stored code will fail as well.
        FAIL() << "no code " << code.toStdString();
    }

    // Stores the fields' texts in the employee's pay-sheet row.
    void storeOnPaySheet(int number,
                         std::initializer_list<std::pair<const char *, const char *>> fields)
    {
        auto paySheet = payroll.fixture.openTable("BSTAAT");
        // The payroll of these tests has the employees 1, 2 and 5; the number passed in has to be
        // one of them, or the edit below is not on the row that was meant.
        paySheet->locate({"Nommer"}, {number});
        paySheet->edit();
        // The texts go into the fields as they are, so amounts are given with a point and two
        // decimals, as in "100.00", the form in which the tests also read them back.
        for (const auto &[field, text] : fields)
            paySheet->field(QString::fromLatin1(field)).setString(QString::fromLatin1(text));
        paySheet->post();
    }

    // Line 1's hours, left for its rate, which stores them.
    static void leaveHours(PaySheetForm &shown)
    {
        // The hours get the focus first even when they were left before. After a refused store the
        // focus may already be in the rate, and setting it there again would be no leaving and
        // store nothing.
        shown.entryField({LineColumn::Quantity, 1})->setFocus();
        shown.entryField({LineColumn::Rate, 1})->setFocus();
    }

    // Reads any text of the employee's BSTAAT row, not just a code. The table is opened anew for
    // each call, so it gives what is posted at that moment. A cell that was never filled compares
    // equal to "".
    QString storedCode(int number, const char *field)
    {
        auto paySheet = payroll.fixture.openTable("BSTAAT");
        paySheet->locate({"Nommer"}, {number});
        return paySheet->field(QString::fromLatin1(field)).asString();
    }
};

TEST_F(PaySheetFormTest, KeysWalkTheLinesAndPageThroughEmployees)
{
    PaySheetForm &shown = openForm();
    using C = LineColumn;
    const struct {
        LineField from;
        Qt::Key key;
        LineField to;
        const char *employee;
    } cases[] = {
        {{C::Deduction, 10}, Qt::Key_Right, {C::Quantity, 1}, "1"},
        {{C::Quantity, 1}, Qt::Key_Left, {C::Deduction, 10}, "1"},
        {{C::Rate, 10}, Qt::Key_Return, {C::Deduction, 1}, "1"},
        {{C::Quantity, 1}, Qt::Key_Up, {C::Quantity, 10}, "1"},
        {{C::Deduction, 10}, Qt::Key_Enter, {C::Quantity, 1}, "1"},
        {{C::Rate, 3}, Qt::Key_Return, {C::Quantity, 4}, "1"},
        {{C::Deduction, 4}, Qt::Key_Down, {C::Deduction, 5}, "1"},
        {{C::Rate, 4}, Qt::Key_PageDown, {C::Rate, 4}, "2"},
        {{C::Rate, 4}, Qt::Key_PageUp, {C::Rate, 4}, "1"},
    };
    for (const auto &each : cases) {
        QLineEdit *from = shown.entryField(each.from);
        SCOPED_TRACE(lineFieldName(each.from).toStdString() + " -> " +
                     lineFieldName(each.to).toStdString());
        // Each case sets its own starting cell, so it does not lean on where the one before ended.
        // The employee on screen does carry over from case to case.
        from->setFocus();
        QTest::keyClick(from, each.key);
        // Without this, a missing focus and a missing entry field would be two null pointers and
        // compare equal below.
        ASSERT_NE(shown.focusWidget(), nullptr);
        EXPECT_EQ(shown.focusWidget(), shown.entryField(each.to));
        EXPECT_EQ(shown.nommer->text(), each.employee);
    }
    // A description and the accounts-differ list page too.
    QTest::keyClick(shown.descriptions[0], Qt::Key_PageDown);
    // The loop ended on employee 1, so one PageDown gives 2.
    EXPECT_EQ(shown.nommer->text(), "2");
    QTest::keyClick(shown.opstelling, Qt::Key_PageDown);
    // Paging follows the employees there are, not the numbers: after 2 comes 5.
    EXPECT_EQ(shown.nommer->text(), "5");
}

TEST_F(PaySheetFormTest, LeavingADeductionShowsItsBalanceAtOnce)
{
    // Stored before the form opens, so that the form starts from a deduction of 100.00 that the
    // balance of 400.00 already takes into account.
    storeOnPaySheet(1, {{"Bedrag3", "100.00"}, {"Bal1", "400.00"}});
    PaySheetForm &shown = openForm();
    QLineEdit *deduction = shown.entryField({LineColumn::Deduction, 3});
    deduction->setFocus();
    deduction->setText("150.00");
    shown.entryField({LineColumn::Quantity, 1})->setFocus();
    // Only the change in the deduction moves the balance: 150.00 is 50.00 more than the stored
    // 100.00, so 400.00 becomes 350.00. Taking off the whole new deduction would give 250.00.
    EXPECT_EQ(shown.findChild<QLabel *>("Bal1")->text(), "350.00");
    // The balance must reach the table as well; the label alone would also be right if it were
    // merely worked out for the screen.
    EXPECT_EQ(storedCode(1, "Bal1"), "350.00");
}

TEST_F(PaySheetFormTest, LeavingTypedHoursShowsTheLineAmountAndGrossAtOnce)
{
    storeOnPaySheet(1, {{"Tarief1", "25.00"}});
    PaySheetForm &shown = openForm();
    QLineEdit *hours = shown.entryField({LineColumn::Quantity, 1});
    hours->setFocus();
    hours->setText("8,5");
    shown.entryField({LineColumn::Rate, 1})->setFocus();
    // The comma is a decimal mark here: 8.5 hours at 25.00 make 212.50. No other line has an
    // amount, so the gross is the same figure.
    EXPECT_EQ(shown.findChild<QLabel *>("Bedr1")->text(), "212.50");
    EXPECT_EQ(shown.findChild<QLabel *>("TotVerd")->text(), "212.50");
    // Storing and recalculating must not move the form to another employee.
    EXPECT_EQ(shown.nommer->text(), "1");
}

// Hours typed into an empty cell while another computer posts the payroll:
// refused at once (not after the wait for the file the posting writes), the
// typing kept, also when the window is active again, and nothing stored;
// left again after the posting, they store.
TEST_F(PaySheetFormTest, HoursTypedWhileAnotherComputerPostsAreRefusedAtOnceAndKept)
{
    PaySheetForm &shown = openForm();
    QLineEdit *hours = shown.entryField({LineColumn::Quantity, 1});
    {
        // A second set of connections to the same payroll stands for the other computer; its hold
        // and its transaction are not the form's own.
        const auto otherComputer = payroll.fixture.openDatabases();
        const PayrollHold posting(*otherComputer, payroll.fixture.payrollFolder, HeldFor::Posting);
        Table paySheet(*otherComputer, QStringLiteral("BSTAAT"));
        paySheet.setDatabaseFolder(payroll.fixture.payrollFolder);
        paySheet.open();
        // This transaction is not committed anywhere in the block, so the write below stays open
        // for as long as the hours are being left.
        Transaction writing(*otherComputer);
        // The open write is on employee 2 while the hours are typed for employee 1. The two do not
        // share a row; what they share is the table.
        paySheet.locate({QStringLiteral("Nommer")}, {2});
        paySheet.edit();
        paySheet.field("Hoev2").setFloat(1);
        paySheet.post();

        hours->setFocus();
        QTest::keyClicks(hours, "8");
        // The clock starts after the typing, so only the leaving of the field counts towards the
        // two seconds.
        QElapsedTimer waited;
        waited.start();
        leaveHours(shown);
        EXPECT_LT(waited.elapsed(), 2000) << "the store waited for the posting";
        EXPECT_EQ(payroll.fixture.prompt.texts().back(), postingRunning().message());
        EXPECT_EQ(hours->text(), "8");
        // Asked of the table itself, since the cell on screen still shows the typed 8.
        EXPECT_EQ(storedCode(1, "Hoev1"), "");
        // Activation makes the form look at its data again, which is the moment at which a refused
        // entry could be overwritten by the stored, empty value.
        activate(); // the message closed
        EXPECT_EQ(hours->text(), "8");
    }
    // The end of the block has destroyed the transaction, the table, the hold and the other
    // computer's connections, in the reverse of the order they were made in. From here on nothing
    // stands in the way of a store.
    activate();
    EXPECT_EQ(hours->text(), "8");
    leaveHours(shown);
    EXPECT_EQ(storedCode(1, "Hoev1"), "8");
}

// Hours typed for the period on screen while another computer updates the
// period, which stamps every pay sheet with the new one: refused when left,
// naming the period the pay sheet now holds, the typing kept and nothing
// stored; left again, they store.
TEST_F(PaySheetFormTest, HoursTypedWhileAnotherComputerUpdatesThePeriodAreRefusedAndKept)
{
    PaySheetForm &shown = openForm();
    QLineEdit *hours = shown.entryField({LineColumn::Quantity, 1});
    hours->setFocus();
    QTest::keyClicks(hours, "8");
    // The stamp has to change after the form has read the row and while the 8 is still unsaved.
    // Written before openForm(), the form would have read period 2 itself and there would be
    // nothing to refuse.
    storeFromAnotherComputer(payroll.fixture, QStringLiteral("BSTAAT"), 1, "Stempel",
                             newPaySheetStamp(SheetChange::Updated, 2));
    leaveHours(shown);
    // Stops the test here when no message came, because back() on an empty list is undefined.
    ASSERT_FALSE(payroll.fixture.prompt.texts().isEmpty()) << "the hours were stored";
    EXPECT_EQ(payroll.fixture.prompt.texts().back(),
              "Employee 1: the period was updated meanwhile and the pay sheet now holds period 2; "
              "nothing of this record was stored. What you typed is still there: store it again "
              "to enter it in period 2.");
    EXPECT_EQ(hours->text(), "8");
    EXPECT_EQ(storedCode(1, "Hoev1"), "");
    // There is no activate() between the two leavings: the refusal alone must be enough for the
    // same typing to be accepted the second time, now for period 2.
    leaveHours(shown);
    EXPECT_EQ(storedCode(1, "Hoev1"), "8");
}

// Another computer's update moves the period on, leaving the company's dates
// as they were, while the pay sheet is open here: once the window is active
// again it shows the new period with its own dates, and the company record
// holds them, as opening the pay sheet would have given it.
TEST_F(PaySheetFormTest, APeriodMovedOnElsewhereShowsWithItsDatesOnceTheWindowIsActive)
{
    {
        // Period 1 has to be in PERIODES before the form opens, as the form shows its dates from
        // the start. The block closes this table again first.
        auto periods = payroll.fixture.openTable(QStringLiteral("PERIODES"));
        appendPeriod(*periods, 1, QDate(2025, 3, 1), QDate(2025, 3, 31), OpenPeriodMark);
    }
    PaySheetForm &shown = openForm();
    // Reads the three labels afresh on every call, so one lambda serves both before and after the
    // change.
    const auto strip = [&] {
        QStringList texts;
        for (const char *name : {"Periode", "BPerDatum", "EPerDatum"})
            texts.append(shown.findChild<QLabel *>(name)->text());
        return texts;
    };
    // Checks the starting point, so that the comparison after the activation proves a change and
    // not just what was there from the beginning.
    ASSERT_EQ(strip(), (QStringList{"1", "2025-03-01", "2025-03-31"}));
    {
        const auto otherComputer = payroll.fixture.openDatabases();
        Table periods(*otherComputer, QStringLiteral("PERIODES"));
        Table company(*otherComputer, QStringLiteral("FIRMA"));
        for (Table *table : {&periods, &company}) {
            table->setDatabaseFolder(payroll.fixture.payrollFolder);
            table->open();
        }
        // The new period and the company's move to it become visible together at commit(). The
        // form cannot meet a company record that points to period 2 while PERIODES has no such
        // row.
        Transaction update(*otherComputer);
        appendPeriod(periods, 2, QDate(2025, 4, 1), QDate(2025, 4, 30), OpenPeriodMark);
        // Only the current period is set here, so the April dates found in FIRMA further on can
        // only have come from the form.
        setCurrentPeriod(company, 2);
        update.commit();
    }
    activate();
    EXPECT_EQ(strip(), (QStringList{"2", "2025-04-01", "2025-04-30"}));
    // Opened after the activation and read from the table, to show that the dates were stored in
    // the company record and not just put in the labels.
    auto company = payroll.fixture.openTable(QStringLiteral("FIRMA"));
    company->first();
    EXPECT_EQ(company->field("BPerDatum").asDate(), QDate(2025, 4, 1));
    EXPECT_EQ(company->field("EPerDatum").asDate(), QDate(2025, 4, 30));
}

// Amounts as clerks type them: either decimal mark; what is no amount is
// named by its line's description and column when the field is left, kept
// for correcting, and nothing is stored.
TEST_F(PaySheetFormTest, ADeductionIsTakenWithEitherDecimalMarkAndANonAmountNamed)
{
    // The order of the rows matters, since all are typed into the same cell one after the other
    // and "stored" is what the table holds after each. The first refusal finds nothing stored yet;
    // the last two leave the 1234.50 of the row before. A comma with a point after it separates
    // thousands, a comma with two digits after it is a decimal mark, and "12,345" could be either,
    // so it is refused with both readings.
    const struct {
        const char *typed;
        const char *shown; // after leaving
        const char *stored;
        QStringList messages;
    } cases[] = {
        {"32,5,0", "32,5,0", "", {"Loan (Bedrag): '32,5,0' is not a valid amount"}},
        {"32,50", "32.50", "32.50", {}},
        {"45.25", "45.25", "45.25", {}},
        {"1 234,50", "1234.50", "1234.50", {}},
        {"1,234.50", "1234.50", "1234.50", {}},
        {"12,345",
         "12,345",
         "1234.50",
         {"Loan (Bedrag): '12,345' could be 12 345 or 12.345; type it as one of those"}},
        {"abc", "abc", "1234.50", {"Loan (Bedrag): 'abc' is not a valid amount"}},
    };
    storeOnPaySheet(1, {{"ABeskr3", "Loan"}});
    PaySheetForm &shown = openForm();
    QLineEdit *deduction = shown.entryField({LineColumn::Deduction, 3});
    for (const auto &each : cases) {
        SCOPED_TRACE(each.typed);
        // The prompt keeps its messages for the whole test. Remembering the count lets mid() pick
        // out those of this case, and an empty list proves that an accepted amount brings no
        // message.
        const qsizetype shownBefore = payroll.fixture.prompt.texts().size();
        typeAndLeave(deduction, QString::fromLatin1(each.typed));
        EXPECT_EQ(payroll.fixture.prompt.texts().mid(shownBefore), each.messages);
        EXPECT_EQ(deduction->text(), each.shown);
        EXPECT_EQ(storedCode(1, "Bedrag3"), each.stored);
    }
    // A day's hours are named by their week and day, a line without a
    // description by its stored name.
    const std::pair<QLineEdit *, const char *> named[] = {
        {shown.findChild<QLineEdit *>("2W"),
         "\"Week 2 W\" holds \"abc\", which is no hours worked on a day: type a number from 0 "
         "to 24. Nothing was written."},
        {shown.entryField({LineColumn::Rate, 2}), "Tarief2: 'abc' is not a valid amount"}};
    for (const auto &[edit, refusal] : named) {
        ASSERT_NE(edit, nullptr);
        // A widget on a page that is not in front cannot take the focus, and so could not be left
        // either. The first page is therefore brought forward before each field.
        shown.lowerPages->setCurrentIndex(0);
        const qsizetype shownBefore = payroll.fixture.prompt.texts().size();
        typeAndLeave(edit, QStringLiteral("abc"));
        EXPECT_EQ(payroll.fixture.prompt.texts().mid(shownBefore),
                  QStringList{QString::fromLatin1(refusal)});
    }
}

// A day's cell holds the hours worked on that one day: "7,5" stores 7.5;
// "25" is no day's hours, refused by week and day when left and when stored,
// and nothing stored.
TEST_F(PaySheetFormTest, ADaysCellTakesAtMostADaysHours)
{
    const QString refusal =
        QStringLiteral("\"Week 2 W\" holds \"25\", which is no hours worked on a day: type a "
                       "number from 0 to 24. Nothing was written.");
    // The second row relies on the first: 25 is refused and the table must still hold the 7.5 that
    // was stored just before.
    const struct {
        const char *typed;
        const char *stored;
        bool refused;
    } cases[] = {{"7,5", "7.5", false}, {"25", "7.5", true}};
    PaySheetForm &shown = openForm();
    auto *day = shown.findChild<QLineEdit *>("2W");
    ASSERT_NE(day, nullptr);
    // The day's cell can take the focus only while its page is in front.
    shown.lowerPages->setCurrentIndex(0);
    for (const auto &each : cases) {
        SCOPED_TRACE(each.typed);
        const qsizetype shownBefore = payroll.fixture.prompt.texts().size();
        typeAndLeave(day, QString::fromLatin1(each.typed));
        // Moving to the first record stays on employee 1, so the same row can be checked
        // afterwards, but it goes through the storing that comes before any move.
        shown.moveShown(&Table::first); // stores what was typed
        const QStringList messages = payroll.fixture.prompt.texts().mid(shownBefore);
        EXPECT_EQ(messages.isEmpty(), !each.refused);
        // A refused entry may be named twice, once when the cell is left and once when the move
        // tries to store it. The test asks that each message be the refusal, not how many there
        // are.
        for (const QString &message : messages)
            EXPECT_EQ(message, refusal);
        EXPECT_EQ(storedCode(1, "2W"), QLatin1String(each.stored));
    }
}

TEST_F(PaySheetFormTest, AccountBoxesFollowTheAccountEditorAfterActivation)
{
    // The editor's list: GELD (money) or NATURA (in kind); the box shows "not paid in money".
    const struct {
        const char *kind;
        bool ticked;
    } cases[] = {{"NATURA", true}, {"GELD", false}};
    PaySheetForm &shown = openForm();
    for (const auto &each : cases) {
        // Queued before the editor opens, because openAccountSetup() does not return until the
        // dialog is closed. The timer fires in the dialog's own event loop, works the dialog and
        // closes it. The reference to the case stays valid, as this happens within the same turn
        // of the loop.
        QTimer::singleShot(0, [&each] {
            auto *editor = qobject_cast<AccountEditorDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(editor, nullptr);
            // The list's entries may hold more text than the bare word, so the entry is looked up
            // by what it contains.
            const int position =
                editor->paymentList->findText(QString::fromLatin1(each.kind), Qt::MatchContains);
            editor->paymentList->setCurrentIndex(position);
            // QComboBox emits activated only for a choice by the user, not for setCurrentIndex(),
            // so the signal is sent by hand for the editor to notice the choice.
            emit editor->paymentList->activated(position);
            editor->saveButton->click();
        });
        shown.openAccountSetup(3);
        // The boxes are checked only after this; the form takes over the saved account when its
        // window becomes active again.
        activate();
        // The boxes count from 0, so account 3 is box 2. The second case shows that the tick also
        // goes away again.
        EXPECT_EQ(shown.accountBoxes[2]->isChecked(), each.ticked) << each.kind;
        // The box only shows the account's setting; it can be changed in the editor but not here.
        EXPECT_FALSE(shown.accountBoxes[2]->isEnabled());
    }
}

TEST_F(PaySheetFormTest, DescriptionDoubleClickOpensItsAccount)
{
    PaySheetForm &shown = openForm();
    QString opened;
    // The double-click below blocks in the editor, so the closing has to be queued beforehand.
    QTimer::singleShot(0, [&opened] {
        auto *editor = qobject_cast<AccountEditorDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(editor, nullptr);
        // The name is taken while the dialog is still open, and then compared with the session's
        // account after it has closed.
        opened = editor->beskrywing->text();
        editor->cancelButton->click();
    });
    // Descriptions count from 0 and accounts from 1: description 12 belongs to account 13.
    QTest::mouseDClick(shown.descriptions[12], Qt::LeftButton);
    EXPECT_EQ(session.dialogKind, 13);
    EXPECT_EQ(opened, session.account(13).name);
}

TEST_F(PaySheetFormTest, CodeButtonsStoreTheChosenCodeInTheirLine)
{
    PaySheetForm &shown = openForm();
    // Clicking a line's button notes the line in the session and brings the code list to the
    // front. The choice made there goes to the noted line.
    shown.findChild<QToolButton *>("codeButton12")->click();
    EXPECT_EQ(session.selectedCodeLine, 12);
    EXPECT_EQ(shown.front->currentWidget(), shown.codePanel);
    // A choice both stores the code and turns back to the sheet.
    pickCode("3601");
    EXPECT_EQ(storedCode(1, "Kode12"), "3601");
    EXPECT_EQ(shown.front->currentWidget(), shown.sheetPage);

    shown.findChild<QToolButton *>("codeButton3")->click();
    // With the foreign codes chosen, the row of 3601 stores 3651, which is 3601 + 50. The row is
    // still picked by its domestic code.
    shown.codePanel->foreignButton->setChecked(true);
    pickCode("3601");
    EXPECT_EQ(storedCode(1, "Kode03"), "3651");

    shown.findChild<QToolButton *>("codeButton11")->click();
    EXPECT_EQ(session.selectedCodeLine, 11);
    const QString before = storedCode(1, "Kode11");
    shown.codePanel->cancelButton->click();
    EXPECT_EQ(storedCode(1, "Kode11"), before);
    EXPECT_EQ(shown.front->currentWidget(), shown.sheetPage);
}

TEST_F(PaySheetFormTest, ClosingWritesTheSettingsAndEndsThePaySheet)
{
    PaySheetForm &shown = openForm();
    EXPECT_TRUE(session.paySheetOpen);
    shown.clockingBox->setChecked(true);
    // Box 2 is the third balance, which the file keeps under the key "3".
    shown.payslipBalanceBoxes[2]->setChecked(true);
    shown.close();
    EXPECT_FALSE(session.paySheetOpen);
    // Closing the form also closes its data set, not just the window.
    EXPECT_FALSE(data.paySheet.isActive());
    EXPECT_EQ(IniFile(QDir(payroll.fixture.payrollFolder).filePath("RESET.INI"))
                  .readString("RESET", "KLOKKAART"),
              "JA");
    const IniFile balances(QDir(payroll.fixture.payrollFolder).filePath("PaySlipSettings.ini"));
    // Each default is the opposite of what is expected: false for "3", true for "4". A key that
    // closing failed to write would give the default and fail, so the unticked box must be written
    // too.
    EXPECT_TRUE(balances.readBool("Balance", "3", false));
    EXPECT_FALSE(balances.readBool("Balance", "4", true));
}

TEST_F(PaySheetFormTest, DeductionReportOpensOnTheAccountsReportPage)
{
    // Has to be set before the form opens, since that is when the form decides which page to show
    // first.
    session.deductionReport = true;
    PaySheetForm &shown = openForm();
    // The function panel lies inside a page of the front stack, so the stack's current widget is
    // the panel's parent and not the panel itself.
    EXPECT_EQ(shown.front->currentWidget(), shown.functionPanel->parentWidget());
    EXPECT_EQ(shown.functionPanel->tabText(shown.functionPanel->currentIndex()),
              "Rekening uitdrukke");
    shown.findChild<QPushButton *>("PanelBack")->click();
    EXPECT_EQ(shown.front->currentWidget(), shown.sheetPage);
}

TEST_F(PaySheetFormTest, EnglishCaptionsAndBothFacesRendered)
{
    // Set before the form opens, so that the captions are already English when they are first
    // checked.
    session.english = true;
    PaySheetForm &shown = openForm();
    EXPECT_EQ(shown.windowTitle(), "Do Wages");
    EXPECT_EQ(shown.clockingBox->text(), "Clocking system present");
    EXPECT_EQ(shown.codePanel->cancelButton->text(), "Cancel");
    EXPECT_EQ(shown.findChild<QPushButton *>("addPeriodButton")->text(), "Increment period");
    EXPECT_EQ(shown.findChild<QPushButton *>("deletePeriodButton")->text(), "Remove period");
    QStringList tabTexts;
    // The tabs are spread over several tab widgets; their titles are gathered into one list so
    // that the test does not depend on which of them holds which tab.
    for (const QTabWidget *tabs : shown.findChildren<QTabWidget *>())
        for (int tab = 0; tab < tabs->count(); ++tab)
            tabTexts.append(tabs->tabText(tab));
    for (const char *english : {"Clothing issued", "Tools issued", "Period", "Bank Transfers"})
        EXPECT_TRUE(tabTexts.contains(english)) << english;
    EXPECT_TRUE(shown.entryField({LineColumn::Rate, 1})->isVisible());
    const QDir folder(QCoreApplication::applicationDirPath());
    // The pictures are written next to the test program for a person to look at. The test itself
    // checks only that they could be saved, and takes this one before the switch to the codes.
    EXPECT_TRUE(shown.grab().save(folder.filePath("pay_sheet_amounts.png")));
    shown.displayTaxCodes->click();
    EXPECT_TRUE(shown.showsTaxCodes());
    // The two faces share the same place: showing the codes must hide the rates, not merely add to
    // them.
    EXPECT_FALSE(shown.entryField({LineColumn::Rate, 1})->isVisible());
    EXPECT_TRUE(shown.findChild<QLineEdit *>("Kode01")->isVisible());
    EXPECT_TRUE(shown.grab().save(folder.filePath("pay_sheet_codes.png")));
}

TEST_F(PaySheetFormTest, EntriesNotBuiltHereSayTheyAreNotAvailableYet)
{
    PaySheetForm &shown = openForm();
    // No hook is set for this entry in this test, so triggering it must end in the message and not
    // in silence.
    for (QAction *action : shown.afrikaansProcedures->actions())
        if (action->text() == "Buite koevert transaksies")
            action->trigger();
    EXPECT_EQ(payroll.fixture.prompt.texts().last(),
              "Buite koevert transaksies: this function is not available yet.");
}

TEST_F(PaySheetFormTest, EachPayslipKindIsOnTheThreePayslipMenus)
{
    QStringList ran;
    // Each row pairs a hook, given as a pointer to member, with the word it will record. The
    // object names further down are a second list in the same order, matched by index, so an added
    // kind must go into both at the same place.
    const std::pair<PaySheetHook PaySheetHooks::*, const char *> kinds[] = {
        {&PaySheetHooks::onePayslipPerPage, "one"},
        {&PaySheetHooks::twoPayslipsPerPage, "two"},
        {&PaySheetHooks::a5Payslip, "a5"},
        {&PaySheetHooks::a5PieceworkPayslip, "a5 piecework"},
        {&PaySheetHooks::payslipWithPiecework, "with piecework"},
        {&PaySheetHooks::dotMatrixDirectPrint, "dot matrix direct"},
        {&PaySheetHooks::dotMatrixPayslip, "dot matrix payslip"}};
    // The name is copied into a capture of its own, because a structured binding cannot be
    // captured directly in C++17, and the lambda outlives the loop's variables.
    for (const auto &[hook, name] : kinds)
        hooks.*hook = [&ran, name = name](QWidget *) { ran.append(QString::fromLatin1(name)); };
    PaySheetForm &shown = openForm();
    // The entries of each kind, in the order of the kinds, on each menu.
    const char *names[] = {"onePayslipPerPage",  "twoPayslipsPerPage",   "a5Payslip",
                           "a5PieceworkPayslip", "payslipWithPiecework", "dotMatrixDirectPrint",
                           "dotMatrixPayslip"};
    QMenu *const menus[] = {shown.reportMenu, shown.afrikaansProcedures, shown.englishProcedures};
    for (int kind = 0; kind < 7; ++kind)
        for (QMenu *menu : menus) {
            // The search starts from each menu and not from the form, because all three hold an
            // entry with the same object name and the form would give just one of them.
            QAction *entry = menu->findChild<QAction *>(QString::fromLatin1(names[kind]));
            ASSERT_TRUE(entry) << names[kind];
            entry->trigger();
            EXPECT_EQ(ran.last(), QString::fromLatin1(kinds[kind].second)) << names[kind];
        }
    // Seven kinds on three menus make 21 calls. More would mean that one entry runs several hooks.
    EXPECT_EQ(ran.size(), 21);
}

TEST_F(PaySheetFormTest, PdfPayslipEntriesOpenTheirModeOnEachMenu)
{
    QStringList ran;
    hooks.emailPdfPayslips = [&ran](QWidget *) { ran.append(QStringLiteral("email")); };
    hooks.createPdfPayslips = [&ran](QWidget *) { ran.append(QStringLiteral("create")); };
    PaySheetForm &shown = openForm();
    const std::pair<const char *, const char *> entries[] = {{"emailPdfPayslips", "email"},
                                                             {"createPdfPayslips", "create"}};
    // As with the payslip kinds, the same object names occur in each menu, so each menu is
    // searched by itself. Two entries on three menus make the 6 calls counted below.
    for (QMenu *menu : {shown.reportMenu, shown.afrikaansProcedures, shown.englishProcedures})
        for (const auto &[name, mode] : entries) {
            QAction *entry = menu->findChild<QAction *>(QString::fromLatin1(name));
            ASSERT_TRUE(entry) << name;
            entry->trigger();
            EXPECT_EQ(ran.last(), QString::fromLatin1(mode)) << name;
        }
    EXPECT_EQ(ran.size(), 6);
    // This entry has no hook, so it must give the message. It is looked up from the form,
    // whichever menu it is in.
    shown.findChild<QAction *>(QStringLiteral("paysheetHistoryReport"))->trigger();
    EXPECT_EQ(payroll.fixture.prompt.texts().last(),
              "Paysheet History Report: this function is not available yet.");
}

TEST_F(PaySheetFormTest, TheTextPrintEntriesAreHiddenAndTheReprintIsASpecialFunction)
{
    QStringList ran;
    hooks.payEnvelopes = [&ran](QWidget *) { ran.append(QStringLiteral("envelopes")); };
    hooks.textSheetReprint = [&ran](QWidget *) { ran.append(QStringLiteral("reprint")); };
    PaySheetForm &shown = openForm();
    // Each row gives the menu to search, the entry's object name, whether it shows, and the word
    // its hook records. Where the menu is null the whole form is searched.
    const std::tuple<QMenu *, const char *, bool, const char *> entries[] = {
        {shown.afrikaansProcedures, "payEnvelopes", false, "envelopes"},
        {shown.englishProcedures, "payEnvelopes", false, "envelopes"},
        {nullptr, "reprintA5TextSheets", true, "reprint"}};
    for (const auto &[menu, handler, visible, hook] : entries) {
        // The cast gives both branches of the conditional the same type, QObject pointer.
        QObject *owner = menu ? static_cast<QObject *>(menu) : &shown;
        QAction *entry = owner->findChild<QAction *>(QString::fromLatin1(handler));
        ASSERT_TRUE(entry) << handler;
        EXPECT_EQ(entry->isVisible(), visible) << handler;
        // The hidden entries are triggered too: hiding takes them off the menu but leaves them
        // connected to their hook.
        entry->trigger();
        EXPECT_EQ(ran.last(), QString::fromLatin1(hook)) << handler;
    }
    EXPECT_EQ(ran.size(), 3);
}

TEST_F(PaySheetFormTest, ViewingThePersonnelFileBringsBackJobTitleAndSex)
{
    bool openDuring = false;
    // Plays the part of the personnel file: it changes employee 1 in the employees' table, which
    // the form has open as well, while the form waits for the hook to return.
    hooks.employeeFile = [this, &openDuring](QWidget *) {
        // Noted during the call, because the session must still count the pay sheet as open while
        // another form lies over it.
        openDuring = session.paySheetOpen;
        // The employees' table follows the pay sheet's current row. The link is taken off so that
        // the search covers all employees, which also leaves the form to cope with the link being
        // gone.
        data.employees.clearMasterSource();
        ASSERT_TRUE(data.employees.locate({"Nommer"}, {1}));
        data.employees.edit();
        data.employees.field("Posbenaming").setString("Voorman");
        data.employees.field("Geslag").setString("Manlik");
        data.employees.post();
    };
    PaySheetForm &shown = openForm();
    for (QAction *action : shown.englishProcedures->actions())
        if (action->text() == "View personnel file")
            action->trigger();
    // The texts were written to the employee file as Posbenaming and Geslag. Finding them in the
    // pay sheet's Posnaam and Geslag shows that the form copied them over after the hook returned.
    EXPECT_EQ(storedCode(1, "Posnaam"), "Voorman");
    EXPECT_EQ(storedCode(1, "Geslag"), "Manlik");
    EXPECT_TRUE(openDuring);
}

TEST_F(PaySheetFormTest, LeaveButtonsOpenTheLeaveFileAndTheSpeedEntriesOnTheirLeaveTab)
{
    QStringList opened;
    hooks.leaveFile = [&](QWidget *) { opened.append(QStringLiteral("leave file")); };
    hooks.speedEntry = [&](QWidget *) {
        // The page is read at the moment of the call, so the list shows what the form had chosen
        // before opening the speed entries.
        opened.append(QStringLiteral("speed entries %1").arg(session.speedEntryPage));
    };
    PaySheetForm &shown = openForm();
    shown.findChild<QPushButton *>(QStringLiteral("leaveFileButton"))->click();
    shown.findChild<QPushButton *>(QStringLiteral("leaveTakenButton"))->click();
    for (QAction *action : shown.findChildren<QAction *>())
        if (action->text() == QStringLiteral("Verlof"))
            action->trigger();
    // The list also fixes the number of calls: exactly one action in the form is captioned
    // "Verlof", and each click opens one form.
    EXPECT_EQ(opened, (QStringList{"leave file", "speed entries 2", "leave file"}));

    // The other ways in open the speed entries on their deductions tab.
    opened.clear();
    shown.findChild<QPushButton *>(QStringLiteral("speedEntriesButton"))->click();
    // Left on the leave page on purpose. The entry must set page 1 itself and not take over what
    // the last opening left behind.
    session.speedEntryPage = 2;
    for (QAction *action : shown.findChildren<QAction *>())
        if (action->text() == QStringLiteral("SPOED/SPEED"))
            action->trigger();
    for (QAction *action : shown.englishProcedures->actions())
        if (action->text() == QStringLiteral("Speed entries and Leave"))
            action->trigger();
    for (QAction *action : shown.afrikaansProcedures->actions())
        if (action->text() == QStringLiteral("Spoed inskrywings = doen lone en verlof")) {
            EXPECT_EQ(action->shortcut(), QKeySequence(Qt::Key_F4));
            action->trigger();
        }
    // Four ways in, each giving page 1: the button, SPOED/SPEED, the English entry and the
    // Afrikaans one.
    EXPECT_EQ(opened, (QStringList(4, QStringLiteral("speed entries 1"))));
}

TEST_F(PaySheetFormTest, FormsOpenedFromTheSheetLeaveItWorking)
{
    // Stands for a form that moves the shared pay-sheet table: it ends on the last employee, while
    // employee 2 was on screen.
    hooks.printOptions = [this](QWidget *) { data.paySheet.last(); };
    // Stands for a form that closes the shared tables, so the form has to open them again when the
    // hook returns.
    hooks.attendanceRegister = [this](QWidget *) {
        data.paySheet.close();
        data.company.close();
    };
    PaySheetForm &shown = openForm();
    // The print options return to the employee; the register's tables open again.
    const struct {
        const char *caption;
        const char *shows;
    } cases[] = {{"Opsies - kies eers en voltooi", "Botha P"},
                 {"Bywoningsregister uitdrukke vir invul", "Adams J"}};
    for (const auto &each : cases) {
        // Both cases start from employee 2. "Botha P" after the first shows that the form went
        // back to that employee; after the second the tables were opened anew, and "Adams J" is
        // shown instead.
        shown.moveEmployee([this] { data.paySheet.findKey({2}); });
        for (QAction *action : shown.afrikaansProcedures->actions())
            if (action->text() == each.caption)
                action->trigger();
        EXPECT_TRUE(data.paySheet.isActive()) << each.caption;
        EXPECT_TRUE(data.company.isActive()) << each.caption;
        EXPECT_EQ(shown.naam->text(), each.shows) << each.caption;
    }
}

} // namespace
} // namespace velder
