// The employee master's rules: the age the tax tables read, the ID check, the
// defaults of a new employee, rows without a number, notes deleted with the
// employee and the copy to the pay sheet after a save.
#include "data/recordrules/employee_rules.h"

#include "platform/error.h"
#include "support/payroll_fixture.h"

#include <gtest/gtest.h>

using namespace velder;

namespace {

// Shown while the session's english flag is false; the text must match the rule's own character
// for character.
const QString AfrikaansIdMessage =
    QStringLiteral("ID korrespondeer nie met die geboortedatum nie !");
const QString EnglishIdMessage =
    QStringLiteral("ID number does not correspond with date of birth !");

// Each test gets its own payroll and starts with the employee master open but on no chosen record.
class EmployeeRules : public ::testing::Test {
protected:
    void SetUp() override { employees.open(); }

    // Puts the master on an employee, in edit.
    void editEmployee(int number)
    {
        // A failed assertion here leaves only this helper, not the test that called it, and the
        // master is then not put into edit.
        ASSERT_TRUE(employees.locate({QStringLiteral("Nommer")}, {number}));
        employees.edit();
    }

    void addNote(int number, const QString &text)
    {
        // The note goes in through a table object of its own, so the data module's employeeNotes
        // is left as the test set it, open or closed.
        auto notes = fixture.openTable(QStringLiteral("AANSTEL1"));
        notes->append();
        notes->field("Kloknr").setInteger(number);
        notes->field("Onderwerp").setString(text);
        notes->post();
    }

    int notesOf(int number)
    {
        auto notes = fixture.openTable(QStringLiteral("AANSTEL1"));
        // The filter has to be switched on as well as set; the count then covers just this
        // employee's notes.
        notes->setFilter(Filter::where("Kloknr", Filter::Equal, number));
        notes->setFiltered(true);
        return notes->recordCount();
    }

    // Must stay above the reference below it, which is bound to a table that the fixture owns.
    PayrollFixture fixture;
    Table &employees = fixture.data->employees;
};

} // namespace

// Tax year 2027 ends on 28 February 2027. Someone born on 28 February 1962 is 65 that day; someone
// born a day later is still 64. A missing date of birth and 30 December 1899 both give 0, not an
// age of more than a century.
TEST(AgeForTax, CompletedYearsOnTheLastDayOfFebruaryOfTheTaxYear)
{
    const struct {
        QDate birth;
        int taxYear;
        int age;
    } cases[] = {
        {{1962, 2, 28}, 2027, 65}, // 65 on the year's last day: the whole year at 65
        {{1962, 3, 1}, 2027, 64},  // 65 only the day after
        {{1960, 2, 29}, 2028, 68}, // the year ends on 29 February 2028
        {{1960, 2, 29}, 2027, 67}, // older on 28 February in other years
        {{1927, 6, 30}, 2027, 99},
        {{1926, 6, 30}, 2027, 100}, // a centenarian keeps both age rebates
        {{1920, 1, 15}, 2027, 107},
        {{}, 2027, 0},             // no date of birth
        {{1899, 12, 30}, 2027, 0}, // the empty date of older records
    };
    for (const auto &c : cases)
        EXPECT_EQ(ageForTax(c.birth, c.taxYear), c.age)
            << c.birth.toString(Qt::ISODate).toStdString() << " in " << c.taxYear;
}

// A company tax year other than 0 wins over the date: 5 March 2026 stays in 2026. With 0 the date
// decides, and the new year begins on 1 March, so 1 March 2026 falls in 2027 while 29 February
// 2028 is still in 2028.
TEST(AgeForTax, TaxYearIsTheCompanysOrTheOneEndingInTheComingFebruary)
{
    EXPECT_EQ(taxYearFor({2026, 3, 5}, 2026), 2026);
    EXPECT_EQ(taxYearFor({2026, 3, 1}, 0), 2027);
    EXPECT_EQ(taxYearFor({2028, 2, 29}, 0), 2028);
}

TEST_F(EmployeeRules, AgeFieldCountsInTheCompanysTaxYear)
{
    Table &company = fixture.data->company;
    company.open();
    company.edit();
    // With 2028 the age of someone born on 29 February 1960 is 68; with 2027 it would be 67, so
    // the result shows which year was used.
    company.field("Belastingjaar").setInteger(2028);
    company.post();
    editEmployee(1);
    employees.field("Geboortedatum").setDate({1960, 2, 29});
    employees.calculateFields();
    EXPECT_EQ(employees.field("Ouderdom1").asFloat(), 68.0);
}

