// Consolidating workers with the same ID: each later enrolment's rows join
// the first one's number and its master is parked from 10000; debt balances
// of one account are added together; a pair that both hold a row kept once
// per employee is left alone and named; nothing starts over a number of
// 10000 or more, and a failed move is never parked.
#include "employees/renumbering/consolidation.h"

#include "employees/employee_file_support.h"
#include "employees/employee_rows.h"
#include "employees/employee_status.h"
#include "keyed_rows_support.h"
#include "platform/error.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

const QStringList ConsolidationQuestions = {
    "The maximum employee number must not exceed 9999 to prevent key violation errors. Please "
    "consult Velder Lone support before using this option - proceed?",
    "Did you verify use of this option and made a backup?",
};
const QString Completed = QStringLiteral(
    "Afgehandel. Verwyder asb alle personeelleggers met nommers vanaf 10000 een vir een of met "
    "behulp van multiverwyder. Dit is die name met dubbel IDs. Sien die krimrekord veld om te "
    "sien waarheen die data verskuif is.");
const QString SameId = QStringLiteral("8503155009087");

Money amount(const char *text)
{
    return *Money::parse(QString::fromLatin1(text));
}

class ConsolidationPayroll {
public:
    void enrol(int number, const QString &id, const QString &active = QStringLiteral("Aktief"))
    {
        if (number != 1 && number != 2 && number != 5)
            fixture.addEmployee({number, QStringLiteral("Werker %1").arg(number), active,
                                 QStringLiteral("Boord"), QStringLiteral("100.00")});
        setEmployeeField(fixture, number, QStringLiteral("ID nommer"), id);
    }

    void run()
    {
        for (int i = 0; i < ConsolidationQuestions.size(); ++i)
            fixture.prompt.queueAnswer(Answer::Yes);
        fixture.data->employees.open();
        consolidateWorkersWithSameId(*fixture.data, {[this](int maximum) { barMaximum = maximum; },
                                                     [this](int position) { counter = position; },
                                                     {}});
    }

    // The parked master: its "Krimrekord" and "Aktief".
    std::pair<QString, QString> parked(int number)
    {
        auto master = fixture.openTable(QStringLiteral("AANSTEL"));
        EXPECT_TRUE(master->locate({QStringLiteral("Nommer")}, {number})) << number;
        return {master->field("Krimrekord").asString(), master->field("Aktief").asString()};
    }

    Money debtBalance(int number, int account)
    {
        auto debts = fixture.openTable(QStringLiteral("SKULD1"));
        Money balance;
        int rows = 0;
        for (debts->first(); !debts->eof(); debts->next())
            if (debts->field("Klok").asInteger() == number &&
                debts->field("Rekening").asInteger() == account) {
                balance += debts->field("Balans").asMoney();
                ++rows;
            }
        EXPECT_LE(rows, 1) << number << " owes twice on " << account;
        return balance;
    }

    void setDebt(int number, int account, const QString &balance)
    {
        runSql(fixture, QStringLiteral("DELETE FROM {db}.SKULD1 WHERE Klok = :n AND Rekening = :a"),
               {{"n", number}, {"a", account}});
        auto debts = fixture.openTable(QStringLiteral("SKULD1"));
        debts->append();
        debts->field("Klok").setInteger(number);
        debts->field("Rekening").setInteger(account);
        debts->field("Balans").setString(balance);
        debts->post();
    }

    PayrollFixture fixture;
    int barMaximum = 0;
    int counter = 0;
};

class ConsolidationTest : public ::testing::Test, public ConsolidationPayroll {};

TEST_F(ConsolidationTest, LaterEnrolmentJoinsTheFirstAndIsParked)
{
    enrol(5, SameId);
    enrol(17, SameId, QStringLiteral("Onaktief"));
    addEmployeeRows(fixture, 17);
    QMap<QString, int> joined = rowsOf(fixture, 17);
    run();

    EXPECT_EQ(fixture.prompt.texts(), ConsolidationQuestions + QStringList{Completed});
    EXPECT_EQ(fixture.prompt.questionsNotDefaultingToNo(), QStringList());
    EXPECT_EQ(rowsOf(fixture, 5), joined);
    EXPECT_TRUE(rowsOf(fixture, 17).isEmpty());
    EXPECT_EQ(rowsOf(fixture, 10000), (QMap<QString, int>{{"AANSTEL", 1}}));
    EXPECT_EQ(parked(10000), std::make_pair(QStringLiteral("Verskuif na 5"), ActiveEmployee));
    EXPECT_EQ(barMaximum, 4);
    EXPECT_EQ(counter, 4);
    EXPECT_EQ(fixture.data->employees.indexName(), QStringLiteral("Numeries"));
}

