// The scanned-ID list: importing the scan file, the initials rule, finding
// and updating those already employed, and emptying the list.
#include "employees/scans/scanned_ids.h"
#include "platform/error.h"
#include "scan_list_support.h"

#include <QFile>
#include <gtest/gtest.h>

namespace velder {
namespace {

class ScannedIdsTest : public ::testing::Test {
protected:
    // A scan file of these lines in the payroll folder, chosen by the person.
    void chooseScanFile(const QStringList &lines)
    {
        const QString path = fixture.payrollFolder + QStringLiteral("/scans.txt");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
        file.close();
        fixture.prompt.queueAnswer(Answer::Yes);
        fixture.prompt.queueFile(path);
    }

    PayrollFixture fixture;
    DataModule &data = *fixture.data;
    ScanViews views{data};
};

TEST_F(ScannedIdsTest, ImportAddsARowPerThreeLineRecordSkippingBlankLines)
{
    addScanRows(fixture, {{"Earlier", "Row", "M", "1"}});
    chooseScanFile({"Dlamini|Thabo Sipho|M|ZAF|9103075800085|07 MAR 1991", "second", "third", "",
                    "after the blank line",
                    "Nkosi|Anna Maria|F|LSO|8512120123086|12 DEC 1985|ignored|too", "x", "y"});
    importScannedDataFile(data);

    EXPECT_EQ(fixture.prompt.texts().last(), "Import complete");
    EXPECT_EQ(storedTexts(fixture, "Surname"), QStringList({"Earlier", "Dlamini", "Nkosi"}));
    EXPECT_EQ(storedTexts(fixture, "FirstNames"),
              QStringList({"Row", "Thabo Sipho", "Anna Maria"}));
    EXPECT_EQ(storedTexts(fixture, "Gender"), QStringList({"M", "M", "F"}));
    EXPECT_EQ(storedTexts(fixture, "Country"), QStringList({"ZAF", "ZAF", "LSO"}));
    EXPECT_EQ(storedTexts(fixture, "IDNo"), QStringList({"1", "9103075800085", "8512120123086"}));
    auto scan = fixture.openTable(QStringLiteral("IDScan"));
    scan->last();
    EXPECT_EQ(scan->field("Dob").asDate(), QDate(1985, 12, 12));
    scan->prior();
    EXPECT_EQ(scan->field("Dob").asDate(), QDate(1991, 3, 7));
    EXPECT_TRUE(scan->field("Payroll_no").isNull());
}

// The month is one of the twelve capital names; nothing of a file with a
// bad date is added, and the rows there before stay.
TEST_F(ScannedIdsTest, ImportOfAFileWithABadDateAddsNothing)
{
    addScanRows(fixture, {{"Earlier", "Row", "M", "1"}});
    const struct {
        const char *date;
        const char *message; // on the second record, line 4
    } cases[] = {
        {"07 Mar 1991", "Line 4: '07 Mar 1991' is not a date (DD MMM YYYY)"},
        {"07 MRT 1991", "Line 4: '07 MRT 1991' is not a date (DD MMM YYYY)"},
        {"30 FEB 1991", "Line 4: '30 FEB 1991' is not a date (DD MMM YYYY)"},
        {"x7 MAR 1991", "Line 4: 'x7 MAR 1991' is not a date (DD MMM YYYY)"},
        {"07 MAR 19x1", "Line 4: '07 MAR 19x1' is not a date (DD MMM YYYY)"},
        {"07 MAR", "Line 4: '07 MAR' is not a date (DD MMM YYYY)"},
    };
    for (const auto &c : cases) {
        chooseScanFile({"Dlamini|Thabo|M|ZAF|9103075800085|07 MAR 1991", "", "",
                        QStringLiteral("Nkosi|Anna|F|ZAF|8512120123086|%1").arg(c.date), "", ""});
        try {
            importScannedDataFile(data);
            ADD_FAILURE() << c.date;
        } catch (const Error &error) {
            EXPECT_EQ(error.message(), QString::fromLatin1(c.message));
        }
        EXPECT_EQ(storedTexts(fixture, "Surname"), QStringList({"Earlier"})) << c.date;
    }
    chooseScanFile({"Dlamini|Thabo|M|ZAF", "", ""});
    EXPECT_THROW(importScannedDataFile(data), Error);
    EXPECT_EQ(storedTexts(fixture, "Surname"), QStringList({"Earlier"}));
}

TEST_F(ScannedIdsTest, ImportAnsweredNoOrWithoutAFileAddsNothing)
{
    fixture.prompt.queueAnswer(Answer::No);
    importScannedDataFile(data);
    fixture.prompt.queueAnswer(Answer::Yes);
    fixture.prompt.queueFile(std::nullopt);
    importScannedDataFile(data);
    EXPECT_EQ(fixture.prompt.texts().last(), "Invalid file!");
    EXPECT_EQ(fixture.prompt.count(ShownKind::ChooseFile), 1);
    EXPECT_TRUE(storedTexts(fixture, "Surname").isEmpty());
}

TEST(ScannedIdInitials, FirstLetterAndTheFirstAfterTheFirstBlank)
{
    const char *const cases[][2] = {
        {"Anna Maria", "AM"}, {"Anna Maria Louisa", "AM"}, {"Anna", "A"}, {"", ""}};
    for (const auto &c : cases)
        EXPECT_EQ(makeInitials(QString::fromLatin1(c[0])), QString::fromLatin1(c[1])) << c[0];
}

// Employees 2 and 7 have no ID number: a row without one must not meet them.
class ScannedIdsEnrolledTest : public ScannedIdsTest {
protected:
    ScannedIdsEnrolledTest()
    {
        fixture.addEmployee({7, QStringLiteral("Venter B"), QStringLiteral("Aktief"),
                             QStringLiteral("Boord"), QStringLiteral("100.00")});
        setIdNumber(fixture, 1, QStringLiteral("8512120123086"));
        setIdNumber(fixture, 5, QStringLiteral("9103075800085"));
        addScanRows(fixture,
                    {{"Nkosi", "Anna Maria", "F", "8512120123086", 0, "", QDate(1985, 12, 12)},
                     {"Nobody", "Without Id", "F", ""},
                     {"Dlamini", "Thabo Sipho", "M", "9103075800085", 0, "Sipho"},
                     {"Stranger", "Some", "M", "7001015800081", 40}});
        views.refresh();
    }

