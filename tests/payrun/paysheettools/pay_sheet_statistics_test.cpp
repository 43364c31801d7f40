// The statistics of the pay sheet: men and women per work team, and members,
// costs and hours per department.
#include "data/data_module.h"
#include "payrun/pay_sheet_support.h"
#include "payrun/paysheettools/pay_sheet_statistics.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

// Checks the head counts and department costs that calculateStatistics stores against figures
// small enough to add up by hand. The Counted table is the source of them: the fixture's
// constructor writes each entry to the employee file and the pay sheet, then adds the work team
// and department rows that receive the totals. The calculation runs on the payroll's own session
// and data module, and its results are read back through separately opened tables. The rule for
// telling men from women is also tested alone, without a payroll.
struct CountedEmployee {
    int number;
    const char *gender;
    const char *team;
    const char *department;
    double normalHours; // Werksure, at the fixture's rate (250.00, or 310.50 for employee 2)
    double rate1;       // one unit on line 1: the net pay
    double hoursWorked;
};

// Employees 1, 2 and 5 of the fixture and two more, 7 and 8.
const CountedEmployee Counted[] = {
    {1, "Vroulik", "Boord", "Plaas", 8, 100, 40}, {2, "Female", "Boord", "Kantoor", 4, 200, 20},
    {5, "", "Pakhuis", "Plaas", 2, 50, 10},       {7, "Manlik", "Pakhuis", "Plaas", 1, 30, 5.5},
    {8, "Male", "Boord", "Geen", 1, 70, 1},
};

class PaySheetStatisticsTest : public testing::Test {
protected:
    PaySheetStatisticsTest()
    {
        PayrollFixture &fixture = payroll.fixture;
        for (int number : {7, 8})
            fixture.addEmployee({number,
                                 QStringLiteral("Werker %1").arg(number),
                                 QStringLiteral("Aktief"),
                                 {},
                                 QStringLiteral("250.00")});
        auto employees = fixture.openTable("AANSTEL");
        auto paySheet = fixture.openTable("BSTAAT");
        for (const CountedEmployee &each : Counted) {
            employees->locate({"Nommer"}, {each.number});
            employees->edit();
            employees->field("Geslag").setString(QString::fromLatin1(each.gender));
            employees->field("Departement").setString(QString::fromLatin1(each.department));
            employees->field("Werksure").setFloat(each.normalHours);
            employees->post();
            // An employee already on the pay sheet has his row edited and one who is not gets a
            // new row, so nobody is entered twice and counted double.
            if (!paySheet->locate({"Nommer"}, {each.number})) {
                paySheet->append();
                paySheet->field("Nommer").setInteger(each.number);
            } else {
                paySheet->edit();
            }
            paySheet->field("Werkspan").setString(QString::fromLatin1(each.team));
            paySheet->field("Hoev1").setFloat(1);
            paySheet->field("Tarief1").setMoney(Money::fromDouble(each.rate1));
            // Kept apart from Hoev1, which is 1 for everyone: the hours of Plaas must come to 40 +
            // 10 + 5.5 = 55.5, where adding up Hoev1 would give 3.
            paySheet->field("UreGewerk").setFloat(each.hoursWorked);
            paySheet->post();
        }
        addRows("WSPAN", "Werkspan", {"Boord", "Pakhuis", "Kantoor"});
        // Employee 8's department, Geen, gets no row, so he is in the head count but in no
        // department's costs. Leeg has a row and no employees.
        addRows("DEPT", "Departement", {"Plaas", "Kantoor", "Leeg"});
    }

    void addRows(const char *table, const char *field, const QStringList &names)
    {
        auto rows = payroll.fixture.openTable(QString::fromLatin1(table));
        for (const QString &name : names) {
            rows->append();
            rows->field(QString::fromLatin1(field)).setString(name);
            rows->post();
        }
    }

    // The named row's fields, as text.
    QStringList stored(const char *table, const char *keyField, const char *key,
                       const QStringList &fields)
    {
        auto rows = payroll.fixture.openTable(QString::fromLatin1(table));
        // A missing row is reported as a failure but does not stop the helper, so the texts
        // returned after such a failure mean nothing.
        EXPECT_TRUE(rows->locate({QString::fromLatin1(keyField)}, {QString::fromLatin1(key)}));
        QStringList texts;
        for (const QString &field : fields)
            texts.append(rows->field(field).asString());
        return texts;
    }

    // Must stay declared before session and data, which are bound to objects inside it when the
    // test is constructed.
    PaySheetPayroll payroll;
    Session &session = *payroll.fixture.session;
    DataModule &data = *payroll.fixture.data;
};

TEST(PaySheetStatisticsGenders, OnlyManlikAndMaleCountAsMen)
{
    // Capitals and surrounding spaces make no difference.
    for (const char *man : {"Manlik", "Male", "MALE", " manlik "})
        EXPECT_TRUE(countsAsMan(QString::fromLatin1(man))) << man;
    // Whatever is not recognised as a man counts as a woman, an empty gender and the bare "M"
    // included. Employee 5, whose gender is empty, is therefore one of the three women below.
    for (const char *woman : {"Vroulik", "Female", "", "M"})
        EXPECT_FALSE(countsAsMan(QString::fromLatin1(woman))) << woman;
}

TEST_F(PaySheetStatisticsTest, WorkTeamsCountTheSexesAndDepartmentsTheirCosts)
{
    // Line 1 is paid in money and the net pay is not rounded.
    session.account(1).paidInMoney = true;
    data.company.open();
    data.company.edit();
    data.company.field("Afronding").setString(QStringLiteral("01c"));
    data.company.post();
    data.paySheet.open();
    // Puts the sheet on a row in the middle, so that the check after the calculation shows that it
    // returns to the row it found.
    data.paySheet.locate({"Nommer"}, {5});
    const HeadCount count = calculateStatistics(session, data);
    EXPECT_EQ(count.men, 2);
    EXPECT_EQ(count.women, 3);
    EXPECT_EQ(count.total(), 5);
    EXPECT_EQ(data.paySheet.field("Nommer").asInteger(), 5);

    const QStringList heads{"Mans", "Vroue"};
    EXPECT_EQ(stored("WSPAN", "Werkspan", "Boord", heads), QStringList({"1", "2"}));
    EXPECT_EQ(stored("WSPAN", "Werkspan", "Pakhuis", heads), QStringList({"1", "1"}));
    // Kantoor is employee 2's department but nobody's work team: its heads are stored as 0, not
    // left empty.
    EXPECT_EQ(stored("WSPAN", "Werkspan", "Kantoor", heads), QStringList({"0", "0"}));

    const QStringList costs{"WLede", "WKoste", "BKoste", "Hoev"};
    // Plaas: employees 1, 5 and 7; planned 8 x 250.00 + 2 x 250.00 + 1 x 250.00.
    EXPECT_EQ(stored("DEPT", "Departement", "Plaas", costs),
              QStringList({"3", "180.00", "2750.00", "55.5"}));
    // Employee 2 alone, at his own rate: 4 x 310.50 = 1242.00 planned.
    EXPECT_EQ(stored("DEPT", "Departement", "Kantoor", costs),
              QStringList({"1", "200.00", "1242.00", "20"}));
    EXPECT_EQ(stored("DEPT", "Departement", "Leeg", costs),
              QStringList({"0", "0.00", "0.00", "0"}));
}

} // namespace
} // namespace velder
