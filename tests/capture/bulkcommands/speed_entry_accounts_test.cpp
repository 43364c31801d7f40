// The account panel of the speed entries: balances carried into their
// deductions, one amount or quantity and one tariff for every filtered row.
#include "capture/bulkcommands/speed_entry_accounts.h"
#include "capture/speed_entry_support.h"
#include "capture/speedentry/speed_entry_filter.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

// Runs the three bulk commands of the account panel against a payroll of five employees with a
// scripted prompt: answers and typed input are queued before a command runs, and the texts it
// showed are compared afterwards. A command gets a zero-based account item with its caption. Where
// a test filters on work group "A", employees 1 and 3 are the rows in reach. Results are read as
// the stored text of the five rows or, where the net pay matters, through the refreshed pay sheet.
constexpr int Account12 = 11; // `rekList` item of deduction account 12: Bedrag2 with Bal10

// Through the pay sheet's view, which works out the net pay.
Money shownMoney(SpeedEntryPayroll &payroll, int number, const char *field)
{
    // Refreshing first lets the view show what the command has just written. A failed locate is
    // only an EXPECT, so the field is still read, from whichever row is then current.
    Table &paySheet = payroll.data.paySheet;
    paySheet.refresh();
    EXPECT_TRUE(paySheet.locate({QStringLiteral("Nommer")}, {number}));
    return paySheet.field(QString::fromLatin1(field)).asMoney();
}

// Earning line 1 and deduction lines 2 and 3 paid in money.
void payInMoney(SpeedEntryPayroll &payroll)
{
    // Deduction line n is account n + 10 here, so 12 and 13 are the lines of Bedrag2 and Bedrag3.
    for (int account : {1, 12, 13})
        payroll.session.account(account).paidInMoney = true;
}

