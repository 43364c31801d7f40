// The employee lists: start and dismissal dates over a typed range (read
// back from the PDF), the tariffs, and the warnings with their memo texts.
#include "employees/employee_checks_support.h"
#include "employees/employeefile/employee_file.h"
#include "employees/reports/employee_lists.h"
#include "employees/service_periods.h"
#include "platform/report/report_gui.h"
#include "platform/report/report_layout.h"
#include "support/pdf_reader.h"

#include <QDate>
#include <QDir>
#include <gtest/gtest.h>

namespace velder {
namespace {

// The checked payroll with employee 3's ID number (and a passport), employee
// 4's passport only and the payroll's name for the report headings.
class ListsPayroll : public CheckedPayroll {
public:
    ListsPayroll()
    {
        set("ID nommer", {{3, "8503155009087"}});
        set("Paspoortno", {{3, "X1"}, {4, "P1234567"}});
        fixture.data->payrollNameForReports.create(PayrollFixture::PayrollName);
    }
};

QString pdfOf(PayrollFixture &fixture, const Report &report)
{
    const QString path = QDir(fixture.root.path()).filePath(QStringLiteral("list.pdf"));
    writeReportPdf(report, path);
    return pdfText(path);
}

TEST(EmployeeListsTest, StartAndDismissalOfATypedRangeShowsItsEmployeesAndLeavesTheMasterUnfiltered)
{
    ListsPayroll payroll;
    addPeriods(payroll.fixture, {{3, QDate(2019, 1, 7), QDate(2020, 6, 30), {}, "Resigned"},
                                 {3, QDate(2021, 3, 1), QDate()},
                                 {4, QDate(2022, 2, 14), QDate()},
                                 {1, QDate(2018, 5, 2), QDate()}});
    showOnlyActiveEmployees(payroll.employees, true);
    payroll.fixture.prompt.queueInput(QStringLiteral("3"));
    payroll.fixture.prompt.queueInput(QStringLiteral(" 5"));

    const auto report = startAndDismissalSummary(*payroll.fixture.session, *payroll.fixture.data);

    ASSERT_TRUE(report);
    const QString text = pdfOf(payroll.fixture, *report);
    for (const char *shown :
         {"Start and Dismissal Dates - Summary", "Toetsplaas Boerdery", "Employee 3",
          "8503155009087", "Employee 4", "Passport NR:", "P1234567", "Cloete M", "2019/01/07",
          "2020/06/30", "Resigned", "2021/03/01", "2022/02/14", "Start Date", "Dismissal Date",
          "Equity Reason"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(shown))) << shown;
    EXPECT_TRUE(text.contains(QStringLiteral("ID:"))) << "employee 3's ID, not his passport";
    EXPECT_FALSE(text.contains(QStringLiteral("X1")));
    for (const char *absent : {"Adams J", "Botha P", "Employee 7", "2018/05/02"})
        EXPECT_FALSE(text.contains(QString::fromLatin1(absent))) << absent;
    EXPECT_FALSE(payroll.employees.filtered());
    EXPECT_TRUE(payroll.employees.filter().isEmpty());
    EXPECT_EQ(payroll.employees.recordCount(), 6);
    QStringList asked;
    for (const Shown &box : payroll.fixture.prompt.shown())
        asked.append(box.caption + u':' + box.text);
    EXPECT_EQ(asked,
              QStringList({"Employees:From Employee Number?", "Employees:To Employee Number?"}));
}

TEST(EmployeeListsTest, ARangeBoundThatIsNoNumberGivesTheMessageAndNoReport)
{
    const struct {
        const char *from;
        const char *to;
        const char *bad;
    } cases[] = {{"x", nullptr, "x"}, {"3", "5' or 1=1", "5' or 1=1"}};
    for (const auto &c : cases) {
        ListsPayroll payroll;
        payroll.fixture.prompt.queueInput(QString::fromLatin1(c.from));
        if (c.to)
            payroll.fixture.prompt.queueInput(QString::fromLatin1(c.to));
        EXPECT_FALSE(startAndDismissalSummary(*payroll.fixture.session, *payroll.fixture.data))
            << c.bad;
        EXPECT_EQ(payroll.fixture.prompt.texts().last(),
                  QStringLiteral("'%1' is not a valid employee number").arg(c.bad));
    }
}

TEST(EmployeeListsTest, TheProfileCoversItsRangeEndsOnCancelAndLeavesFilteringOff)
{
    ListsPayroll payroll;
    setEmployeeFields(payroll.fixture, 4,
                      {{"Bank", "Nedbank"},
                       {"Taknommer", "198765"},
                       {"Werksure", "7.33333333333333"},
                       {"Verlofinkrement", "1.5"}});
    showOnlyActiveEmployees(payroll.employees, true);
    PayrollFixture &fixture = payroll.fixture;
    fixture.prompt.queueInput(QStringLiteral("4"));
    fixture.prompt.queueInput(QStringLiteral("5"));

    const auto report = profileOfRange(*fixture.session, *fixture.data);

    ASSERT_TRUE(report);
    const QStringList rows = [&] {
        QStringList joined;
        for (const QStringList &row : report->rows)
            joined.append(row.join(u'|'));
        return joined;
    }();
    EXPECT_TRUE(rows.contains(QStringLiteral("Employee No|4|ID Number|")));
    EXPECT_TRUE(rows.contains(QStringLiteral("Employee No|5|ID Number|")));
    EXPECT_TRUE(rows.contains(QStringLiteral("Full Names||Bank|Nedbank")));
    EXPECT_TRUE(rows.contains(QStringLiteral("Branch|198765|Account Type|")));
    // Hours and days as a clerk writes them.
    EXPECT_TRUE(rows.join(u'\n').contains(QStringLiteral("Working Hours|7.33|")));
    EXPECT_TRUE(rows.join(u'\n').contains(QStringLiteral("Leave Increment|1.50|")));
    EXPECT_FALSE(rows.join(u'\n').contains(QStringLiteral("Employee No|3|")));
    EXPECT_FALSE(payroll.employees.filtered());
    EXPECT_EQ(payroll.employees.recordCount(), 6);

    fixture.prompt.queueInput(QStringLiteral("4"));
    fixture.prompt.queueInput(std::nullopt);
    EXPECT_FALSE(profileOfRange(*fixture.session, *fixture.data));
}

TEST(EmployeeListsTest, TariffsClearADismissalBeforeTheLastStartAndListTheInactiveOnlyWhenAsked)
{
    ListsPayroll payroll;
    setEmployeeFields(payroll.fixture, 2,
                      {{"Datum indiens", QDate(2023, 3, 1)},
                       {"Datum ontslag", QDate(2022, 12, 31)},
                       {"Posbenaming", "Packer"},
                       {"ID nommer", "7501015009080"}});
    setEmployeeFields(
        payroll.fixture, 5,
        {{"Datum indiens", QDate(2020, 1, 6)}, {"Datum ontslag", QDate(2024, 2, 29)}});
    const auto rowOf = [](const Report &report, const QString &number) {
        for (const QStringList &row : report.rows)
            if (row.front() == number)
                return row;
        return QStringList();
    };

    const Report active = tariffReport(*payroll.fixture.data, false);
    const Report everyone = tariffReport(*payroll.fixture.data, true);

    EXPECT_EQ(rowOf(active, "2"), QStringList({"2", "Botha P", "Packer", "", "310.50",
                                               "7501015009080", "2023/03/01", ""}));
    EXPECT_TRUE(rowOf(active, "5").isEmpty());
    EXPECT_EQ(active.rows.size(), 5);
    EXPECT_EQ(rowOf(everyone, "5").mid(6), QStringList({"2020/01/06", "2024/02/29"}));
    EXPECT_EQ(everyone.rows.size(), 6);
    QStringList captions;
    for (const ReportColumn &column : everyone.definition.columns)
        captions.append(column.caption);
    EXPECT_EQ(captions, QStringList({"No", "Name", "JobName", "Grading", "Tariff", "ID Number",
                                     "Start Date", "Dismissal Date"}));
}

TEST(EmployeeListsTest, WarningsOfOneOrEveryEmployeeWrapTheirMemoTexts)
{
    ListsPayroll payroll;
    const QString steps = QStringLiteral(
        "Final written warning given in the presence of the shop steward; the next late "
        "arrival leads to a disciplinary hearing");
    {
        auto warnings = payroll.fixture.openTable(QStringLiteral("WAARSKU"));
        for (int number : {3, 7}) {
            warnings->append();
            warnings->field("KlokNr").setInteger(number);
            warnings->field("Datum").setDate(QDate(2026, 2, 3));
            warnings->field("Opmerking").setString(QStringLiteral("Late"));
            warnings->field("Oortreding").setString(QStringLiteral("Late three times"));
            warnings->field("Dissiplinere stappe").setString(steps);
            warnings->post();
        }
    }
    payroll.employees.locate({QStringLiteral("Nommer")}, {1});

    const Report current = warningsReport(*payroll.fixture.data, false);
    const Report everyone = warningsReport(*payroll.fixture.data, true);

    EXPECT_EQ(current.rows, QList<QStringList>({{"1", "Adams J"}}));
    ASSERT_EQ(everyone.rows.size(), 4);
    EXPECT_EQ(everyone.rows[0], QStringList({"3", "Employee 3"}));
    EXPECT_EQ(everyone.groupCaptions.value(0),
              QStringList({"Date", "Warning", "INFRINGEMENT", "DISCIPLINARY STEPS"}));
    EXPECT_EQ(everyone.rows[1], QStringList({"2026/02/03", "Late", "Late three times", steps}));
    EXPECT_GT(rowLines(everyone, 1), 3);
    const QString text = pdfOf(payroll.fixture, everyone);
    EXPECT_TRUE(text.contains(QStringLiteral("disciplinary hearing")));
    EXPECT_TRUE(text.contains(QStringLiteral("Employee 7")));
}

} // namespace
} // namespace velder
