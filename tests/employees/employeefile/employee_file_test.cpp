// The employee form's rules without the form: the job-title change,
// reappointment, the active-only view and the orders, the ID search and the
// add-employee guard.
#include "employees/employee_file_support.h"
#include "employees/employeefile/employee_file.h"
#include "employees/employeefile/employee_file_gui.h"
#include "platform/error.h"
#include "support/table_lock.h"

#include <QDate>
#include <gtest/gtest.h>
#include <optional>

namespace velder {
namespace {

// Drives the employee form's rules directly on the data module, with no window. The constructor
// opens the form's tables, so a test only has to stand the master on an employee, queue the
// answers to the questions it expects and call the rule. Results are then read back through tables
// opened apart, which show what was stored and not what a record buffer holds. Tests that need a
// fresh payroll for each case or step build their own PayrollFixture instead.
class EmployeeFileTest : public ::testing::Test {
protected:
    EmployeeFileTest() { tables.emplace(data); }

    // The rules under test take no employee number but work on the record the master stands on. A
    // failed ASSERT ends this helper and not the test that called it.
    void standOn(int number) { ASSERT_TRUE(data.employees.locate({"Nommer"}, {number})); }

    // Walks the data module's own master, so the numbers come out under the index and filter set
    // at that moment. The walk leaves the table at its end.
    QList<int> numbersInOrder()
    {
        QList<int> numbers;
        for (data.employees.first(); !data.employees.eof(); data.employees.next())
            numbers.append(int(data.employees.field("Nommer").asInteger()));
        return numbers;
    }

