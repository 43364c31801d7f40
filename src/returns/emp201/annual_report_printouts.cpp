// Lines of the annual pages' printouts.
#include "returns/emp201/annual_report_printouts.h"

#include "platform/money/rounding.h"

namespace velder {

namespace {

// Builds the portrait printouts from rows that are already computed, without touching the
// database. All three start from portraitReport, which sets titles, columns and footers, and then
// append text lines. The two summaries print a table with one line per code, while monthlyReport
// turns each chosen month into a vertical list of label and value made by monthLines. The carry
// lines show figures only if carryEti has run on the rows before.
Report portraitReport(const QString &title, const QString &companyName, const QString &finYear,
                      const QStringList &captions)
{
    Report report;
    report.definition.title = title;
    report.definition.subtitle = companyName;
    report.definition.titleLines = {{QStringLiteral("Financial Year: ") + finYear, {}}};
    for (int column = 0; column < captions.size(); ++column)
        report.definition.columns.append({captions[column], column == 0 ? 30.0 : 40.0,
                                          column == 0 ? Qt::AlignLeft : Qt::AlignRight});
    report.definition.printedFooter = QStringLiteral("Printed: %1, %2");
    report.definition.pageFooter = QStringLiteral("Page: %1");
    return report;
}

// Works for any row type with a finYear member and takes the year from the first row, so the rows
// are expected to share one year. No rows give an empty year.
template <typename Row> QString finYearOf(const QList<Row> &rows)
{
    return rows.isEmpty() ? QString() : rows.first().finYear;
}

// The seventeen lines of a month, the carry lines empty when the month has no carry.
QList<QStringList> monthLines(const AnnualReportRow &row)
{
    QList<QStringList> lines;
    // A missing amount still adds its line with an empty value, so every month has the same number
    // of lines.
    const auto add = [&lines](const QString &label, std::optional<Money> amount) {
        lines.append({label, amount ? centsText(*amount) : QString()});
    };
    // The figure is a plain function pointer, so the lambdas passed in cannot capture anything.
    const auto codeLines = [&](const QString &suffix, Money (*figure)(const CodeSums &),
                               const QList<StatutoryCode> &order) {
        // The label is looked up by the enum's value, giving texts such as "PAYE" or
        // "PAYE_Declared"; it depends on statutoryCodes() keeping the enum's order.
        for (const StatutoryCode code : order)
            add(statutoryCodes()[int(code)] + suffix, figure(row[code]));
    };
    using enum StatutoryCode;
    codeLines({}, [](const CodeSums &sums) { return sums.amount; }, {Paye, Uif, Sdl, Eti});
    codeLines(QStringLiteral("_Declared"), [](const CodeSums &sums) { return sums.declared; },
              {Paye, Uif, Sdl, Eti});
    // The differences come in another order than the two groups above, which is why the order is
    // an argument. Three groups of four and the five carry lines make seventeen.
    codeLines(QStringLiteral("_Difference"), [](const CodeSums &sums) { return sums.difference(); },
              {Uif, Eti, Paye, Sdl});
    for (const CarryColumn &column : CarryColumns)
        add(QLatin1String(column.name),
            row.carry ? std::optional<Money>((*row.carry).*column.figure) : std::nullopt);
    return lines;
}

} // namespace

Report annualSummaryReport(const QList<AnnualSummaryRow> &rows, const QString &companyName)
{
    Report report = portraitReport(QStringLiteral("Annual Summary"), companyName, finYearOf(rows),
                                   {QStringLiteral("Code"), QStringLiteral("Amount"),
                                    QStringLiteral("Declared"), QStringLiteral("Difference")});
    // The cells must follow the captions given above, as nothing but their position ties them
    // together.
    for (const AnnualSummaryRow &row : rows)
        report.rows.append({row.code, centsText(row.sums.amount), centsText(row.sums.declared),
                            centsText(row.sums.difference())});
    return report;
}

Report reconSummaryReport(const QList<ReconSummaryRow> &rows, const QString &companyName)
{
    Report report = portraitReport(QStringLiteral("Recon Summary"), companyName, finYearOf(rows),
                                   {QStringLiteral("Code"), QStringLiteral("CodedAmount"),
                                    QStringLiteral("CertAmount"), QStringLiteral("Declared")});
    for (const ReconSummaryRow &row : rows)
        report.rows.append({row.code, centsText(row.codedAmount), centsText(row.certAmount),
                            centsText(row.declared)});
    return report;
}

Report monthlyReport(const QList<AnnualReportRow> &report, int fromMonth, int toMonth,
                     const QString &companyName)
{
    // The captions are empty, but two are needed because portraitReport makes one column per
    // caption.
    Report printout = portraitReport(QStringLiteral("Annual Report"), companyName,
                                     finYearOf(report), {QString(), QString()});
    // Replaces the 30 mm that portraitReport gives a first column.
    printout.definition.columns[0].widthMm = 50;
    printout.definition.printedFooter = QStringLiteral("Printed :%1, %2");
    for (const AnnualReportRow &row : report) {
        // Both ends are included, and the test uses the month number, not the list position. With
        // from 5 and to 3 no row passes.
        if (row.no < fromMonth || row.no > toMonth)
            continue;
        // The key is the index of the month's title line, so it must be taken before that line is
        // appended. A month fills 18 lines, so three months start at 0, 18 and 36.
        printout.groupCaptions.insert(int(printout.rows.size()), {});
        printout.rows.append({row.month});
        printout.rows.append(monthLines(row));
    }
    return printout;
}

} // namespace velder
