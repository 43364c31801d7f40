// The run's reports built as rows.
#include "payrun/processingwizard/run_reports.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "payslips/cash_breakdown.h"
#include "platform/money/rounding.h"

#include <QLocale>

namespace velder {

namespace {

// Heads the column left free for signing. The rows built in paymentListReport end before it, so
// its cells stay empty.
const QString Signature = QStringLiteral("Signature");

// Follows the application's default locale, so the same date can print differently on differently
// configured machines. The result is for reading, not for parsing back.
QString shortDate(const QDate &date)
{
    return QLocale().toString(date, QLocale::ShortFormat);
}

// Returns the table itself, placed on its first row, not a copy of the record. The table has to be
// open, which is why each report builder below holds a ScopedOpen on it before calling any of
// these helpers.
Table &companyRecord(DataModule &data)
{
    data.company.first();
    return data.company;
}

// Goes back to the first row on each call, so the result does not depend on where the cursor stood
// before. An alias to the company table held by the caller ends up on that row too.
QString companyText(DataModule &data, const char *field)
{
    return companyRecord(data).field(QString::fromLatin1(field)).asString();
}

// "Date: From: <BPerDatum>" and "To: <EPerDatum>" of the company record.
TitleLine periodLine(DataModule &data)
{
    // Both dates come from one positioning of the table and fill the two halves of a single title
    // line.
    Table &company = companyRecord(data);
    return {QStringLiteral("Date: From: %1").arg(shortDate(company.field("BPerDatum").asDate())),
            QStringLiteral("To: %1").arg(shortDate(company.field("EPerDatum").asDate()))};
}

// The payment lists' title band: the company name and the period's dates.
ReportDefinition listDefinition(DataModule &data, const QString &title,
                                const QList<ReportColumn> &columns)
{
    // Reads the company record, so the caller must have the table open. The name stands alone on
    // the first title line, its second half left empty, and the period takes the next line.
    ReportDefinition definition;
    definition.title = title;
    definition.titleLines = {{companyText(data, "FirmaNaam"), {}}, periodLine(data)};
    definition.columns = columns;
    definition.ruleBelowEachLine = true;
    return definition;
}

// The right alignment is more than looks: closeList finds the column for the total by it. An
// amount column built without this helper must be right-aligned as well.
ReportColumn amountColumn(const QString &caption, double widthMm = 30)
{
    return {caption, widthMm, Qt::AlignRight};
}

// Describes a payment list as data, so that the four query lists share one builder and differ just
// in what layoutOf returns.
struct ListLayout {
    // A pointer to a member of DataModule, not to a query: it names which query to use and is
    // joined to an actual module with data.* when the list is built.
    Query DataModule::*query; // none for the bank transfers
    const char *title;
    QList<ReportColumn> columns;
    bool total; // a totals line under the amounts
    const char *totalCaption;
    QStringList textBelow;
};

// The order of the columns must match the order in which the builders append cells: number, name,
// work group, amount for the query lists. The widths of each list add up to 190 mm, for example 15
// + 55 + 30 + 30 + 60 for the cash list, so widening one column means narrowing another to keep
// that width.
ListLayout layoutOf(PaymentList list)
{
    const ReportColumn nr{QStringLiteral("Nr"), 15};
    const ReportColumn name{QStringLiteral("Name"), 55};
    const ReportColumn group{QStringLiteral("Workgroup"), 30};
    switch (list) {
    case PaymentList::EWallet:
        return {&DataModule::eWalletPayments,
                "eWALLET PAYMENTS",
                {nr,
                 name,
                 group,
                 amountColumn(QStringLiteral("Amount"), 25),
                 {QStringLiteral("Ref Nr"), 25},
                 {Signature, 40}},
                false,
                "",
                {}};
    // Narrower name and work group columns than the shared ones make room for the date. Reference,
    // date and signature get no cell from the builder and are left blank on paper.
    case PaymentList::Cheques:
        return {&DataModule::chequePayments,
                "CHEQUE PAYMENT LIST",
                {nr,
                 {QStringLiteral("Name"), 45},
                 {QStringLiteral("Workgroup"), 25},
                 amountColumn(QStringLiteral("Amount"), 25),
                 {QStringLiteral("Ref Nr"), 20},
                 {QStringLiteral("Date"), 20},
                 {Signature, 40}},
                true,
                "Total Payouts :",
                {}};
    // The empty first entry of the text below puts a blank line between the list and the
    // declaration.
    case PaymentList::Cash:
        return {&DataModule::cashPayments,
                "CASH PAYMENT LIST",
                {nr, name, group, amountColumn(QStringLiteral("Net"), 30), {Signature, 60}},
                true,
                "Total:",
                {{},
                 QStringLiteral("We, the undersigned employees, acknowledge receipt of the "
                                "cash amounts against our names.")}};
    // Uses the same query as the cash list, but has no amount column and no total.
    // paymentListReport leaves the amount cell out for this list; otherwise the amount would land
    // under the signature heading.
    case PaymentList::CashWithoutNet:
        return {&DataModule::cashPayments,
                "CASH PAYMENT LIST",
                {nr, name, group, {Signature, 90}},
                false,
                "",
                {{},
                 QStringLiteral("Employees must sign against their name in recognition of "
                                "payment in cash.")}};
    // Has no query because bankTransferReport walks the pay sheet instead. This layout must not
    // reach paymentListReport, which uses the query pointer without checking it.
    case PaymentList::BankTransfers:
        return {nullptr,
                "LIST OF BANK TRANSFERS",
                {{QStringLiteral("Nr"), 12},
                 {QStringLiteral("Name"), 45},
                 {QStringLiteral("Bank"), 30},
                 {QStringLiteral("Branch Nr"), 20},
                 {QStringLiteral("Bank Account Nr"), 30},
                 {QStringLiteral("Type of Account"), 25},
                 amountColumn(QStringLiteral("Amount"), 28)},
                true,
                "Total:",
                {}};
    }
    // Reached just for a value outside the enumeration; the result then has a null query and no
    // columns.
    return {};
}

// Reads the row the table stands on, so the caller has to find the right employee first.
QString employeeText(Table &employees, const char *field)
{
    return employees.field(QString::fromLatin1(field)).asString();
}

// Fills in the heading, the columns and the text below. Rows and totals are left to the caller,
// which adds the rows first and then calls closeList.
Report listReport(DataModule &data, const ListLayout &layout)
{
    Report report;
    report.definition = listDefinition(data, QString::fromLatin1(layout.title), layout.columns);
    report.definition.textBelow = layout.textBelow;
    return report;
}

// The totals line puts its caption under the names and the total under the
// amounts, the last right-aligned column.
void closeList(Report &report, const ListLayout &layout, Money total)
{
    // A list without a totals line keeps its totals empty, whatever sum the caller passes.
    if (!layout.total)
        return;
    // One empty cell per column keeps the totals in line with the table. Cell 1 is the name column
    // in the layouts that have a total.
    QStringList totals(layout.columns.size());
    totals[1] = QString::fromLatin1(layout.totalCaption);
    // Searches from the right and stops at the first match. In the cash list the net amount is
    // column 3 of 0 to 4, so the total goes into cell 3 and the signature cell stays empty; for
    // bank transfers the match is the last column, 6. The signed index lets the loop end at -1.
    for (qsizetype column = layout.columns.size() - 1; column >= 0; --column)
        if (layout.columns[column].alignment == Qt::AlignRight) {
            totals[column] = centsText(total);
            break;
        }
    report.totals = totals;
}

} // namespace

// Writes a letter to the company's bank around a table of notes and coins. The amounts are read as
// they stand in the company record and nothing is counted here, so the breakdown has to be stored
// before this is called.
Report coinLetterReport(DataModule &data)
{
    ScopedOpen companyOpen(data.company);
    Table &company = companyRecord(data);
    Report report;
    ReportDefinition &definition = report.definition;
    definition.title = QStringLiteral("WAGES COIN ANALYSIS");
    // The letter carries today's date, not a date of the pay period, so printing it again on
    // another day changes it.
    definition.titleLines = {{companyText(data, "FirmaNaam"), shortDate(QDate::currentDate())}};
    definition.textAbove = {
        {},
        QStringLiteral("The Manager"),
        companyText(data, "Bankier"),
        companyText(data, "Bankadres1"),
        companyText(data, "Bankadres2"),
        {},
        QStringLiteral("Attention for : The cashiers"),
        {},
        QStringLiteral("Account number : %1   Branch : %2")
            .arg(companyText(data, "Bankrek"), companyText(data, "Banktak")),
        {},
        QStringLiteral("Please pay our wage cheque in cash in the following notes and coins:"),
    };
    definition.textBelow = {
        {}, QStringLiteral("Yours faithfully"), {}, {}, companyText(data, "FirmaNaam")};
    definition.columns = {{QStringLiteral("Notes and coins"), 50},
                          amountColumn(QStringLiteral("Amount"), 40)};
    // The caption of a denomination is also the name of the company field that holds its amount.
    // Changing a caption in Denominations therefore changes which field is read here.
    for (const Denomination &denomination : Denominations) {
        const QString caption = QString::fromLatin1(denomination.caption);
        report.rows.append(
            {caption, centsText(Money::fromDouble(company.field(caption).asFloat()))});
    }
    // The total comes from its own stored field and is not added up from the rows above, so the
    // two agree just as far as the stored figures do.
    report.totals =
        QStringList{QStringLiteral("Total"), centsText(company.field("Kleingeldtotaal").asMoney())};
    return report;
}

// The members are filled by position, so this order has to follow the declaration of
// SummaryFigures. The two counts are turned into text here; the amounts arrive as text already.
SummaryFigures summaryFiguresOf(const PeriodTotals &totals)
{
    return {QString::number(totals.uifRegistered),
            QString::number(totals.sdlRegistered),
            totals.uifTotalText,
            totals.sdlTotalText,
            totals.uifBaseText,
            totals.sdlBaseText};
}

// First one row per account, then the run's figures beneath them. The UIF and SDL figures come
// from the caller, the cash, cheque and bank amounts from the company record. The caller may still
// append rows: showPeriodSummary adds the tax table notice at the end.
Report payPeriodSummaryReport(DataModule &data, const SummaryFigures &figures)
{
    ScopedOpen companyOpen(data.company);
    ScopedOpen accountsOpen(data.accounts);
    Report report;
    report.definition.title = QStringLiteral("PAY PERIOD SUMMARY");
    report.definition.titleLines = {{companyText(data, "FirmaNaam"), data.session().payrollName},
                                    periodLine(data)};
    report.definition.columns = {{QStringLiteral("Account"), 90},
                                 amountColumn(QStringLiteral("Credit"), 45),
                                 amountColumn(QStringLiteral("Debit"), 45)};
    Table &accounts = data.accounts;
    Money debits, credits;
    for (accounts.first(); !accounts.eof(); accounts.next()) {
        const Money debit = accounts.field("Debiet").asMoney();
        const Money credit = accounts.field("Krediet").asMoney();
        // Credit goes before debit to match the column headings, although the debit is read first.
        report.rows.append(
            {accounts.field("Beskrywing").asString(), centsText(credit), centsText(debit)});
        // With one account of 250.00 credit and another of 100.00 debit, the lines below show
        // 250.00 as gross earnings and 100.00 as deductions.
        debits += debit;
        credits += credit;
    }
    Table &company = companyRecord(data);
    // Appends two cells, so the value stands in the credit column and the debit column stays
    // empty.
    const auto line = [&report](const char *caption, const QString &value) {
        report.rows.append({QString::fromLatin1(caption), value});
    };
    // Reads from the company row chosen just above, so nothing may move that table while the lines
    // are being added.
    const auto amount = [&company](const char *field) {
        return centsText(company.field(QString::fromLatin1(field)).asMoney());
    };
    report.rows.append(QStringList{});
    line("Total Deductions", centsText(debits));
    line("Cash pay outs", amount("Gnote"));
    line("Payment by Cheque", amount("Tjek"));
    line("Bank transfers", amount("Bankoorp"));
    line("Rounded off", amount("Net"));
    // A remark on the line above it, hence without a value: a negative "Rounded off" means that
    // rounding went upwards.
    line("(a Minus amount means that it has been rounded up)", {});
    line("Total cash earnings", amount("Knt"));
    line("Total gross earnings", centsText(credits));
    report.rows.append(QStringList{});
    line("Nr of uif contributors", figures.teluif);
    line("Uif payable amount", figures.spayuif);
    line("Uif leviable amount", figures.slevuif);
    line("Nr of contributors", figures.telsdl);
    line("SDL payable amount", figures.spaysdl);
    line("SDL leviable amount", figures.slevsdl);
    return report;
}

// Lists the pay sheet rows that the current filter lets through. showRunReports calls this before
// it clears the filter; later it would list rows outside the run's selection. The pay sheet is not
// opened here, so the caller must have it open.
Report payrollSummaryReport(DataModule &data)
{
    ScopedOpen companyOpen(data.company);
    Table &company = companyRecord(data);
    Report report;
    report.definition.title = QStringLiteral("Payroll Summary");
    report.definition.titleLines = {{companyText(data, "FirmaNaam"), data.session().payrollName},
                                    {QStringLiteral("Period: %1  %2 - %3")
                                         .arg(company.field("BetaalPeriode").asString(),
                                              shortDate(company.field("BPerDatum").asDate()),
                                              shortDate(company.field("EPerDatum").asDate())),
                                     {}}};
    report.definition.columns = {{QStringLiteral("Nr"), 20},
                                 {QStringLiteral("Name"), 70},
                                 {QStringLiteral("Payment Method"), 50},
                                 amountColumn(QStringLiteral("Payout"), 40)};
    Table &paySheet = data.paySheet;
    Money total;
    for (paySheet.first(); !paySheet.eof(); paySheet.next()) {
        const Money payout = paySheet.field("NKleing").asMoney();
        report.rows.append({paySheet.field("Nommer").asString(), paySheet.field("Naam").asString(),
                            paySheet.field("Betaalmetode").asString(), centsText(payout)});
        total += payout;
    }
    // Leaves the pay sheet on its first row instead of past the end, so that code using the
    // current row afterwards finds one.
    paySheet.first();
    // Four cells for four columns: the caption falls under the name and the sum under the payout.
    report.totals = QStringList{{}, QStringLiteral("Total"), {}, centsText(total)};
    return report;
}

// Builds any of the lists that have a query. The layout and the query are both chosen by list, so
// a new list of this kind needs an entry in layoutOf and no loop of its own.
Report paymentListReport(DataModule &data, PaymentList list)
{
    ScopedOpen companyOpen(data.company);
    const ListLayout layout = layoutOf(list);
    Report report = listReport(data, layout);
    Query &rows = data.*layout.query;
    // Closing first makes the open run the query again, so the list shows the present data even if
    // the query was left open earlier.
    rows.close();
    rows.open();
    Money total;
    for (rows.first(); !rows.eof(); rows.next()) {
        // The amount is taken as a whole number of Money's units, so no floating point rounding
        // enters the sum.
        const Money amount = Money::fromUnits(rows.value(QStringLiteral("Bedrag")).toLongLong());
        QStringList row = {rows.value(QStringLiteral("Nommer")).toString(),
                           rows.value(QStringLiteral("Naam")).toString(),
                           rows.value(QStringLiteral("Werkspan")).toString()};
        // The cash list without net amounts has no column for this cell. Its amounts are still
        // added to total, but closeList drops the sum because the layout asks for no totals line.
        if (list != PaymentList::CashWithoutNet)
            row.append(centsText(amount));
        report.rows.append(row);
        total += amount;
    }
    rows.close();
    closeList(report, layout, total);
    return report;
}

// Makes the list for one bank from the pay sheet rows the caller has filtered; the payment method
// is not checked here. The employee table must be unlinked from the pay sheet and ordered by
// number, as unlinkEmployeeMaster does, for the lookup by number to work.
Report bankTransferReport(DataModule &data, const QString &bank)
{
    ScopedOpen companyOpen(data.company);
    ScopedOpen employeesOpen(data.employees);
    const ListLayout layout = layoutOf(PaymentList::BankTransfers);
    Report report = listReport(data, layout);
    // Comes after the company name and the period as a third title line, so that the lists of
    // several banks can be told apart.
    report.definition.titleLines.append({bank, {}});
    Table &paySheet = data.paySheet;
    Table &employees = data.employees;
    Money total;
    for (paySheet.first(); !paySheet.eof(); paySheet.next()) {
        // The lookup comes first, because the bank is read from the row it finds. A pay sheet row
        // without an employee record is skipped, and so is one whose bank differs in any
        // character, including upper and lower case. With banks A and B, an employee at A is
        // passed over while B's list is built.
        if (!employees.findKey({paySheet.field("Nommer").asInteger()}) ||
            employeeText(employees, "Bank") != bank)
            continue;
        const Money amount = paySheet.field("Bedrag").asMoney();
        report.rows.append({paySheet.field("Nommer").asString(), paySheet.field("Naam").asString(),
                            bank, employeeText(employees, "Taknommer"),
                            employeeText(employees, "Bankrekeningnr"),
                            employeeText(employees, "Tipe rekening"), centsText(amount)});
        // Added after the skip, so the total covers just the rows listed for this bank.
        total += amount;
    }
    closeList(report, layout, total);
    return report;
}

} // namespace velder
