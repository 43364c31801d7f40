// Finding an employee by number and by part of his name.
#include "core/search/name_search.h"
#include "core/search/number_search.h"

#include "support/payroll_fixture.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

class EmployeeSearchTest : public ::testing::Test {
protected:
    // Employees 1 "Adams J", 2 "Botha P", 5 "Cloete M", 12 "Jacobs A", 123 "Adamson K",
    // master in number order and standing on 12.
    void SetUp() override
    {
        fixture.addEmployee({12, QStringLiteral("Jacobs A"), QStringLiteral("Aktief"),
                             QStringLiteral("Boord"), QStringLiteral("200.00")});
        fixture.addEmployee({123, QStringLiteral("Adamson K"), QStringLiteral("Onaktief"),
                             QStringLiteral("Boord"), QStringLiteral("200.00")});
        employees.setIndexName(QStringLiteral("SNumeries"));
        employees.open();
        standOn(12);
    }

    void standOn(int number)
    {
        ASSERT_TRUE(employees.locate({QStringLiteral("Nommer")}, {number}));
    }
    qint64 current() { return employees.field("Nommer").asInteger(); }

    PayrollFixture fixture;
    Table &employees = fixture.data->employees;
};

TEST_F(EmployeeSearchTest, NumberBoxMovesToTheEmployeeWithThatNumber)
{
    const struct {
        const char *typed;
        bool found;
        qint64 current;
    } cases[] = {
        {"1", true, 1},       {"12", true, 12},   {"123", true, 123}, {"1234", false, 12},
        {"99999", false, 12}, {"12a", false, 12}, {"", false, 12},    {"-", false, 12},
    };
    for (const auto &each : cases) {
        standOn(12);
        EXPECT_EQ(searchByNumber(employees, QString::fromLatin1(each.typed)), each.found)
            << each.typed;
        EXPECT_EQ(current(), each.current) << each.typed;
    }
}

TEST_F(EmployeeSearchTest, NameBoxFindsTheFirstInNumberOrderWhoseNameHoldsTheText)
{
    const struct {
        const char *typed;
        bool found;
        qint64 current;
    } cases[] = {
        {"bot", true, 2},     {"ADAMS", true, 1}, {"amson", true, 123}, {"m", true, 1},
        {"cobs a", true, 12}, {"xyz", false, 5},  {"", false, 5},
    };
    for (const auto &each : cases) {
        standOn(5);
        EXPECT_EQ(searchByName(employees, QString::fromLatin1(each.typed)), each.found)
            << each.typed;
        EXPECT_EQ(current(), each.current) << each.typed;
    }
}

} // namespace
} // namespace velder
