// Available employee numbers: the free numbers found, the count box's checks,
// the window printing a fresh list each time, and the report read back from
// its PDF by an outside reader.
#include "employees/reports/available_numbers.h"
#include "employees/reports/available_numbers_form.h"
#include "platform/report/report_gui.h"
#include "support/payroll_fixture.h"
#include "support/pdf_reader.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace velder {
namespace {

// The payroll's employees 1, 2, 5 and 3.
void addEmployeeThree(PayrollFixture &fixture)
{
    fixture.addEmployee({3, QStringLiteral("Dlamini S"), QStringLiteral("Aktief"),
                         QStringLiteral("Boord"), QStringLiteral("250.00")});
}

void removeEveryEmployee(PayrollFixture &fixture)
{
    fixture.openTable(QStringLiteral("AANSTEL"))->emptyTable();
}

Table &employeesByNumber(PayrollFixture &fixture)
{
    Table &employees = fixture.data->employees;
    employees.setIndexName(QStringLiteral("SNumeries"));
    employees.open();
    return employees;
}

QStringList numbersOf(const Report &report)
{
    QStringList numbers;
    for (const QStringList &row : report.rows)
        numbers.append(row.value(0));
    return numbers;
}

TEST(AvailableNumbersTest, LowestFreeNumbersInOrder)
{
    struct Case {
        const char *name;
        void (*prepare)(PayrollFixture &);
        int count;
        QStringList expected;
    };
    const Case cases[] = {
        {"employees 1, 2, 3, 5", addEmployeeThree, 3, {"4", "6", "7"}},
        {"empty payroll", removeEveryEmployee, 5, {"1", "2", "3", "4", "5"}},
    };
    for (const Case &item : cases) {
        SCOPED_TRACE(item.name);
        PayrollFixture fixture;
        item.prepare(fixture);
        EXPECT_EQ(availableNumbers(*fixture.databases, employeesByNumber(fixture), item.count),
                  item.expected);
    }
}

TEST(AvailableNumbersTest, SearchEndsAtTheHighestEmployeeNumber)
{
    PayrollFixture fixture;
    fixture.addEmployee({32767, QStringLiteral("Last L"), QStringLiteral("Aktief"),
                         QStringLiteral("Boord"), QStringLiteral("250.00")});
    const QStringList numbers =
        availableNumbers(*fixture.databases, employeesByNumber(fixture), 40000);
    ASSERT_EQ(numbers.size(), 32767 - 4);
    EXPECT_EQ(numbers.first(), "3");
    EXPECT_EQ(numbers.last(), "32766");
}

TEST(AvailableNumbersTest, ReportListsTheNumbersWithARuleBelowEachLine)
{
    const Report report = availableNumbersReport({QStringLiteral("4"), QStringLiteral("6")});
    EXPECT_EQ(report.definition.title, "Available Employee Numbers Report");
    ASSERT_EQ(report.definition.columns.size(), 1);
    EXPECT_EQ(report.definition.columns[0].caption, "Number");
    EXPECT_DOUBLE_EQ(report.definition.marginMm, 10);
    EXPECT_TRUE(report.definition.ruleBelowEachLine);
    EXPECT_EQ(numbersOf(report), QStringList({"4", "6"}));
    EXPECT_FALSE(report.totals.has_value());
}

TEST(AvailableNumbersTest, CountThatIsNotAWholeNumberOfOneOrMorePrintsNothing)
{
    struct Case {
        QString countText;
        ShownKind kind;
        QString message;
    };
    const Case cases[] = {
        {"", ShownKind::Inform, "Please enter Number of available Numbers to print."},
        {"  ", ShownKind::Inform, "Please enter Number of available Numbers to print."},
        {"abc", ShownKind::Error, "'abc' is not a valid number of available numbers"},
        {"2.5", ShownKind::Error, "'2.5' is not a valid number of available numbers"},
        {"0", ShownKind::Error, "'0' is not a valid number of available numbers"},
        {"-3", ShownKind::Error, "'-3' is not a valid number of available numbers"},
    };
    PayrollFixture fixture;
    Table &employees = employeesByNumber(fixture);
    for (const Case &item : cases) {
        SCOPED_TRACE(item.countText.toStdString());
        const std::size_t shownBefore = fixture.prompt.shown().size();
        EXPECT_FALSE(
            printAvailableNumbers(fixture.prompt, *fixture.databases, employees, item.countText));
        ASSERT_EQ(fixture.prompt.shown().size(), shownBefore + 1);
        EXPECT_EQ(fixture.prompt.shown().back().kind, item.kind);
        EXPECT_EQ(fixture.prompt.shown().back().text, item.message);
    }
    const std::optional<Report> report =
        printAvailableNumbers(fixture.prompt, *fixture.databases, employees, " 2 ");
    ASSERT_TRUE(report);
    EXPECT_EQ(numbersOf(*report), QStringList({"3", "4"}));
}

TEST(AvailableNumbersFormTest, PrintPreviewsAFreshListEachTime)
{
    PayrollFixture fixture;
    addEmployeeThree(fixture);
    fixture.data->employees.open();
    QList<Report> previewed;
    {
        AvailableNumbersForm form(*fixture.session, *fixture.data,
                                  [&](const Report &report) { previewed.append(report); });
        EXPECT_EQ(form.windowTitle(), "Available Employee Numbers");
        EXPECT_EQ(form.countLabel->text(), "Number of available numbers to print");
        EXPECT_EQ(form.printButton->text(), "Print");
        EXPECT_EQ(form.cancelButton->text(), "Cancel");
        EXPECT_EQ(fixture.data->employees.indexName(), "SNumeries");

        form.printButton->click();
        EXPECT_EQ(fixture.prompt.texts(),
                  QStringList({"Please enter Number of available Numbers to print."}));
        form.countEdit->setText(QStringLiteral("3"));
        form.printButton->click();
        form.printButton->click();
        ASSERT_EQ(previewed.size(), 2);
        for (const Report &report : previewed)
            EXPECT_EQ(numbersOf(report), QStringList({"4", "6", "7"}));

        form.cancelButton->click();
        EXPECT_EQ(form.result(), QDialog::Rejected);
    }
    EXPECT_EQ(fixture.data->employees.indexName(), "Numeries");
}

TEST(AvailableNumbersFormTest, ReportPdfOpensInAnOutsideReader)
{
    PayrollFixture fixture;
    addEmployeeThree(fixture);
    fixture.data->employees.open();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("available.pdf"));
    AvailableNumbersForm form(*fixture.session, *fixture.data,
                              [&](const Report &report) { writeReportPdf(report, path); });
    form.countEdit->setText(QStringLiteral("3"));
    form.printButton->click();

    const QString text = pdfText(path);
    for (const char *expected :
         {"Available Employee Numbers Report", "Number", "Printed : ", "Page 1"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const char *number : {"4", "6", "7"})
        EXPECT_EQ(
            lines.filter(QRegularExpression(QStringLiteral("^\\s*%1\\s*$").arg(number))).size(), 1)
            << number;
    EXPECT_FALSE(pdfPageImage(path, 1).isNull());
}

} // namespace
} // namespace velder