    // Declared in the order they depend on each other: data refers into the fixture, and tables,
    // being last, is destroyed first, while the data module still exists.
    PayrollFixture fixture;
    DataModule &data = *fixture.data;
    std::optional<EmployeeFileTables> tables;
};

TEST(EmployeeJobTitleTest, ChangeCopiesWhatEachAnswerAllows)
{
    // The tariff answer governs the hours, the rate and the pay sheet's rate; the duties answer
    // governs the duty lines and the benefits. With Yes and No the job's 40 hours and 55.50
    // replace 45 and 250.00 while "Ou plig" stays; with No and Yes it is the other way round.
    const struct {
        Answer tariff;
        Answer duties;
        double hours;
        const char *rate;
        const char *paySheetRate;
        QStringList lines;
        const char *benefits;
    } cases[] = {
        {Answer::No, Answer::No, 45, "250.00", "250.00", {"Ou plig"}, ""},
        {Answer::Yes, Answer::No, 40, "55.50", "55.50", {"Ou plig"}, ""},
        {Answer::No,
         Answer::Yes,
         45,
         "250.00",
         "250.00",
         {"Liasseer", "Tik briewe"},
         "Mediese fonds"},
        {Answer::Yes,
         Answer::Yes,
         40,
         "55.50",
         "55.50",
         {"Liasseer", "Tik briewe"},
         "Mediese fonds"},
    };
    for (const auto &each : cases) {
        PayrollFixture fresh;
        addJob(fresh, QStringLiteral("Klerk"), 40, 55.5, QStringLiteral("Mediese fonds"),
               {QStringLiteral("Liasseer"), QStringLiteral("Tik briewe")});
        addDuty(fresh, 1, QStringLiteral("Ou plig"));
        // Employee 2's line is there to show that replacing employee 1's duties leaves other
        // people's lines alone.
        addDuty(fresh, 2, QStringLiteral("Ander se plig"));
        DataModule &freshData = *fresh.data;
        const EmployeeFileTables open(freshData);
        ASSERT_TRUE(freshData.employees.locate({"Nommer"}, {1}));
        freshData.employees.edit();
        // 45 differs from the job's 40 hours, so the check can tell a copied value from a kept
        // one.
        freshData.employees.field("Werksure").setFloat(45);
        freshData.employees.field("Posbenaming").setString(QStringLiteral("Klerk"));
        freshData.employees.post();
        // The row must exist before the change, since Tarief1 is read from it afterwards. The
        // helper also leaves the master on employee 1.
        givePaySheetRow(fresh, 1);
        fresh.prompt.queueAnswer(each.tariff);
        fresh.prompt.queueAnswer(each.duties);

        changeJobTitle(freshData, QStringLiteral("Klerk"));

        SCOPED_TRACE(int(each.tariff) * 10 + int(each.duties));
        // Both questions are put in each case: a No to the tariff does not skip the one about
        // duties.
        EXPECT_EQ(fresh.prompt.texts(),
                  QStringList({"Verander die tarief vir die persoon soos opgestel by "
                               "Admin/Opstel/Poste ?",
                               "Verander die Pligte en Voordele vir die persoon soos opgestel vir "
                               "die pos by Admin/Opstel/Poste ?"}));
        const auto employee = storedEmployee(fresh, 1);
        EXPECT_EQ(employee->field("Werksure").asFloat(), each.hours);
        EXPECT_EQ(employee->field("Uurtarief").asString(), each.rate);
        EXPECT_EQ(storedPaySheetRow(fresh, 1)->field("Tarief1").asString(), each.paySheetRate);
        EXPECT_EQ(dutiesOf(fresh, 1), each.lines);
        EXPECT_EQ(dutiesOf(fresh, 2), QStringList({"Ander se plig"}));
        EXPECT_EQ(employee->field("Voordele").asString(), each.benefits);
    }
}

TEST_F(EmployeeFileTest, ReappointingAnInactiveEmployeeStartsAServicePeriodToday)
{
    // The pay file is built inside reappointEmployee here, so the account setup that
    // givePaySheetRow would otherwise load has to be loaded by the test.
    loadAccountSetup(*fixture.session, data.accounts);
    standOn(5);
    fixture.prompt.queueAnswer(Answer::Yes);

    reappointEmployee(data, true);

    EXPECT_EQ(fixture.prompt.texts(),
              QStringList({"Cloete M word heraangestel - is u seker? . Die persoon se betaallêer "
                           "word geskep en op aktief gestel. Die indiensdatum sal geag word as "
                           "vandag se datum maar kan geredigeer word.",
                           "'n Nuwe betaallêer is geskep."}));
    const auto employee = storedEmployee(fixture, 5);
    EXPECT_EQ(employee->field("Aktief").asString(), "Aktief");
    EXPECT_EQ(employee->field("Datum indiens").asDate(), QDate::currentDate());
    EXPECT_EQ(employee->field("Diensstatus").asString(), "01 = Aktief");
    EXPECT_EQ(employee->field("UIFRedekode").asString(), "00 = Bydraer");
    auto periods = fixture.openTable(QStringLiteral("Ontslag"));
    // The payroll starts without service periods, so a single row is the one just begun. Its end
    // date stays null while he is in service.
    ASSERT_EQ(periods->recordCount(), 1);
    EXPECT_EQ(periods->field("Nommer").asInteger(), 5);
    EXPECT_EQ(periods->field("Indiensdatum").asDate(), QDate::currentDate());
    EXPECT_TRUE(periods->field("Ontslagdatum").isNull());
    EXPECT_EQ(storedPaySheetRow(fixture, 5)->field("Nommer").asInteger(), 5);
}

TEST_F(EmployeeFileTest, ReappointmentThatCannotMakeThePayFileLeavesHimInactive)
{
    // With inserts into the debt balances locked, the failure comes after the clerk has said Yes,
    // part of the way through the work. The checks below then prove that it is all or nothing:
    // status, date, service period and pay-sheet row are as before.
    lockTable(fixture, "INSERT", "SKULD1");
    loadAccountSetup(*fixture.session, data.accounts);
    standOn(5);
    fixture.prompt.queueAnswer(Answer::Yes);

    EXPECT_THROW(reappointEmployee(data, true), Error);

    // The one text is the question; the notice that a pay file was created must not appear.
    EXPECT_EQ(fixture.prompt.texts().size(), 1);
    const auto employee = storedEmployee(fixture, 5);
    EXPECT_EQ(employee->field("Aktief").asString(), "Onaktief");
    EXPECT_TRUE(employee->field("Datum indiens").isNull());
    EXPECT_EQ(fixture.openTable(QStringLiteral("Ontslag"))->recordCount(), 0);
    EXPECT_EQ(fixture.openTable(QStringLiteral("BSTAAT"))->recordCount(), 0);
}

TEST_F(EmployeeFileTest, ReappointingAnActiveEmployeeOnlyMakesSureOfThePayFile)
{
    // With a pay-sheet row already there, the call ends in the error about an existing pay file.
    // An active employee gets no new service period and no new starting date.
    givePaySheetRow(fixture, 1);
    fixture.prompt.queueAnswer(Answer::Yes);

    reappointEmployee(data, true);

    EXPECT_EQ(fixture.prompt.shown().back().kind, ShownKind::Error);
    EXPECT_EQ(fixture.prompt.texts().back(), "Daar bestaan reeds 'n betaallêer");
    EXPECT_EQ(fixture.openTable(QStringLiteral("Ontslag"))->recordCount(), 0);
    EXPECT_TRUE(storedEmployee(fixture, 1)->field("Datum indiens").isNull());
}

TEST_F(EmployeeFileTest, ReappointmentRefusedChangesNothing)
{
    standOn(5);
    fixture.prompt.queueAnswer(Answer::No);

    reappointEmployee(data, true);

    EXPECT_EQ(fixture.prompt.texts().size(), 1);
    EXPECT_EQ(storedEmployee(fixture, 5)->field("Aktief").asString(), "Onaktief");
    EXPECT_EQ(fixture.openTable(QStringLiteral("BSTAAT"))->recordCount(), 0);
}

TEST_F(EmployeeFileTest, OrdersAndTheActiveOnlyView)
{
    // Aarons sorts before Abrahams by name but is inactive, which tells the orders apart:
    // "Alfabeties" gives 4, 1, 2 and only then 3 and 5, the inactive ones. "SNumeries" ignores the
    // status and gives 1 to 5.
    fixture.addEmployee({3, QStringLiteral("Aarons Z"), QStringLiteral("Onaktief"),
                         QStringLiteral("Boord"), QStringLiteral("100.00")});
    fixture.addEmployee({4, QStringLiteral("Abrahams K"), QStringLiteral("Aktief"),
                         QStringLiteral("Boord"), QStringLiteral("100.00")});
    // The master was opened in the constructor, before these two employees were added.
    data.employees.refresh();
    const struct {
        const char *index;
        bool onlyActive;
        QList<int> numbers;
    } cases[] = {
        {"Numeries", false, {1, 2, 4, 3, 5}},  {"Alfabeties", false, {4, 1, 2, 3, 5}},
        {"SNumeries", false, {1, 2, 3, 4, 5}}, {"Numeries", true, {1, 2, 4}},
        {"Alfabeties", true, {4, 1, 2}},       {"SNumeries", false, {1, 2, 3, 4, 5}},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(std::string(each.index) + (each.onlyActive ? " active" : " all"));
        showOnlyActiveEmployees(data.employees, each.onlyActive);
        data.employees.setIndexName(QString::fromLatin1(each.index));
        EXPECT_EQ(numbersInOrder(), each.numbers);
    }
    // The master is shared through the data module, so a filter left on would hide inactive
    // employees from whatever uses it next. Closing has to lift it.
    showOnlyActiveEmployees(data.employees, true);
    closeEmployeeFile(data);
    EXPECT_FALSE(data.employees.filtered());
}

TEST_F(EmployeeFileTest, IdSearchFindsTheFirstIdHoldingTheText)
{
    const struct {
        int number;
        const char *id;
    } ids[] = {{1, "8001015009087"}, {2, "7505050123083"}, {5, "AB0101cd"}};
    for (const auto &each : ids) {
        standOn(each.number);
        data.employees.edit();
        data.employees.field("ID nommer").setString(QString::fromLatin1(each.id));
        data.employees.post();
    }
    // The text may stand anywhere in the ID and its case does not matter. "0101" is in the IDs of
    // both 1 and 5, and the first wins. Text that is not found, and empty text, end on employee 1.
    const struct {
        const char *typed;
        int found;
    } cases[] = {{"0101", 1},   {"0505", 2}, {"b0101CD", 5}, {"9087", 1},
                 {"999999", 1}, {"", 1},     {"CD", 5}};
    for (const auto &each : cases) {
        SCOPED_TRACE(each.typed);
        // Starting from the last record shows that the search begins at the top and does not
        // depend on where the master stood.
        data.employees.last();
        findEmployeeById(data.employees, QString::fromLatin1(each.typed));
        EXPECT_EQ(data.employees.field("Nommer").asInteger(), each.found);
    }
}

TEST_F(EmployeeFileTest, AddingNeedsWorkGroupsAndJobTitles)
{
    PayrollFixture bare;
    DataModule &bareData = *bare.data;
    {
        // The inner block closes the tables before rows are added behind them, and the next block
        // opens them afresh. The first round has neither jobs nor work groups, the second only a
        // job: one of the two missing is enough to refuse.
        const EmployeeFileTables open(bareData);
        EXPECT_FALSE(canAddEmployee(bareData));
    }
    EXPECT_EQ(bare.prompt.texts(), QStringList({"Poste en / of werkspanne is nie opgestel nie."}));
    addJob(bare, QStringLiteral("Klerk"), 40, 50, {}, {});
    bare.session->english = true;
    {
        const EmployeeFileTables open(bareData);
        EXPECT_FALSE(canAddEmployee(bareData));
    }
    EXPECT_EQ(bare.prompt.texts().back(), "Positions and / or workgroups has not been set up.");
    addWorkGroup(bare, QStringLiteral("Boord"));
    const EmployeeFileTables open(bareData);
    EXPECT_TRUE(canAddEmployee(bareData));
    // Still two texts: permission is given without a message.
    EXPECT_EQ(bare.prompt.texts().size(), 2);
}

} // namespace
} // namespace velder
