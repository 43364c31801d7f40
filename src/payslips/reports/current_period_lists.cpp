// The current period's lists; amounts as money with two decimals, quantities
// as plain numbers.
#include "payslips/reports/current_period_lists.h"

#include "core/account_roles.h"
#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "data/paysheet/pay_sheet_fields.h"
#include "payslips/print/print_options.h"
#include "payslips/print/print_selection.h"
#include "platform/db/connection/query.h"
#include "platform/money/rounding.h"
#include "platform/text/quantity_text.h"

#include <QDate>
#include <QHash>
#include <QLocale>

namespace velder {

namespace {

// Characters on each of the two heading lines of an account name.
constexpr int NameHalf = 10;
constexpr int ListedBalances = 8; // the balances of deduction lines 3..10
constexpr int NameWidthMm = 45;

// The company row's values as texts, read once for a report before its pay-sheet rows.
struct ListHeading {
    QString company, from, to, firstTeam, lastTeam, period;
};

// Uses the application's default locale; an invalid date gives an empty text.
QString listDate(const QDate &date)
{
    return QLocale().toString(date, QLocale::ShortFormat);
}

// Moves the company table to its first row and reads it there. It does not open the table, so that
// must have been done before.
ListHeading listHeading(DataModule &data)
{
    Table &company = data.company;
    company.first();
    return {company.field("FirmaNaam").asString(),
            listDate(company.field("BPerDatum").asDate()),
            listDate(company.field("EPerDatum").asDate()),
            company.field("BWspan").asString(),
            company.field("EWspan").asString(),
            QString::number(company.field("Periode").asInteger())};
}

// A column of the sums of the rows' amounts.
class AmountColumns {
public:
    // One sum for each amount column, starting at zero; column numbers count from 0 and leave out
    // the text columns before them.
    explicit AmountColumns(int count) : sums_(count) {}

