// Pages of a report: how many rows each page carries, where the totals go,
// and the footer's texts.
#include "platform/report/report_layout.h"

#include <QLocale>
#include <cmath>
#include <gtest/gtest.h>

namespace velder {
namespace {

Report reportOf(int rows, bool totals, double marginMm = 10)
{
    Report report;
    report.definition.title = QStringLiteral("Rows");
    report.definition.columns = {{QStringLiteral("Text"), 50, Qt::AlignLeft}};
    report.definition.marginMm = marginMm;
    for (int row = 0; row < rows; ++row)
        report.rows.append({QString::number(row)});
    if (totals)
        report.totals = QStringList{QStringLiteral("Total")};
    return report;
}

TEST(ReportLayoutTest, AFullPageOfRowsFitsBetweenItsBandsAndOneMoreDoesNot)
{
    const PageGeometry geometry = pageGeometry(reportOf(0, false).definition);
    EXPECT_DOUBLE_EQ(geometry.width, 190);
    EXPECT_DOUBLE_EQ(geometry.height, 277);
    for (bool withTitle : {true, false}) {
        const double bands =
            geometry.headerHeight + geometry.footerHeight + (withTitle ? geometry.titleHeight : 0);
        const int rows = geometry.rowsPerPage(withTitle);
        EXPECT_LE(bands + rows * geometry.lineHeight, geometry.height);
        EXPECT_GT(bands + (rows + 1) * geometry.lineHeight, geometry.height);
    }
    EXPECT_GT(geometry.rowsPerPage(false), geometry.rowsPerPage(true));
}

TEST(ReportLayoutTest, TitleLinesTakeRoomFromTheFirstPageOnly)
{
    Report report = reportOf(0, false);
    const PageGeometry plain = pageGeometry(report.definition);
    report.definition.titleLines = {{QStringLiteral("Company"), QStringLiteral("Page nr : 1")},
                                    {QStringLiteral("Date"), QStringLiteral("Payroll")}};
    const PageGeometry lined = pageGeometry(report.definition);
    EXPECT_DOUBLE_EQ(lined.titleHeight, plain.titleHeight + 2 * plain.lineHeight);
    EXPECT_EQ(lined.rowsPerPage(true), plain.rowsPerPage(true) - 2);
    EXPECT_EQ(lined.rowsPerPage(false), plain.rowsPerPage(false));
}

TEST(ReportLayoutTest, HeadingLinesAndSideMarginsShapeEveryPage)
{
    Report report = reportOf(0, false);
    const PageGeometry plain = pageGeometry(report.definition);
    report.definition.headingLines = {{QStringLiteral("Medical ai")}, {QStringLiteral("d fund")}};
    report.definition.landscape = true;
    report.definition.sideMarginMm = 5;
    const PageGeometry headed = pageGeometry(report.definition);
    EXPECT_DOUBLE_EQ(headed.width, 287);
    EXPECT_DOUBLE_EQ(headed.height, 190);
    EXPECT_DOUBLE_EQ(headed.headerHeight, plain.headerHeight + 2 * plain.lineHeight);
}

TEST(ReportLayoutTest, RowsFlowOverPagesAndTotalsFollowTheLastRow)
{
    const PageGeometry geometry = pageGeometry(reportOf(0, false).definition);
    const int first = geometry.rowsPerPage(true);
    const int later = geometry.rowsPerPage(false);
    struct Case {
        const char *name;
        int rows;
        bool totals;
        QList<QPair<int, int>> pages; // first row and row count of each page
        int totalsPage;               // 0: none
    };
    const Case cases[] = {
        {"no rows", 0, false, {{0, 0}}, 0},
        {"no rows, totals", 0, true, {{0, 0}}, 1},
        {"first page full", first, false, {{0, first}}, 0},
        {"first page full, totals on a page of their own",
         first,
         true,
         {{0, first}, {first, 0}},
         2},
        {"one row short, totals fit", first - 1, true, {{0, first - 1}}, 1},
        {"three pages",
         first + later + 1,
         true,
         {{0, first}, {first, later}, {first + later, 1}},
         3},
    };
    for (const Case &item : cases) {
        SCOPED_TRACE(item.name);
        const QList<ReportPage> pages = paginate(reportOf(item.rows, item.totals));
        ASSERT_EQ(pages.size(), item.pages.size());
        for (int index = 0; index < pages.size(); ++index) {
            EXPECT_EQ(pages[index].number, index + 1);
            EXPECT_EQ(pages[index].firstRow, item.pages[index].first);
            EXPECT_EQ(pages[index].rowCount, item.pages[index].second);
            EXPECT_EQ(pages[index].showsTitle, index == 0);
            EXPECT_EQ(pages[index].showsTotals, index + 1 == item.totalsPage);
        }
    }
}

TEST(ReportLayoutTest, LetterTextAboveTakesTitleRoomAndTextBelowClosesWithTheTotals)
{
    Report report = reportOf(0, false);
    const PageGeometry plain = pageGeometry(report.definition);
    report.definition.textAbove = {QStringLiteral("Dear Sir"), {}, QStringLiteral("Please pay")};
    const PageGeometry letter = pageGeometry(report.definition);
    EXPECT_DOUBLE_EQ(letter.titleHeight, plain.titleHeight + 3 * plain.lineHeight);
    const int first = letter.rowsPerPage(true);
    struct Case {
        const char *name;
        int rows;
        bool totals;
        int textBelow;
        int pages;
        int closingPage;
        bool totalsCaptions = false;
    };
    const Case cases[] = {
        {"text below alone", 2, false, 4, 1, 1},
        {"totals and text fit exactly", first - 5, true, 4, 1, 1},
        {"one line short for the text", first - 4, true, 4, 2, 2},
        {"text longer than a page", 0, false, 2 * first, 1, 1},
        {"captions over the totals need their own line", first - 1, true, 0, 2, 2, true},
    };
    for (const Case &item : cases) {
        SCOPED_TRACE(item.name);
        Report shown = reportOf(item.rows, item.totals);
        shown.definition.textAbove = report.definition.textAbove;
        for (int line = 0; line < item.textBelow; ++line)
            shown.definition.textBelow.append(QStringLiteral("Yours faithfully"));
        if (item.totalsCaptions)
            shown.totalsCaptions = {QStringLiteral("Sum")};
        EXPECT_EQ(closingLines(shown),
                  item.textBelow + (item.totals ? 1 : 0) + (item.totalsCaptions ? 1 : 0));
        const QList<ReportPage> pages = paginate(shown);
        ASSERT_EQ(pages.size(), item.pages);
        EXPECT_TRUE(pages[item.closingPage - 1].showsTotals);
    }
}

// A register's heading on every page, or its captions once under the title.
TEST(ReportLayoutTest, TitleBandOnEveryPageOrCaptionsOnlyUnderTheTitle)
{
    const PageGeometry geometry = pageGeometry(reportOf(0, false).definition);
    const int first = geometry.rowsPerPage(true);
    const int later = geometry.rowsPerPage(false);
    const int withoutHeader =
        int(std::floor((geometry.height - geometry.footerHeight) / geometry.lineHeight));
    const struct {
        const char *name;
        bool titleOnEveryPage;
        bool captionsUnderTitleOnly;
        int laterRows;
        bool laterTitle;
        bool laterHeader;
    } cases[] = {
        {"title on the first page, captions on every page", false, false, later, false, true},
        {"title and captions on every page", true, false, first, true, true},
        {"title and captions on the first page only", false, true, withoutHeader, false, false},
    };
    for (const auto &item : cases) {
        SCOPED_TRACE(item.name);
        Report report = reportOf(first + 3 * later, false);
        report.definition.titleOnEveryPage = item.titleOnEveryPage;
        report.definition.captionsUnderTitleOnly = item.captionsUnderTitleOnly;
        const QList<ReportPage> pages = paginate(report);
        ASSERT_GE(pages.size(), 2);
        EXPECT_TRUE(pages[0].showsTitle);
        EXPECT_TRUE(pages[0].showsHeader);
        EXPECT_EQ(pages[0].rowCount, first);
        EXPECT_EQ(pages[1].rowCount, item.laterRows);
        EXPECT_EQ(pages[1].showsTitle, item.laterTitle);
        EXPECT_EQ(pages[1].showsHeader, item.laterHeader);
    }
}

TEST(ReportLayoutTest, MarginsLeavingNoRoomStillGiveARowPerPage)
{
    const QList<ReportPage> pages = paginate(reportOf(3, true, 140));
    ASSERT_EQ(pages.size(), 4);
    EXPECT_EQ(pages[2].firstRow, 2);
    EXPECT_EQ(pages[2].rowCount, 1);
    EXPECT_TRUE(pages[3].showsTotals);
}

TEST(ReportLayoutTest, LandscapeTurnsThePageAndASubtitleTakesATitleLine)
{
    Report report = reportOf(0, false);
    const PageGeometry portrait = pageGeometry(report.definition);
    report.definition.landscape = true;
    report.definition.subtitle = QStringLiteral("Company");
    const PageGeometry landscape = pageGeometry(report.definition);
    EXPECT_DOUBLE_EQ(landscape.width, 277);
    EXPECT_DOUBLE_EQ(landscape.height, 190);
    EXPECT_DOUBLE_EQ(landscape.titleHeight, portrait.titleHeight + portrait.lineHeight);
}

TEST(ReportLayoutTest, ANoteTakesALineUnderItsRowOnTheSamePage)
{
    const int first = pageGeometry(reportOf(0, false).definition).rowsPerPage(true);
    const struct {
        int notedRow;
        int firstPageRows;
    } cases[] = {{0, first - 1}, {first - 2, first - 1}, {first - 1, first - 1}, {first, first}};
    for (const auto &c : cases) {
        Report report = reportOf(first + 1, false);
        report.notes.insert(c.notedRow, QStringLiteral("Reason: late"));
        const QList<ReportPage> pages = paginate(report);
        ASSERT_EQ(pages.size(), 2) << c.notedRow;
        EXPECT_EQ(pages[0].rowCount, c.firstPageRows) << c.notedRow;
        EXPECT_EQ(pages[1].firstRow, c.firstPageRows) << c.notedRow;
    }
}

TEST(ReportLayoutTest, AGroupHeadTakesALineForItsCaptionsANoteAndAGroupTotalOneMoreEach)
{
    const int first = pageGeometry(reportOf(0, false).definition).rowsPerPage(true);
    const struct {
        bool noted;
        bool totalled;
        int firstPageRows;
    } cases[] = {{false, false, first - 1}, {true, false, first - 2}, {true, true, first - 3}};
    for (const auto &c : cases) {
        Report report = reportOf(first + 1, false);
        report.groupCaptions.insert(1, {QStringLiteral("Begin Date")});
        if (c.noted)
            report.notes.insert(1, QStringLiteral("Reason: late"));
        if (c.totalled)
            report.groupTotals.insert(1, {QStringLiteral("Total :")});
        EXPECT_EQ(rowLines(report, 1), 2 + int(c.noted) + int(c.totalled));
        const QList<ReportPage> pages = paginate(report);
        ASSERT_EQ(pages.size(), 2) << c.noted << c.totalled;
        EXPECT_EQ(pages[0].rowCount, c.firstPageRows) << c.noted << c.totalled;
    }
}

TEST(ReportLayoutTest, AWrappedCellBreaksAtLineEndsAndBetweenWordsToFitItsColumn)
{
    // 50 mm less the padding holds 24 average characters
    const struct {
        const char *text;
        QStringList lines;
    } cases[] = {
        {"", {""}},
        {"Late three times", {"Late three times"}},
        {"Late three times in one week, warned twice",
         {"Late three times in one", "week, warned twice"}},
        {"First\r\nSecond\rThird", {"First", "Second", "Third"}},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123", {"ABCDEFGHIJKLMNOPQRSTUVWX", "YZ0123"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(cellLines(QString::fromLatin1(c.text), 50), c.lines) << c.text;
}

TEST(ReportLayoutTest, AWrappedRowTakesTheLinesOfItsLongestCellOnOnePage)
{
    const int first = pageGeometry(reportOf(0, false).definition).rowsPerPage(true);
    Report report = reportOf(first, false);
    report.definition.columns.append({QStringLiteral("Details"), 30, Qt::AlignLeft});
    report.rows[first - 2].append(QStringLiteral("one\ntwo\nthree"));
    EXPECT_EQ(rowLines(report, first - 2), 1) << "not wrapped: one line, cut";
    report.wrappedRows.insert(first - 2);
    EXPECT_EQ(rowLines(report, first - 2), 3);
    const QList<ReportPage> pages = paginate(report);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(pages[0].rowCount, first - 2) << "the wrapped row moves whole to the next page";
    EXPECT_EQ(pages[1].firstRow, first - 2);
}

TEST(ReportLayoutTest, FooterTellsWhenPrintedAndThePage)
{
    const QDateTime printedAt(QDate(2026, 3, 1), QTime(14, 5, 33));
    EXPECT_EQ(printedText(printedAt),
              QStringLiteral("Printed : ") +
                  QLocale().toString(printedAt.date(), QLocale::ShortFormat) +
                  QStringLiteral(", 14:05:33"));
    EXPECT_EQ(pageText(2), "Page 2");
    EXPECT_EQ(pageText(2, QStringLiteral("Page: %1")), "Page: 2");
    EXPECT_TRUE(printedText(printedAt, QStringLiteral("Printed: %1, %2")).endsWith(", 14:05:33"));
}

} // namespace
} // namespace velder