TEST_F(EmployeeRules, IdNumberIsCheckedAgainstTheDateOfBirthInTheUsersLanguage)
{
    // The first six digits are compared as year, month and day: 850715 fits 15 July 1985 but not
    // the 16th. The year has two digits, so 991230 also fits 30 December 1899, which is how an
    // empty date reads.
    const struct {
        const char *id;
        QDate birth;
        bool eng;
        QString message;
    } cases[] = {
        {"8507155000080", {1985, 7, 15}, false, QString()},
        {"8507155000080", {1985, 7, 16}, false, AfrikaansIdMessage},
        {"8507155000080", {1985, 7, 16}, true, EnglishIdMessage},
        {"0502035000080", {2005, 2, 3}, false, QString()},
        // an empty date of birth reads as 30 December 1899
        {"9912305000080", {}, false, QString()},
        {"8507155000080", {}, true, EnglishIdMessage},
    };
    editEmployee(1);
    for (const auto &c : cases) {
        // The language is looked up when the fields are calculated, so the flag has to be set
        // before calculateFields.
        fixture.session->english = c.eng;
        employees.field("ID nommer").setString(QString::fromLatin1(c.id));
        employees.field("Geboortedatum").setDate(c.birth);
        employees.calculateFields();
        EXPECT_EQ(employees.field("IDGebore").asString(), c.message) << c.id;
    }
    // The last case left the date of birth empty, so the age must be 0.
    EXPECT_EQ(employees.field("Ouderdom1").asFloat(), 0.0);
}

TEST_F(EmployeeRules, WorkingFiguresOfTheMaster)
{
    editEmployee(1);
    // With Werksure at 0 and Benutting at 1, Pers comes out as 100000 and no division fails.
    // Beskikb is 15 - 4.5 = 10.5, and Verlofbal adds the increment of 1.25 to reach 11.75.
    employees.field("Werksure").setFloat(0);
    employees.field("Benutting").setFloat(1);
    employees.field("Verlofopgehoop").setFloat(15);
    employees.field("BV").setFloat(4.5);
    employees.field("Verlofinkrement").setFloat(1.25);
    // 1 October 2013 is the first starting date that makes a candidate; the second half of the
    // test uses the day before and expects false.
    employees.field("Datum indiens").setDate({2013, 10, 1});
    employees.field("Bekwaamheid").setInteger(8);
    employees.field("Betroubaar").setInteger(3);
    employees.calculateFields();
    EXPECT_DOUBLE_EQ(employees.field("Pers").asFloat(), 100000);
    EXPECT_DOUBLE_EQ(employees.field("Beskikb").asFloat(), 10.5);
    EXPECT_DOUBLE_EQ(employees.field("Verlofbal").asFloat(), 11.75);
    EXPECT_DOUBLE_EQ(employees.field("evalpunt").asFloat(), 1.0);
    EXPECT_TRUE(employees.field("ETICandidate").asBool());

    // Now the hours are not zero and Pers is a plain percentage: 30 / 40 * 100 = 75.
    employees.field("Werksure").setFloat(40);
    employees.field("Benutting").setFloat(30);
    // The rate is held as text and parsed for the sum: 40 * 33.3333 = 1333.3320, which is 13333320
    // in units of a ten-thousandth of a rand.
    employees.field("Uurtarief").setString(QStringLiteral("33.3333"));
    employees.field("Datum indiens").setDate({2013, 9, 30});
    employees.calculateFields();
    EXPECT_DOUBLE_EQ(employees.field("Pers").asFloat(), 75);
    EXPECT_EQ(employees.field("Tot").asMoney(), Money::fromUnits(13333320));
    EXPECT_TRUE(employees.field("Totaal").isNull()); // the pay sheet is not open
    EXPECT_FALSE(employees.field("ETICandidate").asBool());
}

TEST_F(EmployeeRules, TotaalIsThePaySheetsEarningsLessTheSalaryWhileThePaySheetIsOpen)
{
    // The pay sheet row is stored before the data module opens its own pay sheet, and is written
    // through a separate table.
    auto rows = fixture.openTable(QStringLiteral("BSTAAT"));
    rows->append();
    rows->field("Nommer").setInteger(1);
    rows->field("Hoev1").setFloat(8);
    rows->field("Tarief1").setMoney(Money::fromRands(100));
    rows->post();
    // The session's flag and the open table go together here; the previous test has neither and
    // finds Totaal null.
    fixture.session->paySheetOpen = true;
    fixture.data->paySheet.open();
    const Money earnings = fixture.data->paySheet.field("TotVerd").asMoney();
    // Guards the comparison below: with earnings of zero it would say nothing about whether the
    // pay sheet was read.
    ASSERT_FALSE(earnings.isZero());
    editEmployee(1);
    // The salary taken off is 10 * 20.50 = 205.00, or 20500 cents.
    employees.field("Werksure").setFloat(10);
    employees.field("Uurtarief").setString(QStringLiteral("20.50"));
    employees.calculateFields();
    EXPECT_EQ(employees.field("Totaal").asMoney(), earnings - Money::fromCents(20500));
}

