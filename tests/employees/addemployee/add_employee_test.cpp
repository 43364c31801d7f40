// The add-employee wizard's rules: free numbers, the name list, the single
// page's checks, writing one person whole or not at all, and the two passes
// over the list.
#include "data/data_module.h"
#include "employees/addemployee/add_employee.h"
#include "employees/employee_rows.h"
#include "employees/new_employee_setup.h"
#include "platform/error.h"
#include "support/money_text.h"
#include "support/table_lock.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace velder {
namespace {

// GoogleTest builds a new fixture for each test, so each one starts with its own payroll rows,
// plus the work groups and job titles. Extra rows go in first, then openMaster() opens the
// employee master, and only then are the wizard's functions called on fixture.data. Results are
// read back through separately opened tables. The master starts with employees 1, 2 and 5, which
// makes 3 the lowest free number.
class AddEmployeeTest : public ::testing::Test {
protected:
    AddEmployeeTest() { addWorkGroupsAndJobs(fixture); }

    // The master as the wizard holds it; call after the rows are set up.
    void openMaster()
    {
        fixture.data->employees.setIndexName(ByNumberIndex);
        fixture.data->employees.open();
    }

    // The choices as the wizard's pages would hand them over, with hours, tariff and leave
    // increment still as typed text; a test changes one of them to provoke a refusal.
    static NewEmployeeChoices clerk() { return clerkChoices(); }

    // Writes the period straight into the table, past the enrolment code. With no master row for
    // the number, it is what a removed employee leaves behind.
    void addServicePeriod(int number, const QDate &engaged, const QDate &left)
    {
        auto periods = fixture.openTable("Ontslag");
        periods->append();
        periods->field("Nommer").setInteger(number);
        periods->field("Indiensdatum").setDate(engaged);
        periods->field("Ontslagdatum").setDate(left);
        periods->post();
    }

