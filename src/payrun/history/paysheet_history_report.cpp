// The rows and totals of the summary of earnings.
#include "payrun/history/paysheet_history_report.h"

#include "data/data_module.h"
#include "payrun/pay_marks.h"
#include "platform/money/rounding.h"

#include <QLocale>
#include <array>

namespace velder {

namespace {

// Builds the summary as a plain report value, with headings first, then one row for each paid
// record, then the sums. The line captions and the work group come from the current history row,
// so they must be read before the loop moves through the table. Columns, footer captions, rows and
// totals are matched by position alone: number, name, ten lines, gross and cash portion, 14 in
// all. A change to one of these lists has to be made in all four.
constexpr int Lines = 10;
// Widths add up to 10 + 37 + 10 x 16 + 18 + 18 = 243 mm, within the 297 mm of a landscape A4 page.
// Widening the ten lines by 1 mm each adds 10 mm.
constexpr double AmountWidthMm = 16;

QString reportDateText(const QDate &date)
{
    return QLocale().toString(date, QLocale::ShortFormat);
}

QList<ReportColumn> columns(Table &history)
{
    QList<ReportColumn> result{{QStringLiteral("Nr"), 10, Qt::AlignRight},
                               {QStringLiteral("Name"), 37, Qt::AlignLeft}};
    // Counts from 1 because the line number is part of the field name.
    for (int line = 1; line <= Lines; ++line) {
        // Line 3's heading is fixed.
        const QString caption = line == 3
                                    ? QStringLiteral("OT2")
                                    : history.field(QStringLiteral("Beskr%1").arg(line)).asString();
        result.append({caption, AmountWidthMm, Qt::AlignRight});
    }
    result.append({QStringLiteral("Gross"), 18, Qt::AlignRight});
    result.append({QStringLiteral("Cash Portion"), 18, Qt::AlignRight});
    return result;
}

} // namespace

Report paysheetHistoryReport(DataModule &data, bool workgroupTicked)
{
    Table &history = data.allPaymentHistory;
    Table &company = data.company;
    Report report;
    ReportDefinition &definition = report.definition;
    definition.title = QStringLiteral("REPORT : SUMMARY EARNINGS");
    definition.subtitle = company.field("FirmaNaam").asString();
    definition.titleLines = {
        {QStringLiteral("Period Nr : %1 To %2")
             .arg(reportDateText(company.field("BPerDatum").asDate()),
                  reportDateText(company.field("EPerDatum").asDate())),
         {}},
        {workgroupTicked ? QStringLiteral("Workgroup : ") + history.field("Werkspan").asString()
                         : QString(),
         {}}};
    definition.columns = columns(history);
    definition.landscape = true;
    definition.pageFooter = QStringLiteral("Page : %1");
    // The footer band heads the sums with fixed captions, not the row's descriptions.
    report.totalsCaptions = {{},
                             {},
                             QStringLiteral("Basic"),
                             QStringLiteral("Overtime"),
                             QStringLiteral("OT2"),
                             QStringLiteral("Loan"),
                             QStringLiteral("Extra"),
                             QStringLiteral("Bonus"),
                             QStringLiteral("Spray"),
                             QStringLiteral("Nagtarief"),
                             QStringLiteral("Crates"),
                             history.field("Beskr10").asString(),
                             QStringLiteral("Gross"),
                             QStringLiteral("Cash Portion")};

    // Slots 0 to 9 hold the ten lines, 10 the gross and 11 the cash portion. The braces start each
    // sum at its default value.
    std::array<Money, Lines + 2> sums{};
    for (history.first(); !history.eof(); history.next()) {
        // Unpaid records are left out before anything is added, so the totals agree with the rows
        // printed.
        if (history.field("Betaal").asString() != PaidMark)
            continue;
        QStringList row{QString::number(history.field("Nommer").asInteger()),
                        history.field("Naam").asString()};
        for (int column = 0; column < Lines + 2; ++column) {
            // Column 0 reads Bedr1, column 9 reads Bedr10, column 10 reads Totverd and column 11
            // reads Kontver.
            const QString field = column < Lines    ? QStringLiteral("Bedr%1").arg(column + 1)
                                  : column == Lines ? QStringLiteral("Totverd")
                                                    : QStringLiteral("Kontver");
            const Money amount = history.field(field).asMoney();
            sums[column] += amount;
            row.append(centsText(amount));
        }
        report.rows.append(row);
    }
    // The empty text stands under the name column and keeps the sums beneath their amounts.
    QStringList totals{QStringLiteral("Totals"), QString()};
    for (const Money sum : sums)
        totals.append(centsText(sum));
    report.totals = totals;
    return report;
}

} // namespace velder
