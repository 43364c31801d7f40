// Enrolling the scanned-ID list: every row becomes an employee with the
// page's choices, or nobody does.
#include "employees/addemployee/add_employee.h"
#include "employees/employee_file_support.h"
#include "employees/new_employee_setup.h"
#include "employees/scans/scanned_id_enrolment.h"
#include "platform/error.h"
#include "scan_list_support.h"
#include "setup/accounts/accounts.h"
#include "support/table_lock.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

const QString EnrolQuestion = QStringLiteral("Enroll all the people in the list - are you sure?");
const QString CheckQuestion =
    QStringLiteral("Verify if Payroll_no assigned is available - are you sure?");

class ScannedIdEnrolmentTest : public ::testing::Test {
protected:
    ScannedIdEnrolmentTest()
    {
        addWorkGroupsAndJobs(fixture);
        const ScopedOpen accountsOpen(data.accounts);
        loadAccountSetup(*fixture.session, data.accounts);
    }

    void listPeople(int secondNumber)
    {
        addScanRows(fixture, {{"Dlamini", "Thabo Sipho", "M", "9103075800085", 10},
                              {"Nkosi", "Anna Maria", "F", "8512120123086", secondNumber, "Anna",
                               QDate(1985, 12, 12)}});
        views.refresh();
    }

    static NewEmployeeChoices clerk()
    {
        NewEmployeeChoices choices = clerkChoices();
        choices.registered = {true, true, false, true};
        choices.paymentMethod = QStringLiteral("Kontantuitbetaling");
        choices.language = QStringLiteral("Tswana");
        return choices;
    }

    // Nobody of the list was written, in any table, and the list is whole.
    void expectNobodyEnrolled()
    {
        EXPECT_EQ(employeeNumbers(fixture), QList<int>({1, 2, 5}));
        for (int number : {10, 11}) {
            EXPECT_EQ(rowsOf(fixture, "PligVer", "No", number), 0) << number;
            EXPECT_EQ(rowsOf(fixture, "Ontslag", "Nommer", number), 0) << number;
            EXPECT_EQ(rowsOf(fixture, "BSTAAT", "Nommer", number), 0) << number;
            EXPECT_EQ(rowsOf(fixture, "SKULD1", "Klok", number), 0) << number;
        }
        EXPECT_EQ(storedTexts(fixture, "Surname"), QStringList({"Dlamini", "Nkosi"}));
    }

    PayrollFixture fixture;
    DataModule &data = *fixture.data;
    ScanViews views{data};
};

TEST_F(ScannedIdEnrolmentTest, EveryRowBecomesAnEmployeeWithThePagesChoices)
{
    listPeople(11);
    fixture.prompt.queueAnswer(Answer::Yes);
    fixture.prompt.queueAnswer(Answer::Yes);
    enrollScannedList(data, clerk());
    EXPECT_EQ(fixture.prompt.texts(),
              QStringList({EnrolQuestion, CheckQuestion, "Payrollnrs checked - see comments!",
                           "Enrolment Done!"}));

    const struct {
        int number;
        const char *surname, *firstNames, *initials, *id, *gender, *shown;
        QDate birth;
    } expected[] = {
        {10, "Dlamini", "Thabo Sipho", "TS", "9103075800085", "Manlik", "Dlamini TS",
         QDate(1991, 3, 7)},
        {11, "Nkosi", "Anna Maria", "AM", "8512120123086", "Vroulik", "Anna", QDate(1985, 12, 12)},
    };
    EXPECT_EQ(employeeNumbers(fixture), QList<int>({1, 2, 5, 10, 11}));
    auto employee = fixture.openTable(QStringLiteral("AANSTEL"));
    auto periods = fixture.openTable(QStringLiteral("Ontslag"));
    for (const auto &e : expected) {
        SCOPED_TRACE(e.number);
        ASSERT_TRUE(employee->locate({QStringLiteral("Nommer")}, {e.number}));
        const std::pair<const char *, QString> texts[] = {
            {"Handelsnaam", e.surname},
            {"Volle voorname", e.firstNames},
            {"Voorletters", e.initials},
            {"ID nommer", e.id},
            {"Geslag", e.gender},
            {"Van & voorletters", e.shown},
            {"Taalvoorkeur", "Tswana"},
            {"Werkspan", "Pakhuis"},
            {"Posbenaming", "Klerk"},
            {"LBS", "Geregistreer"},
            {"WVF", "Geregistreer"},
            {"Vakbond", "Ongeregistreer"},
            {"SkillsDev", "Geregistreer"},
            {"Betaalmetode", "Kontantuitbetaling"},
            {"Aktief", "Aktief"},
            {"Diensstatus", "01 = Aktief"},
            {"UIFRedekode", "00 = Bydraer"},
        };
        for (const auto &[field, value] : texts)
            EXPECT_EQ(employee->field(field).asString(), value) << field;
        EXPECT_EQ(employee->field("Geboortedatum").asDate(), e.birth);
        EXPECT_DOUBLE_EQ(employee->field("Werksure").asFloat(), 45);
        EXPECT_EQ(employee->field("Uurtarief").asMoney(), Money::parse(QStringLiteral("38.50")));
        EXPECT_DOUBLE_EQ(employee->field("Verlofinkrement").asFloat(), 1.25);
        EXPECT_EQ(dutiesOf(fixture, e.number), QStringList({"Phones", "Files", "Post"}));
        EXPECT_EQ(rowsOf(fixture, "Ontslag", "Nommer", e.number), 1);
        ASSERT_TRUE(periods->locate({QStringLiteral("Nommer")}, {e.number}));
        EXPECT_EQ(periods->field("Indiensdatum").asDate(), QDate(2026, 3, 2));
        EXPECT_TRUE(periods->field("Ontslagdatum").isNull());
        EXPECT_EQ(rowsOf(fixture, "BSTAAT", "Nommer", e.number), 1);
        EXPECT_EQ(rowsOf(fixture, "SKULD1", "Klok", e.number), AccountCount);
    }
    EXPECT_EQ(storedTexts(fixture, "Surname"), QStringList({"Dlamini", "Nkosi"}));
}