TEST_F(EmployeeRules, NewEmployeeGetsTheDefaults)
{
    // The defaults are there as soon as the record is appended, so nothing is posted in this test.
    employees.append();
    const struct {
        const char *field;
        const char *value;
    } texts[] = {{"LBS", "Ongeregistreer"},     {"WVF", "Geregistreer"},
                 {"Vakbond", "Ongeregistreer"}, {"Betaalmetode", "Kontantuitbetaling"},
                 {"Aktief", "Aktief"},          {"Taalvoorkeur", "Afrikaans"}};
    for (const auto &text : texts)
        EXPECT_EQ(employees.field(QString::fromLatin1(text.field)).asString(),
                  QString::fromLatin1(text.value))
            << text.field;
    const struct {
        const char *field;
        bool value;
    } flags[] = {{"Terminated", false}, {"Promoted", false}, {"Recruited", true}, {"Equity", true},
                 {"Permanent", false},  {"Trained", false},  {"Disabled", false}};
    for (const auto &flag : flags) {
        // A flag must hold a real false. Without this check a field left empty could pass as
        // false.
        EXPECT_FALSE(employees.field(QString::fromLatin1(flag.field)).isNull()) << flag.field;
        EXPECT_EQ(employees.field(QString::fromLatin1(flag.field)).asBool(), flag.value)
            << flag.field;
    }
    // 14610 days are 40 years of 365.25 days, so a new employee starts out as about forty years
    // old.
    EXPECT_EQ(employees.field("Geboortedatum").asDate(), QDate::currentDate().addDays(-14610));
}

TEST_F(EmployeeRules, EmployeeWithoutNumberIsNotStoredAndNothingIsShown)
{
    employees.append();
    employees.field("Van & voorletters").setString(QStringLiteral("Nuwe N"));
    // The post is refused with Abort and the new record is dropped: the master is back in browse
    // and the stored table still has its three employees.
    EXPECT_THROW(employees.post(), Abort);
    EXPECT_EQ(employees.state(), DatasetState::Browse);
    EXPECT_EQ(fixture.openTable(QStringLiteral("AANSTEL"))->recordCount(), 3);

    // clearing the number of a stored employee drops the change
    editEmployee(2);
    employees.field("Nommer").clear();
    EXPECT_THROW(employees.post(), Abort);
    // Employee 2 can still be found by number, so the cleared number did not reach the table.
    EXPECT_TRUE(employees.locate({QStringLiteral("Nommer")}, {2}));
    // Abort ends the action silently; a message to the user would have been recorded by the
    // fixture's prompt.
    EXPECT_TRUE(fixture.prompt.texts().isEmpty());
}

TEST_F(EmployeeRules, DeletingAnEmployeeDeletesHisNotesFirst)
{
    addNote(1, QStringLiteral("Eerste"));
    addNote(1, QStringLiteral("Tweede"));
    addNote(2, QStringLiteral("Ander werker"));
    // The delete rule works through this table, so it has to be open before the employee is
    // deleted.
    fixture.data->employeeNotes.open();
    ASSERT_TRUE(employees.locate({QStringLiteral("Nommer")}, {1}));
    employees.deleteRecord();
    EXPECT_EQ(notesOf(1), 0);
    EXPECT_EQ(notesOf(2), 1);
    EXPECT_FALSE(employees.locate({QStringLiteral("Nommer")}, {1}));
}

TEST_F(EmployeeRules, DeletingAnEmployeeWhileTheNotesAreClosedDeletesNothing)
{
    addNote(1, QStringLiteral("Eerste"));
    ASSERT_TRUE(employees.locate({QStringLiteral("Nommer")}, {1}));
    // The notes are dealt with before the employee, so the error comes while both are still
    // stored, and no notes are left without an owner.
    EXPECT_THROW(employees.deleteRecord(), Error);
    EXPECT_TRUE(employees.locate({QStringLiteral("Nommer")}, {1}));
    EXPECT_EQ(notesOf(1), 1);
}

TEST_F(EmployeeRules, SaveCopiesToThePaySheetOnlyWhileTheFormIsThereAndAFailedCopyKeepsTheSave)
{
    int copies = 0;
    // The callback stands in for the employee form and counts how often a save asks for the copy.
    fixture.data->setEmployeeFormCopy([&copies] { ++copies; });
    editEmployee(1);
    employees.post();
    EXPECT_EQ(copies, 1);

    // The copy runs after the record is stored, so its error must neither reach the caller of post
    // nor undo the save.
    fixture.data->setEmployeeFormCopy([] { throw Error(QStringLiteral("BSTAAT is locked")); });
    editEmployee(1);
    employees.field("Van & voorletters").setString(QStringLiteral("Adams JP"));
    EXPECT_NO_THROW(employees.post());
    EXPECT_EQ(employees.state(), DatasetState::Browse);
    // Read back through another table object, to prove that the new name was stored and isn't just
    // in the master's buffer.
    auto stored = fixture.openTable(QStringLiteral("AANSTEL"));
    ASSERT_TRUE(stored->findKey({1}));
    EXPECT_EQ(stored->field("Van & voorletters").asString(), QStringLiteral("Adams JP"));

    // An empty function means that there is no form: the save goes through and the count stays at
    // 1.
    fixture.data->setEmployeeFormCopy({});
    editEmployee(1);
    employees.post();
    EXPECT_EQ(copies, 1);
}
