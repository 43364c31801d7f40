// Posting the tax differences into the payment history and the debt
// transactions: the sides of each row, and the access levels that may.
#include "payrun/posting_support.h"
#include "payrun/taxadjust/tax_adjustment_support.h"
#include "payrun/taxadjust/tax_difference_posting.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

// Prepares three pay sheets with a difference in Bedrag1, one positive, one negative and one not
// marked as paid, and checks the rows that postTaxDifferences writes for them. The constructor
// sets a high access level and opens the pay sheet view last, after its rows have been changed. A
// test then queues its answers or lowers the level before it posts.
class TaxDifferencePosting : public testing::Test, public AdjustmentPayroll {
protected:
    TaxDifferencePosting()
    {
        fixture.session->accessLevel = 5;
        fixture.session->Gebruiker = QStringLiteral("Klerk");
        editSheet(1, [](Table &sheet) {
            sheet.field("Bedrag1").setMoney(rands("120.00"));
            sheet.field("ABeskr1").setString(QStringLiteral("PAYE"));
            sheet.field("Kode11").setString(QStringLiteral("4102"));
        });
        editSheet(2, [](Table &sheet) { sheet.field("Bedrag1").setMoney(rands("-80.00")); });
        // Not paid: no rows, whatever its difference.
        editSheet(5, [](Table &sheet) {
            sheet.field("Betaal").setString(QStringLiteral("Betaal nie"));
            sheet.field("Bedrag1").setMoney(rands("33.00"));
        });
        fixture.data->paySheet.open();
    }

    QStringList rowsOf(const QString &table, const QString &columns)
    {
        return tableRows(fixture, table, columns);
    }
};

TEST_F(TaxDifferencePosting, EachDifferenceOnBothSides)
{
    fixture.prompt.queueAnswer(Answer::Yes);
    fixture.prompt.queueAnswer(Answer::Yes);
    ASSERT_TRUE(postTaxDifferences(*fixture.data));
    // Amounts are stored in ten-thousandths of a rand, so 120.00 reads 1200000. Tax still owed is
    // a debit in the history and a credit in the debt transactions; the -80.00 swaps the sides and
    // is written there without its sign, which only Tarief keeps. The date is the last day of
    // period 12, and employee 5 has no row in either table.
    EXPECT_EQ(rowsOf(QStringLiteral("Trsaksie"),
                     QStringLiteral("Periode, Klok, Rekening, Verwysing, Datum, Bygewerk, Tarief, "
                                    "Hoev, Beskrywing, Kode, Debiet, Krediet")),
              (QStringList{QStringLiteral("12|1|11|BELASTING |2027-02-23|Klerk|1200000|1|PAYE|"
                                          "4102|1200000|0"),
                           QStringLiteral("12|2|11|BELASTING |2027-02-23|Klerk|-800000|1|||0|"
                                          "800000")}));
    EXPECT_EQ(rowsOf(QStringLiteral("SKULD2"),
                     QStringLiteral("Klok, Rekening, Verw, Datum, Besonderhede, Bygewerk, Debiet, "
                                    "Krediet")),
              (QStringList{QStringLiteral("1|11|BELASTING |2027-02-23|Betaling/Aftrekking|Klerk|0|"
                                          "1200000"),
                           QStringLiteral("2|11|BELASTING |2027-02-23|Betaling/Aftrekking|Klerk|"
                                          "800000|0")}));
    EXPECT_EQ(fixture.prompt.texts().last(), QStringLiteral("Done!"));
}

TEST_F(TaxDifferencePosting, RefusedBelowPostingLevel)
{
    fixture.session->accessLevel = 1;
    // Every row of the payroll database is compared, so a write to any table would show. The
    // refusal is the only text, which means that no question was asked first.
    const QStringList before = everyRowOf(fixture, DatabaseKind::Payroll);
    EXPECT_FALSE(postTaxDifferences(*fixture.data));
    EXPECT_EQ(fixture.prompt.texts(), QStringList{QStringLiteral("Wagwoord vlak te laag")});
    EXPECT_EQ(everyRowOf(fixture, DatabaseKind::Payroll), before);
}

} // namespace
} // namespace velder
