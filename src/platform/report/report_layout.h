// Where a report's bands lie on its pages and which rows each page carries.
//
// Page 1 starts with the title band (the title, the subtitle, the
// definition's title lines and the report's text above the table), or every
// page does when the definition asks; every page has the page header (column
// captions above a rule), or only a page with the title band and the page footer (a
// rule above "Printed : <date>, <time>" on the left and "Page <n>" on the
// right, or the definition's own texts).  A row with a note takes a second
// line, on the same page, and so does a row heading a group (its captions).
// The closing band (its own captions, the totals line and the text below the
// table) follows the last row, on a page of its own when the last
// page has no room for it.  Worked out in millimetres without fonts, so the
// pages of a report are known before it is drawn.
#pragma once

#include "platform/report/report.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace velder {

constexpr double A4WidthMm = 210;
constexpr double A4HeightMm = 297;
constexpr double HeavyRulePoints = 2; // below the page header, above the page footer
constexpr double LineRulePoints = 1;  // below each line, when the definition asks
constexpr double CellPaddingMm = 1;   // on either side of a cell's text

// The bands of a page in millimetres, measured inside the margins.
struct PageGeometry {
    double width = 0;
    double height = 0;
    double titleHeight = 0;  // first page only, with the title lines
    double headerHeight = 0; // the captions and the rule below them
    double footerHeight = 0; // the rule and the footer line
    double lineHeight = 0;
    bool headerUnderTitleOnly = false; // the definition's `captionsUnderTitleOnly`

    // Lines that fit between the page header and the page footer (at least one).
    int rowsPerPage(bool withTitle) const;
};

PageGeometry pageGeometry(const ReportDefinition &definition);

// The lines of the title band below the title: subtitle, title lines, text above.
int titleBandLines(const ReportDefinition &definition);
// A cell's text as the lines it takes in a column of `widthMm`: broken at
// its line ends and between words (a word longer than the column is cut),
// with room for an average character of the 10-point report font.
QStringList cellLines(const QString &text, double widthMm);
// The lines of text a row's cells take: one, or for a wrapped row the most
// any of its cells takes.
int rowTextLines(const Report &report, int row);
// The lines a row takes: its text lines, one more for a group's captions, one more
// under it for its note and one for the total line of the group it closes.
int rowLines(const Report &report, int row);

// The lines of the closing band: its captions, the totals line and the text below.
int closingLines(const Report &report);

// A report without columns is a document of text blocks: no page header,
// and its blocks' lines take the place of rows.
bool isDocument(const ReportDefinition &definition);

// One printed line of a document's blocks.
struct DocumentLine {
    QString text;
    bool bold = false;
    bool centred = false;
};

// The blocks' lines wrapped to the page's width.
QList<DocumentLine> documentLines(const Report &report);

struct ReportPage {
    int number = 1;   // from 1
    int firstRow = 0; // of a document: its first line
    int rowCount = 0; // of a document: its line count
    bool showsTitle = false;
    bool showsTotals = false; // the closing band
    bool showsHeader = true;  // the column captions
};

// The report's pages in order; a report without rows still has one page.
QList<ReportPage> paginate(const Report &report);

// The footer's texts.
QString printedText(const QDateTime &printedAt, const QString &format = DefaultPrintedFooter);
QString pageText(int number, const QString &format = DefaultPageFooter);

} // namespace velder
