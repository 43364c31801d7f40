// Removing and consolidating debt transactions over ranges of accounts and
// employees, up to a date or not, and what leaves everything as it was.
#include "debt_support.h"
#include "payrun/debts/debt_cleanup.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

// Runs the clean-up on a small set of transactions and compares what is left with the rows each
// case lists. A case holds the ranges chosen, the answer to the confirmation and the expected
// rows, balance and message. The fixture stores the same data anew for each case and opens the
// views; the test then queues the answer, cleans up and reads the rows back as text. The balances
// are compared too, because a clean-up that goes ahead also recalculates them, while one that
// stops leaves them as stored. A separate test removes one employee's transactions over ten
// accounts.
struct CleanUpCase {
    const char *name;
    DebtCleanUp choice;
    std::optional<Answer> answer; // to the question, when it is asked
    QStringList rows;             // employee/account/date/debit/credit/particulars
    const char *loanBalance;      // employee 1's balance in account 13 afterwards
    const char *shown = nullptr;  // a message instead of the question
};

const QString Consolidated = QStringLiteral("Transaksies gekonsolideer");

// Employee 1: a loan and two repayments in account 13; employee 2: one debit
// in 13 and a row of nothing in 14.
const QStringList Untouched = {"1/13/2024-01-31/1000.00/0.00/", "1/13/2024-02-29/0.00/200.00/",
                               "1/13/2024-03-31/0.00/150.00/", "2/13/2024-03-01/40.00/0.00/",
                               "2/14/2024-01-15/0.00/0.00/"};

// Takes the first account as optional so that a case can leave that look-up empty. Without upTo
// the clean-up has no date limit.
DebtCleanUp choice(std::optional<int> firstAccount, int lastAccount, int firstEmployee,
                   int lastEmployee, bool consolidate, std::optional<QDate> upTo = std::nullopt)
{
    return {firstAccount, lastAccount, firstEmployee, lastEmployee, consolidate, upTo};
}

const CleanUpCase CleanUpCases[] = {
    {"ConsolidatesEachEmployeeIntoOneRowOfHisSums",
     choice(13, 13, 1, 999, true),
     Answer::Yes,
     {"1/13/2024-03-15/1000.00/350.00/" + Consolidated,
      "2/13/2024-03-15/40.00/0.00/" + Consolidated, "2/14/2024-01-15/0.00/0.00/"},
     "650.00"},
    {"UpToADateKeepsTheLaterOnesAndDropsEmptySums",
     choice(13, 14, 1, 999, true, QDate(2024, 2, 29)),
     Answer::Yes,
     {"1/13/2024-02-29/1000.00/200.00/" + Consolidated, "1/13/2024-03-31/0.00/150.00/",
      "2/13/2024-03-01/40.00/0.00/"},
     "650.00"},
    {"RemovingOneEmployeeOverEveryDebtAccount",
     choice(11, 20, 1, 1, false),
     Answer::Yes,
     {"2/13/2024-03-01/40.00/0.00/", "2/14/2024-01-15/0.00/0.00/"},
     "0.00"},
    {"FirstAccountAboveTheLastChangesNothing", choice(14, 13, 1, 999, false), std::nullopt,
     Untouched, "9.99"},
    {"NoChangesNothing", choice(13, 13, 1, 999, false), Answer::No, Untouched, "9.99"},
    {"AnEmptyLookUpChangesNothing", choice(std::nullopt, 13, 1, 999, false), std::nullopt,
     Untouched, "9.99", "Kies eers die rekeninge en werknemers."},
};

class DebtCleanUpCases : public testing::TestWithParam<CleanUpCase> {
protected:
    DebtCleanUpCases() : payroll({1, 2})
    {
        // The 9.99 disagrees with the transactions, which sum to 650.00, so a recalculation cannot
        // go unnoticed.
        payroll.addBalanceRow(1, 13, "9.99");
        payroll.addBalanceRow(2, 13);
        payroll.addBalanceRow(2, 14);
        payroll.addTransaction(1, 13, QDate(2024, 3, 31), "0", "150.00");
        payroll.addTransaction(1, 13, QDate(2024, 1, 31), "1000.00", "0");
        payroll.addTransaction(1, 13, QDate(2024, 2, 29), "0", "200.00");
        payroll.addTransaction(2, 13, QDate(2024, 3, 1), "40.00", "0");
        payroll.addTransaction(2, 14, QDate(2024, 1, 15), "0", "0");
        payroll.openViews(1);
    }