    PayrollFixture fixture;
};

// A removed employee's certificates and service periods keep his number;
// clock rows, which the next download rebuilds, do not.
TEST(AddEmployeeNumbers, FreeNumberIsTheLowestNotInTheMasterNorHoldingRecords)
{
    // The answer is the lowest number from 1 up that is neither taken nor held. With 1 and 2
    // taken, a Tax row for 3 makes 3 unusable and 4 is expected, while a register row for 3 leaves
    // it free. With nobody in the master the answer is 1.
    const struct {
        QList<int> taken;
        const char *leftTable; // a row a removed employee 3 left behind
        const char *leftField;
        int free;
    } cases[] = {
        {{}, nullptr, nullptr, 1},     {{1, 2, 4}, nullptr, nullptr, 3},
        {{2, 3}, nullptr, nullptr, 1}, {{1, 2, 3}, nullptr, nullptr, 4},
        {{1, 2}, "Tax", "Nommer", 4},  {{1, 2}, "Ontslag", "Nommer", 4},
        {{1, 2}, "register", "No", 3},
    };
    for (const auto &c : cases) {
        // A new database per case, since the employees and leftover rows of one case would change
        // the free number of the next.
        PayrollFixture fixture;
        keepOnlyEmployees(fixture, c.taken);
        if (c.leftTable)
            addKeyedRow(fixture, c.leftTable, c.leftField, 3);
        fixture.data->employees.setIndexName(ByNumberIndex);
        fixture.data->employees.open();
        EXPECT_EQ(kryOopNommer(*fixture.data), c.free)
            << c.taken.size() << (c.leftTable ? c.leftTable : "");
    }
}

TEST_F(AddEmployeeTest, WritingTheFreeNumberMovesOnToTheNextGap)
{
    // The fixture's 5 has to be gone and 4 present: once 3 is filled, 1 to 4 are taken and the
    // next gap is 5.
    keepOnlyEmployees(fixture, {1, 2, 4});
    openMaster();
    ASSERT_EQ(kryOopNommer(*fixture.data), 3);
    skryfRekord(*fixture.data, clerk(), 3, "Nel K");
    EXPECT_EQ(kryOopNommer(*fixture.data), 5);
}

TEST(AddEmployeeNameList, EntryIsANumberAndANameOnlyWhenTheFirstWordIsAnInteger)
{
    // The first space ends the number and the rest is the name as it stands, so two spaces after
    // 12 leave one in front of "Smith". A number with nothing behind it is taken as a name, and a
    // leading space makes the first word empty. A minus sign is accepted here, because the range
    // is left to checkNameEntry().
    const struct {
        const char *text;
        std::optional<int> number;
        const char *name;
    } cases[] = {
        {"12 Smith J", 12, "Smith J"},
        {"Van der Merwe A", std::nullopt, "Van der Merwe A"},
        {"Smith", std::nullopt, "Smith"},
        {"12", std::nullopt, "12"},
        {" 12 x", std::nullopt, " 12 x"},
        {"12  Smith", 12, " Smith"},
        {"1x Smith", std::nullopt, "1x Smith"},
        {"-3 Smith", -3, "Smith"},
    };
    for (const auto &c : cases) {
        const NameEntry entry = parseNameEntry(QString::fromLatin1(c.text));
        EXPECT_EQ(entry.number, c.number) << c.text;
        EXPECT_EQ(entry.name, QString::fromLatin1(c.name)) << c.text;
    }
}

TEST_F(AddEmployeeTest, ListRefusesANumberInUseHeldOutOfRangeOrListedTwice)
{
    addKeyedRow(fixture, "UI19_schedule", "Pay_Nom", 4);
    openMaster();
    // The list before the typed row is added. Only 7 can clash: an entry without a number gets one
    // when it is written, so "Smith" passes beside "Cloete M".
    const std::vector<NameEntry> list{{7, "Botha P"}, {std::nullopt, "Cloete M"}};
    const struct {
        const char *text;
        const char *refusal; // empty: the row may be added
    } cases[] = {
        {"12 Smith", ""},
        {"Smith", ""},
        {"1 Adams", "Nommer 1 bestaan reeds"},
        {"4 Adams", "Number 4 still holds the records of a removed employee"},
        {"7 Venter", "Number 7 is already in the list"},
        {"0 Venter", "Number 0 is not between 1 and 32767"},
        {"32768 Venter", "Number 32768 is not between 1 and 32767"},
    };
    for (const auto &c : cases) {
        const auto refusal =
            checkNameEntry(*fixture.data, list, parseNameEntry(QString::fromLatin1(c.text)));
        EXPECT_EQ(refusal ? refusal->text : QString(), QString::fromLatin1(c.refusal)) << c.text;
        if (refusal) {
            // In the list an out-of-range number is a warning too, while checkSinglePage() reports
            // it as an error.
            EXPECT_EQ(refusal->kind, Refusal::Kind::Warning) << c.text;
        }
    }
}

TEST_F(AddEmployeeTest, SinglePageChecksNameThenNumber)
{
    addKeyedRow(fixture, "Tax", "Nommer", 4);
    openMaster();
    using Kind = Refusal::Kind;
    // With both fields empty only the missing name is reported. An empty number is accepted, as
    // the person then gets the free one. Text that is no number and a number out of range are
    // errors; a number in use or still held is a warning.
    const struct {
        const char *name;
        const char *number;
        std::optional<Refusal> refusal;
    } cases[] = {
        {"", "", Refusal{Kind::Warning, "Enter the name of the employee first"}},
        {"Smith", "abc", Refusal{Kind::Error, "abc is not a valid number"}},
        {"Smith", "1", Refusal{Kind::Warning, "Number 1 already exists"}},
        {"Smith", "4",
         Refusal{Kind::Warning, "Number 4 still holds the records of a removed employee"}},
        {"Smith", "-4", Refusal{Kind::Error, "Number -4 is not between 1 and 32767"}},
        {"Smith", "40000", Refusal{Kind::Error, "Number 40000 is not between 1 and 32767"}},
        {"Smith", "", std::nullopt},
        {"Smith", "8", std::nullopt},
    };
    for (const auto &c : cases) {
        const auto refusal = checkSinglePage(*fixture.data, QString::fromLatin1(c.name),
                                             QString::fromLatin1(c.number));
        // Stops the test on a mismatch, because the lines below read both optionals once the
        // returned one is set.
        ASSERT_EQ(refusal.has_value(), c.refusal.has_value()) << c.name << "/" << c.number;
        if (refusal) {
            EXPECT_EQ(refusal->text, c.refusal->text);
            EXPECT_EQ(refusal->kind, c.refusal->kind) << c.refusal->text.toStdString();
        }
    }
}

TEST_F(AddEmployeeTest, PersonIsWrittenWithTheChoicesTheJobAndAPayFile)
{
    openMaster();
    // 7 is written although 3 is free: skryfRekord() takes the number it is given and does not
    // choose one.
    skryfRekord(*fixture.data, clerk(), 7, "Smith J");

    auto master = fixture.openTable("AANSTEL");
    ASSERT_TRUE(master->locate({"Nommer"}, {7}));
    const struct {
        const char *field;
        const char *value;
    } texts[] = {
        {"Van & voorletters", "Smith J"}, {"Taalvoorkeur", "Engels"},
        {"Werkspan", "Pakhuis"},          {"Aktief", "Aktief"},
        {"Diensstatus", "01 = Aktief"},   {"UIFRedekode", "00 = Bydraer"},
        {"Posbenaming", "Klerk"},         {"LBS", "Geregistreer"},
        {"WVF", "Ongeregistreer"},        {"Vakbond", "Geregistreer"},
        {"SkillsDev", "Ongeregistreer"},  {"Betaalmetode", "Bankoorplasing"},
        {"Voordele", "Medical aid"},      {"RedeKode", "00 - Nie van toepassing"},
    };
    for (const auto &text : texts)
        EXPECT_EQ(master->field(text.field).asString(), QString::fromUtf8(text.value))
            << text.field;
    EXPECT_DOUBLE_EQ(master->field("Werksure").asFloat(), 45);
    EXPECT_EQ(master->field("Uurtarief").asMoney(), rands("38.50"));
    EXPECT_DOUBLE_EQ(master->field("Verlofinkrement").asFloat(), 1.25);
    EXPECT_EQ(master->field("Datum indiens").asDate(), QDate(2026, 3, 2));

    auto duties = fixture.openTable("PligVer");
    QStringList lines;
    // The loop walks the whole table, not just the rows of employee 7, so a duty written for
    // anyone else fails as well. The order of the duties counts too.
    for (duties->first(); !duties->eof(); duties->next()) {
        EXPECT_EQ(duties->field("No").asInteger(), 7);
        lines.append(duties->field("Plig").asString());
    }
    EXPECT_EQ(lines, QStringList({"Phones", "Files", "Post"}));

    EXPECT_EQ(rowsOf(fixture, "BSTAAT", "Nommer", 7), 1);
    EXPECT_EQ(rowsOf(fixture, "SKULD1", "Klok", 7), AccountCount);
    EXPECT_TRUE(fixture.prompt.shown().empty());
}

// The tariff is read in the computer's notation, or with either decimal mark,
// without passing through a floating value: every typed decimal is kept, and a
// fifth one is refused.
TEST_F(AddEmployeeTest, TariffIsReadExactlyInTheComputersNotation)
{
    openMaster();
    // With German notation "1.234,56" has a grouping point and gives 1234.56, yet "38.50" gives
    // 38.50 and not 3850. "38.12345" has five decimals and is refused rather than rounded.
    const struct {
        QLocale::Language language;
        const char *typed;
        const char *tariff; // nothing when refused
    } cases[] = {
        {QLocale::C, "1234.5678", "1234.5678"},   {QLocale::C, "-0.5", "-0.50"},
        {QLocale::C, "38.12345", nullptr},        {QLocale::English, "1,234.50", "1234.50"},
        {QLocale::German, "1.234,56", "1234.56"}, {QLocale::German, "38,5", "38.50"},
        {QLocale::German, "38.50", "38.50"},
    };
    const struct RestoreLocale {
        // The default constructor copies the default locale in force here, before the loop changes
        // it. The destructor puts it back even when an ASSERT leaves the test early, as the
        // setting is shared by the whole process.
        QLocale previous;
        ~RestoreLocale() { QLocale::setDefault(previous); }
    } restore;
    // Raised before each use, so the seven cases take 11 to 17, clear of the fixture's employees
    // and of each other.
    int number = 10;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        QLocale::setDefault(QLocale(c.language));
        NewEmployeeChoices choices = clerk();
        choices.tariff = QString::fromLatin1(c.typed);
        choices.leaveIncrement = QStringLiteral("1"); // the same in every notation
        try {
            skryfRekord(*fixture.data, choices, ++number, "Smith J");
            // Getting here without an expected tariff means that a text was accepted which had to
            // be refused.
            ASSERT_TRUE(c.tariff);
            auto master = fixture.openTable("AANSTEL");
            ASSERT_TRUE(master->locate({"Nommer"}, {number}));
            EXPECT_EQ(master->field("Uurtarief").asMoney(), rands(c.tariff));
        } catch (const Error &error) {
            EXPECT_FALSE(c.tariff);
            EXPECT_EQ(error.message(),
                      QStringLiteral("'%1' is not a valid floating point value").arg(c.typed));
        }
    }
}

