// The compare report's workbook read back through openpyxl: the blocks of
// the payrolls, the combined and the declared blocks and their formulas, for
// one, two, none and twelve payrolls.
#include "platform/workbook/workbook.h"
#include "returns/declaration_fixture.h"
#include "returns/emp201/compare_report.h"
#include "support/recording_document_opener.h"
#include "support/workbook_reader.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Checks the compare report from stored declaration rows to the cells of the finished workbook.
// Tests add rows with declare(), then exported() writes the report for 2024, checks the path
// handed to the opener and reads the file back as JSON, from which value() picks cells by address.
// A payroll takes seven columns and a blank one, rows 4 to 15 hold March to February and row 16
// the totals; with several payrolls a combined and a declared block follow. Rows must be declared
// before exported(), and the opener's list must be empty at each call.
const QString LongPayroll =
    QStringLiteral("Toetsplaas Boerdery Kwekery en Verpakking Noordkaap Twee 600");

class CompareReportTest : public ::testing::Test {
protected:
    void declare(const DeclarationRow &row, int firstPeriod = 1, int lastPeriod = 1)
    {
        DeclarationFixture::appendDeclaration(*table, row, firstPeriod, lastPeriod);
    }

    // Returns a value, so GoogleTest's fatal ASSERT_ macros cannot be used here: a failed check is
    // reported and the reading still goes on.
    QJsonObject exported()
    {
        const QString path = exportCompareReport(*fixture.databases, fixture.programFolder,
                                                 QStringLiteral("2024"), opener);
        EXPECT_EQ(path, QDir(fixture.programFolder).filePath("Compare Report.xlsx"));
        EXPECT_EQ(opener.opened, QStringList{path});
        const QJsonObject book = readWorkbook(path);
        EXPECT_EQ(book[u"sheets"].toArray(), QJsonArray{QStringLiteral("Compare Report")});
        return book;
    }

    static QJsonValue value(const QJsonObject &book, const QString &cell)
    {
        return book[u"cells"][cell][u"value"];
    }

    PayrollFixture fixture;
    // Opened from the fixture above and destroyed before it, since members go in reverse order of
    // declaration.
    std::unique_ptr<Table> table =
        fixture.openTable(QStringLiteral("EMP_Detail"), DatabaseKind::ProgramFolder);
    RecordingDocumentOpener opener;
};

TEST_F(CompareReportTest, TwoPayrollsGiveTheirBlocksTheCombinedAndTheDeclared)
{
    declare({"Tweede", "2024", "Mar", "PAYE", "0.10", "0.80"}, 3, 3);
    // With the row above, PAYE is 0.10 + 0.70 and must give exactly 0.8 in L4, where adding
    // doubles gives 0.7999999999999999.
    declare({"Tweede", "2024", "Mar", "PAYE", "0.70"}, 4, 5);
    declare({"Tweede", "2024", "Mar", "UIF", "9.00"}, 2, 4);
    declare({"Eerste", "2024", "Apr", "ETI", "50.00", "40.00"}, 7, 7);
    declare({"Eerste", "2023", "Mar", "PAYE", "999.00", "999.00"});
    const QJsonObject book = exported();
    const auto at = [&book](const char *cell) { return value(book, QLatin1String(cell)); };

    // "Eerste" comes first in the table's order.
    EXPECT_EQ(at("A1").toString(), "Payroll: Eerste");
    EXPECT_EQ(at("I1").toString(), "Payroll: Tweede");
    EXPECT_EQ(at("Q1").toString(), "Payroll: Eerste + Tweede");
    EXPECT_EQ(at("W1").toString(), "Declared Totals For all");
    const QJsonArray merged = book[u"merged"].toArray();
    for (const char *range : {"A1:G1", "I1:O1", "Q1:U1", "W1:AE1"})
        EXPECT_TRUE(merged.contains(QLatin1String(range))) << range;
    EXPECT_EQ(at("G3").toString(), "ETI");
    EXPECT_EQ(at("AE3").toString(), "ETI DIFF");
    EXPECT_EQ(book[u"cells"][u"AE3"][u"fill"].toString(), "FFC0C0C0");

    // March of "Tweede": the periods span its rows whatever their code; the
    // amounts add up exactly.
    EXPECT_EQ(at("I4").toString(), "Mar");
    // Smallest first period of 3, 4 and 2, and largest last period of 3, 5 and 4; the 2 comes from
    // the UIF row and the 5 from a PAYE row.
    EXPECT_EQ(at("J4").toDouble(), 2);
    EXPECT_EQ(at("K4").toDouble(), 5);
    EXPECT_EQ(at("L4").toDouble(), 0.8);
    EXPECT_EQ(at("M4").toDouble(), 9);
    EXPECT_EQ(at("B4").toDouble(), 0); // a month without rows
    EXPECT_EQ(at("C4").toDouble(), 0);
    EXPECT_EQ(at("G5").toDouble(), 50);
    EXPECT_EQ(at("D4").toDouble(), 0); // another year's rows count nowhere

    EXPECT_EQ(at("Q4").toString(), "Mar");
    // One term for each payroll's PAYE column, each followed by a plus sign, so the closing 0
    // completes the sum however many payrolls there are.
    EXPECT_EQ(at("R4").toString(), "=SUM(D4 + L4 + 0)");
    EXPECT_EQ(at("U15").toString(), "=SUM(G15 + O15 + 0)");
    EXPECT_EQ(at("X4").toDouble(), 0.8);
    EXPECT_EQ(at("Y4").toString(), "=X4 - R4");
    EXPECT_EQ(at("AD5").toDouble(), 40);
    // Declared less combined: 40 - 50 = -10, the result expected for AE5 below.
    EXPECT_EQ(at("AE5").toString(), "=AD5 - U5");
    EXPECT_EQ(at("D16").toString(), "=SUM(D4:D15)");
    EXPECT_EQ(at("AE16").toString(), "=SUM(AE4:AE15)");

    const QJsonObject cells = book[u"cells"].toObject();
    // What a reader that does not work formulas out shows.
    const std::pair<const char *, double> results[] = {{"R4", 0.8}, {"S4", 9},     {"U5", 50},
                                                       {"Y4", 0},   {"AE5", -10},  {"L16", 0.8},
                                                       {"U16", 50}, {"AE16", -10}, {"AD16", 40}};
    for (const auto &[cell, result] : results)
        EXPECT_EQ(cells[QLatin1String(cell)][u"result"].toDouble(), result) << cell;
    for (const char *total : {"D16", "G16", "R16", "AE16"})
        EXPECT_TRUE(cells[QLatin1String(total)][u"bold"].toBool()) << total;
    EXPECT_FALSE(cells[u"D15"][u"bold"].toBool());
    for (const char *amount : {"D4", "G16", "R4", "Y4", "AE16"})
        EXPECT_EQ(cells[QLatin1String(amount)][u"format"].toString(), "R# ##0.00;-R# ##0.00")
            << amount;
    EXPECT_EQ(cells[u"Y4"][u"fill"].toString(), "FFC0C0C0");
    EXPECT_TRUE(cells[u"X4"][u"fill"].isNull());
    EXPECT_TRUE(cells[u"A4"][u"bordered"].toBool());
}

