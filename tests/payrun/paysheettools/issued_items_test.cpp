// Ticking and clearing issued clothing and tools over the company's ranges.
// The pay sheet holds employee 1 in work team A, 2 in D and 5 in B.
#include "data/data_module.h"
#include "payrun/pay_sheet_support.h"
#include "payrun/paysheettools/issued_items.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

class IssuedItemsTest : public testing::Test {
protected:
    IssuedItemsTest()
    {
        payroll.setWorkTeams();
        data.company.open();
        data.employees.open();
    }

    void setRanges(const char *firstTeam, const char *lastTeam, int firstEmployee, int lastEmployee)
    {
        Table &company = data.company;
        company.edit();
        company.field("BWspan").setString(QString::fromLatin1(firstTeam));
        company.field("EWspan").setString(QString::fromLatin1(lastTeam));
        company.field("BKlok").setInteger(firstEmployee);
        company.field("EKlok").setInteger(lastEmployee);
        company.post();
    }

    // Employees 1, 2 and 5: whether the flag is set.
    QList<bool> flags(const QString &flag)
    {
        auto employees = payroll.fixture.openTable(QStringLiteral("AANSTEL"));
        QList<bool> set;
        for (int employee : {1, 2, 5}) {
            employees->locate({QStringLiteral("Nommer")}, {employee});
            set.append(employees->field(flag).asBool());
        }
        return set;
    }

    PaySheetPayroll payroll;
    DataModule &data = *payroll.fixture.data;
};

TEST(IssuedItemFields, ChoicesNameTheClothingThenTheToolFlags)
{
    const std::pair<int, const char *> cases[] = {
        {1, "BKlere1"}, {2, "Bklere2"}, {10, "Bklere0"},
        {11, "Tool1"},  {19, "Tool9"},  {20, "Tool0"},
    };
    for (const auto &[choice, field] : cases)
        EXPECT_EQ(issuedItemField(choice), QString::fromLatin1(field)) << choice;
}

TEST_F(IssuedItemsTest, TickAndUntickReachOnlyTheEmployeesInsideBothRanges)
{
    const struct {
        int choice;
        const char *firstTeam;
        const char *lastTeam;
        int firstEmployee;
        int lastEmployee;
        bool issued;
        QList<bool> flags; // employees 1, 2, 5
    } cases[] = {
        {2, "A", "C", 1, 50, true, {true, false, true}},
        {20, "A", "D", 2, 5, true, {false, true, true}},
        {2, "A", "A", 1, 50, false, {false, false, true}},
        // A bound is a value, not a piece of a query: "A'" sorts after "A" and before "B".
        {3, "A'", "C", 1, 50, true, {false, false, true}},
    };
    for (const auto &each : cases) {
        setRanges(each.firstTeam, each.lastTeam, each.firstEmployee, each.lastEmployee);
        markIssuedItem(data, each.choice, each.issued);
        EXPECT_EQ(flags(issuedItemField(each.choice)), each.flags) << each.choice;
    }
    EXPECT_EQ(flags(QStringLiteral("Tool2")), QList<bool>({false, false, false}));
}

} // namespace
} // namespace velder