    QStringList rows()
    {
        auto transactions = payroll.fixture.openTable(QStringLiteral("SKULD2"));
        // The rows were entered out of date order; sorting by employee, account and date gives the
        // fixed order in which the cases list them.
        transactions->setIndexFieldNames({"Klok", "Rekening", "Datum"});
        QStringList found;
        for (transactions->first(); !transactions->eof(); transactions->next())
            found << QStringList{transactions->field("Klok").asString(),
                                 transactions->field("Rekening").asString(),
                                 transactions->field("Datum").asDate().toString(Qt::ISODate),
                                 transactions->field("Debiet").asMoney().toString(),
                                 transactions->field("Krediet").asMoney().toString(),
                                 transactions->field("Besonderhede").asString()}
                         .join(u'/');
        return found;
    }

    DebtPayroll payroll;
};

TEST_P(DebtCleanUpCases, LeaveTheTransactionsAndBalances)
{
    const CleanUpCase &c = GetParam();
    // An answer is queued only where the question is expected. The cases without one stop earlier,
    // at a reversed range or an empty look-up.
    if (c.answer)
        payroll.fixture.prompt.queueAnswer(*c.answer);
    cleanUpDebtTransactions(payroll.session(), payroll.data(), c.choice);
    EXPECT_EQ(rows(), c.rows);
    EXPECT_EQ(payroll.balance(1, 13), rands(c.loanBalance));
    EXPECT_EQ(payroll.fixture.prompt.questionsNotDefaultingToNo(), QStringList());
    // Cases with an answer have all four limits filled in, so they can be read here without a
    // check. The others must show their message, or nothing at all for the reversed range.
    if (c.answer)
        EXPECT_EQ(payroll.fixture.prompt.texts(),
                  QStringList{QStringLiteral("Die transaksies van rekening %1 tot %2, werknemers "
                                             "%3 tot %4 gaan verwyder of gekonsolideer word - is "
                                             "u seker?")
                                  .arg(*c.choice.firstAccount)
                                  .arg(*c.choice.lastAccount)
                                  .arg(*c.choice.firstEmployee)
                                  .arg(*c.choice.lastEmployee)});
    else
        EXPECT_EQ(payroll.fixture.prompt.texts(),
                  c.shown ? QStringList{QString::fromLatin1(c.shown)} : QStringList{});
}

// The case name becomes part of the test's name, so it must be unique and keep to letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(DebtCleanUp, DebtCleanUpCases, testing::ValuesIn(CleanUpCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(DebtCleanUpRemoval, LeavesTheEmployeeWithoutTransactionsAndWithZeroBalances)
{
    DebtPayroll payroll({1});
    for (int account = 11; account <= 20; ++account) {
        // The stored 5.00 differs both from the 25.00 - 5.00 = 20.00 of the transactions and from
        // the 0.00 expected afterwards, so a balance left as it was would show.
        payroll.addBalanceRow(1, account, "5.00");
        payroll.addTransaction(1, account, QDate(2024, 1, 31), "25.00", "5.00");
    }
    payroll.openViews(1);
    payroll.fixture.prompt.queueAnswer(Answer::Yes);
    // With no clean-up done the checks below would mean nothing, so the test stops here if the
    // call reports false.
    ASSERT_TRUE(
        cleanUpDebtTransactions(payroll.session(), payroll.data(), choice(11, 20, 1, 1, false)));
    EXPECT_TRUE(payroll.fixture.openTable(QStringLiteral("SKULD2"))->isEmpty());
    for (int account = 11; account <= 20; ++account)
        EXPECT_EQ(payroll.balance(1, account), rands("0.00")) << account;
    EXPECT_EQ(payroll.paySheet(1, "Bal9"), rands("0.00"));
}

} // namespace
} // namespace velder
