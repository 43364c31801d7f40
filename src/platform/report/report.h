// A report as the program defines it: a title, columns, rows of text (some
// heading a group with column captions of its own, some closing one with its
// total line) and an optional totals line, laid out on A4 pages, portrait or landscape.
//
// Every report is built in two steps: logic fills a Report (rows first, so a
// test can read them without drawing anything), then the report module lays
// it out in pages (report_layout.h) and draws it to a preview, a printer or a
// PDF (report_gui.h, report_preview_dialog.h), or writes its rows as CSV
// (report_csv.h).
#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <Qt>
#include <optional>

namespace velder {

struct ReportColumn {
    QString caption;
    double widthMm = 30;
    Qt::Alignment alignment = Qt::AlignLeft;
};

// A line of the title band under the title: one text at the left margin and
// one at the right (company and payroll names, dates, the page number).
struct TitleLine {
    QString left;
    QString right;
    // `right` is a format whose %1 is the page number ("Page : %1"), for a
    // title band on every page.
    bool rightShowsPage = false;
};

// A heading over neighbouring columns ("Designated" over the first seven).
struct ColumnGroup {
    QString caption;
    int firstColumn = 0; // from 0
    int columnCount = 1;
};

// A block of a document (a report without columns): a heading or a
// paragraph, its text wrapped to the page's width; an empty text leaves a
// blank line.
struct TextBlock {
    QString text;
    bool bold = false;
    bool centred = false;
};

inline const QString DefaultPrintedFooter = QStringLiteral("Printed : %1, %2");
inline const QString DefaultPageFooter = QStringLiteral("Page %1");

struct ReportDefinition {
    QString title;
    // Centred under the title when not empty (the company's name).
    QString subtitle;
    QList<TitleLine> titleLines;
    QList<ReportColumn> columns;
    double marginMm = 10; // on every side
    // The left and right margins when they differ from `marginMm`.
    std::optional<double> sideMarginMm;
    double lineHeightMm = 6;
    bool ruleBelowEachLine = false;
    // Every cell of the rows (and of a group's caption line) drawn in a box,
    // as on a sheet filled in by hand.
    bool boxedRows = false;
    // The column captions in boxes too, the texts of the heading lines each in
    // a box of its column, and each grouped heading a box over its columns.
    bool boxedCaptions = false;
    // The title band (title, subtitle and title lines) heads every page, as a
    // register's heading does, not the first page only.
    bool titleOnEveryPage = false;
    // The column captions (with the heading lines and grouped headings) only
    // under the title band, not on the pages without it.
    bool captionsUnderTitleOnly = false;
    // Free text across the page, one line each, as in a letter: above the
    // table (after the title lines) and below it (after the totals line).
    QStringList textAbove;
    QStringList textBelow;
    bool landscape = false;
    // A page of this width and height in place of A4 (then `landscape` is
    // not read): a wide sheet of many columns.
    std::optional<QSizeF> pageSizeMm;
    // Lines of texts in the columns above the column captions on every page,
    // in a smaller bold font (a caption too long for one line, split).
    QList<QStringList> headingLines;
    // Lines of grouped headings above those and the column captions, top line
    // first: each caption bold and centred over its columns, a thin rule
    // under it.
    QList<QList<ColumnGroup>> groupedHeadings;
    // The page footer's texts: %1 the date and %2 the time printed; %1 the page.
    QString printedFooter = DefaultPrintedFooter;
    // An empty format leaves its text out.
    QString pageFooter = DefaultPageFooter;
    // A text in the middle of the page footer (a count of the rows).
    QString footerCentre;
    // A footer band of the report's own on every page in place of the
    // printed date and page number (a document's signature lines).
    QList<TitleLine> footerLines;
};

struct Report {
    ReportDefinition definition;
    // One text per column; a row with fewer texts leaves its last columns empty.
    QList<QStringList> rows;
    // A line across the page under row i, kept on the same page as its row.
    QHash<int, QString> notes;
    // Row i's cells wrap: each breaks at its line ends and between words to
    // fit its column, and the row is as many lines high as its longest cell
    // (memo texts).
    QSet<int> wrappedRows;
    // Row i heads a group: its texts are drawn in bold one after another
    // across the page, and a line of these column captions follows them.
    QHash<int, QStringList> groupCaptions;
    // A group's total line in bold, in the same columns, under row i (the
    // group's last row) and on its page.
    QHash<int, QStringList> groupTotals;
    // A line after the last row, in the same columns.
    std::optional<QStringList> totals;
    // Column captions of the closing band's own, drawn in bold over the
    // totals line (none when empty).
    QStringList totalsCaptions;
    // A document instead of a table (the definition has no columns): blocks
    // of text under the title band, their lines flowing down the pages, a
    // long paragraph continuing on the next.
    QList<TextBlock> blocks;
};

} // namespace velder
