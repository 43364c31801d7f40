// The debt accounts: the pairing of lines and accounts, showing a line's
// account, running balances, the recalculation against the pay sheets,
// closing and the hint about many transactions.
#include "data/paysheet/debt_pairing.h"
#include "debt_support.h"
#include "payrun/debts/debt_accounts.h"
#include "platform/db/table/table.h"
#include "platform/error.h"
#include "support/table_lock.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

// Checks the debt account functions on the data module directly, without a dialog. The usual path
// is to store rows, open the views on an employee, set the session's dialog kind and then call
// showDebtAccounts, which uses that kind to pick the account. Closing or recalculating then
// carries the transactions' sum to the balance row and, for a deduction line, the sum less the
// deduction to the pay sheet. Tables are filled before the views open; a later change to the pay
// sheet needs a refresh. The helper here collects the running balances in the view's own order,
// leaving the view at its end.
QList<Money> runningBalances(Table &transactions)
{
    QList<Money> balances;
    for (transactions.first(); !transactions.eof(); transactions.next())
        balances << transactions.field("Balans").asMoney();
    return balances;
}

TEST(DebtPairing, EachDebtButtonOpensItsLinesAccount)
{
    DebtPayroll payroll({1});
    payroll.openViews(1);
    const int kinds[] = {9, 10, 1, 2, 3, 4, 5, 6, 7, 8};
    const char *balanceFields[] = {"Bal9", "Bal10", "Bal1", "Bal2", "Bal3",
                                   "Bal4", "Bal5",  "Bal6", "Bal7", "Bal8"};
    for (int line = 1; line <= 10; ++line) {
        SCOPED_TRACE(line);
        setDialogKindFor(payroll.session(), DebtCaller::DebtButton, line);
        EXPECT_EQ(payroll.session().dialogKind, kinds[line - 1]);
        // The pairing must also work backwards, from the kind to the line.
        EXPECT_EQ(debtLineOfDialogKind(kinds[line - 1])->line, line);
        EXPECT_EQ(deductionBalanceField(line), balanceFields[line - 1]);
        showDebtAccounts(payroll.session(), payroll.data());
        EXPECT_EQ(payroll.data().accounts.field("No").asInteger(), 10 + line);
        EXPECT_EQ(payroll.data().debts.field("Klok").asInteger(), 1);
    }
}

class DebtAccounts : public testing::Test {
protected:
    DebtAccounts() : payroll({1, 2, 4}) {}

    // A loan of 1000.00 and two repayments of employee 1 in account 13,
    // entered out of date order.
    void lendAndRepay()
    {
        payroll.addBalanceRow(1, 13);
        // The latest repayment goes in first, so a running balance that followed the order of
        // entry would start with a credit and fail the test.
        payroll.addTransaction(1, 13, QDate(2024, 3, 31), "0", "150.00");
        payroll.addTransaction(1, 13, QDate(2024, 1, 31), "1000.00", "0");
        payroll.addTransaction(1, 13, QDate(2024, 2, 29), "0", "200.00");
    }

    // Opens the dialog's step for deduction line 3 (account 13) of `employee`.
    void showLineThree(int employee)
    {
        payroll.openViews(employee);
        // The kind must be set before the accounts are shown, because it is what tells
        // showDebtAccounts which line was asked for.
        setDialogKindFor(payroll.session(), DebtCaller::DebtButton, 3);
        showDebtAccounts(payroll.session(), payroll.data());
    }

    DebtPayroll payroll;
};

TEST_F(DebtAccounts, ALoanLessRepaymentsRunsByDateAndShowsWhatRemainsAfterThisPeriod)
{
    lendAndRepay();
    payroll.setPaySheet(1, "Bedrag3", "150.00");
    showLineThree(1);
    // In date order: 1000.00 lent, less 200.00 in February is 800.00, less 150.00 in March is
    // 650.00.
    EXPECT_EQ(runningBalances(payroll.data().debtPayments),
              (QList<Money>{rands("1000.00"), rands("800.00"), rands("650.00")}));
    closeDebtAccount(payroll.session(), payroll.data());
    EXPECT_EQ(payroll.balance(1, 13), rands("650.00"));
    // The 650.00 still owed less this period's deduction of 150.00. The deduction is not yet among
    // the transactions, so the balance row stays at 650.00.
    EXPECT_EQ(payroll.paySheet(1, "Bal1"), rands("500.00"));

    // A negative deduction is posted as a debit: it adds to the debt.
    payroll.setPaySheet(1, "Bedrag3", "-100.00");
    payroll.addTransaction(1, 13, QDate(2024, 4, 30), "100.00", "0");
    // The pay sheet view has been open since before the deduction changed, so it is read again
    // before the recalculation.
    payroll.data().paySheet.refresh();
    recalculateAllBalances(payroll.session(), payroll.data(), nullptr);
    // The new debit makes the account 650.00 + 100.00 = 750.00. Taking off a deduction of -100.00
    // then raises the pay sheet's balance to 850.00.
    EXPECT_EQ(payroll.balance(1, 13), rands("750.00"));
    EXPECT_EQ(payroll.paySheet(1, "Bal1"), rands("850.00"));
}