TEST_F(ScannedIdEnrolmentTest, NumberNotAvailableEnrolsNobody)
{
    listPeople(2);
    fixture.prompt.queueAnswer(Answer::Yes);
    fixture.prompt.queueAnswer(Answer::Yes);
    enrollScannedList(data, clerk());
    EXPECT_EQ(fixture.prompt.texts().last(),
              "Not enrolled - some payroll numbers assigned are not availble - please correct "
              "first!");
    expectNobodyEnrolled();
}

// The wizard's checks of the choices come before any number is checked.
TEST_F(ScannedIdEnrolmentTest, ChoicesThatCannotBeWrittenAreRefusedFirst)
{
    listPeople(11);
    const struct {
        void (*change)(NewEmployeeChoices &);
        const char *message;
    } cases[] = {
        {[](NewEmployeeChoices &c) { c.workGroup.clear(); }, "First select a work group"},
        {[](NewEmployeeChoices &c) { c.jobTitle.clear(); }, "First select a position"},
        {[](NewEmployeeChoices &c) { c.tariff = "38,x"; }, "Tariff: '38,x' is not a valid amount"},
        {[](NewEmployeeChoices &c) { c.leaveIncrement = "a"; },
         "'a' is not a valid leave increment"},
        {[](NewEmployeeChoices &c) { c.hours = "4x"; }, "'4x' is not a valid floating point value"},
    };
    for (const auto &c : cases) {
        NewEmployeeChoices choices = clerk();
        c.change(choices);
        fixture.prompt.queueAnswer(Answer::Yes);
        enrollScannedList(data, choices);
        EXPECT_EQ(fixture.prompt.texts().last(), QString::fromLatin1(c.message));
    }
    EXPECT_EQ(fixture.prompt.texts().count(CheckQuestion), 0);
    expectNobodyEnrolled();
}

TEST_F(ScannedIdEnrolmentTest, FailureAtTheSecondPersonEnrolsNobody)
{
    lockTable(fixture, "INSERT", "SKULD1", "NEW.Klok = 11");
    listPeople(11);
    fixture.prompt.queueAnswer(Answer::Yes);
    fixture.prompt.queueAnswer(Answer::Yes);
    try {
        enrollScannedList(data, clerk());
        ADD_FAILURE() << "the list was enrolled";
    } catch (const Error &error) {
        EXPECT_TRUE(error.message().contains("SKULD1 is locked")) << error.message().toStdString();
    }
    expectNobodyEnrolled();
}

} // namespace
} // namespace velder
