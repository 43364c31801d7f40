// The URB text pay sheet: values at their columns on pre-printed stationery,
// cut to their boxes, and a whole sheet byte for byte against a file written
// from the layout's table.
#include "payslips/print/textenvelopes/urb_pay_sheet.h"

#include "payslips/print/expected_text_file.h"
#include "platform/text/cp1252.h"
#include "support/money_text.h"

namespace velder {
namespace {

// The column (from 1) where `text` starts in `line`, 0 when it is not there.
int columnOf(const QString &line, const QString &text)
{
    // indexOf counts from 0 and gives -1 for no match, so adding one yields both the column and
    // the 0. It finds the first match only, so the text looked for must not occur earlier in the
    // line.
    return int(line.indexOf(text)) + 1;
}

// Values that each fit their box.
TextEnvelopeValues shortValues()
{
    TextEnvelopeValues values;
    values.workTeam = QStringLiteral("Boord");
    values.number = QStringLiteral("17");
    values.name = QStringLiteral("Adams J");
    values.periodEnd = QStringLiteral("31/3/27");
    values.idNumber = QStringLiteral("8001015009087");
    // Numbered values show which slot landed where: slot 0 holds "E1" at 1.00 and slot 9 holds
    // "E10" at 10.00.
    for (int i = 0; i < 10; ++i) {
        values.earningDescriptions[i] = QStringLiteral("E%1").arg(i + 1);
        values.rates[i] = *Money::parse(QStringLiteral("%1.00").arg(i + 1));
    }
    values.totalEarnings = rands("450.00");
    values.totalDeductions = rands("75.00");
    return values;
}

TEST(UrbPaySheetTest, ValuesStartInTheColumnsOfTheForm)
{
    TextEnvelopeValues values = shortValues();
    values.net = rands("-12.50");
    values.spacing = 3;
    const QStringList lines = writeTextPaySheet(values);
    // An assertion and not an expectation, because the checks below index the lines directly.
    ASSERT_EQ(lines.size(), 35);
    // The columns are not evenly spaced: the second value starts 9 after the first, the third 7
    // after that, and the rest follow at steps of 8. A computed column would therefore be wrong.
    const int rowColumns[] = {5, 14, 21, 29, 37, 45, 53, 61, 69, 77};
    // The blank in the search text keeps "E1" from matching "E10" and also proves that a gap
    // follows each value.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(columnOf(lines[7], QStringLiteral("E%1 ").arg(i + 1)), rowColumns[i]) << i;
    EXPECT_EQ(columnOf(lines[11], QStringLiteral("75.00")), 98);
    EXPECT_EQ(columnOf(lines[0], QStringLiteral("Boord")), 57);
    EXPECT_EQ(columnOf(lines[0], QStringLiteral("17 ")), 73);
    // The first rate is the only value set to 1.00, so this finds it on the top line of the sheet.
    EXPECT_EQ(columnOf(lines[0], QStringLiteral("1.00")), 97);
    EXPECT_EQ(columnOf(lines[4], QStringLiteral("Adams J")), 5);
    EXPECT_EQ(columnOf(lines[4], QStringLiteral("31/3/27")), 55);
    EXPECT_EQ(columnOf(lines[4], QStringLiteral("8001015009087")), 65);
    EXPECT_EQ(columnOf(lines[4], QStringLiteral("450.00")), 97);
    // Comparing the whole line shows that a negative net keeps its sign, starts in column 98 and
    // has nothing before or after it.
    EXPECT_EQ(lines[15], QString(97, u' ') + QStringLiteral("-12.50"));
    for (int line = 32; line < 35; ++line)
        EXPECT_EQ(lines[line], QStringLiteral(" "));

    // A second value of seven characters is followed by one blank only.
    values.earningDescriptions[1] = QStringLiteral("Oortyd2");
    // The text starts in column 14 and takes 7 characters and a blank, so "E3" moves from 21 to
    // 22. The values after it move along by one, which puts "E10" at 78 instead of 77.
    const QString shifted = writeTextPaySheet(values)[7];
    EXPECT_EQ(columnOf(shifted, QStringLiteral("Oortyd2 E3")), 14);
    EXPECT_EQ(columnOf(shifted, QStringLiteral("E10")), 78);
}

TEST(UrbPaySheetTest, ASheetMatchesTheLayoutByteForByte)
{
    TextEnvelopeValues values;
    // With 21 characters this is longer than the 16 columns between the team at 57 and the number
    // at 73, so it has to be cut.
    values.workTeam = QStringLiteral("Boord-span-nommer-een");
    values.number = QStringLiteral("1");
    values.name = QStringLiteral("Adams Johannes");
    values.periodEnd = QStringLiteral("2027/03/31");
    values.idNumber = QStringLiteral("8001015009087");
    values.totalEarnings = rands("5250.00");
    // The totals are set by hand and not summed from the lines: the deductions below come to
    // 12589.42, against 293.75 here. Only the net follows from them, as 5250.00 less 293.75.
    values.totalDeductions = rands("293.75");
    values.net = rands("4956.25");
    values.earningDescriptions = {QStringLiteral("Gewone ure"), QStringLiteral("Oortyd"),
                                  QStringLiteral("Sondag")};
    // The assignment above replaces the whole array, so the tenth slot has to be filled after it.
    // The empty slots in between leave a gap that the layout must keep, and the same goes for the
    // earnings below.
    values.earningDescriptions[9] = QStringLiteral("Bonus");
    values.quantities = {160, 10, 7.5};
    values.rates = {rands("25.00"), rands("37.50"), rands("50.00")};
    values.earnings = {rands("4000.00"), rands("375.00"), rands("375.00")};
    values.earnings[9] = rands("500.00");
    values.deductionDescriptions = {QStringLiteral("Lening"), QStringLiteral("UIF"),
                                    QStringLiteral("Klere-rekening")};
    values.deductions = {rands("200.00"), rands("43.75"), rands("12345.67")};
    // An empty amount between two filled ones and a balance in the millions try both ends of the
    // box width.
    values.balances = {rands("800.00"), Money(), rands("1234567.89")};
    values.spacing = 2;
    // The lines are turned into the bytes of the file before the comparison, so line ends and
    // trailing blanks count as well.
    EXPECT_EQ(ansiText(writeTextPaySheet(values)), expectedTextFile("urb_sheet.txt"));
}

} // namespace
} // namespace velder
