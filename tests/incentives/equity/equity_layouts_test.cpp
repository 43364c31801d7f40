// The printed equity layouts, read back from the PDF and the CSV export.
#include "incentives/equity/equity_counts.h"
#include "incentives/equity/equity_layouts.h"
#include "platform/report/report_csv.h"
#include "platform/report/report_gui.h"
#include "support/pdf_reader.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace velder {
namespace {

EquityReportData oneTemporaryAfricanMan()
{
    EquityCounts counts(EquityTable::Levels);
    counts.count({false, {}, {}, QStringLiteral("African"), QStringLiteral("Manlik"), {}});
    counts.total();
    return counts.fill();
}

TEST(EquityLayoutsTest, LevelsPdfShowsTheGroupedHeadingsAndEveryRow)
{
    const Report report = equityLayout(EquityTable::Levels, oneTemporaryAfricanMan());
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("levels.pdf"));
    writeReportPdf(report, path);

    EXPECT_EQ(pdfPageCount(path), 1);
    const QSizeF page = pdfPageSizeMm(path);
    EXPECT_NEAR(page.width(), 297, 1);
    EXPECT_NEAR(page.height(), 210, 1);
    // pdftotext gives the "fi" ligature as one character
    const QString text = pdfText(path).replace(QChar(0xFB01), QLatin1String("fi"));
    for (const char *expected :
         {"Occupational Levels", "Designated", "Non-designated", "Male", "Female", "White Male",
          "Foreign Nationals", "Total", "Top Management", "Senior Management",
          "Professionally qualified and experienced", "Skilled technical+academically qualified",
          "Semiskilled+discretionary decision making", "Unskilled and defined decision making",
          "TOTAL PERMANENT", "Non - permanent employees", "GRAND TOTAL"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected;
    EXPECT_LT(text.indexOf("Designated"), text.indexOf("Foreign Nationals"));
    EXPECT_LT(text.indexOf("Top Management"), text.indexOf("GRAND TOTAL"));
}

TEST(EquityLayoutsTest, CsvCarriesTheHeadingsAndTheTableRows)
{
    const QStringList lines =
        reportCsvLines(equityLayout(EquityTable::Levels, oneTemporaryAfricanMan()));
    ASSERT_EQ(lines.size(), 3 + 9);
    EXPECT_EQ(lines[0], ",Designated,,,,,,,Non-designated,,,");
    EXPECT_EQ(lines[1], ",Male,,,Female,,,,White Male,Foreign Nationals,,");
    EXPECT_EQ(lines[2], "Occupational Levels,A,C,I,A,C,I,W,W,Male,Female,Total");
    EXPECT_EQ(lines[3], "Top Management,0,0,0,0,0,0,0,0,0,0,0");
    // A blank before "-" is quoted, so that a "Space" separator keeps it whole.
    EXPECT_EQ(lines[10], "\"Non - permanent employees\",1,0,0,0,0,0,0,0,0,0,1");
    EXPECT_EQ(lines[11], "GRAND TOTAL,1,0,0,0,0,0,0,0,0,0,1");
}

TEST(EquityLayoutsTest, TitlesAndRowHeadings)
{
    const struct {
        EquityTable table;
        const char *title;
        const char *rowHeading;
        qsizetype rows;
    } cases[] = {
        {EquityTable::Categories, "Occupational  Categories", "Occupational Categories", 12},
        {EquityTable::Levels, "Occupational Levels", "Occupational Levels", 9},
        {EquityTable::Terminations, "Terminations", "Terminations", 7},
    };
    for (const auto &c : cases) {
        const Report report = equityLayout(c.table, {});
        EXPECT_EQ(report.definition.title, c.title);
        EXPECT_EQ(report.definition.columns.first().caption, c.rowHeading);
        EXPECT_EQ(report.rows.size(), c.rows);
        EXPECT_TRUE(report.definition.landscape);
        EXPECT_EQ(report.definition.marginMm, 10);
    }
}

} // namespace
} // namespace velder
