// The labour-cost summaries printed and exported, read back by other programs:
// the PDF through pdftotext, the workbook through openpyxl.
#include "capture/piecework/labourcost/labour_cost_workbooks.h"

#include "core/session.h"
#include "platform/report/report_gui.h"
#include "platform/workbook/workbook.h"
#include "support/pdf_reader.h"
#include "support/recording_document_opener.h"
#include "support/workbook_reader.h"

#include "capture/piecework/labourcost/labour_cost_fixture.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Checks the finished labour-cost documents as a reader gets them, not the report objects in
// memory. The test class names the company and stores four bundles; each test sums them up over
// periods 2 to 3, adds the shared heading and reads the written PDF or workbook back. Workbooks
// are handed to a recording opener, which gives the tests the path without starting a spreadsheet.
// The last test needs no data and checks the refusal of an empty summary.
const QLocale SouthAfrica(QLocale::English, QLocale::SouthAfrica);

class LabourCostPrinting : public ::testing::Test {
protected:
    LabourCostPrinting()
    {
        Table &company = costs.data.company;
        company.first();
        company.edit();
        company.field("FirmaNaam").setString(QStringLiteral("Klipdrift Farms"));
        company.post();
        // The unposted bundle 4 lies inside the range and costs 999.00, a figure found nowhere
        // else, so it would stand out if it were counted.
        costs.addBundles({
            {1, 2, true, "Orchard", "Pick", "Boord", "100.00", 50, {8, 8}},
            {2, 3, true, "Vineyard", "Prune", "Boord", "40.50", 20, {4}},
            {3, 3, true, LongAccount, "Spray", "Span B", "12.00", 3, {2}},
            {4, 3, false, "Orchard", "Pick", "Boord", "999.00", 1, {1}},
        });
    }

    QString pdfOf(const Report &report)
    {
        const QString path = folder.filePath(QStringLiteral("report.pdf"));
        // The print time is passed in, not read from the clock, so the printed page does not
        // depend on the day of the run.
        writeReportPdf(report, path, QDateTime(QDate(2026, 3, 31), QTime(14, 5)));
        return pdfText(path);
    }

    LabourCostHeading heading() { return labourCostHeading(costs.data, range, SouthAfrica); }

    LabourCostFixture costs;
    // Both ends count: bundle 1 lies in period 2, the others in period 3.
    const PeriodRange range{2, 3};
    QTemporaryDir folder;
};

TEST_F(LabourCostPrinting, TheSummaryPrintsItsTitlePeriodsRowsAndTotals)
{
    const QString text = pdfOf(labourCostReport(
        CostGrouping::CostingAccount,
        summariseLabourCost(costs.data, CostGrouping::CostingAccount, range), heading()));
    // The dates are formatted by QLocale here too, since the short format comes from Qt's locale
    // data and a typed text could differ between Qt versions. The first period gives its begin
    // date, the last one its end date.
    const QString periods =
        QStringLiteral("From Period: 2 - %1 to 3 - %2")
            .arg(SouthAfrica.toString(QDate(2026, 2, 1), QLocale::ShortFormat),
                 SouthAfrica.toString(QDate(2026, 3, 28), QLocale::ShortFormat));
    for (const QString &expected :
         {QStringLiteral("Labour Cost per Costing Account"), QStringLiteral("Klipdrift Farms"),
          periods, QStringLiteral("Total Man hours"), QStringLiteral("R 40.50"),
          QStringLiteral("Printed: "), QStringLiteral("Page: 1")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
    // Takes the text after the first "Total:" and folds runs of white space into single blanks, so
    // the column gaps do not matter. The posted bundles add up to 100.00 + 40.50 + 12.00 = 152.50,
    // 16 + 4 + 2 = 22 hours and 50 + 20 + 3 = 73 pieces.
    const QString totals = text.section(QStringLiteral("Total:"), 1).simplified();
    EXPECT_TRUE(totals.startsWith(QStringLiteral("R 152.50 22.00 73.00"))) << totals.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("999")));
}

