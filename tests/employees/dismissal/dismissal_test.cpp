// Dismissing an employee: the last period closed with the date and reasons,
// the master made inactive, the pay-sheet row deleted, and nothing changed
// when the person says No, the user's level is too low or a step fails.
#include "employees/dismissal/dismissal.h"

#include "data/paysheet/pay_sheet_rules.h"
#include "employees/employee_file_support.h"
#include "employees/service_periods.h"
#include "support/table_lock.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

const QDate Engaged(2021, 1, 4);
const QDate DismissedOn(2026, 11, 30);
const DismissalChoice Choice{DismissedOn, QStringLiteral("04 = Dismissed"),
                             QStringLiteral("Misconduct")};

QString questionFor(const QString &name)
{
    return name + QStringLiteral(" word ontslaan - is u seker? . Die persoon se betaallêer word "
                                 "verwyder en op onaktief gestel. Die ontslagdatum sal geag word "
                                 "as vandag se datum maar kan geredigeer word.");
}

class Dismissal : public ::testing::Test {
protected:
    void SetUp() override { data.employees.open(); }

    void addPaySheetRows(const QList<int> &numbers)
    {
        auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
        for (int number : numbers) {
            paySheet->append();
            paySheet->field("Nommer").setInteger(number);
            paySheet->field("Magneetnr").setString(QStringLiteral("K%1").arg(number));
            paySheet->post();
        }
    }

    QList<int> paySheetNumbers()
    {
        auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
        QList<int> numbers;
        for (paySheet->first(); !paySheet->eof(); paySheet->next())
            numbers.append(int(paySheet->field("Nommer").asInteger()));
        return numbers;
    }

    void chooseEmployee(int number)
    {
        ASSERT_TRUE(data.employees.locate({QStringLiteral("Nommer")}, {number}));
    }

    // The employee active with one open period and a pay-sheet row, and
    // current on the master.
    void chooseActiveEmployee(int number)
    {
        addPeriods(fixture, {{number, Engaged, {}}});
        addPaySheetRows({number});
        chooseEmployee(number);
    }

    void expectUnchanged(int number)
    {
        EXPECT_EQ(allPeriods(fixture), QList<Period>({{number, Engaged, {}}}));
        auto master = storedEmployee(fixture, number);
        EXPECT_EQ(master->field("Aktief").asString(), "Aktief");
        EXPECT_FALSE(master->field("Terminated").asBool());
        EXPECT_TRUE(master->field("Datum ontslag").isNull());
        EXPECT_EQ(paySheetNumbers(), QList<int>({number}));
    }

    PayrollFixture fixture;
    DataModule &data = *fixture.data;
};

TEST_F(Dismissal, ClosesOnlyTheLastPeriodMakesTheEmployeeInactiveAndDeletesHisPaySheetRow)
{
    const Period first{2, QDate(2019, 3, 1), QDate(2020, 6, 30), QStringLiteral("06 = Resigned"),
                       QStringLiteral("Resignation")};
    addPeriods(fixture, {first, {2, Engaged, {}}, {1, QDate(2018, 2, 1), {}}});
    addPaySheetRows({1, 2});
    chooseEmployee(2);
    fixture.prompt.queueAnswer(Answer::Yes);

    EXPECT_TRUE(dismissEmployee(*fixture.session, data, Choice));

    EXPECT_EQ(fixture.prompt.texts(),
              QStringList({questionFor("Botha P"), "Botha P se betaallêer is verwyder"}));
    EXPECT_EQ(fixture.prompt.shown().front().question, QuestionKind::Warning);
    EXPECT_EQ(fixture.prompt.shown().back().kind, ShownKind::Inform);
    EXPECT_EQ(allPeriods(fixture),
              QList<Period>({first,
                             {2, Engaged, DismissedOn, "04 = Dismissed", "Misconduct"},
                             {1, QDate(2018, 2, 1), {}}}));
    auto master = storedEmployee(fixture, 2);
    EXPECT_EQ(master->field("Aktief").asString(), "Onaktief");
    EXPECT_TRUE(master->field("Terminated").asBool());
    EXPECT_EQ(master->field("Datum ontslag").asDate(), DismissedOn);
    EXPECT_EQ(master->field("Diensstatus").asString(), "04 = Dismissed");
    EXPECT_EQ(master->field("Magneetnr").asString(), "K2"); // the pay sheet's delete rule ran
    EXPECT_EQ(paySheetNumbers(), QList<int>({1}));
    EXPECT_EQ(data.employees.field("Nommer").asInteger(), 2);
}

