// The annual report's sums and carry chain, and the two summaries.
#include "returns/emp201/annual_report.h"

#include "platform/db/connection/query.h"
#include "setup/accounts/accounts.h"

#include <functional>

namespace velder {

namespace {

// Adds up a financial year's declaration and reconciliation records by month and code.
// annualReportSums comes first and gives the month rows; carryEti then fills their carry columns,
// and the two summaries fold the same rows into one line per code without reading the carry. A
// month's or code's position in taxYearMonths() and statutoryCodes() serves as the array index
// throughout, so the order of those lists is part of the data layout.
Money moneyOf(const Query &query, const char *column)
{
    return Money::fromUnits(query.value(QLatin1String(column)).toLongLong());
}

// Calls `visit` on every row the query of the table's rows of the year gives.
void forEachRowOfYear(Databases &databases, const QString &programFolder, const QString &sql,
                      const QString &finYear, const std::function<void(const Query &)> &visit)
{
    Query query(databases);
    query.setDatabaseFolder(programFolder);
    query.setSql(sql);
    // The year is bound as a parameter, so a statement handed to this function must contain :year.
    query.bind(QStringLiteral("year"), finYear);
    query.open();
    for (query.first(); !query.eof(); query.next())
        visit(query);
}

EtiCarry carriedMonth(const AnnualReportRow &row, Money carryOver)
{
    EtiCarry carry;
    carry.carryOver = carryOver;
    // With 100 brought in, PAYE declared 500 and ETI declared 150, the balance is -250: tax
    // payable is 250 and nothing is carried forward. With PAYE 50 and ETI 20 it is 70, all of it
    // carried forward.
    carry.balance =
        carryOver - row[StatutoryCode::Paye].declared + row[StatutoryCode::Eti].declared;
    // One side is filled and the other keeps its zero; a balance of exactly 0 leaves both at zero.
    if (carry.balance.isNegative())
        carry.taxPayable = -carry.balance;
    else
        carry.carryForward = carry.balance;
    // Needs the tax payable settled above. A surplus is not set off against UIF or SDL, which stay
    // payable in full.
    carry.totalPayable =
        row[StatutoryCode::Uif].declared + carry.taxPayable + row[StatutoryCode::Sdl].declared;
    return carry;
}

} // namespace

const QStringList &taxYearMonths()
{
    // Built once and handed out by reference. The order sets both the row numbers and the
    // direction in which the carry runs.
    static const QStringList months = {"Mar", "Apr", "May", "Jun", "Jul", "Aug",
                                       "Sep", "Oct", "Nov", "Dec", "Jan", "Feb"};
    return months;
}

const QStringList &statutoryCodes()
{
    // Must keep the order of StatutoryCode, because the enum's values and the positions in this
    // list index the same arrays.
    static const QStringList codes = {"UIF", "SDL", "ETI", "PAYE"};
    return codes;
}

QList<AnnualReportRow> annualReportSums(Databases &databases, const QString &programFolder,
                                        const QString &finYear)
{
    QList<AnnualReportRow> rows;
    // The twelve rows exist before any record is read, so a month without records still appears
    // with zero sums, and rows[month] is valid for every place in the list.
    for (int no = 0; no < taxYearMonths().size(); ++no)
        rows.append({taxYearMonths()[no], no, finYear, {}, {}});
    forEachRowOfYear(databases, programFolder,
                     QStringLiteral("SELECT Month, Code, Amount, Declared FROM {db}.EMP_Detail"
                                    " WHERE FinYear = :year"),
                     finYear, [&rows](const Query &query) {
                         // The comparison is exact, so "mar" or "March" gives -1 and the record is
                         // left out below.
                         const int month = taxYearMonths().indexOf(
                             query.value(QStringLiteral("Month")).toString());
                         const int code = statutoryCodes().indexOf(
                             query.value(QStringLiteral("Code")).toString());
                         if (month < 0 || code < 0)
                             return;
                         CodeSums &sums = rows[month].codes[std::size_t(code)];
                         sums.amount += moneyOf(query, "Amount");
                         sums.declared += moneyOf(query, "Declared");
                     });
    return rows;
}

Money marchCarryOver(const QString &typed)
{
    // These two texts never reach the conversion; a text such as "0.00" does.
    if (typed.isEmpty() || typed == QLatin1String("0"))
        return {};
    return moneyFromText(typed);
}

void carryEti(QList<AnnualReportRow> &rows, Money marchCarryOver)
{
    // The rows must come March first, as each month's surplus is handed to the next one. A month
    // that ends with tax payable hands on zero.
    Money carry = marchCarryOver;
    for (AnnualReportRow &row : rows) {
        row.carry = carriedMonth(row, carry);
        carry = row.carry->carryForward;
    }
}

QList<AnnualSummaryRow> annualSummary(const QList<AnnualReportRow> &report, const QString &finYear)
{
    QList<AnnualSummaryRow> summary;
    for (int code = 0; code < StatutoryCodeCount; ++code) {
        // Starts from empty sums, so a report without rows still gives one zero line per code.
        AnnualSummaryRow line{statutoryCodes()[code], {}, finYear};
        for (const AnnualReportRow &row : report) {
            line.sums.amount += row.codes[std::size_t(code)].amount;
            line.sums.declared += row.codes[std::size_t(code)].declared;
        }
        summary.append(line);
    }
    return summary;
}

QList<ReconSummaryRow> reconSummary(Databases &databases, const QString &programFolder,
                                    const QList<AnnualReportRow> &report, const QString &finYear)
{
    QList<ReconSummaryRow> summary;
    // annualSummary gives its lines in statutoryCodes() order, which is what lets the code's index
    // below address the summary directly. Codes without reconciliation records keep zero amounts.
    for (const AnnualSummaryRow &total : annualSummary(report, finYear))
        summary.append({total.code, {}, {}, total.sums.declared, finYear});
    forEachRowOfYear(databases, programFolder,
                     QStringLiteral("SELECT Code, CodedAmount, CertAmount FROM {db}.Recon_Detail"
                                    " WHERE FinYear = :year"),
                     finYear, [&summary](const Query &query) {
                         const int code = statutoryCodes().indexOf(
                             query.value(QStringLiteral("Code")).toString());
                         if (code < 0)
                             return;
                         summary[code].codedAmount += moneyOf(query, "CodedAmount");
                         summary[code].certAmount += moneyOf(query, "CertAmount");
                     });
    return summary;
}

} // namespace velder