TEST_F(DebtAccounts, AnEmployeeWithoutABalanceRowGetsHisOwnNotAnothers)
{
    lendAndRepay();
    payroll.addBalanceRow(2, 13, "999.00");
    payroll.setPaySheet(2, "Bal1", "999.00");
    // Employee 4 has a pay sheet but no row on account 13, while 1 and 2 do. Showing the account
    // must create his row at 0.00 and not settle on a neighbour's.
    showLineThree(4);
    EXPECT_EQ(payroll.data().debts.field("Klok").asInteger(), 4);
    EXPECT_TRUE(payroll.data().debtPayments.isEmpty());
    EXPECT_EQ(payroll.balance(4, 13), rands("0.00"));
    closeDebtAccount(payroll.session(), payroll.data());
    // Employee 1's transactions add up to 650.00, so a balance still at 0.00 shows that closing
    // left his row alone. The 999.00 of employee 2 serves the same purpose.
    EXPECT_EQ(payroll.balance(1, 13), rands("0.00"));
    EXPECT_EQ(payroll.balance(2, 13), rands("999.00"));
    EXPECT_EQ(payroll.paySheet(2, "Bal1"), rands("999.00"));
    EXPECT_EQ(payroll.paySheet(4, "Bal1"), rands("0.00"));
}

TEST_F(DebtAccounts, FromTheMainWindowClosingChangesOnlyTheBalanceRowInView)
{
    lendAndRepay();
    payroll.addBalanceRow(2, 13, "5.00");
    payroll.addTransaction(2, 13, QDate(2024, 3, 1), "40.00", "0");
    payroll.openViews(1);
    // A kind left over from an earlier deduction line must be reset to 0, or the main window would
    // be taken for that line.
    payroll.session().dialogKind = 7;
    setDialogKindFor(payroll.session(), DebtCaller::MainWindow);
    EXPECT_EQ(payroll.session().dialogKind, 0);
    showDebtAccounts(payroll.session(), payroll.data());
    DataModule &data = payroll.data();
    // No line fixes the account or employee here, so the test moves the views itself: first to the
    // account, then to the employee's row.
    ASSERT_TRUE(data.accounts.locate({"No"}, {13}));
    ASSERT_TRUE(data.debts.locate({"Klok"}, {2}));
    closeDebtAccount(payroll.session(), data);
    // The stored 5.00 gives way to the 40.00 of his transaction. Employee 1 stays at 0.00 although
    // his transactions sum to 650.00.
    EXPECT_EQ(payroll.balance(2, 13), rands("40.00"));
    EXPECT_EQ(payroll.balance(1, 13), rands("0.00"));
    // Opened from the main window, the account belongs to no deduction line, so closing writes no
    // balance to a pay sheet.
    EXPECT_TRUE(payroll.paySheetFieldIsEmpty(1, "Bal1"));
    EXPECT_TRUE(payroll.paySheetFieldIsEmpty(2, "Bal1"));
}

TEST_F(DebtAccounts, ClearTakesTheEmployeeInViewWhomItsQuestionsName)
{
    lendAndRepay();
    payroll.addBalanceRow(2, 13, "40.00");
    payroll.addTransaction(2, 13, QDate(2024, 3, 1), "40.00", "0");
    auto company = payroll.fixture.openTable(QStringLiteral("FIRMA"));
    company->first();
    company->edit();
    // The company record points at employee 2 while employee 1 is in view. Clearing must go by the
    // view, and the questions must name that same employee.
    company->field("BKlok").setInteger(2);
    company->post();
    const QString whom = QStringLiteral("\n\n1 Adams J, account 13");
    const QStringList questions = {
        "Employee's acount is going to be cleared - Continue ?" + whom,
        "LAST WARNING - Remove all transactions from this employee and account?" + whom};
    // The refusing round comes first because it has to leave the data whole for the clearing
    // round.
    for (const auto &[last, cleared] :
         {std::pair{Answer::No, false}, std::pair{Answer::Yes, true}}) {
        SCOPED_TRACE(cleared);
        showLineThree(1);
        payroll.fixture.prompt.queueAnswer(Answer::Yes);
        payroll.fixture.prompt.queueAnswer(last);
        clearDebtAccount(payroll.session(), payroll.data());
        // The prompt keeps the texts of both rounds, so only the last two belong to this one.
        EXPECT_EQ(payroll.fixture.prompt.texts().mid(payroll.fixture.prompt.texts().size() - 2),
                  questions);
        EXPECT_EQ(payroll.fixture.prompt.questionsNotDefaultingToNo(), QStringList());
        // Clearing removes the balance row itself, so there is no value at all, not a balance of
        // 0.00.
        EXPECT_EQ(payroll.balance(1, 13).has_value(), !cleared);
        auto transactions = payroll.fixture.openTable(QStringLiteral("SKULD2"));
        // Three transactions of employee 1 and one of employee 2 make 4; after clearing, only the
        // one of employee 2 is left.
        EXPECT_EQ(transactions->recordCount(), cleared ? 1 : 4);
        EXPECT_EQ(payroll.balance(2, 13), rands("40.00"));
    }
}

