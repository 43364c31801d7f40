// The scanned-ID list's payroll numbers: the check of each row's number and
// the automatic assignment of free ones.
#include "employees/employee_rows.h"
#include "employees/new_employee_setup.h"
#include "employees/scans/scanned_id_numbers.h"
#include "scan_list_support.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

using Numbers = QList<std::optional<qint64>>;

const QString Checked = QStringLiteral("Payrollnrs checked - see comments!");

class ScannedIdNumbersTest : public ::testing::Test {
protected:
    // Only a removed employee's service period is left under number 7.
    ScannedIdNumbersTest() { addKeyedRow(fixture, QStringLiteral("Ontslag"), "Nommer", 7); }

    void listNumbers(const QList<int> &numbers)
    {
        QList<ScanListRow> rows;
        for (int number : numbers)
            rows.append({"Person", "Some", "M", "", number});
        addScanRows(fixture, rows);
        views.refresh();
    }

    PayrollFixture fixture;
    ScanViews views{*fixture.data};
};

TEST_F(ScannedIdNumbersTest, CheckMarksNumbersTakenHeldEmptyOutOfRangeOrListedTwice)
{
    const struct {
        int typed; // 0: empty
        const char *comment;
    } rows[] = {{2, "Not Available"}, {0, "Not Available"}, {40000, "Not Available"},
                {9, "Not Available"}, {9, "Not Available"}, {7, "Not Available"},
                {5, "Not Available"}, {8, "Available"}};
    QList<int> typed;
    QStringList comments;
    for (const auto &row : rows) {
        typed.append(row.typed);
        comments.append(QString::fromLatin1(row.comment));
    }
    listNumbers(typed);
    fixture.prompt.queueAnswer(Answer::Yes);
    EXPECT_TRUE(checkPayrollNumbers(*fixture.data));
    EXPECT_EQ(storedTexts(fixture, "WorkGrp"), comments);
    EXPECT_EQ(fixture.prompt.texts(),
              QStringList({"Verify if Payroll_no assigned is available - are you sure?", Checked}));
}

TEST_F(ScannedIdNumbersTest, AutoAssignGivesTheNextFreeNumbersThenChecks)
{
    keepOnlyEmployees(fixture, {1, 2, 4});
    listNumbers({0, 0, 0});
    fixture.prompt.queueAnswer(Answer::Yes);
    fixture.prompt.queueAnswer(Answer::Yes);
    autoAssignPayrollNumbers(*fixture.data);
    EXPECT_EQ(storedNumbers(fixture), (Numbers{3, 5, 6}));
    EXPECT_EQ(storedTexts(fixture, "WorkGrp"),
              QStringList({"Available", "Available", "Available"}));
    EXPECT_EQ(fixture.prompt.texts(),
              QStringList({"Auto Assign Payroll Numbers - are you sure?",
                           "Verify if Payroll_no assigned is available - are you sure?", Checked,
                           "Done!"}));
}

// Employees 1, 2 and 5; 3 is typed into the first row and 7 still holds a
// removed employee's records.
TEST_F(ScannedIdNumbersTest, AutoAssignPassesOverTypedAndHeldNumbers)
{
    listNumbers({3, 0, 0, 0});
    fixture.prompt.queueAnswer(Answer::Yes);
    fixture.prompt.queueAnswer(Answer::Yes);
    autoAssignPayrollNumbers(*fixture.data);
    EXPECT_EQ(storedNumbers(fixture), (Numbers{3, 4, 6, 8}));
    EXPECT_EQ(storedTexts(fixture, "WorkGrp"),
              QStringList({"Available", "Available", "Available", "Available"}));
}

TEST_F(ScannedIdNumbersTest, AnsweringNoWritesNothing)
{
    listNumbers({0, 2});
    fixture.prompt.queueAnswer(Answer::No);
    EXPECT_FALSE(checkPayrollNumbers(*fixture.data));
    fixture.prompt.queueAnswer(Answer::No);
    autoAssignPayrollNumbers(*fixture.data);
    EXPECT_EQ(storedNumbers(fixture), (Numbers{std::nullopt, 2}));
    EXPECT_EQ(storedTexts(fixture, "WorkGrp"), QStringList({"", ""}));
}

} // namespace
} // namespace velder