TEST_F(CompareReportTest, OnePayrollGivesItsBlockOnlyAndAYearWithoutRowsAnEmptySheet)
{
    EXPECT_TRUE(exported()[u"cells"].toObject().isEmpty());

    // exported() expects exactly one opened path, so the one from the empty report has to go
    // first.
    opener.opened.clear();
    declare({"Eerste", "2024", "Jul", "SDL", "12.00"});
    const QJsonObject book = exported();
    EXPECT_EQ(value(book, "A1").toString(), "Payroll: Eerste");
    EXPECT_EQ(value(book, "F8").toDouble(), 12);
    // A single payroll fills A to G; a further block would begin at I, after the blank column H.
    for (const QString &cell : book[u"cells"].toObject().keys())
        EXPECT_LT(cell.front(), u'H') << cell.toStdString();
}

TEST_F(CompareReportTest, PayrollsWithAQuoteOrALongNameSelectTheirOwnRows)
{
    ASSERT_EQ(LongPayroll.size(), 60);
    // Each name carries its own amount, 11 and 22, so a selection that cut the long name or
    // stumbled over the apostrophe would show in E4 or M4.
    declare({"O'Brien", "2024", "Mar", "UIF", "11.00"});
    table->append();
    table->field("Payroll").setString(LongPayroll);
    table->field("FinYear").setString(QStringLiteral("2024"));
    table->field("Month").setString(QStringLiteral("Mar"));
    table->field("Code").setString(QStringLiteral("UIF"));
    table->field("Amount").setMoney(rands("22.00"));
    table->post();
    const QJsonObject book = exported();
    EXPECT_EQ(value(book, "A1").toString(), "Payroll: O'Brien");
    EXPECT_EQ(value(book, "E4").toDouble(), 11);
    EXPECT_EQ(value(book, "I1").toString(), "Payroll: " + LongPayroll);
    EXPECT_EQ(value(book, "M4").toDouble(), 22);
}

TEST_F(CompareReportTest, TwelvePayrollsLayOutPastColumnCZ)
{
    // Two digits keep the text order equal to the number order; unpadded, Payroll 9 would sort
    // after Payroll 12 and take the last block. The bytes behind constData() live only until the
    // declare() call ends.
    for (int payroll = 1; payroll <= 12; ++payroll)
        declare({QStringLiteral("Payroll %1")
                     .arg(payroll, 2, 10, QLatin1Char('0'))
                     .toUtf8()
                     .constData(),
                 "2024", "Mar", "ETI", "1.00", "5.00"});
    const QJsonObject book = exported();
    const auto at = [&book](const char *cell) { return value(book, QLatin1String(cell)); };
    // Eight columns a payroll put the twelfth at 1 + 11 * 8 = 89, which is CK. The combined block
    // follows at 97 (CS) and the declared one at 103 (CY).
    EXPECT_EQ(at("CK1").toString(), "Payroll: Payroll 12");
    EXPECT_TRUE(at("CT4").toString().startsWith("=SUM(D4 + L4 + "));
    EXPECT_TRUE(at("CW4").toString().endsWith(" + CQ4 + 0)"));
    EXPECT_EQ(at("CY1").toString(), "Declared Totals For all");
    // 12 * 5.00 declared; DG4 then takes off the 12 * 1.00 summed in CW4.
    EXPECT_EQ(at("DF4").toDouble(), 60);
    EXPECT_EQ(at("DG4").toString(), "=DF4 - CW4");
    EXPECT_EQ(at("DG16").toString(), "=SUM(DG4:DG15)");
}

} // namespace
} // namespace velder
