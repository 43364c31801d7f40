// Removing an employee: the rows of the removal window's groups go, all in one
// transaction; his other records and another employee's rows stay, and his
// number is not handed out while they do.
#include "employees/dismissal/employee_removal.h"

#include "employees/addemployee/add_employee.h"
#include "employees/employee_rows.h"
#include "employees/employee_tables.h"
#include "employees/reports/available_numbers.h"
#include "platform/error.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

const QString Question = QStringLiteral("Verwyder persoon permanent - is u seker? ");
const QString NotAuthorised = QStringLiteral("Ongemagtigde operasie - te lae wagwoord");

class EmployeeRemovalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int number : {1, 2, 5})
            addEmployeeRows(fixture, number);
        fixture.data->employees.open();
    }

    RemovalResult removeEmployeeNumbered(int number)
    {
        EXPECT_TRUE(fixture.data->employees.locate({QStringLiteral("Nommer")}, {number}));
        return removeCurrentEmployee(*fixture.data,
                                     [this](const QString &step) { steps.append(step); });
    }

    PayrollFixture fixture;
    QStringList steps;
};

TEST_F(EmployeeRemovalTest, HisGroupsGoHisOtherRecordsStayAndOthersAreUntouched)
{
    const QMap<QString, int> othersBefore = rowsOf(fixture, 2);
    ASSERT_EQ(othersBefore.value(QStringLiteral("SKULD1")), 3);
    ASSERT_EQ(othersBefore.value(QStringLiteral("SKULD2")), 6);
    const QMap<QString, int> before = rowsOf(fixture, 1);
    ASSERT_EQ(before.size(), employeeKeyedTables().size());

    fixture.prompt.queueAnswer(Answer::Yes);
    EXPECT_EQ(removeEmployeeNumbered(1), RemovalResult::Removed);

    EXPECT_EQ(fixture.prompt.shown().at(0).text, Question);
    EXPECT_EQ(fixture.prompt.shown().at(0).buttons, Buttons::YesNo);
    EXPECT_EQ(fixture.prompt.shown().at(0).question, QuestionKind::Warning);
    const QMap<QString, int> after = rowsOf(fixture, 1);
    EXPECT_EQ(after, keptOf(before, removedTables()));
    for (const QString &kept : keptRecordTables())
        EXPECT_EQ(after.value(kept), 1) << kept.toStdString();
    EXPECT_EQ(rowsOf(fixture, 2), othersBefore);
    EXPECT_EQ(rowsOf(fixture, 5), othersBefore);
}

TEST_F(EmployeeRemovalTest, StepsAreShownInOrderInTheSessionsLanguage)
{
    const struct {
        bool eng;
        QStringList steps;
    } cases[] = {
        {false,
         {"Betaalstaat", "Verlof", "Briewe", "Kursusse", "Bevorderings", "Skuldrekeninge",
          "Waarskuwings", "Evaluerings", "Betaalgeskiedenis", QStringLiteral("Personeellêer")}},
        {true,
         {"Paysheet", "Leave", "Letters", "Courses", "Promotions", "Accounts", "Warnings",
          "Evaluations", "History", "Personal file"}},
    };
    int number = 1;
    for (const auto &each : cases) {
        fixture.session->english = each.eng;
        steps.clear();
        fixture.prompt.queueAnswer(Answer::Yes);
        EXPECT_EQ(removeEmployeeNumbered(number++), RemovalResult::Removed);
        EXPECT_EQ(steps, each.steps) << "Eng " << each.eng;
    }
}

TEST_F(EmployeeRemovalTest, NoChangesNothing)
{
    const QMap<QString, int> before = rowsOf(fixture, 1);
    fixture.prompt.queueAnswer(Answer::No);
    EXPECT_EQ(removeEmployeeNumbered(1), RemovalResult::Declined);
    EXPECT_EQ(rowsOf(fixture, 1), before);
    EXPECT_TRUE(steps.isEmpty());
    EXPECT_EQ(fixture.prompt.questionsNotDefaultingToNo(), QStringList());
}

TEST_F(EmployeeRemovalTest, LowAccessLevelsAreRefusedAndNothingChanges)
{
    const QMap<QString, int> before = rowsOf(fixture, 1);
    for (int level : {1, 2, 4}) {
        fixture.session->accessLevel = level;
        fixture.prompt.queueAnswer(Answer::Yes);
        EXPECT_EQ(removeEmployeeNumbered(1), RemovalResult::Failed) << "level " << level;
        EXPECT_EQ(fixture.prompt.shown().back().kind, ShownKind::Error);
        EXPECT_EQ(fixture.prompt.shown().back().text, NotAuthorised);
        EXPECT_EQ(rowsOf(fixture, 1), before) << "level " << level;
    }
}

// A failure after other rows went already brings them back.
TEST_F(EmployeeRemovalTest, FailureLateInTheRemovalRestoresEverything)
{
    const QMap<QString, int> before = rowsOf(fixture, 1);
    fixture.session->accessLevel = 1;
    fixture.data->employees.locate({QStringLiteral("Nommer")}, {1});
    const QList<RemovalStep> payHistoryBeforePaySheet = {
        {"Betaalgeskiedenis", "History", {"Trsaksie", "Ontslag", "SKULD2", "SKULD1"}},
        {"Betaalstaat", "Paysheet", {"BSTAAT"}},
    };
    EXPECT_THROW(removeEmployee(*fixture.data, payHistoryBeforePaySheet, {}), Error);
    EXPECT_EQ(rowsOf(fixture, 1), before);
    EXPECT_EQ(fixture.data->employees.field("Nommer").asInteger(), 1);
}

