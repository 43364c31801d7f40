// Removing the inactive employees: only an exact "Onaktief" goes, each with
// the rows of the inactive-removal steps, and the run ends with "Voltooi".
// His service periods and certificates stay, and his number with them.
#include "employees/dismissal/remove_inactive.h"

#include "employees/addemployee/add_employee.h"
#include "employees/employee_rows.h"
#include "employees/reports/available_numbers.h"
#include "platform/error.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

const QStringList Questions = {
    "Verwyder almal wat op onaktief gestel is? Hierdie prosedure moet slegs na jaarafsluting "
    "gedoen word - is u seker?",
    "Verwyder almal wat op onaktief gestel is? Het u 'n rugsteun gemaak?",
    "Alle data van die onaktiewe persone word permanent verwyder - is u seker? .",
    "LAASTE WAARSKUWING - Verwyder almal wat op onaktief gestel is? - IS U SEKER?",
};

class RemoveInactiveTest : public ::testing::Test {
protected:
    // Besides the fixture's 1, 2 (active) and 5 (inactive): 6 inactive right
    // after 5, and three whose state is not exactly "Onaktief".
    void SetUp() override
    {
        const struct {
            int number;
            const char *active;
        } more[] = {{6, "Onaktief"}, {7, ""}, {8, "onaktief"}, {9, "Aktief"}};
        for (const auto &each : more)
            fixture.addEmployee({each.number, QStringLiteral("Werker %1").arg(each.number),
                                 QString::fromLatin1(each.active), QStringLiteral("Boord"),
                                 QStringLiteral("200.00")});
        for (int number : {1, 2, 5, 6, 7, 8, 9})
            addEmployeeRows(fixture, number);
    }

    void answerAllYes()
    {
        for (int i = 0; i < Questions.size(); ++i)
            fixture.prompt.queueAnswer(Answer::Yes);
    }

    void run()
    {
        runRemoveInactive(*fixture.session, *fixture.data,
                          [this](const QString &employee, const QString &step) {
                              captions.append(employee + QStringLiteral(": ") + step);
                          });
    }

    QMap<int, QMap<QString, int>> everyonesRows()
    {
        QMap<int, QMap<QString, int>> rows;
        for (int number : {1, 2, 5, 6, 7, 8, 9})
            rows.insert(number, rowsOf(fixture, number));
        return rows;
    }

    PayrollFixture fixture;
    QStringList captions;
};

TEST_F(RemoveInactiveTest, OnlyExactlyOnaktiefGoesAndHisKeptRecordsStay)
{
    const QMap<int, QMap<QString, int>> before = everyonesRows();
    answerAllYes();
    run();

    EXPECT_EQ(fixture.prompt.texts(), Questions + QStringList{"Voltooi"});
    for (int question = 0; question < Questions.size(); ++question)
        EXPECT_EQ(fixture.prompt.shown().at(question).question, QuestionKind::Warning);
    for (int number : {5, 6}) {
        const QMap<QString, int> after = rowsOf(fixture, number);
        EXPECT_EQ(after, keptOf(before.value(number), removedTables())) << number;
        for (const QString &kept : keptRecordTables())
            EXPECT_EQ(after.value(kept), 1) << number << kept.toStdString();
    }
    for (int number : {1, 2, 7, 8, 9})
        EXPECT_EQ(rowsOf(fixture, number), before.value(number)) << number;
    EXPECT_EQ(fixture.data->employees.indexName(), "Numeries");
}

TEST_F(RemoveInactiveTest, CaptionsNameTheEmployeeAndEachStep)
{
    answerAllYes();
    run();
    const QStringList steps = {
        "Betaalstaat",  "Verlof en briewe",  "Kursusse",
        "Bevorderings", "Skuldrekeninge",    "Waarskuwings",
        "Evaluerings",  "Betaalgeskiedenis", QStringLiteral("Personeellêer")};
    QStringList expected;
    for (const QString &name : {QStringLiteral("Cloete M"), QStringLiteral("Werker 6")})
        for (const QString &step : steps)
            expected.append(name + QStringLiteral(": ") + step);
    EXPECT_EQ(captions, expected);
}