// Enrolment never replaces a removed employee's service periods: his number
// is refused and his periods stay as they were.
TEST_F(AddEmployeeTest, EarlierServicePeriodsKeepTheirNumber)
{
    addServicePeriod(7, QDate(2019, 1, 7), QDate(2020, 6, 30));
    addServicePeriod(7, QDate(2021, 2, 1), QDate(2022, 1, 31));
    openMaster();
    try {
        skryfRekord(*fixture.data, clerk(), 7, "Smith J");
        ADD_FAILURE() << "number 7 was handed out";
    } catch (const Error &error) {
        EXPECT_EQ(error.message(), heldByRemovedEmployee(7));
    }
    EXPECT_EQ(rowsOf(fixture, "Ontslag", "Nommer", 7), 2);
    EXPECT_FALSE(fixture.openTable("AANSTEL")->locate({"Nommer"}, {7}));

    // A number nobody held gets exactly one period. It starts on the date in service, 2 March
    // 2026, and its end date stays null because he has not left.
    skryfRekord(*fixture.data, clerk(), 9, "Smith J");
    auto periods = fixture.openTable("Ontslag");
    ASSERT_TRUE(periods->locate({"Nommer"}, {9}));
    EXPECT_EQ(periods->field("Indiensdatum").asDate(), QDate(2026, 3, 2));
    EXPECT_TRUE(periods->field("Ontslagdatum").isNull());
    EXPECT_EQ(rowsOf(fixture, "Ontslag", "Nommer", 9), 1);
}

