// The pay sheet's search fields: a whole number finds its employee, a part
// of a name the first employee in number order whose name holds it.
#include "core/search/number_search.h"
#include "payrun/paysheet/pay_sheet_search.h"
#include "support/payroll_fixture.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

class PaySheetSearchTest : public ::testing::Test {
protected:
    PaySheetSearchTest()
    {
        paySheet->emptyTable();
        // Added out of number order: the order is the index's, not the adding's.
        for (const auto &[number, name] :
             {std::pair{12, "Jones C"}, std::pair{7, "Smith A"}, std::pair{3, "Goldsmith B"},
              std::pair{20, "Venter D"}}) {
            paySheet->append();
            paySheet->field("Nommer").setInteger(number);
            paySheet->field("Naam").setString(QString::fromLatin1(name));
            paySheet->post();
        }
        paySheet->setIndexName("Numeries");
    }

    int shown() { return int(paySheet->field("Nommer").asInteger()); }

    PayrollFixture fixture;
    std::unique_ptr<Table> paySheet = fixture.openTable("BSTAAT");
};

TEST_F(PaySheetSearchTest, NumberSearchMovesOnlyToAWholeNumberThatExists)
{
    const struct {
        const char *typed;
        bool moves;
        int shows; // standing on 20 before
    } cases[] = {{"12a", false, 20}, {"12", true, 12},   {"99", false, 20},
                 {"", false, 20},    {"1.5", false, 20}, {"3", true, 3}};
    for (const auto &each : cases) {
        paySheet->last();
        EXPECT_EQ(searchByNumber(*paySheet, QString::fromLatin1(each.typed)), each.moves)
            << each.typed;
        EXPECT_EQ(shown(), each.shows) << each.typed;
    }
}

TEST_F(PaySheetSearchTest, NameSearchFindsTheLowestNumberWhoseNameHoldsTheText)
{
    const struct {
        const char *typed;
        int shows;
    } cases[] = {{"MITH", 3}, {"smith a", 7}, {"ven", 20}, {"zzz", 3}, {"", 3}};
    for (const auto &each : cases) {
        paySheet->last();
        findEmployeeByName(*paySheet, QString::fromLatin1(each.typed));
        EXPECT_EQ(shown(), each.shows) << each.typed;
    }
}

} // namespace
} // namespace velder
