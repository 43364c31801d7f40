// Labour allocation: the qualifying employees' earnings spread over their
// allocation lines and totalled per project, activity and department, the
// lines kept in the history and the history totalled over periods.
#include "capture/costing/labour_allocation.h"
#include "data/data_module.h"
#include "platform/forms/show_errors.h"
#include "support/payroll_fixture.h"
#include "support/table_lock.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

struct SheetRow {
    int number;
    const char *group;
    const char *paid;
    double cash;   // line 1, paid in money
    double inKind; // line 2, not paid in money
};

class LabourAllocationTest : public testing::Test {
protected:
    LabourAllocationTest()
    {
        session.accountSettings[0].paidInMoney = true;
        setCompany("A", "Z", 1, 50);
    }

    void setCompany(const char *firstGroup, const char *lastGroup, int first, int last)
    {
        auto company = fixture.openTable("FIRMA");
        company->first();
        company->edit();
        company->field("BWspan").setString(QString::fromLatin1(firstGroup));
        company->field("EWspan").setString(QString::fromLatin1(lastGroup));
        company->field("BKlok").setInteger(first);
        company->field("EKlok").setInteger(last);
        company->field("Periode").setInteger(3);
        company->post();
    }

    void setSheet(std::initializer_list<SheetRow> rows)
    {
        auto sheet = fixture.openTable("BSTAAT");
        sheet->emptyTable();
        for (const SheetRow &row : rows) {
            sheet->append();
            sheet->field("Nommer").setInteger(row.number);
            sheet->field("Werkspan").setString(QString::fromLatin1(row.group));
            sheet->field("Betaal").setString(QString::fromLatin1(row.paid));
            sheet->field("Hoev1").setFloat(1);
            sheet->field("Tarief1").setFloat(row.cash);
            sheet->field("Hoev2").setFloat(1);
            sheet->field("Tarief2").setFloat(row.inKind);
            sheet->post();
        }
    }

    void addLine(int employee, const char *project, const char *activity, double quantity,
                 const char *allocated = "0")
    {
        auto lines = fixture.openTable("ToeDet");
        lines->append();
        lines->field("Persoon").setInteger(employee);
        lines->field("Projek").setString(QString::fromLatin1(project));
        lines->field("Aktiwiteit").setString(QString::fromLatin1(activity));
        lines->field("Hoev").setFloat(quantity);
        lines->field("Toegedeel").setMoney(*Money::parse(QString::fromLatin1(allocated)));
        lines->post();
    }

    void addNames(const QString &table, const QString &field, const QStringList &names,
                  DatabaseKind kind = DatabaseKind::Payroll)
    {
        auto rows = fixture.openTable(table, kind);
        for (const QString &name : names) {
            rows->append();
            rows->field(field).setString(name);
            rows->post();
        }
    }

    void setDepartment(int employee, const char *department)
    {
        auto master = fixture.openTable("AANSTEL");
        ASSERT_TRUE(master->locate({"Nommer"}, {employee}));
        master->edit();
        master->field("Departement").setString(QString::fromLatin1(department));
        master->post();
    }

    // Each row's fields joined by "|", in the table's order.
    QStringList rowsOf(const QString &table, const QStringList &fields,
                       DatabaseKind kind = DatabaseKind::Payroll)
    {
        auto rows = fixture.openTable(table, kind);
        QStringList texts;
        for (rows->first(); !rows->eof(); rows->next()) {
            QStringList values;
            for (const QString &field : fields)
                values.append(rows->field(field).asString());
            texts.append(values.join(u'|'));
        }
        return texts;
    }

    QStringList lines() { return rowsOf("ToeDet", {"Persoon", "Projek", "Hoev", "Toegedeel"}); }
    QStringList totals(const QString &table, const QString &name,
                       DatabaseKind kind = DatabaseKind::Payroll)
    {
        return rowsOf(table, {name, "Hoev", "Bedrag"}, kind);
    }

    PayrollFixture fixture;
    Session &session = *fixture.session;
    DataModule &data = *fixture.data;
    ScriptedPrompt &prompt = fixture.prompt;
};