TEST_F(ConsolidationTest, ThreeEnrolmentsParkTheLaterTwoInTurn)
{
    for (int number : {3, 8, 12})
        enrol(number, SameId);
    addKeyedRow(fixture, QStringLiteral("LEAVE"), QStringLiteral("KlokNr"), 12);
    run();

    EXPECT_EQ(employeeNumbers(fixture), QList<int>({1, 2, 3, 5, 10000, 10001}));
    EXPECT_EQ(parked(10000).first, QStringLiteral("Verskuif na 3"));
    EXPECT_EQ(parked(10001).first, QStringLiteral("Verskuif na 3"));
    EXPECT_EQ(rowsOf(fixture, 3), (QMap<QString, int>{{"AANSTEL", 1}, {"LEAVE", 1}}));
}

TEST_F(ConsolidationTest, OnlyExactNonBlankIdsArePaired)
{
    enrol(1, QString());
    enrol(2, QString());
    enrol(5, QStringLiteral("  "));
    enrol(6, QStringLiteral("  "));
    enrol(7, SameId);
    enrol(8, QStringLiteral("850315 5009087"));
    enrol(9, QStringLiteral("AB123456"));
    enrol(10, QStringLiteral("ab123456"));
    const auto before = everyKeyedRow(fixture);
    run();
    EXPECT_EQ(everyKeyedRow(fixture), before);
    EXPECT_EQ(fixture.prompt.texts().back(), Completed);
}

// The keeper owes 100.00 on account 13, the inactive duplicate 300.00 on it
// and 25.00 on account 14; one of them has a pay sheet showing his own
// balances, which afterwards shows both.
TEST_F(ConsolidationTest, DebtBalancesOfOneAccountAreAddedTogether)
{
    for (const int withPaySheet : {5, 17}) {
        SCOPED_TRACE(withPaySheet);
        ConsolidationPayroll test;
        test.enrol(5, SameId);
        test.enrol(17, SameId, QStringLiteral("Onaktief"));
        test.setDebt(5, 13, QStringLiteral("100.00"));
        test.setDebt(17, 13, QStringLiteral("300.00"));
        test.setDebt(17, 14, QStringLiteral("25.00"));
        addKeyedRow(test.fixture, QStringLiteral("BSTAAT"), QStringLiteral("Nommer"), withPaySheet);
        runSql(test.fixture,
               QStringLiteral("UPDATE {db}.BSTAAT SET Bal1 = :b1, Bal2 = :b2 WHERE Nommer = :n"),
               {{"n", withPaySheet},
                {"b1", amount(withPaySheet == 5 ? "100.00" : "300.00").units()},
                {"b2", amount(withPaySheet == 5 ? "0.00" : "25.00").units()}});
        for (const char *debit : {"200.00", "100.00"}) {
            auto transactions = test.fixture.openTable(QStringLiteral("SKULD2"));
            transactions->append();
            transactions->field("Klok").setInteger(17);
            transactions->field("Rekening").setInteger(13);
            transactions->field("Debiet").setString(QString::fromLatin1(debit));
            transactions->post();
        }
        test.run();

        EXPECT_EQ(test.debtBalance(5, 13), amount("400.00"));
        EXPECT_EQ(test.debtBalance(5, 14), amount("25.00"));
        const auto paySheet = storedPaySheetRow(test.fixture, 5);
        EXPECT_EQ(paySheet->field("Bal1").asMoney(), amount("400.00"));
        EXPECT_EQ(paySheet->field("Bal2").asMoney(), amount("25.00"));
        EXPECT_EQ(rowsOf(test.fixture, 5).value(QStringLiteral("SKULD2")), 2);
        EXPECT_TRUE(rowsOf(test.fixture, 17).isEmpty());
    }
}