TEST(DebtRecalculation, MatchesBalanceRowsToPaySheetsForwardOnly)
{
    // Pay sheets exist for 3, 4 and 9, balance rows for 3, 5 and 9. Each side thus has a number
    // the other lacks, and the matching must step over both gaps and still reach 9.
    DebtPayroll payroll({3, 4, 9});
    for (const auto &[employee, debit, deduction] :
         {std::tuple{3, "300.00", "30.00"}, std::tuple{5, "500.00", "50.00"},
          std::tuple{9, "900.00", "90.00"}}) {
        payroll.addBalanceRow(employee, 13);
        payroll.addTransaction(employee, 13, QDate(2024, 1, 31), debit, "0");
        if (employee != 5)
            payroll.setPaySheet(employee, "Bedrag3", deduction);
    }
    // A marker: employee 4 has no balance row, so this amount must survive the recalculation.
    payroll.setPaySheet(4, "Bal1", "123.45");
    payroll.openViews(4);
    recalculateAllBalances(payroll.session(), payroll.data(), nullptr);

    // Without a pay sheet the account balance is still brought up to date from the transactions.
    EXPECT_EQ(payroll.balance(5, 13), rands("500.00"));
    // Employee 3 owes 300.00 - 30.00 = 270.00 and is paid 970.00; employee 9 owes 900.00 - 90.00 =
    // 810.00 and is paid 910.00. In both cases deduction and pay-out add up to 1000.00.
    const std::tuple<int, const char *, const char *> paid[] = {{3, "270.00", "970.00"},
                                                                {9, "810.00", "910.00"}};
    for (const auto &[employee, remaining, payOut] : paid) {
        SCOPED_TRACE(employee);
        EXPECT_EQ(payroll.paySheet(employee, "Bal1"), rands(remaining));
        EXPECT_EQ(payroll.paySheet(employee, "Bedrag"), rands(payOut));
    }
    EXPECT_EQ(payroll.paySheet(4, "Bal1"), rands("123.45"));
    EXPECT_TRUE(payroll.paySheetFieldIsEmpty(4, "Bedrag"));
    // The recalculation walks through the pay sheets but must return to the employee the user was
    // on.
    EXPECT_EQ(payroll.data().paySheet.field("Nommer").asInteger(), 4);
}

TEST(DebtRecalculation, FailingHalfWayChangesNoBalance)
{
    DebtPayroll payroll({3, 9});
    for (int employee : {3, 9}) {
        payroll.addBalanceRow(employee, 13);
        payroll.addTransaction(employee, 13, QDate(2024, 1, 31), "300.00", "0");
        payroll.setPaySheet(employee, "Bedrag3", "30.00");
    }
    // Taken before the run, so the check at the end compares with the real starting value, empty
    // or not.
    const Money sheetBalance = payroll.paySheet(3, "Bal1");
    payroll.openViews(3);
    // The lock refuses just the update of employee 9's pay sheet. Whatever was already written for
    // employee 3 must then be undone, leaving his balance at 0.00 and not 300.00.
    lockTable(payroll.fixture, QStringLiteral("UPDATE"), QStringLiteral("BSTAAT"),
              QStringLiteral("NEW.Nommer = 9"));
    EXPECT_THROW(recalculateAllBalances(payroll.session(), payroll.data(), nullptr), Error);
    EXPECT_EQ(payroll.balance(3, 13), rands("0.00"));
    EXPECT_EQ(payroll.paySheet(3, "Bal1"), sheetBalance);
}

TEST(DebtHint, ShowsAboveSeventyFiveTransactionsInView)
{
    // The two sides of the limit: 75 transactions stay silent and 76 bring the hint. A new payroll
    // in each round starts with an empty list of prompt texts.
    for (const auto &[count, hinted] : {std::pair{75, false}, std::pair{76, true}}) {
        SCOPED_TRACE(count);
        DebtPayroll payroll({1});
        payroll.addBalanceRow(1, 14);
        for (int i = 0; i < count; ++i)
            payroll.addTransaction(1, 14, QDate(2024, 1, 1).addDays(i), "1.00", "0");
        payroll.openViews(1);
        setDialogKindFor(payroll.session(), DebtCaller::DebtButton, 4);
        showDebtAccounts(payroll.session(), payroll.data());
        EXPECT_EQ(payroll.fixture.prompt.texts(),
                  hinted ? QStringList{TooManyTransactionsHint} : QStringList{});
    }
}

} // namespace
} // namespace velder