TEST(AllocationRanges, AnEmployeeQualifiesWhenPaidAndInsideBothRanges)
{
    const struct {
        AllocationRanges ranges;
        const char *group;
        qint64 number;
        const char *paid;
        bool qualifies;
    } cases[] = {
        {{"A", "Z", 1, 50}, "B", 10, "Betaal", true},
        {{"A", "Z", 1, 50}, "B", 10, "Betaal nie", false},
        {{"A", "Z", 1, 50}, "B", 51, "Betaal", false},
        {{"A", "Z", 1, 50}, "b", 10, "Betaal", false}, // after "Z" code unit by code unit
        {{"A", "Z", 1, 50}, "", 10, "Betaal", false},
        {{"", "", 1, 50}, "", 10, "Betaal", true},
        {{"", "", 1, 50}, "A", 10, "Betaal", false},
    };
    for (const auto &each : cases)
        EXPECT_EQ(qualifiesForAllocation(each.ranges, QString::fromLatin1(each.group), each.number,
                                         QString::fromLatin1(each.paid)),
                  each.qualifies)
            << each.group << " " << each.number << " " << each.paid;
}

TEST_F(LabourAllocationTest, QuickAllocationAddsALineForEachQualifyingEmployeeOnly)
{
    setSheet({{1, "A", "Betaal", 0, 0},
              {2, "b", "Betaal", 0, 0},
              {5, "B", "Betaal nie", 0, 0},
              {60, "B", "Betaal", 0, 0},
              {7, "", "Betaal", 0, 0}});
    for (const char *quantity : {"0", "", "abc"}) {
        prompt.queueAnswer(Answer::Yes);
        showingErrors(prompt, [&] {
            quickAllocation(session, data, "Blok 1", "Snoei", QString::fromLatin1(quantity));
        });
        EXPECT_TRUE(lines().isEmpty()) << quantity;
    }
    EXPECT_EQ(prompt.shown()[1].text, QuantityMissing);
    EXPECT_EQ(prompt.shown()[3].text, QuantityMissing);
    EXPECT_TRUE(prompt.shown()[5].text.contains("abc"));

    prompt.queueAnswer(Answer::Yes);
    showingErrors(prompt, [&] { quickAllocation(session, data, "Blok 1", "Snoei", "2,5"); });
    EXPECT_EQ(lines(), QStringList{"1|Blok 1|2.5|"});

    // An empty last work group takes only the employees without a group.
    setCompany("", "", 1, 50);
    prompt.queueAnswer(Answer::Yes);
    showingErrors(prompt, [&] { quickAllocation(session, data, "Blok 2", "Pluk", "1"); });
    EXPECT_EQ(lines(), (QStringList{"1|Blok 1|2.5|", "7|Blok 2|1|"}));
}

// Employee 1 earns 2400.00 in money and 600.00 in kind; 5 qualifies with a
// quantity total of 0; 2 is not paid.
class AllocationTotalsTest : public LabourAllocationTest {
protected:
    AllocationTotalsTest()
    {
        setSheet({{1, "B", "Betaal", 2400, 600},
                  {2, "B", "Betaal nie", 500, 0},
                  {5, "C", "Betaal", 100, 0}});
        addLine(1, "Blok 1", "Snoei", 2);
        addLine(1, "Blok 2", "Snoei", 1);
        addLine(2, "Blok 1", "Pluk", 5, "77");
        addLine(5, "Blok 1", "Pluk", 0, "55");
        addNames("ATProjek", "Projek", {"Blok 1", "Blok 2", "Blok 3"});
        addNames("ATAktiw", "Aktiwiteit", {"Snoei", "Pluk"});
        addNames("Dept", "Departement", {"Plaas", "Kantoor"}, DatabaseKind::ProgramFolder);
        setDepartment(1, "Plaas");
        setDepartment(5, "Plaas");
        setDepartment(2, "Kantoor");
    }
};

TEST_F(AllocationTotalsTest, EarningsAreSharedByQuantityAndTotalledOverQualifyingEmployees)
{
    const struct {
        bool cashOnly;
        QStringList lines;
        QStringList projects;
        QStringList activities;
        QStringList departments;
    } cases[] = {
        {true,
         {"1|Blok 1|2|1600.00", "1|Blok 2|1|800.00", "2|Blok 1|5|77.00", "5|Blok 1|0|55.00"},
         {"Blok 1|2|1655.00", "Blok 2|1|800.00", "Blok 3|0|0.00"},
         {"Snoei|3|2400.00", "Pluk|0|55.00"},
         {"Plaas|3|2500.00", "Kantoor|0|0.00"}},
        {false,
         {"1|Blok 1|2|2000.00", "1|Blok 2|1|1000.00", "2|Blok 1|5|77.00", "5|Blok 1|0|55.00"},
         {"Blok 1|2|2055.00", "Blok 2|1|1000.00", "Blok 3|0|0.00"},
         {"Snoei|3|3000.00", "Pluk|0|55.00"},
         {"Plaas|3|3100.00", "Kantoor|0|0.00"}},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.cashOnly);
        prompt.queueAnswer(Answer::Yes);
        ASSERT_TRUE(showingErrors(prompt, [&] { allocateLabour(session, data, each.cashOnly); }));
        EXPECT_EQ(lines(), each.lines);
        EXPECT_EQ(totals("ATProjek", "Projek"), each.projects);
        EXPECT_EQ(totals("ATAktiw", "Aktiwiteit"), each.activities);
        EXPECT_EQ(totals("Dept", "Departement", DatabaseKind::ProgramFolder), each.departments);
    }
}