TEST_F(Dismissal, AnInactiveEmployeeOnlyLosesHisPaySheetRow)
{
    const Period closed{5, QDate(2015, 1, 5), QDate(2024, 3, 31), QStringLiteral("03 = Retired"),
                        QStringLiteral("Other")};
    addPeriods(fixture, {closed});
    addPaySheetRows({2, 5});
    chooseEmployee(5);
    fixture.prompt.queueAnswer(Answer::Yes);

    EXPECT_TRUE(dismissEmployee(*fixture.session, data, Choice));

    EXPECT_EQ(fixture.prompt.texts().last(), "Cloete M se betaallêer is verwyder");
    EXPECT_EQ(allPeriods(fixture), QList<Period>({closed}));
    auto master = storedEmployee(fixture, 5);
    EXPECT_EQ(master->field("Aktief").asString(), "Onaktief");
    EXPECT_FALSE(master->field("Terminated").asBool());
    EXPECT_TRUE(master->field("Datum ontslag").isNull());
    EXPECT_TRUE(master->field("Diensstatus").asString().isEmpty());
    EXPECT_EQ(paySheetNumbers(), QList<int>({2}));
}

TEST_F(Dismissal, WithoutPaySheetRowOrPeriodTheRecordsStillChange)
{
    addPaySheetRows({2});
    chooseEmployee(1);
    fixture.prompt.queueAnswer(Answer::Yes);

    EXPECT_TRUE(dismissEmployee(*fixture.session, data, {DismissedOn, {}, {}}));

    EXPECT_EQ(fixture.prompt.texts().last(), "Adams J se betaallêer is verwyder");
    EXPECT_EQ(allPeriods(fixture), QList<Period>({{1, {}, DismissedOn, "", ""}}));
    EXPECT_EQ(storedEmployee(fixture, 1)->field("Aktief").asString(), "Onaktief");
    EXPECT_EQ(paySheetNumbers(), QList<int>({2}));
}

TEST_F(Dismissal, WhileThePaySheetIsOpenItsCurrentRowGoes)
{
    addPaySheetRows({1, 2, 5});
    data.paySheet.open();
    ASSERT_TRUE(data.paySheet.findKey({2}));
    fixture.session->paySheetOpen = true;
    chooseEmployee(2);
    fixture.prompt.queueAnswer(Answer::Yes);

    EXPECT_TRUE(dismissEmployee(*fixture.session, data, Choice));

    EXPECT_EQ(paySheetNumbers(), QList<int>({1, 5}));
}

TEST_F(Dismissal, NoChangesNothing)
{
    chooseActiveEmployee(2);
    fixture.prompt.queueAnswer(Answer::No);

    EXPECT_FALSE(dismissEmployee(*fixture.session, data, Choice));

    EXPECT_EQ(fixture.prompt.texts(), QStringList({questionFor("Botha P")}));
    EXPECT_EQ(fixture.prompt.defaultAnswerOf(questionFor("Botha P")), Answer::No);
    expectUnchanged(2);
}

TEST_F(Dismissal, AUserWhoMayNotDeletePaySheetRowsIsRefusedBeforeAnythingChanges)
{
    chooseActiveEmployee(2);
    fixture.session->accessLevel = 1;
    fixture.prompt.queueAnswer(Answer::Yes);

    try {
        dismissEmployee(*fixture.session, data, Choice);
        ADD_FAILURE() << "a level-1 user dismissed an employee";
    } catch (const ongemagtig &refusal) {
        EXPECT_EQ(refusal.message(), "Ongemagtigde operasie - te lae wagwoord");
    }

    expectUnchanged(2);
}

// The master's order puts active employees first, so employee 1 moves behind
// employee 2 when he is dismissed; after the rollback the master must be on
// him again.
TEST_F(Dismissal, AFailingStepUndoesEverythingAndKeepsTheEmployee)
{
    lockTable(fixture, "DELETE", "BSTAAT");
    chooseActiveEmployee(1);
    fixture.prompt.queueAnswer(Answer::Yes);

    EXPECT_THROW(dismissEmployee(*fixture.session, data, Choice), Error);

    expectUnchanged(1);
    EXPECT_EQ(data.employees.field("Nommer").asInteger(), 1);
}

// The UIF's reasons of termination: its service statuses but "01 = Aktief"
// and 18, which it does not define.
TEST(DismissalReasons, OnlyTheUifsTerminationCodesAreOffered)
{
    QStringList codes;
    for (const QString &reason : uifTerminationReasons())
        codes.append(reason.left(2));
    QStringList expected;
    for (int code = 2; code <= 19; ++code)
        if (code != 18)
            expected.append(QStringLiteral("%1").arg(code, 2, 10, QLatin1Char('0')));
    EXPECT_EQ(codes, expected);
}

} // namespace
} // namespace velder