TEST_F(RemoveInactiveTest, NoToAnyQuestionChangesNothing)
{
    const QMap<int, QMap<QString, int>> before = everyonesRows();
    for (int yesAnswers = 0; yesAnswers < Questions.size(); ++yesAnswers) {
        for (int i = 0; i < yesAnswers; ++i)
            fixture.prompt.queueAnswer(Answer::Yes);
        fixture.prompt.queueAnswer(Answer::No);
        run();
        EXPECT_EQ(everyonesRows(), before) << yesAnswers << " yes";
    }
    EXPECT_FALSE(fixture.prompt.texts().contains(QStringLiteral("Voltooi")));
    EXPECT_EQ(fixture.prompt.questionsNotDefaultingToNo(), QStringList());
}

TEST_F(RemoveInactiveTest, FailureEndsTheRunAndKeepsThoseRemovedBefore)
{
    // 5 has no pay-sheet row, so a level-1 user gets past him and is refused at 6.
    auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
    ASSERT_TRUE(paySheet->findKey({5}));
    paySheet->deleteRecord();
    const QMap<QString, int> removed = rowsOf(fixture, 5);
    const QMap<QString, int> refused = rowsOf(fixture, 6);
    fixture.session->accessLevel = 1;
    answerAllYes();
    run();

    EXPECT_EQ(fixture.prompt.texts(),
              Questions + QStringList{"Ongemagtigde operasie - te lae wagwoord"});
    EXPECT_EQ(rowsOf(fixture, 5), keptOf(removed, removedTables()));
    EXPECT_EQ(rowsOf(fixture, 6), refused);
    EXPECT_EQ(fixture.data->employees.indexName(), "Numeries");
}

// 5 and 6 keep their service periods and certificates for the year's
// reconciliation, so neither number goes to a new employee.
TEST_F(RemoveInactiveTest, KeptRecordsKeepTheirNumbersFromTheWizardAndTheAvailableList)
{
    answerAllYes();
    run();
    const QString held = QStringLiteral("Number 6 still holds the records of a removed employee");
    Table &employees = fixture.data->employees;
    employees.setIndexName(ByNumberIndex);
    employees.open();

    const auto single = checkSinglePage(*fixture.data, QStringLiteral("Nuwe N"), "6");
    ASSERT_TRUE(single);
    EXPECT_EQ(single->text, held);
    NewEmployeeChoices choices;
    choices.engaged = QDate(2027, 3, 1);
    try {
        skryfRekord(*fixture.data, choices, 6, QStringLiteral("Nuwe N"));
        ADD_FAILURE() << "number 6 was handed out";
    } catch (const Error &error) {
        EXPECT_EQ(error.message(), held);
    }
    EXPECT_EQ(availableNumbers(*fixture.databases, employees, 3), QStringList({"3", "4", "10"}));
    EXPECT_EQ(rowsOf(fixture, 6).value(QStringLiteral("Ontslag")), 1);
}

TEST(RemoveInactiveWithoutInactiveTest, EndsWithVoltooiAndChangesNothing)
{
    PayrollFixture fixture;
    {
        auto master = fixture.openTable(QStringLiteral("AANSTEL"));
        ASSERT_TRUE(master->locate({QStringLiteral("Nommer")}, {5}));
        master->edit();
        master->field("Aktief").setString(QStringLiteral("Aktief"));
        master->post();
    }
    for (int number : {1, 2, 5})
        addEmployeeRows(fixture, number);
    const QMap<QString, int> before = rowsOf(fixture, 5);
    for (int i = 0; i < Questions.size(); ++i)
        fixture.prompt.queueAnswer(Answer::Yes);
    runRemoveInactive(*fixture.session, *fixture.data);
    EXPECT_EQ(fixture.prompt.texts(), Questions + QStringList{"Voltooi"});
    EXPECT_EQ(rowsOf(fixture, 5), before);
    EXPECT_EQ(rowsOf(fixture, 1).size(), employeeKeyedTables().size());
}

} // namespace
} // namespace velder