// Whatever stops the writing, the number has no row anywhere afterwards and
// the other service periods are still there.
TEST_F(AddEmployeeTest, FailureLeavesNoPartOfThePerson)
{
    // The lock stops only inserts for number 8. That number is neither in use nor held, so the
    // failure comes from storing a row, and anything already stored for him has to be undone.
    lockTable(fixture, "INSERT", "SKULD1", "NEW.Klok = 8");
    addServicePeriod(7, QDate(2019, 1, 7), QDate(2020, 6, 30));
    openMaster();
    // One way to fail per case: hours that are no number, a number in use, one out of range, one
    // held by an old service period, and the locked table.
    const struct {
        int number;
        const char *hours;
        const char *message;
    } cases[] = {
        {6, "4x", "'4x' is not a valid floating point value"},
        {1, "45", "Number 1 already exists"},
        {32768, "45", "Number 32768 is not between 1 and 32767"},
        {7, "45", "Number 7 still holds the records of a removed employee"},
        {8, "45", "SKULD1 is locked"},
    };
    for (const auto &c : cases) {
        NewEmployeeChoices choices = clerk();
        choices.hours = QString::fromLatin1(c.hours);
        try {
            skryfRekord(*fixture.data, choices, c.number, "Smith J");
            ADD_FAILURE() << c.message;
        } catch (const Error &error) {
            EXPECT_TRUE(error.message().contains(QString::fromLatin1(c.message)))
                << error.message().toStdString();
        }
        // The zero counts hold for number 1 too, because the fixture gives its existing employee
        // no rows in these three tables.
        EXPECT_EQ(rowsOf(fixture, "PligVer", "No", c.number), 0) << c.message;
        EXPECT_EQ(rowsOf(fixture, "BSTAAT", "Nommer", c.number), 0) << c.message;
        EXPECT_EQ(rowsOf(fixture, "SKULD1", "Klok", c.number), 0) << c.message;
    }
    EXPECT_EQ(employeeNumbers(fixture), QList<int>({1, 2, 5}));
    auto master = fixture.openTable("AANSTEL");
    ASSERT_TRUE(master->locate({"Nommer"}, {1}));
    // The refused write for number 1 must not have renamed the employee who already has it.
    EXPECT_EQ(master->field("Van & voorletters").asString(), "Adams J");
    auto periods = fixture.openTable("Ontslag");
    EXPECT_EQ(rowsOf(fixture, "Ontslag", "Nommer", 7), 1);
    ASSERT_TRUE(periods->locate({"Nommer"}, {7}));
    EXPECT_EQ(periods->field("Ontslagdatum").asDate(), QDate(2020, 6, 30));
    EXPECT_EQ(rowsOf(fixture, "Ontslag", "Nommer", 6) + rowsOf(fixture, "Ontslag", "Nommer", 8), 0);
}