// Balance and net pay are weighed as they stand without the deduction. In the first case the
// balance is 450 + 50 = 500 and the net pay 300, so the deduction becomes 300, the balance 500 -
// 300 = 200 and the net pay nil.
TEST(CarryBalances, TheDeductionBecomesTheSmallerOfBalanceAndNetPay)
{
    const struct {
        const char *name;
        const char *balance; // Bal10 before, with the deduction 50 already taken off
        const char *earning; // Tarief1 of one day
        const char *other;   // Bedrag3
        // A negative net pay is still the smaller figure: 0 - 50 = -50 against a balance of 50 +
        // 50 = 100. The deduction turns into -50, which raises the balance to 150 and brings the
        // net pay to 0 + 50 - 50 = 0.
        Money deduction, after, net;
    } cases[] = {
        {"net pay short of the balance", "450", "300", "0", Money::fromRands(300),
         Money::fromRands(200), Money()},
        {"balance short of the net pay", "50", "300", "0", Money::fromRands(100), Money(),
         Money::fromRands(200)},
        {"negative net pay", "50", "0", "50", Money::fromRands(-50), Money::fromRands(150),
         Money()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SpeedEntryPayroll payroll;
        payInMoney(payroll);
        payroll.store(1, {{"Hoev1", "1"},
                          {"Tarief1", c.earning},
                          {"Bedrag2", "50"},
                          {"Bal10", c.balance},
                          {"Bedrag3", c.other}});
        applySpeedEntryFilter(payroll.data, {.workGroup = "A"}, payroll.prompt, nullptr);
        // The answer must be waiting before the call, because the command asks its question while
        // it runs.
        payroll.prompt.queueAnswer(Answer::Yes);
        carryBalancesToPaySheet(payroll.data, {Account12, "Lening"}, nullptr);
        EXPECT_EQ(shownMoney(payroll, 1, "Bedrag2"), c.deduction);
        EXPECT_EQ(shownMoney(payroll, 1, "Bal10"), c.after);
        EXPECT_EQ(shownMoney(payroll, 1, "Netto"), c.net);
        EXPECT_EQ(payroll.prompt.texts(), QStringList{"Dra \"Lening\" balanse oor na betaalstate "
                                                      "vir persone soos gefilter.  Is u seker ?"});
    }
}

TEST(CarryBalances, AnEarningOrNoChangesNothing)
{
    const struct {
        const char *name;
        int item;
        std::optional<Answer> answer;
        QString shown;
    } cases[] = {
        {"an earning", 2, std::nullopt, "Balanse kan slegs vir aftrekkings oorgedra word"},
        {"No", Account12, Answer::No,
         "Dra \"Lening\" balanse oor na betaalstate vir persone soos gefilter.  Is u seker ?"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SpeedEntryPayroll payroll;
        payInMoney(payroll);
        payroll.store(1, {{"Hoev1", "1"}, {"Tarief1", "300"}, {"Bedrag2", "50"}, {"Bal10", "450"}});
        // The earning case queues no answer: the refusal is the only text expected, so it has to
        // come before the question.
        if (c.answer)
            payroll.prompt.queueAnswer(*c.answer);
        carryBalancesToPaySheet(payroll.data, {c.item, "Lening"}, nullptr);
        EXPECT_EQ(payroll.prompt.texts(), QStringList{c.shown});
        // Comparing the whole column also shows that no other employee gained a value; an amount
        // never filled reads as empty text, not as "0.00".
        EXPECT_EQ(payroll.stored("Bedrag2"), (QList<QString>{"50.00", "", "", "", ""}));
        EXPECT_EQ(payroll.stored("Bal10"), (QList<QString>{"450.00", "", "", "", ""}));
    }
}

const QString AmountQuestion = "Hoeveelheid kolom verandering of aftrekbedrag verandering .Die "
                               "geselekteerde rekening is \"Lening\", Is u seker?";

TEST(AmountForAll, SetsTheAccountsFieldOnTheFilteredRowsExactly)
{
    SpeedEntryPayroll payroll;
    payroll.store(1, {{"Bedrag2", "10"}, {"Bal10", "100"}});
    payroll.store(2, {{"Bedrag2", "10"}, {"Bal10", "100"}});
    applySpeedEntryFilter(payroll.data, {.workGroup = "A"}, payroll.prompt, nullptr);
    // Two confirmations come before the input box: the one naming the account, then the one about
    // all employees.
    payroll.prompt.queueAnswer(Answer::Yes);
    payroll.prompt.queueAnswer(Answer::Yes);
    payroll.prompt.queueInput("25.00");
    amountForAll(payroll.data, {Account12, "Lening"}, nullptr);
    // Employee 2 is outside the filter and keeps his 10.00, while employee 3 is inside it and gets
    // the amount although his field was blank.
    EXPECT_EQ(payroll.stored("Bedrag2"), (QList<QString>{"25.00", "10.00", "25.00", "", ""}));
    // the pairing takes the rise of the deduction off the balance
    EXPECT_EQ(payroll.stored("Bal10"), (QList<QString>{"85.00", "100.00", "-25.00", "", ""}));
    EXPECT_EQ(payroll.prompt.texts(),
              (QStringList{AmountQuestion, "Vul bedrag/hoeveelheid in vir alle werknemers ?",
                           "Lees die bedrag/hoeveelheid in"}));

    payroll.prompt.queueAnswer(Answer::Yes);
    payroll.prompt.queueAnswer(Answer::Yes);
    payroll.prompt.queueInput("2,5");
    amountForAll(payroll.data, {2, "Oortyd"}, nullptr);
    EXPECT_EQ(payroll.stored("Hoev3"), (QList<QString>{"2.5", "", "2.5", "", ""}));
}

TEST(AmountForAll, ATextThatIsNoAmountOrCancelChangesNothing)
{
    const struct {
        const char *name;
        bool eng;
        std::optional<QString> typed;
        QString shown; // after the questions and the input box
    } cases[] = {
        {"English", true, "abc", "abc is not a valid amount/quantity"},
        {"Afrikaans", false, "abc", "abc is nie 'n geldige bedrag/hoeveelheid nie"},
        {"Cancel", false, std::nullopt, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SpeedEntryPayroll payroll;
        payroll.session.english = c.eng;
        payroll.prompt.queueAnswer(Answer::Yes);
        payroll.prompt.queueAnswer(Answer::Yes);
        // An input without a value stands for Cancel, which must end the command without a
        // message; "abc" must bring one in the session's language.
        payroll.prompt.queueInput(c.typed);
        amountForAll(payroll.data, {Account12, "Lening"}, nullptr);
        // The first three texts are the two questions and the input box, so what is left is the
        // error message or nothing.
        EXPECT_EQ(payroll.prompt.texts().mid(3),
                  c.shown.isEmpty() ? QStringList() : QStringList{c.shown});
        EXPECT_EQ(payroll.stored("Bedrag2"), (QList<QString>{"", "", "", "", ""}));
    }
}

TEST(TariffForAll, SetsEarningsAndRefusesDeductions)
{
    SpeedEntryPayroll payroll;
    payroll.session.english = true;
    // One Yes is enough here, since the deduction is refused straight after the first question,
    // before the one about all employees.
    payroll.prompt.queueAnswer(Answer::Yes);
    tariffForAll(payroll.data, {Account12, "Lening"}, nullptr);
    EXPECT_EQ(payroll.prompt.texts(),
              (QStringList{"Tariff change - The selected account is \"Lening\", Are you sure?",
                           "Only earnings can have tariffs"}));

    payroll.prompt.queueAnswer(Answer::Yes);
    payroll.prompt.queueAnswer(Answer::Yes);
    payroll.prompt.queueInput("32.75");
    tariffForAll(payroll.data, {1, "Oortyd"}, nullptr);
    EXPECT_EQ(payroll.stored("Tarief2"),
              (QList<QString>{"32.75", "32.75", "32.75", "32.75", "32.75"}));
}

} // namespace
} // namespace velder
