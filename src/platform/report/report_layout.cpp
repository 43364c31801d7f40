// Page bands and pagination of a report.
#include "platform/report/report_layout.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace velder {

namespace {

constexpr double TitleHeightMm = 12;
constexpr double RuleSpaceMm = 2; // between a band's text and its rule

} // namespace

int PageGeometry::rowsPerPage(bool withTitle) const
{
    const double room = height - headerHeight - footerHeight - (withTitle ? titleHeight : 0);
    // a hair of slack so that rows filling the room exactly still fit
    return std::max(1, int(std::floor(room / lineHeight + 1e-9)));
}

PageGeometry pageGeometry(const ReportDefinition &definition)
{
    PageGeometry geometry;
    geometry.width = A4WidthMm - 2 * definition.marginMm;
    geometry.height = A4HeightMm - 2 * definition.marginMm;
    geometry.titleHeight =
        TitleHeightMm + double(definition.titleLines.size() + definition.textAbove.size()) *
                            definition.lineHeightMm;
    geometry.lineHeight = definition.lineHeightMm;
    geometry.headerHeight = definition.lineHeightMm + RuleSpaceMm;
    geometry.footerHeight = definition.lineHeightMm + RuleSpaceMm;
    return geometry;
}

int closingLines(const Report &report)
{
    return (report.totals ? 1 : 0) + int(report.definition.textBelow.size());
}

QList<ReportPage> paginate(const Report &report)
{
    const PageGeometry geometry = pageGeometry(report.definition);
    const int rows = int(report.rows.size());
    const int closing = closingLines(report);
    const bool hasTotals = closing > 0;
    QList<ReportPage> pages;
    int next = 0;
    do {
        ReportPage page;
        page.number = int(pages.size()) + 1;
        page.showsTitle = pages.isEmpty();
        const int room = geometry.rowsPerPage(page.showsTitle);
        page.firstRow = next;
        page.rowCount = std::min(room, rows - next);
        next += page.rowCount;
        // A closing band longer than a page goes on a page of its own.
        page.showsTotals =
            hasTotals && next == rows && (room - page.rowCount >= closing || page.rowCount == 0);
        pages.append(page);
    } while (next < rows || (hasTotals && !pages.last().showsTotals));
    return pages;
}

QString printedText(const QDateTime &printedAt)
{
    const QLocale locale;
    return QStringLiteral("Printed : %1, %2")
        .arg(locale.toString(printedAt.date(), QLocale::ShortFormat),
             locale.toString(printedAt.time(), QStringLiteral("HH:mm:ss")));
}

QString pageText(int number)
{
    return QStringLiteral("Page %1").arg(number);
}

} // namespace velder