    void expectUntouched(int number, const char *name)
    {
        auto employee = fixture.openTable(QStringLiteral("AANSTEL"));
        ASSERT_TRUE(employee->locate({QStringLiteral("Nommer")}, {number}));
        EXPECT_EQ(employee->field("Van & voorletters").asString(), QString::fromLatin1(name));
        EXPECT_TRUE(employee->field("Handelsnaam").asString().isEmpty()) << number;
        EXPECT_TRUE(employee->field("Geboortedatum").isNull()) << number;
    }
};

TEST_F(ScannedIdsEnrolledTest, FindGivesMatchedRowsTheEmployeesNumberAndLeavesTheRest)
{
    fixture.prompt.queueAnswer(Answer::Yes);
    findThoseEnrolled(data);
    EXPECT_EQ(fixture.prompt.texts(),
              QStringList({"Find those on the list who are already enrolled - are you sure?",
                           "The employee's payroll number will be filled if already enrolled.",
                           "Done!"}));
    EXPECT_EQ(storedNumbers(fixture), (QList<std::optional<qint64>>{1, std::nullopt, 5, 40}));
}

TEST_F(ScannedIdsEnrolledTest, UpdateRefreshesMatchedEmployeesAndDropsTheNumberedRows)
{
    fixture.prompt.queueAnswer(Answer::Yes);
    findThoseEnrolled(data);
    fixture.prompt.queueAnswer(Answer::Yes);
    updateThoseEnrolled(data);
    EXPECT_EQ(
        fixture.prompt.texts().mid(3),
        QStringList({"Update existing employees with scanned data - are you sure?", "Done!"}));

    const struct {
        int number;
        const char *surname, *firstNames, *initials, *gender, *shown;
        QDate birth;
    } expected[] = {
        {1, "Nkosi", "Anna Maria", "AM", "Vroulik", "Nkosi AM", QDate(1985, 12, 12)},
        {5, "Dlamini", "Thabo Sipho", "TS", "Manlik", "Sipho", QDate(1991, 3, 7)},
    };
    auto employee = fixture.openTable(QStringLiteral("AANSTEL"));
    for (const auto &e : expected) {
        SCOPED_TRACE(e.number);
        ASSERT_TRUE(employee->locate({QStringLiteral("Nommer")}, {e.number}));
        EXPECT_EQ(employee->field("Handelsnaam").asString(), e.surname);
        EXPECT_EQ(employee->field("Volle voorname").asString(), e.firstNames);
        EXPECT_EQ(employee->field("Voorletters").asString(), e.initials);
        EXPECT_EQ(employee->field("Geslag").asString(), e.gender);
        EXPECT_EQ(employee->field("Van & voorletters").asString(), e.shown);
        EXPECT_EQ(employee->field("Geboortedatum").asDate(), e.birth);
    }
    expectUntouched(2, "Botha P");
    expectUntouched(7, "Venter B");
    EXPECT_EQ(storedTexts(fixture, "Surname"), QStringList({"Nobody"}));
}

TEST_F(ScannedIdsEnrolledTest, AnsweringNoChangesNothingAndClearEmptiesTheList)
{
    for (auto step : {findThoseEnrolled, updateThoseEnrolled, clearScanTable}) {
        fixture.prompt.queueAnswer(Answer::No);
        step(data);
    }
    EXPECT_EQ(storedNumbers(fixture),
              (QList<std::optional<qint64>>{std::nullopt, std::nullopt, std::nullopt, 40}));
    expectUntouched(1, "Adams J");
    fixture.prompt.queueAnswer(Answer::Yes);
    clearScanTable(data);
    EXPECT_EQ(fixture.prompt.texts().mid(3),
              QStringList({"Clear Scanned Table - are you sure?", "Done!"}));
    EXPECT_EQ(fixture.prompt.questionsNotDefaultingToNo(), QStringList());
    EXPECT_TRUE(storedTexts(fixture, "Surname").isEmpty());
}

} // namespace
} // namespace velder