TEST_F(AllocationTotalsTest, AFailureDuringTheAllocationLeavesLinesAndTotalsAsTheyWere)
{
    const QStringList linesBefore = lines();
    const QStringList projectsBefore = totals("ATProjek", "Projek");
    lockTable(fixture, "UPDATE", "ATAktiw");
    prompt.queueAnswer(Answer::Yes);
    EXPECT_FALSE(showingErrors(prompt, [&] { allocateLabour(session, data, true); }));
    EXPECT_EQ(prompt.shown().back().text, "ATAktiw is locked");
    EXPECT_EQ(lines(), linesBefore);
    EXPECT_EQ(totals("ATProjek", "Projek"), projectsBefore);
}

TEST_F(AllocationTotalsTest, UpdateWritesEveryLineIntoTheHistoryEachTimeItIsPressed)
{
    const QStringList once = {"3|Plaas|Blok 1|Snoei|2|0.00", "3|Plaas|Blok 2|Snoei|1|0.00",
                              "3|Kantoor|Blok 1|Pluk|5|77.00", "3|Plaas|Blok 1|Pluk|0|55.00"};
    const QStringList fields = {"Per", "Dept", "Site", "Akt", "Hoev", "Bedrag"};
    prompt.queueAnswer(Answer::No);
    showingErrors(prompt, [&] { postAllocationHistory(session, data); });
    EXPECT_TRUE(rowsOf("MToedeel", fields).isEmpty());
    for (int press = 0; press < 2; ++press) {
        prompt.queueAnswer(Answer::Yes);
        showingErrors(prompt, [&] { postAllocationHistory(session, data); });
    }
    EXPECT_EQ(rowsOf("MToedeel", fields), once + once);
}

TEST_F(AllocationTotalsTest, HistoryTotalsTakeOnlyThePeriodsChosen)
{
    addNames("DEPT", "Departement", {"Plaas", "Kantoor"});
    auto history = fixture.openTable("MToedeel");
    const std::tuple<int, const char *, const char *, const char *, double, const char *> rows[] = {
        {1, "Plaas", "Blok 1", "Snoei", 1, "10"},
        {2, "Plaas", "Blok 1", "Snoei", 2, "20"},
        {3, "Kantoor", "Blok 2", "Pluk", 3, "30"},
        {3, "Plaas", "Blok 1", "Pluk", 4, "40"},
        {4, "Plaas", "Blok 2", "Snoei", 5, "50"}};
    for (const auto &[period, department, site, activity, quantity, amount] : rows) {
        history->append();
        history->field("Per").setFloat(period);
        history->field("Dept").setString(QString::fromLatin1(department));
        history->field("Site").setString(QString::fromLatin1(site));
        history->field("Akt").setString(QString::fromLatin1(activity));
        history->field("Hoev").setFloat(quantity);
        history->field("Bedrag").setMoney(*Money::parse(QString::fromLatin1(amount)));
        history->post();
    }
    ASSERT_TRUE(showingErrors(prompt, [&] { totalAllocationHistory(session, data, "2", "3"); }));
    const QStringList projects = {"Blok 1|6|60.00", "Blok 2|3|30.00", "Blok 3|0|0.00"};
    const QStringList activities = {"Snoei|2|20.00", "Pluk|7|70.00"};
    const QStringList departments = {"Plaas|6|60.00", "Kantoor|3|30.00"};
    EXPECT_EQ(totals("ATProjek", "Projek"), projects);
    EXPECT_EQ(totals("ATAktiw", "Aktiwiteit"), activities);
    EXPECT_EQ(totals("DEPT", "Departement"), departments);

    for (const auto &[first, last] : {std::pair{"abc", "3"}, std::pair{"2", ""}}) {
        EXPECT_FALSE(showingErrors(prompt,
                                   [&, first = first, last = last] {
                                       totalAllocationHistory(session, data,
                                                              QString::fromLatin1(first),
                                                              QString::fromLatin1(last));
                                   }))
            << first << "-" << last;
        EXPECT_EQ(totals("ATProjek", "Projek"), projects);
        EXPECT_EQ(totals("DEPT", "Departement"), departments);
    }
}

} // namespace
} // namespace velder