TEST_F(LabourCostPrinting, ActivitiesPerAccountPrintEachAccountOverItsActivities)
{
    const QString text = pdfOf(
        activitiesPerAccountReport(summariseActivitiesPerAccount(costs.data, range), heading()));
    for (const QString &expected :
         {QStringLiteral("Labour Cost - Activities per Costing Account"), LongAccount,
          QStringLiteral("Total Man Hours"), QStringLiteral("Spray"), QStringLiteral("Page 1")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
}

TEST_F(LabourCostPrinting, TheBundleSheetHasOneRowPerWorker)
{
    costs.bundles.addBundle(7, [](Table &bundle) {
        bundle.field("Workgroup").setString(QStringLiteral("Boord"));
        bundle.field("Activity").setString(QStringLiteral("Pick"));
    });
    Table &lines = costs.data.pieceworkBundleLines;
    for (const auto &[worker, name] : {std::pair{21, "Thandi Mokoena"}, {22, "Piet Adams"}}) {
        lines.append();
        lines.field("BundleNo").setInteger(7);
        lines.field("WorkerNo").setInteger(worker);
        lines.field("Name").setString(QLatin1String(name));
        lines.post();
    }
    // The report is given no bundle number, so it has to go by the bundle the data module stands
    // on, the one added last.
    const Report sheet = bundleSheetReport(costs.data);
    // The rows are compared before printing, which tells a fault in the data from one in the
    // layout.
    EXPECT_EQ(sheet.rows, (QList<QStringList>{{"21", "Thandi Mokoena"}, {"22", "Piet Adams"}}));
    const QString text = pdfOf(sheet);
    for (const char *expected : {"Bundle 7 Spreadsheet", "Klipdrift Farms", "Workgroup: Boord",
                                 "Activity: Pick", "HrsWorked", "Thandi Mokoena", "Piet Adams"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected;
}

TEST_F(LabourCostPrinting, TheExportIsAWorkbookInThePayrollFolderHandedToTheSpreadsheet)
{
    RecordingDocumentOpener opener;
    handOverWorkbook(
        costs.data, opener,
        labourCostWorkbook(CostGrouping::CostingAccount,
                           summariseLabourCost(costs.data, CostGrouping::CostingAccount, range),
                           heading(), QStringLiteral("Weekly")));
    const QString path =
        QDir(costs.bundles.fixture.payrollFolder).filePath(QStringLiteral("Costing Account.xlsx"));
    // Stops the test here if nothing was handed over, as the rest reads the file at this path.
    ASSERT_EQ(opener.opened, QStringList{path});
    const QJsonObject book = readWorkbook(path);
    EXPECT_EQ(book[u"sheets"].toArray(), QJsonArray{QStringLiteral("Costing Account")});
    EXPECT_EQ(columnWidths(book, QStringLiteral("ABCD")), (QList<int>{50, 20, 20, 20}));
    EXPECT_EQ(book[u"merged"].toArray(), QJsonArray{QStringLiteral("A1:D1")});
    const QJsonObject cells = book[u"cells"].toObject();
    const QString company = cells[u"A1"][u"value"].toString();
    // Only the start is compared, because the dates after "2 - " depend on the locale.
    EXPECT_TRUE(
        company.startsWith(QStringLiteral("Company: Klipdrift Farms     Payroll: Weekly     "
                                          "Periods: 2 - ")))
        << company.toStdString();
    const QStringList headings = {"CostingAccount", "TotalCost", "Total Man Hours", "Total Qty"};
    // The column number is added to the letter A, so 0 gives A3 and 3 gives D3. Row 3 holds the
    // headings and the figures start on row 4.
    for (int column = 0; column < 4; ++column) {
        const QJsonValue cell = cells[QString(QChar(u'A' + column)) + u'3'];
        EXPECT_EQ(cell[u"value"].toString(), headings[column]);
        EXPECT_EQ(cell[u"fill"].toString(), QStringLiteral("FFC0C0C0"));
        EXPECT_TRUE(cell[u"bordered"].toBool());
    }
    EXPECT_EQ(cells[u"A4"][u"value"].toString(), QStringLiteral("Orchard"));
    EXPECT_EQ(cells[u"B4"][u"value"].toDouble(), 100);
    EXPECT_TRUE(cells[u"B4"][u"format"].toString().contains(u"0.00"));
    EXPECT_EQ(cells[u"C4"][u"value"].toDouble(), 16);
    EXPECT_EQ(cells[u"D4"][u"value"].toDouble(), 50);
    EXPECT_TRUE(cells[u"D4"][u"bordered"].toBool());
}

TEST_F(LabourCostPrinting, TheAccountSheetKeepsTheActivitiesOfALongAccountName)
{
    RecordingDocumentOpener opener;
    handOverWorkbook(costs.data, opener,
                     activitiesPerAccountWorkbook(summariseActivitiesPerAccount(costs.data, range),
                                                  heading(), QStringLiteral("Weekly")));
    // Asserted first, because first() must not be called on an empty list.
    ASSERT_EQ(opener.opened.size(), 1);
    const QJsonObject book = readWorkbook(opener.opened.first());
    EXPECT_EQ(book[u"sheets"].toArray(), QJsonArray{QStringLiteral("Activities per Costing Acc")});
    const QJsonObject cells = book[u"cells"].toObject();
    // Turns numbers and texts alike into a string, so 100 compares as "100"; a cell that is not
    // there gives an empty string.
    const auto value = [&cells](const char *cell) {
        return cells[QLatin1String(cell)][u"value"].toVariant().toString();
    };
    // the accounts in their list's order: Orchard on rows 3 to 5, the long
    // name on 7 to 9, Vineyard from row 11
    EXPECT_EQ(value("A3"), "Orchard");
    EXPECT_EQ(value("D3"), "100");
    EXPECT_EQ(value("A4"), "Activity");
    EXPECT_EQ(cells[u"A4"][u"fill"].toString(), QStringLiteral("FFC0C0C0"));
    EXPECT_EQ(value("A5"), "Pick");
    // A blank row parts the accounts. With one activity each, an account takes its own row, a
    // heading row, an activity row and this blank, so the block begun on row 3 is followed by one
    // on row 7.
    EXPECT_TRUE(value("A6").isEmpty());
    EXPECT_EQ(value("A7"), LongAccount);
    EXPECT_EQ(value("A9"), "Spray");
    EXPECT_EQ(value("B9"), "12");
    // The account "orchard" has no bundle here and takes no rows, or Vineyard would start further
    // down.
    EXPECT_EQ(value("A11"), "Vineyard");
    // The name is spread over A to C, which leaves column D for the account's cost, as in D3.
    EXPECT_TRUE(book[u"merged"].toArray().contains(QStringLiteral("A7:C7")));
}

TEST_F(LabourCostPrinting, AWorkbookThatCannotBeWrittenIsNamedAndNotOpened)
{
    const QString path =
        QDir(costs.bundles.fixture.payrollFolder).filePath(QStringLiteral("Workgroup.xlsx"));
    // A folder of the same name makes the write fail whatever rights the tests run with, which a
    // read-only folder would not do for an administrator.
    ASSERT_TRUE(QDir().mkpath(path)); // in the way of the file
    RecordingDocumentOpener opener;
    handOverWorkbook(
        costs.data, opener,
        labourCostWorkbook(CostGrouping::Workgroup,
                           summariseLabourCost(costs.data, CostGrouping::Workgroup, range),
                           heading(), QStringLiteral("Weekly")));
    EXPECT_TRUE(opener.opened.isEmpty());
    // Asserted, because front() on an empty container is undefined.
    ASSERT_EQ(costs.bundles.prompt.shown().size(), 1u);
    EXPECT_EQ(costs.bundles.prompt.shown().front().kind, ShownKind::Error);
    EXPECT_TRUE(costs.bundles.prompt.texts().first().contains(path));
}

TEST(LabourCostRefusals, AnEmptySummaryIsNeitherPrintedNorExported)
{
    // The argument says whether the summary is empty. A text is the refusal to show, and nullopt
    // lets the caller go on.
    EXPECT_EQ(refuseEmptySummary(true), QStringLiteral("First generate report before printing."));
    EXPECT_EQ(refuseEmptySummary(false), std::nullopt);
}

} // namespace
} // namespace velder
