// The payment-history rules of one paid pay sheet, as a table of pay sheets
// and the rows they give.
#include "payrun/posting/payment_history_rows.h"
#include "support/money_text.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

namespace velder {
namespace {

// A row as "account|code|quantity|rate|debit|credit", with "|debt debit/credit"
// when it has a debt transaction.
QString historyText(const HistoryRow &row)
{
    // The quantity goes in unformatted, so ten reads "10", while rate, debit and credit are fixed
    // to two decimals, "25.00". An expected row has to be written in just this form to match.
    QString text =
        QStringLiteral("%1|%2|%3|%4|%5|%6")
            .arg(row.Rekening)
            .arg(row.Kode)
            .arg(row.Hoev)
            .arg(row.Tarief.toString(2), row.Debiet.toString(2), row.Krediet.toString(2));
    // The debt transaction has the sides swapped against its row: PAYE of 300.00 is 300.00|0.00 in
    // the row and 0.00/300.00 in the debt.
    if (row.debt)
        text += QStringLiteral("|debt %1/%2")
                    .arg(row.debt->Debiet.toString(2), row.debt->Krediet.toString(2));
    return text;
}

QStringList historyTexts(const PaySheetLines &sheet)
{
    QStringList texts;
    for (const HistoryRow &row : paymentHistoryRows(sheet))
        texts.append(historyText(row));
    return texts;
}

// Fills one earning line. `line` counts from 1, as the account numbers do, while the arrays count
// from 0. The line's amount has to be set along with quantity and rate: 10 x 25.00 gives 250.00,
// the credit of the row.
void earning(PaySheetLines &sheet, int line, double quantity, const char *rate, const char *code)
{
    sheet.Hoev[line - 1] = quantity;
    sheet.Tarief[line - 1] = rands(rate);
    sheet.lineAmounts[line - 1] = Money::fromDouble(quantity * rands(rate).toDouble());
    sheet.earningCodes[line - 1] = QString::fromLatin1(code);
}

TEST(PaymentHistoryRowsTest, EachLineAndEmployerAmountGivesItsRow)
{
    const struct {
        const char *name;
        std::function<void(PaySheetLines &)> fill;
        QStringList rows;
    } cases[] = {
        {"earning 10 x 25.00",
         [](PaySheetLines &s) { earning(s, 1, 10, "25.00", "3601"); },
         {"1|3601|10|25.00|0.00|250.00"}},
        {"negative deduction on line 4",
         [](PaySheetLines &s) {
             // Index 3 is deduction 4, posted on account 14. Its rate keeps the sign, -50.00, but
             // the amount moves to the credit side as 50.00.
             s.Bedrag[3] = rands("-50.00");
             s.deductionCodes[3] = QStringLiteral("4005");
         },
         {"14|4005|1|-50.00|0.00|50.00|debt 50.00/0.00"}},
        {"PAYE and UIF",
         [](PaySheetLines &s) {
             s.Bedrag[0] = rands("300.00");
             s.Bedrag[1] = rands("17.71");
             s.deductionCodes[0] = QStringLiteral("4102");
             s.deductionCodes[1] = QStringLiteral("4141");
         },
         {"11|4102|1|300.00|300.00|0.00|debt 0.00/300.00",
          "12|4141|1|17.71|17.71|0.00|debt 0.00/17.71"}},
        {"medical 800.00 at 66",
         [](PaySheetLines &s) {
             // Code 3810 gives two rows here: the earning itself and one on account 22 for the
             // same 800.00, whose code follows the age, 4493 at 66 and 4474 at 40.
             earning(s, 3, 1, "800.00", "3810");
             s.age = 66;
         },
         {"3|3810|1|800.00|0.00|800.00", "22|4493|1|800.00|800.00|0.00"}},
        {"medical 800.00 at 40",
         [](PaySheetLines &s) {
             earning(s, 3, 1, "800.00", "3810");
             s.age = 40;
         },
         {"3|3810|1|800.00|0.00|800.00", "22|4474|1|800.00|800.00|0.00"}},
        {"medical 300.00 on line 2, then 0 on line 5",
         [](PaySheetLines &s) {
             earning(s, 2, 1, "300.00", "3810");
             earning(s, 5, 0, "0.00", "3810");
         },
         {"2|3810|1|300.00|0.00|300.00"}},
        {"SDL 58.00",
         [](PaySheetLines &s) { s.SDLAmount = rands("58.00"); },
         {"21|4142|1|58.00|58.00|0.00"}},
        {"medical tax credit 752.00",
         [](PaySheetLines &s) { s.Medcapped = rands("752.00"); },
         {"23|4116|1|0.00|752.00|0.00"}},
        {"nothing to post", [](PaySheetLines &) {}, {}},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        PaySheetLines sheet;
        test.fill(sheet);
        EXPECT_EQ(historyTexts(sheet), test.rows);
    }
}

TEST(PaymentHistoryRowsTest, NoRowForTheIncentiveOrTheAdditionalCreditWhateverTheSheetHolds)
{
    PaySheetLines sheet;
    for (int line = 1; line <= 10; ++line)
        earning(sheet, line, 1, "10.00", "3810");
    for (Money &amount : sheet.Bedrag)
        amount = rands("5.00");
    sheet.SDLAmount = rands("1.00");
    sheet.Medcapped = rands("2.00");
    sheet.age = 70;
    const std::vector<HistoryRow> rows = paymentHistoryRows(sheet);
    // Ten earnings, ten deductions, SDL, the medical row and the medical tax credit make 23. The
    // loop then expects accounts 1 to 23 in order without a gap.
    ASSERT_EQ(rows.size(), 23u);
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].Rekening, int(i) + 1);
}

} // namespace
} // namespace velder
