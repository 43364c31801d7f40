// Reports drawn to PDF and read back by poppler's tools: every page, its
// header and footer, rows in page order; and the preview's save buttons.
#include "platform/error.h"
#include "platform/report/report_gui.h"
#include "platform/report/report_layout.h"
#include "platform/report/report_preview_dialog.h"
#include "support/pdf_reader.h"
#include "support/scripted_prompt.h"

#include <QAction>
#include <QFile>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Builds small reports in memory, paginates them, draws them to PDF in a temporary folder and
// searches the extracted text of each page. The page list from paginate is the yardstick: its row
// ranges say which numbered lines must be found on a page and which must not. The preview dialog
// gets the same reports with a scripted prompt, whose answers have to be queued before an action
// is triggered.
QString lineText(int number)
{
    return QStringLiteral("Line %1").arg(number, 3, 10, QLatin1Char('0'));
}

Report linesReport(int rows)
{
    Report report;
    report.definition.title = QStringLiteral("Lines Report");
    report.definition.columns = {{QStringLiteral("Line"), 40, Qt::AlignLeft},
                                 {QStringLiteral("Amount"), 30, Qt::AlignRight}};
    report.definition.ruleBelowEachLine = true;
    for (int row = 1; row <= rows; ++row)
        report.rows.append({lineText(row), QStringLiteral("%1.00").arg(row)});
    // The total must differ from every row's amount, because a page is searched for it to tell
    // whether the totals are drawn. With 100 rows the amounts end at 100.00.
    report.totals = QStringList{QStringLiteral("Total"), QStringLiteral("9999.00")};
    return report;
}

// True when the image holds anything darker than light grey.
bool hasInk(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                return true;
    return false;
}

TEST(ReportPdfTest, EveryPageHasHeaderFooterAndItsOwnRows)
{
    QTemporaryDir folder;
    const Report report = linesReport(100);
    const QList<ReportPage> pages = paginate(report);
    // The count is fixed, not just compared with the PDF, so that the report is known to have a
    // first, a middle and a last page.
    ASSERT_EQ(pages.size(), 3);
    const QString path = folder.filePath(QStringLiteral("lines.pdf"));
    const QDateTime printedAt(QDate(2026, 3, 1), QTime(14, 5, 33));
    writeReportPdf(report, path, printedAt);

    EXPECT_EQ(pdfPageCount(path), 3);
    // The text of each page ends in a form feed, so page n is found at index n - 1.
    const QStringList pageTexts = pdfText(path).split(QLatin1Char('\f'));
    for (const ReportPage &page : pages) {
        SCOPED_TRACE(page.number);
        // A missing page yields an empty string here, which fails the checks below instead of
        // reading past the list.
        const QString &text = pageTexts.value(page.number - 1);
        EXPECT_EQ(text.contains(QStringLiteral("Lines Report")), page.number == 1);
        EXPECT_TRUE(text.contains(QStringLiteral("Amount")));
        EXPECT_TRUE(text.contains(printedText(printedAt)));
        EXPECT_TRUE(text.contains(pageText(page.number)));
        EXPECT_TRUE(text.contains(lineText(page.firstRow + 1)));
        EXPECT_TRUE(text.contains(lineText(page.firstRow + page.rowCount)));
        EXPECT_FALSE(text.contains(lineText(page.firstRow + page.rowCount + 1)));
        EXPECT_EQ(text.contains(QStringLiteral("9999.00")), page.showsTotals);
    }
    const QImage firstPage = pdfPageImage(path, 1);
    ASSERT_FALSE(firstPage.isNull());
    EXPECT_GT(firstPage.height(), firstPage.width()); // portrait
    EXPECT_TRUE(hasInk(firstPage));
}

TEST(ReportPdfTest, AFileThatCannotBeWrittenRaisesAndLeavesNothing)
{
    QTemporaryDir folder;
    // The subfolder is never created, so the file cannot be opened for writing.
    const QString path = folder.filePath(QStringLiteral("missing/lines.pdf"));
    EXPECT_THROW(writeReportPdf(linesReport(2), path), Error);
    EXPECT_FALSE(QFile::exists(path));
}

