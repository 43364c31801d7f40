// "Export To Excel" of the annual report: the workbook read back through
// openpyxl, and the CSV file written in its place when the workbook cannot be.
#include "platform/text/cp1252.h"
#include "returns/declaration_fixture.h"
#include "returns/emp201/annual_report_export.h"
#include "support/recording_document_opener.h"
#include "support/workbook_reader.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace velder {
namespace {

class AnnualReportExportTest : public ::testing::Test {
protected:
    AnnualReportExportTest()
    {
        auto table = fixture.openTable(QStringLiteral("EMP_Detail"), DatabaseKind::ProgramFolder);
        for (const DeclarationRow &row :
             {DeclarationRow{"Toetsplaas", "2024", "Mar", "UIF", "100.00", "100.00"},
              DeclarationRow{"Tweede", "2024", "Mar", "UIF", "150.50"},
              DeclarationRow{"Toetsplaas", "2024", "Apr", "PAYE", "1000.00", "1000.00"},
              DeclarationRow{"Toetsplaas", "2024", "Feb", "ETI", "20.00", "20.00"}})
            DeclarationFixture::appendDeclaration(*table, row);
        report =
            annualReportSums(*fixture.databases, fixture.programFolder, QStringLiteral("2024"));
        carryEti(report, {});
    }

    QString exported()
    {
        return exportAnnualReport(fixture.programFolder, report,
                                  QStringLiteral("Toetsplaas Boerdery"), opener);
    }

    PayrollFixture fixture;
    RecordingDocumentOpener opener;
    QList<AnnualReportRow> report;
};

TEST_F(AnnualReportExportTest, WorkbookLaysTheMonthsSideBySideWithTotalsAndCarry)
{
    const QString path = exported();
    EXPECT_EQ(path, QDir(fixture.programFolder).filePath("Annual Report.xlsx"));
    EXPECT_EQ(opener.opened, QStringList{path});
    EXPECT_FALSE(QFile::exists(QDir(fixture.programFolder).filePath("Annual_Report.csv")));

    const QJsonObject book = readWorkbook(path);
    EXPECT_EQ(book[u"sheets"].toArray(), QJsonArray{QStringLiteral("Annual Report")});
    const QJsonArray merged = book[u"merged"].toArray();
    for (const char *range : {"B2:D2", "E2:G2", "AI2:AK2", "A10:D10"})
        EXPECT_TRUE(merged.contains(QLatin1String(range))) << range;
    const QJsonObject cells = book[u"cells"].toObject();
    const auto value = [&cells](const char *cell) { return cells[QLatin1String(cell)][u"value"]; };
    EXPECT_EQ(value("A1").toString(), "Toetsplaas Boerdery");
    EXPECT_EQ(value("B1").toString(), "FinYear : 2024");
    EXPECT_EQ(value("B2").toString(), "Mar");
    EXPECT_EQ(value("AI2").toString(), "Feb");
    EXPECT_EQ(value("AK3").toString(), "Difference");
    EXPECT_EQ(value("A7").toString(), "PAYE");
    EXPECT_EQ(value("B4").toDouble(), 250.5);
    EXPECT_EQ(value("C4").toDouble(), 100);
    EXPECT_EQ(value("D4").toDouble(), 150.5);
    EXPECT_EQ(value("F7").toDouble(), 1000);
    EXPECT_EQ(value("A10").toString(), "YEAR TOTALS");
    EXPECT_EQ(value("B12").toString(), "=SUM(B4+E4+H4+K4+N4+Q4+T4+W4+Z4+AC4+AF4+AI4)");
    EXPECT_EQ(value("C12").toString(), "=SUM(C4+F4+I4+L4+O4+R4+U4+X4+AA4+AD4+AG4+AJ4)");
    EXPECT_EQ(value("D15").toString(), "=SUM(D7+G7+J7+M7+P7+S7+V7+Y7+AB7+AE7+AH7+AK7)");
    // What a reader that does not work formulas out shows.
    EXPECT_EQ(cells[u"B12"][u"result"].toDouble(), 250.5);
    EXPECT_EQ(cells[u"D12"][u"result"].toDouble(), 150.5);
    EXPECT_EQ(cells[u"C15"][u"result"].toDouble(), 1000);
    EXPECT_EQ(value("K10").toString(), "TotalPayable");
    for (int month = 0; month < 12; ++month)
        EXPECT_EQ(cells[QStringLiteral("F%1").arg(11 + month)][u"value"].toString(),
                  taxYearMonths()[month]);
    EXPECT_EQ(value("H12").toDouble(), -1000); // April's balance
    EXPECT_EQ(value("J12").toDouble(), 1000);  // and tax
    EXPECT_EQ(value("I22").toDouble(), 20);    // February's surplus carried forward

    const QString green = QStringLiteral("00C0DCC0");
    const QString blue = QStringLiteral("00A6CAF0");
    const std::pair<const char *, QString> fills[] = {{"B2", green}, {"D7", green}, {"E4", blue},
                                                      {"G7", blue},  {"H5", green}, {"AK7", blue}};
    for (const auto &[cell, fill] : fills)
        EXPECT_EQ(cells[QLatin1String(cell)][u"fill"].toString().right(6), fill.right(6)) << cell;
    EXPECT_TRUE(cells[u"A12"][u"fill"].isNull());
    EXPECT_EQ(columnWidths(book, QStringLiteral("ABZ")), (QList<int>{9, 13, 13}));
    EXPECT_EQ(int(book[u"widths"][u"AK"].toDouble()), 13);
    for (const char *bordered : {"B2", "A2", "A7", "AK7", "D15", "F10", "K22"})
        EXPECT_TRUE(cells[QLatin1String(bordered)][u"bordered"].toBool()) << bordered;
}

TEST_F(AnnualReportExportTest, WorkbookThatCannotBeWrittenGivesTheCsvFile)
{
    ASSERT_TRUE(QDir(fixture.programFolder).mkdir("Annual Report.xlsx"));
    const QString path = exported();
    EXPECT_EQ(path, QDir(fixture.programFolder).filePath("Annual_Report.csv"));
    EXPECT_EQ(opener.opened, QStringList{path});

    const QStringList lines = readAnsiLines(path);
    ASSERT_EQ(lines.size(), 14);
    EXPECT_EQ(lines[0], "Toetsplaas Boerdery,FinYear : 2024");
    EXPECT_EQ(lines[1], "Month,UIF,UIF_Declared,UIF_Difference,SDL,SDL_Declared,SDL_Difference,"
                        "ETI,ETI_Declared,ETI_Difference,PAYE,PAYE_Declared,PAYE_Difference");
    EXPECT_EQ(lines[2], "Mar,250.5,100,150.5,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(lines[3], "Apr,0,0,0,0,0,0,0,0,0,1000,1000,0");
    EXPECT_TRUE(lines[13].startsWith("Feb,"));
}

} // namespace
} // namespace velder
