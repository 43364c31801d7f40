// Rows and totals of the two detail printouts.
#include "returns/declarations/declaration_reports.h"

#include "platform/db/table/table.h"
#include "platform/money/rounding.h"

#include <array>
#include <functional>

namespace velder {

namespace {

// Fills a Report from the records of an open table, one printed line per record. Each of the two
// report functions takes an empty report with its columns from detailReport and lets forEachRow
// walk the table, with a lambda that builds the line. The field readers take whatever record the
// table's cursor stands on, so they give the right row only inside that walk. The sums are kept as
// Money during the same pass and become text once the walk is over.
const QString DateFormat = QStringLiteral("yyyy/MM/dd");

// The footers keep their %1 and %2 marks here; this function fills in neither date, time nor page
// number.
Report detailReport(const QString &title, const QString &companyName, QList<ReportColumn> columns)
{
    Report report;
    report.definition.title = title;
    report.definition.subtitle = companyName;
    report.definition.columns = std::move(columns);
    report.definition.landscape = true;
    report.definition.printedFooter = QStringLiteral("Printed: %1, %2");
    report.definition.pageFooter = QStringLiteral("Page: %1");
    return report;
}

// Calls `addRow` on every row the table shows; the table stays on its record.
void forEachRow(Table &rows, const std::function<void()> &addRow)
{
    // The table belongs to the caller and first() moves its cursor, so the position must be read
    // before the loop and put back after it.
    const int current = rows.recNo();
    for (rows.first(); !rows.eof(); rows.next())
        addRow();
    rows.setRecNo(current);
}

// Reads the current record, so the same call gives another value after forEachRow has moved on.
QString text(Table &rows, const char *field)
{
    return rows.field(QLatin1String(field)).asString();
}

QString dateText(Table &rows, const char *field)
{
    return rows.field(QLatin1String(field)).asDate().toString(DateFormat);
}

} // namespace

Report empDetailReport(Table &rows, const QString &companyName)
{
    constexpr auto Right = Qt::AlignRight;
    // The widths add up to 276 mm, which has to stay within the 297 mm of a landscape A4 page.
    Report report = detailReport(QStringLiteral("EMP Information"), companyName,
                                 {{QStringLiteral("Payroll"), 60},
                                  {QStringLiteral("FinYear"), 18},
                                  {QStringLiteral("Month"), 16},
                                  {QStringLiteral("Code"), 16},
                                  {QStringLiteral("BPer"), 14, Right},
                                  {QStringLiteral("EPer"), 14, Right},
                                  {QStringLiteral("BDate"), 24},
                                  {QStringLiteral("EDate"), 24},
                                  {QStringLiteral("Amount"), 30, Right},
                                  {QStringLiteral("Declared"), 30, Right},
                                  {QStringLiteral("Difference"), 30, Right}});
    // Same order as the last three columns; the index into this list is also the index into the
    // totals.
    const std::array<const char *, 3> summed = {"Amount", "Declared", "Difference"};
    std::array<Money, 3> totals{};
    forEachRow(rows, [&] {
        QStringList line = {text(rows, "Payroll"),   text(rows, "FinYear"),  text(rows, "Month"),
                            text(rows, "Code"),      text(rows, "BPer"),     text(rows, "EPer"),
                            dateText(rows, "BDate"), dateText(rows, "EDate")};
        for (std::size_t i = 0; i < summed.size(); ++i) {
            const Money amount = rows.field(QLatin1String(summed[i])).asMoney();
            line.append(centsText(amount));
            // The total adds the Money value and not the text made by centsText, so formatting a
            // line cannot affect the sum.
            totals[i] += amount;
        }
        const QString reason = text(rows, "Reason");
        // The key is the index the line is about to get, 0 for the first one, so this must run
        // before the append below. After it, the reason would belong to the following line.
        if (!reason.isEmpty())
            report.notes.insert(int(report.rows.size()), QStringLiteral("Reason: ") + reason);
        report.rows.append(line);
    });
    // Leaves before the totals are set, so an empty table gets no totals line of zeros.
    if (report.rows.isEmpty())
        return report;
    // The label and seven empty cells cover the eight columns from Payroll to EDate, which puts
    // the three sums under Amount, Declared and Difference.
    report.totals = QStringList{QStringLiteral("Totals"), {}, {}, {}, {}, {}, {}, {}};
    for (const Money total : totals)
        report.totals->append(centsText(total));
    return report;
}

Report reconDetailReport(Table &rows, const QString &companyName)
{
    constexpr auto Right = Qt::AlignRight;
    Report report = detailReport(QStringLiteral("Recon Detail"), companyName,
                                 {{QStringLiteral("Payroll"), 80},
                                  {QStringLiteral("FinYear"), 25},
                                  {QStringLiteral("Return"), 25},
                                  {QStringLiteral("Code"), 25},
                                  {QStringLiteral("CodedAmount"), 45, Right},
                                  {QStringLiteral("CertAmount"), 45, Right}});
    Money coded, certified;
    forEachRow(rows, [&] {
        const Money codedAmount = rows.field(QStringLiteral("CodedAmount")).asMoney();
        const Money certAmount = rows.field(QStringLiteral("CertAmount")).asMoney();
        // The cells follow the column list above: four texts, then the two amounts.
        report.rows.append({text(rows, "Payroll"), text(rows, "FinYear"), text(rows, "Return"),
                            text(rows, "Code"), centsText(codedAmount), centsText(certAmount)});
        coded += codedAmount;
        certified += certAmount;
    });
    // The label and three empty cells span the four text columns, so the sums land under
    // CodedAmount and CertAmount. Without rows the totals stay unset.
    if (!report.rows.isEmpty())
        report.totals = QStringList{QStringLiteral("Totals:"), {}, {}, {}, centsText(coded),
                                    centsText(certified)};
    return report;
}

} // namespace velder