TEST_F(ConsolidationTest, RowsHeldOnceByBothLeaveTheDuplicateAloneAndNamed)
{
    const struct {
        const char *name;
        std::function<void(PayrollFixture &)> arrange;
        QString named;
    } cases[] = {
        {"both with pay-sheet rows",
         [](PayrollFixture &f) {
             for (int number : {5, 17})
                 addKeyedRow(f, QStringLiteral("BSTAAT"), QStringLiteral("Nommer"), number);
         },
         "17 -> 5: BSTAAT"},
        {"both with a weekly hours sheet",
         [](PayrollFixture &f) {
             for (int number : {5, 17})
                 addKeyedRow(f, QStringLiteral("Name3"), QStringLiteral("No"), number);
         },
         "17 -> 5: Name3"},
        {"both with a posted pay sheet of period 4",
         [](PayrollFixture &f) {
             for (int number : {5, 17})
                 runSql(f,
                        QStringLiteral("INSERT INTO {db}.Bstaat1 (Nommer, Periode) VALUES (:n, 4)"),
                        {{"n", number}});
         },
         "17 -> 5: Bstaat1"},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.name);
        ConsolidationPayroll test;
        test.enrol(5, SameId);
        test.enrol(17, SameId);
        test.enrol(20, QStringLiteral("7001015009080"));
        test.enrol(21, QStringLiteral("7001015009080"));
        each.arrange(test.fixture);
        addKeyedRow(test.fixture, QStringLiteral("LEAVE"), QStringLiteral("KlokNr"), 17);
        const QMap<QString, int> before = rowsOf(test.fixture, 17);
        test.run();
        EXPECT_EQ(rowsOf(test.fixture, 17), before);
        EXPECT_EQ(employeeNumbers(test.fixture), QList<int>({1, 2, 5, 17, 20, 10000}));
        EXPECT_TRUE(test.fixture.prompt.texts().back().startsWith(Completed));
        EXPECT_TRUE(test.fixture.prompt.texts().back().endsWith(u'\n' + each.named));
    }
}

TEST_F(ConsolidationTest, RefusalsChangeNothing)
{
    enrol(5, SameId);
    enrol(17, SameId);
    const auto before = everyKeyedRow(fixture);
    for (int no = 0; no < ConsolidationQuestions.size(); ++no) {
        for (int yes = 0; yes < no; ++yes)
            fixture.prompt.queueAnswer(Answer::Yes);
        fixture.prompt.queueAnswer(Answer::No);
        consolidateWorkersWithSameId(*fixture.data);
        EXPECT_EQ(everyKeyedRow(fixture), before);
    }
    // A duty line a removed employee left at 10003, then an employee at 10001.
    addKeyedRow(fixture, QStringLiteral("PligVer"), QStringLiteral("No"), 10003);
    for (const int lowest : {10003, 10001}) {
        if (lowest == 10001)
            enrol(10001, QString());
        const auto held = everyKeyedRow(fixture);
        run();
        EXPECT_EQ(fixture.prompt.texts().back(),
                  QStringLiteral("Employee number %1 is 10000 or more - nothing was consolidated.")
                      .arg(lowest));
        EXPECT_EQ(everyKeyedRow(fixture), held);
    }
    addEmployeesInBulk(fixture, 11000, 20999, QStringLiteral("Aktief"), QStringLiteral("Boord"));
    run();
    EXPECT_EQ(fixture.prompt.texts().back().toStdString(),
              "There are 10005 employees, more than 9999 - nothing was consolidated.");
}

TEST_F(ConsolidationTest, AFailedMoveIsNeverParkedAndStopsTheRun)
{
    for (int number : {3, 8})
        enrol(number, QStringLiteral("6001015009089"));
    for (int number : {5, 17})
        enrol(number, SameId);
    addEmployeeRows(fixture, 17);
    failUpdatesOf(fixture, QStringLiteral("Bstaat1"), 17);
    const QMap<QString, int> before = rowsOf(fixture, 17);
    EXPECT_THROW(run(), Error);
    EXPECT_EQ(rowsOf(fixture, 17), before);
    EXPECT_EQ(parked(10000).first, QStringLiteral("Verskuif na 3"));
    EXPECT_EQ(employeeNumbers(fixture), QList<int>({1, 2, 3, 5, 17, 10000}));
}

} // namespace
} // namespace velder