TEST(ReportPdfTest, PreviewShowsEveryPage)
{
    ScriptedPrompt prompt;
    const Report report = linesReport(100);
    ReportPreviewDialog dialog(report, prompt);
    dialog.show();
    auto *pages = dialog.findChild<QPrintPreviewWidget *>();
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->pageCount(), paginate(report).size());
    EXPECT_TRUE(prompt.shown().empty());
}

TEST(ReportPdfTest, PreviewSavesThePdfAndTheCsvWhereThePersonChooses)
{
    QTemporaryDir folder;
    ScriptedPrompt prompt;
    ReportPreviewDialog dialog(linesReport(3), prompt);
    EXPECT_EQ(dialog.windowTitle(), "Lines Report");

    const QString pdfPath = folder.filePath(QStringLiteral("lines.pdf"));
    // The action asks for its path while trigger() runs, so the answer has to be waiting by then.
    prompt.queueFile(pdfPath);
    dialog.savePdfAction->trigger();
    EXPECT_TRUE(pdfText(pdfPath).contains(lineText(3)));

    const QString csvPath = folder.filePath(QStringLiteral("lines.csv"));
    prompt.queueFile(csvPath);
    dialog.exportCsvAction->trigger();
    QFile csv(csvPath);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_TRUE(csv.readAll().startsWith("Line,Amount\r\nLine 001,1.00\r\n"));

    // No file chosen stands for a cancelled dialog. The single error counted below belongs to the
    // unwritable path after it, so cancelling must show none.
    prompt.queueFile(std::nullopt);
    dialog.savePdfAction->trigger();
    prompt.queueFile(folder.filePath(QStringLiteral("missing/lines.pdf")));
    dialog.savePdfAction->trigger();
    ASSERT_EQ(prompt.count(ShownKind::Error), 1);
    EXPECT_TRUE(prompt.shown().back().text.contains(QStringLiteral("lines.pdf")));
}

// A document: text blocks under the title running on to the next page, and
// the report's own footer on every page in place of the printed date and page.
TEST(ReportPdfTest, DocumentFlowsItsLinesAndDrawsItsOwnFooter)
{
    QTemporaryDir folder;
    ScriptedPrompt prompt;
    Report document;
    document.definition.title = QStringLiteral("Letter");
    document.definition.footerLines = {{QStringLiteral("Signed"), QStringLiteral("Dated")}};
    document.blocks.append({QStringLiteral("Heading"), true, true});
    QString paragraph;
    for (int line = 1; line <= 60; ++line)
        paragraph += lineText(line) + u'\n';
    document.blocks.append({paragraph});

    const QList<ReportPage> pages = paginate(document);
    ASSERT_EQ(pages.size(), 2);
    // Rows of a document are its text lines, numbered on across pages: the second page starts at
    // the row after the last one of the first.
    EXPECT_EQ(pages[1].firstRow, pages[0].rowCount);
    const QString path = folder.filePath(QStringLiteral("letter.pdf"));
    writeReportPdf(document, path);
    const QStringList pageTexts = pdfText(path).split(QLatin1Char('\f'));
    for (int page = 0; page < 2; ++page) {
        EXPECT_TRUE(pageTexts.value(page).contains("Signed")) << page;
        EXPECT_FALSE(pageTexts.value(page).contains("Page ")) << page;
    }
    const int lastOnFirst = pages[0].rowCount - 1; // the heading is line 0
    EXPECT_TRUE(pageTexts.value(0).contains(lineText(lastOnFirst)));
    EXPECT_TRUE(pageTexts.value(1).contains(lineText(lastOnFirst + 1)));
    EXPECT_TRUE(pageTexts.value(1).contains(lineText(60)));
    // An action is visible unless hidden, so the dialog itself must withdraw the CSV export for a
    // report made of blocks.
    EXPECT_FALSE(ReportPreviewDialog(document, prompt).exportCsvAction->isVisible());
}

} // namespace
} // namespace velder