    // Formats a cell and adds it to its column in one go, so call it exactly once for each printed
    // amount. The sum is built from the amounts themselves, not from their printed texts.
    QString add(int column, Money amount)
    {
        sums_[column] += amount;
        return centsText(amount);
    }
    // The texts come in column order, ready to follow the leading cells of a totals row.
    QStringList sums() const
    {
        QStringList texts;
        for (Money sum : sums_)
            texts.append(centsText(sum));
        return texts;
    }

private:
    QList<Money> sums_;
};

// Gives the two leading columns of the spreadsheets, the quantities and the balances. Amount
// columns therefore start at index 2 there, and the caption code counts on that.
QList<ReportColumn> numberAndName(const QString &number, const QString &name)
{
    return {{number, 12, Qt::AlignLeft}, {name, NameWidthMm, Qt::AlignLeft}};
}

// The captions stay empty here: the quantities and balances fill them from the first selected row,
// while the spreadsheets use separate heading lines.
void addAmountColumns(Report &report, int count, double widthMm)
{
    for (int column = 0; column < count; ++column)
        report.definition.columns.append({{}, widthMm, Qt::AlignRight});
}

// The first two cells of a row, in the same order as the columns of numberAndName().
QStringList numberAndNameOf(Table &paySheet)
{
    return {QString::number(paySheet.field("Nommer").asInteger()),
            paySheet.field("Naam").asString()};
}

// FR_SumEarnings and FR_SumDetuctions: A4 landscape, side margins 5 mm.
Report spreadsheet(DataModule &data, bool deductions, const QString &payrollName)
{
    const ListHeading heading = listHeading(data);
    const PaySheetLineFields &lines = paySheetLineFields();
    Report report;
    ReportDefinition &definition = report.definition;
    definition.title =
        deductions ? QStringLiteral("SUMMARY - DEDUCTIONS") : QStringLiteral("SUMMARY - EARNINGS");
    definition.titleLines = {
        {QStringLiteral("From Workgroup : %1  To : %2").arg(heading.firstTeam, heading.lastTeam),
         payrollName},
        {QStringLiteral("From Period : %1  To : %2").arg(heading.from, heading.to), {}}};
    definition.landscape = true;
    definition.sideMarginMm = 5;
    definition.columns = numberAndName(QStringLiteral("Nr"), QStringLiteral("Name"));
    definition.pageFooter = QStringLiteral("Page : %1");
    // Each starts with two blanks, which stand over the number and the name.
    QStringList upper{{}, {}}, lower{{}, {}};
    // Deduction accounts follow the earning accounts, so that sheet starts at account 11 and the
    // earnings sheet at 1.
    const int firstAccount = deductions ? AccountRole::LastEarning + 1 : 1;
    // On the deductions sheet the cash portion comes before the accounts, so the heading lines
    // need one more blank to keep the names over their own columns.
    if (deductions) {
        definition.columns.append({QStringLiteral("Cash Portion"), 20, Qt::AlignRight});
        upper.append(QString());
        lower.append(QString());
    }
    for (int account = firstAccount; account < firstAccount + EarningAccountCount; ++account) {
        // A name of 16 characters puts 10 in the upper line and 6 in the lower; one of 10 or fewer
        // leaves the lower cell empty.
        const auto [first, second] = headingHalves(data.session().account(account).name);
        upper.append(first);
        lower.append(second);
    }
    definition.headingLines = {upper, lower};
    addAmountColumns(report, EarningAccountCount, 18);
    // These closing columns carry captions of their own and get no cell in the two heading lines.
    if (deductions)
        definition.columns.append({QStringLiteral("Nett-Rounded"), 20, Qt::AlignRight});
    else
        for (const char *caption : {"Gross", "Cash Portion"})
            definition.columns.append({QString::fromLatin1(caption), 20, Qt::AlignRight});
    // The field order must follow the columns: "Kontver", the deduction lines and "NKleing" on one
    // sheet; the earning lines, "TotVerd" and "Kontver" on the other.
    QStringList fields;
    if (deductions)
        fields.append(QStringLiteral("Kontver"));
    for (const QString &field : deductions ? lines.Bedrag : lines.lineAmounts)
        fields.append(field);
    if (deductions)
        fields.append(QStringLiteral("NKleing"));
    else
        fields.append({QStringLiteral("TotVerd"), QStringLiteral("Kontver")});
    // Made only now, because the number of sums comes from the finished field list.
    AmountColumns sums(int(fields.size()));
    // Rows are read inside the callback, while the selection is in force. The loop does not call
    // first() and starts from the row where the selection leaves the pay sheet.
    withPrintSelection(data, PrintOptions{}, [&] {
        for (Table &paySheet = data.paySheet; !paySheet.eof(); paySheet.next()) {
            QStringList row = numberAndNameOf(paySheet);
            for (int column = 0; column < fields.size(); ++column)
                row.append(sums.add(column, paySheet.field(fields[column]).asMoney()));
            report.rows.append(row);
        }
    });
    // The caption and one blank fill the number and name columns, so that each sum falls under its
    // own amounts.
    report.totals = QStringList{QStringLiteral("Totals : "), {}} + sums.sums();
    return report;
}

// FR_Hoev1 and FR_Hoev2: lines `first`..`first` + 4, headed by the first row's descriptions.
Report quantities(DataModule &data, int first, const QString &payrollName)
{
    const ListHeading heading = listHeading(data);
    const PaySheetLineFields &lines = paySheetLineFields();
    constexpr int Shown = 5;
    Report report;
    ReportDefinition &definition = report.definition;
    definition.title = QStringLiteral("Quantities");
    definition.titleLines = {
        {QStringLiteral("Period: %1 - %2").arg(heading.from, heading.to), payrollName},
        {heading.company,
         QStringLiteral("Group: %1 to: %2").arg(heading.firstTeam, heading.lastTeam)}};
    definition.columns = numberAndName(QStringLiteral("Number"), QStringLiteral("Name"));
    definition.pageFooter = QStringLiteral("Page : %1");
    addAmountColumns(report, Shown, 26);
    // Quantities are plain numbers, not money, so they are summed here as doubles instead of in
    // AmountColumns.
    QList<double> sums(Shown);
    withPrintSelection(data, PrintOptions{}, [&] {
        Table &paySheet = data.paySheet;
        // The captions must be read inside the selection, or they could come from a row that is
        // not listed. If no row is selected, the end is reached at once and the captions stay
        // empty.
        for (int line = 0; line < Shown && !paySheet.eof(); ++line)
            definition.columns[2 + line].caption =
                paySheet.field(lines.descriptions[first - 1 + line]).asString();
        for (; !paySheet.eof(); paySheet.next()) {
            QStringList row = numberAndNameOf(paySheet);
            for (int line = 0; line < Shown; ++line) {
                const double quantity = paySheet.field(lines.Hoev[first - 1 + line]).asFloat();
                // The total adds the stored quantity, not the text made from it for the cell.
                sums[line] += quantity;
                row.append(quantityText(quantity));
            }
            report.rows.append(row);
        }
    });
    QStringList totals{QStringLiteral("Totals :"), {}};
    for (double sum : sums)
        totals.append(quantityText(sum));
    report.totals = totals;
    return report;
}

// FR_Balans: the balances `Bal1`..`Bal8` headed by deduction lines 3..10.
Report debtBalances(DataModule &data, const QString &payrollName)
{
    const ListHeading heading = listHeading(data);
    const PaySheetLineFields &lines = paySheetLineFields();
    Report report;
    ReportDefinition &definition = report.definition;
    definition.title = QStringLiteral("Balance Totals");
    definition.landscape = true;
    definition.titleLines = {
        {heading.company, payrollName},
        {QStringLiteral("Period: %1 to %2").arg(heading.from, heading.to), {}}};
    definition.columns = numberAndName(QStringLiteral("Nr"), QStringLiteral("Name"));
    definition.pageFooter = QStringLiteral("Page : %1");
    addAmountColumns(report, ListedBalances, 26);
    AmountColumns sums(ListedBalances);
    withPrintSelection(data, PrintOptions{}, [&] {
        Table &paySheet = data.paySheet;
        for (int balance = 0; balance < ListedBalances && !paySheet.eof(); ++balance)
            definition.columns[2 + balance].caption =
                paySheet.field(lines.deductionDescriptions[2 + balance]).asString();
        for (; !paySheet.eof(); paySheet.next()) {
            QStringList row = numberAndNameOf(paySheet);
            for (int balance = 0; balance < ListedBalances; ++balance)
                row.append(sums.add(balance, paySheet.field(lines.balances[balance]).asMoney()));
            report.rows.append(row);
        }
    });
    report.totals = QStringList{QStringLiteral("Totals:"), {}} + sums.sums();
    return report;
}

// Maps employee numbers to one column of the master table, read in a single query. For a number
// that occurs twice the later row counts.
QHash<qint64, QString> masterTexts(DataModule &data, const QString &field)
{
    Query query(data.session().databases);
    query.setDatabaseFolder(data.paySheet.databaseFolder());
    // The field becomes part of the SQL as a quoted column name, which allows a space as in "Tipe
    // rekening". It has to be a fixed column name, never a value typed by a user.
    query.setSql(QStringLiteral("SELECT Nommer, \"%1\" AS Value FROM {db}.AANSTEL").arg(field));
    query.open();
    QHash<qint64, QString> texts;
    for (query.first(); !query.eof(); query.next())
        texts.insert(query.value(QStringLiteral("Nommer")).toLongLong(),
                     query.value(QStringLiteral("Value")).toString());
    return texts;
}

// FR_Account12 and FR_Account13: the paid rows with an amount on deduction
// line 2 or 3, whatever the ranges.
Report contributors(DataModule &data, int account, const QString &payrollName)
{
    const ListHeading heading = listHeading(data);
    const int line = account - AccountRole::LastEarning;
    const QString amountField = paySheetLineFields().Bedrag[line - 1];
    // Decides both which master column fills the third column and what its caption says.
    const bool uif = account == 12;
    const QHash<qint64, QString> masterField =
        masterTexts(data, uif ? QStringLiteral("Magneetnr") : QStringLiteral("Tipe rekening"));
    Report report;
    ReportDefinition &definition = report.definition;
    definition.title = QStringLiteral("Name List - Account%1").arg(account);
    definition.titleLines = {
        {heading.company, payrollName},
        {QStringLiteral("Period: %1 %2 to %3").arg(heading.period, heading.from, heading.to), {}}};
    definition.columns = {
        {QStringLiteral("NO"), 15, Qt::AlignLeft},
        {QStringLiteral("NAME"), 55, Qt::AlignLeft},
        {uif ? QStringLiteral("CONTIBUTOR'S NO") : QStringLiteral("NUMBER"), 35, Qt::AlignLeft},
        {QStringLiteral("CONTRIBUTION"), 28, Qt::AlignRight},
        {QStringLiteral("BASIC WAGE"), 28, Qt::AlignRight},
        {QStringLiteral("GROSS"), 28, Qt::AlignRight}};
    definition.pageFooter = QStringLiteral("Page: %1");
    definition.printedFooter = QStringLiteral("Printed: %1, %2");
    // The test is for unequal to zero, so negative amounts are listed too.
    const Filter selection =
        Filter::where(QStringLiteral("Betaal"), Filter::Equal, QStringLiteral("Betaal"))
            .andWhere(amountField, Filter::NotEqual, 0);
    // Only the contribution and the basic wage are summed; the gross amount is formatted directly
    // and has no cell in the totals row.
    AmountColumns sums(2);
    withPaySheetSelection(data, selection, [&] {
        for (Table &paySheet = data.paySheet; !paySheet.eof(); paySheet.next()) {
            const qint64 number = paySheet.field("Nommer").asInteger();
            // The cells follow the six columns above. An employee without a master row gets an
            // empty third cell, as the hash then returns an empty text.
            report.rows.append({QString::number(number), paySheet.field("Naam").asString(),
                                masterField.value(number),
                                sums.add(0, paySheet.field(amountField).asMoney()),
                                sums.add(1, paySheet.field("Bedr1").asMoney()),
                                centsText(paySheet.field("TotVerd").asMoney())});
        }
    });
    // Three leading cells here, since the contributor's number stands between the name and the
    // first summed column.
    report.totals = QStringList{QStringLiteral("Totals:"), {}, {}} + sums.sums();
    // Has to come after the rows are read, because it counts them.
    definition.textBelow = {QStringLiteral("Number of Employees: %1").arg(report.rows.size())};
    return report;
}

} // namespace

// Cuts by position, not at a space: "Basic salary pay" becomes "Basic sala" and "ry pay".
// Characters after the twentieth are dropped.
std::pair<QString, QString> headingHalves(const QString &accountName)
{
    return {accountName.left(NameHalf), accountName.mid(NameHalf, NameHalf)};
}

Report currentPeriodList(DataModule &data, CurrentPeriodList list, const QString &payrollName)
{
    switch (list) {
    case CurrentPeriodList::SumEarnings:
        return spreadsheet(data, false, payrollName);
    case CurrentPeriodList::SumDeductions:
        return spreadsheet(data, true, payrollName);
    case CurrentPeriodList::Quantities1to5:
        return quantities(data, 1, payrollName);
    case CurrentPeriodList::Quantities6to10:
        return quantities(data, 6, payrollName);
    case CurrentPeriodList::DebtBalances:
        return debtBalances(data, payrollName);
    case CurrentPeriodList::Account12:
        return contributors(data, 12, payrollName);
    case CurrentPeriodList::Account13:
        return contributors(data, 13, payrollName);
    }
    // Reached only by a value that is none of the enumerators; the report is then empty.
    return {};
}

// Reads the periods table instead of the pay sheet and sets no filter on it. The periods are
// opened for this call, while the company table is used as the caller left it.
Report statutoryReconciliation(DataModule &data)
{
    ScopedOpen periodsOpen(data.periods);
    Table &company = data.company;
    company.first();
    Report report;
    ReportDefinition &definition = report.definition;
    definition.title = QStringLiteral("Report : SDL UIF and PAYE Reconciliation");
    definition.subtitle = company.field("FirmaNaam").asString();
    definition.landscape = true;
    definition.columns = {{QStringLiteral("Per"), 12, Qt::AlignRight},
                          {QStringLiteral("Start Date"), 24, Qt::AlignLeft},
                          {QStringLiteral("End Date"), 24, Qt::AlignLeft},
                          {QStringLiteral("Upd"), 12, Qt::AlignLeft}};
    // Thirteen cells for 4 period columns, 3 counts and 6 amounts. Each group's heading stands
    // over its first column, at index 4, 7 and 10, with blanks over the rest.
    definition.headingLines = {{{},
                                {},
                                {},
                                {},
                                QStringLiteral("Number of employees"),
                                {},
                                {},
                                QStringLiteral("Contributions"),
                                {},
                                {},
                                QStringLiteral("Leviable Amount"),
                                {},
                                {}}};
    // These two arrays set the order of cells and sums and must match the captions below: "NrWkn"
    // goes under "All", and "PayableUIF" under the first "UIF".
    const char *const counts[] = {"NrWkn", "NrUif", "NrSdl"};
    const char *const amounts[] = {"PayableUIF",  "PayableSDL",  "PAYE",
                                   "LeviableUIF", "LeviableSDL", "Total"};
    for (const char *caption : {"All", "UIF", "SDL"})
        definition.columns.append({QString::fromLatin1(caption), 15, Qt::AlignRight});
    for (const char *caption : {"UIF", "SDL", "PAYE", "UIF", "SDL", "Total"})
        definition.columns.append({QString::fromLatin1(caption), 26, Qt::AlignRight});
    // Head counts are summed apart from the amounts because they print as whole numbers without
    // decimals.
    qint64 countSums[std::size(counts)] = {};
    AmountColumns sums(int(std::size(amounts)));
    Table &periods = data.periods;
    // Kept so that the table can return to this row after the loop has run to its end.
    const int shown = periods.recNo();
    for (periods.first(); !periods.eof(); periods.next()) {
        QStringList row{QString::number(periods.field("Periodenr").asInteger()),
                        listDate(periods.field("Begindatum").asDate()),
                        listDate(periods.field("Einddatum").asDate()),
                        periods.field("Opdateer").asString()};
        for (size_t count = 0; count < std::size(counts); ++count) {
            const qint64 value = periods.field(QString::fromLatin1(counts[count])).asInteger();
            countSums[count] += value;
            row.append(QString::number(value));
        }
        for (size_t amount = 0; amount < std::size(amounts); ++amount)
            row.append(sums.add(int(amount),
                                periods.field(QString::fromLatin1(amounts[amount])).asMoney()));
        report.rows.append(row);
    }
    // A negative number means there was no current row, so there is nothing to return to.
    if (shown >= 0)
        periods.setRecNo(shown);
    // The caption and three blanks cover the period columns; the counts and then the amounts
    // follow in the same order as in the rows.
    QStringList totals{QStringLiteral("TOTALS"), {}, {}, {}};
    for (qint64 sum : countSums)
        totals.append(QString::number(sum));
    report.totals = totals + sums.sums();
    return report;
}

} // namespace velder