TEST_F(EmployeeRemovalTest, EmployeeWithoutPaySheetOrDebtsIsRemoved)
{
    fixture.addEmployee({9, QStringLiteral("Nel B"), QStringLiteral("Aktief"),
                         QStringLiteral("Boord"), QStringLiteral("200.00")});
    addKeyedRow(fixture, QStringLiteral("Ontslag"), QStringLiteral("Nommer"), 9);
    fixture.prompt.queueAnswer(Answer::Yes);
    fixture.data->employees.refresh();
    EXPECT_EQ(removeEmployeeNumbered(9), RemovalResult::Removed);
    EXPECT_EQ(rowsOf(fixture, 9), (QMap<QString, int>{{QStringLiteral("Ontslag"), 1}}));
}

// So that no new employee inherits his kept rows, the wizard and the
// available numbers pass over his number.
TEST_F(EmployeeRemovalTest, HisNumberIsNotHandedOutWhileHisRecordsStay)
{
    fixture.prompt.queueAnswer(Answer::Yes);
    ASSERT_EQ(removeEmployeeNumbered(5), RemovalResult::Removed);
    const QString held = QStringLiteral("Number 5 still holds the records of a removed employee");
    fixture.data->employees.setIndexName(ByNumberIndex);

    const auto single = checkSinglePage(*fixture.data, QStringLiteral("Nuwe N"), "5");
    ASSERT_TRUE(single);
    EXPECT_EQ(single->kind, Refusal::Kind::Warning);
    EXPECT_EQ(single->text, held);
    const auto listed = checkNameEntry(*fixture.data, {}, parseNameEntry("5 Nuwe N"));
    ASSERT_TRUE(listed);
    EXPECT_EQ(listed->text, held);
    EXPECT_EQ(availableNumbers(*fixture.databases, fixture.data->employees, 4),
              QStringList({"3", "4", "6", "7"}));
}

class MarkedRemovalTest : public EmployeeRemovalTest {
protected:
    static inline const QString FirstQuestion = QStringLiteral(
        "Alle data van die gemerkte persone word permanent verwyder - is u seker? .");
    static inline const QString LastWarning = QStringLiteral(
        "LAASTE WAARSKUWING : Alle inligting van die gemerkte persone word permanent verwyder - "
        "hierdie is nie net 'n ontslag opsie nie - is u seker? . ");

    void removeMarked(const QList<qint64> &numbers)
    {
        removeMarkedEmployees(*fixture.data, numbers,
                              [this](const QString &step) { steps.append(step); });
    }
};

TEST_F(MarkedRemovalTest, ThreeMarkedEmployeesGoThenVoltooi)
{
    fixture.addEmployee({7, QStringLiteral("Dlamini S"), QStringLiteral("Aktief"),
                         QStringLiteral("Boord"), QStringLiteral("200.00")});
    addEmployeeRows(fixture, 7);
    fixture.data->employees.refresh();
    const QMap<QString, int> keptBefore = rowsOf(fixture, 7);
    QMap<int, QMap<QString, int>> before;
    for (int number : {1, 2, 5})
        before.insert(number, rowsOf(fixture, number));
    fixture.prompt.queueAnswer(Answer::Yes);
    fixture.prompt.queueAnswer(Answer::Yes);
    removeMarked({1, 5, 2});

    EXPECT_EQ(fixture.prompt.texts(), QStringList({FirstQuestion, LastWarning, "Voltooi"}));
    for (int question : {0, 1})
        EXPECT_EQ(fixture.prompt.shown().at(question).question, QuestionKind::Warning);
    for (int number : {1, 2, 5})
        EXPECT_EQ(rowsOf(fixture, number), keptOf(before.value(number), removedTables())) << number;
    EXPECT_EQ(rowsOf(fixture, 7), keptBefore);
    EXPECT_EQ(steps.count(QStringLiteral("Betaalstaat")), 3);
}

TEST_F(MarkedRemovalTest, NoToEitherQuestionChangesNothing)
{
    const QMap<QString, int> before = rowsOf(fixture, 1);
    for (int yesAnswers : {0, 1}) {
        for (int i = 0; i < yesAnswers; ++i)
            fixture.prompt.queueAnswer(Answer::Yes);
        fixture.prompt.queueAnswer(Answer::No);
        removeMarked({1, 2});
        EXPECT_EQ(rowsOf(fixture, 1), before);
    }
    EXPECT_FALSE(fixture.prompt.texts().contains(QStringLiteral("Voltooi")));
    EXPECT_EQ(fixture.prompt.questionsNotDefaultingToNo(), QStringList());
}

TEST_F(MarkedRemovalTest, FailureStopsTheRunWithoutVoltooi)
{
    fixture.addEmployee({9, QStringLiteral("Nel B"), QStringLiteral("Aktief"),
                         QStringLiteral("Boord"), QStringLiteral("200.00")});
    fixture.data->employees.refresh();
    const QMap<QString, int> firstRefused = rowsOf(fixture, 1);
    const QMap<QString, int> neverReached = rowsOf(fixture, 2);
    fixture.session->accessLevel = 2;
    fixture.prompt.queueAnswer(Answer::Yes);
    fixture.prompt.queueAnswer(Answer::Yes);
    removeMarked({9, 1, 2});

    EXPECT_EQ(fixture.prompt.texts(), QStringList({FirstQuestion, LastWarning, NotAuthorised}));
    EXPECT_EQ(rowsOf(fixture, 9), (QMap<QString, int>{}));
    EXPECT_EQ(rowsOf(fixture, 1), firstRefused);
    EXPECT_EQ(rowsOf(fixture, 2), neverReached);
}

} // namespace
} // namespace velder