TEST_F(AddEmployeeTest, ListRowsWithNumbersAreWrittenBeforeTheOthersTakeFreeNumbers)
{
    keepOnlyEmployees(fixture, {1});
    openMaster();
    // 12 is written first, then the entries without a number take 2 and 3 in list order. If
    // entries were served as they come, one without a number could take a number typed further
    // down the list.
    std::vector<NameEntry> rows{
        {std::nullopt, "Botha P"}, {12, "Adams J"}, {std::nullopt, "Cloete M"}};
    QList<int> maxima;
    int written = 0;
    AddNameProgress progress;
    // The callbacks refer to the locals above, which outlive the call. passStarted is expected
    // once for each of the two passes, written once for each person.
    progress.passStarted = [&](int maximum) { maxima.append(maximum); };
    progress.written = [&] { ++written; };
    addName(*fixture.data, clerk(), rows, progress);

    EXPECT_EQ(employeeNumbers(fixture), QList<int>({1, 2, 3, 12}));
    auto master = fixture.openTable("AANSTEL");
    const struct {
        int number;
        const char *name;
    } expected[] = {{12, "Adams J"}, {2, "Botha P"}, {3, "Cloete M"}};
    for (const auto &person : expected) {
        ASSERT_TRUE(master->locate({"Nommer"}, {person.number}));
        EXPECT_EQ(master->field("Van & voorletters").asString(), person.name);
        EXPECT_EQ(rowsOf(fixture, "BSTAAT", "Nommer", person.number), 1) << person.number;
    }
    // Written entries leave the caller's list, so after success nothing remains that could be
    // written a second time.
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(maxima, QList<int>({2, 2}));
    EXPECT_EQ(written, 3);
}

TEST_F(AddEmployeeTest, ListThatMustFailIsRefusedBeforeAnyoneIsWritten)
{
    addKeyedRow(fixture, "PligVer", "No", 4);
    openMaster();
    // The first entry is valid in every case, so checking while writing would leave an employee 3
    // behind. The last case shows that the choices are read beforehand as well, not only the
    // numbers.
    const struct {
        std::vector<NameEntry> rows;
        const char *hours;
        const char *message;
    } cases[] = {
        {{{3, "Adams J"}, {1, "Botha P"}}, "45", "Number 1 already exists"},
        {{{3, "Adams J"}, {4, "Botha P"}},
         "45",
         "Number 4 still holds the records of a removed employee"},
        {{{3, "Adams J"}, {3, "Botha P"}}, "45", "Number 3 is already in the list"},
        {{{3, "Adams J"}, {std::nullopt, "Botha P"}},
         "x",
         "'x' is not a valid floating point value"},
    };
    for (const auto &c : cases) {
        // addName() changes the list it is given, so it gets a copy; the size check below compares
        // that with the untouched original.
        std::vector<NameEntry> rows = c.rows;
        NewEmployeeChoices choices = clerk();
        choices.hours = QString::fromLatin1(c.hours);
        try {
            addName(*fixture.data, choices, rows);
            ADD_FAILURE() << c.message;
        } catch (const Error &error) {
            EXPECT_EQ(error.message(), QString::fromLatin1(c.message));
        }
        EXPECT_EQ(rows.size(), c.rows.size()) << c.message;
    }
    EXPECT_EQ(employeeNumbers(fixture), QList<int>({1, 2, 5}));
}

TEST_F(AddEmployeeTest, SinglePersonTakesTheTypedNumberOrTheFreeOne)
{
    openMaster();
    addEnkelNaam(*fixture.data, clerk(), "Nel K", "9");
    // An empty number asks for the free one. With 1, 2, 5 and the 9 just written, that is 3.
    addEnkelNaam(*fixture.data, clerk(), "Venter B", "");
    EXPECT_EQ(employeeNumbers(fixture), QList<int>({1, 2, 3, 5, 9}));
    auto master = fixture.openTable("AANSTEL");
    ASSERT_TRUE(master->locate({"Nommer"}, {3}));
    EXPECT_EQ(master->field("Van & voorletters").asString(), "Venter B");
}

} // namespace
} // namespace velder
