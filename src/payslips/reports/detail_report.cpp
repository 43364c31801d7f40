// The report walks the work tables with the history view linked below them.
#include "payslips/reports/detail_report.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "data/recordrules/period_rules.h"
#include "payslips/report_period.h"
#include "platform/db/connection/query.h"
#include "platform/db/transactions/transaction.h"
#include "platform/money/rounding.h"
#include "platform/text/quantity_text.h"

#include <QLocale>

namespace velder {

namespace {

// Fills the two work tables and lays them out as the detailed report. buildDetailTables() reads
// the ranges from the company record, then writes each employee inside them with a row per
// account; detailReport() later reads what was written, so it must run after it. The number and
// account ranges travel in a struct, but the period range goes through the session. The history
// rows are not copied: they are read from a linked view while the report is laid out.
struct DetailRanges {
    qint64 firstNumber = 0, lastNumber = 0, firstAccount = 0, lastAccount = 0;
};

// Besides returning the ranges it stores the two periods in the session, so buildDetailTables()
// calls it before it applies the period filter.
DetailRanges detailRanges(DataModule &data)
{
    ScopedOpen companyOpen(data.company);
    Table &company = data.company;
    company.first();
    Session &session = data.session();
    session.detailPeriodFrom = int(company.field("BPeriode").asInteger());
    session.detailPeriodTo = int(company.field("EPeriode").asInteger());
    return {company.field("BKlok").asInteger(), company.field("EKlok").asInteger(),
            company.field("BRek").asInteger(), company.field("ERek").asInteger()};
}

// The table name goes into the SQL text, since a name cannot be bound as a value; pass only fixed
// names. `table` supplies just the folder, so `name` must belong to the same table.
void emptyTable(DataModule &data, Table &table, const QString &name)
{
    Query query(data.session().databases);
    query.setDatabaseFolder(table.databaseFolder());
    query.setSql(QStringLiteral("DELETE FROM {db}.%1").arg(name));
    query.execute();
}

struct DetailAccount {
    qint64 number = 0;
    QString name;
};

// Read once into a list, so that buildDetailTables() can repeat the accounts under each employee
// without walking the table again. Both ends of the range count: 5 to 8 takes in 5 and 8, and a
// first account above the last gives an empty list.
QList<DetailAccount> accountsInRange(DataModule &data, const DetailRanges &ranges)
{
    ScopedOpen accountsOpen(data.accounts);
    QList<DetailAccount> accounts;
    for (data.accounts.first(); !data.accounts.eof(); data.accounts.next()) {
        const qint64 number = data.accounts.field("No").asInteger();
        if (number >= ranges.firstAccount && number <= ranges.lastAccount)
            accounts.append({number, data.accounts.field("Beskrywing").asString()});
    }
    return accounts;
}

QList<ReportColumn> detailColumns()
{
    // The order is that of the cells in addAccountRows(). "Amount" carries the quantity `Hoev`,
    // not money.
    return {{QStringLiteral("Period"), 15, Qt::AlignLeft},
            {QStringLiteral("Date"), 25, Qt::AlignLeft},
            {QStringLiteral("Reference"), 25, Qt::AlignLeft},
            {QStringLiteral("Amount"), 22, Qt::AlignRight},
            {QStringLiteral("Debit"), 28, Qt::AlignRight},
            {QStringLiteral("Credit"), 28, Qt::AlignRight},
            {QStringLiteral("Tariff"), 22, Qt::AlignRight},
            {QStringLiteral("Description"), 72, Qt::AlignLeft},
            {QStringLiteral("Updated"), 30, Qt::AlignLeft}};
}

// One account's history rows and its "Total :" line.
void addAccountRows(Table &history, Report &report)
{
    const QLocale locale;
    double quantity = 0;
    Money debits, credits;
    // No filter is set here: the walk relies on the link to the current work-table rows to hold
    // the history to one employee and account.
    for (history.first(); !history.eof(); history.next()) {
        const double hoev = history.field("Hoev").asFloat();
        const Money debit = history.field("Debiet").asMoney();
        const Money credit = history.field("Krediet").asMoney();
        report.rows.append(
            {history.field("Periode").asString(),
             locale.toString(history.field("Datum").asDate(), QLocale::ShortFormat),
             history.field("Verwysing").asString(), quantityText(hoev), centsText(debit),
             centsText(credit), centsText(history.field("Tarief").asMoney()),
             history.field("Beskrywing").asString(), history.field("Bygewerk").asString()});
        quantity += hoev;
        debits += debit;
        credits += credit;
    }
    // The key is the index of the account's last row. With the account line at index 1 and three
    // history rows at 2 to 4, the size is 5 and the key 4; without history the key is the account
    // line itself and the sums are zero.
    report.groupTotals.insert(int(report.rows.size()) - 1, {{},
                                                            QStringLiteral("Total :"),
                                                            {},
                                                            quantityText(quantity),
                                                            centsText(debits),
                                                            centsText(credits)});
}

} // namespace

void buildDetailTables(DataModule &data)
{
    const DetailRanges ranges = detailRanges(data);
    applyDetailPeriodFilter(data);
    const QList<DetailAccount> accounts = accountsInRange(data, ranges);
    ScopedOpen employeesOpen(data.employees);
    Table &employees = data.employees;
    Table &detailEmployees = data.reportDetails;
    Table &detailAccounts = data.reportDetailAccounts;
    detailEmployees.open();
    detailAccounts.open();
    Transaction transaction(data.session().databases);
    emptyTable(data, detailAccounts, QStringLiteral("Repdet2"));
    emptyTable(data, detailEmployees, QStringLiteral("Repdet1"));
    // The DELETE went through a separate query, past the open table, so the table is read again
    // before rows are added.
    detailEmployees.refresh();
    for (employees.first(); !employees.eof(); employees.next()) {
        const qint64 number = employees.field("Nommer").asInteger();
        if (number < ranges.firstNumber || number > ranges.lastNumber)
            continue;
        // The employee's row is posted before the account rows that carry his number. An account
        // gets its row even without history, so 3 employees and 4 accounts make 12 account rows.
        detailEmployees.append();
        detailEmployees.field("Nommer").setInteger(number);
        detailEmployees.field("Naam").setString(employees.field("Van & voorletters").asString());
        detailEmployees.post();
        for (const DetailAccount &account : accounts) {
            detailAccounts.append();
            detailAccounts.field("Nommer").setInteger(number);
            detailAccounts.field("Rekening").setInteger(account.number);
            detailAccounts.field("Beskrywing").setString(account.name);
            detailAccounts.post();
        }
    }
    transaction.commit();
    detailEmployees.refresh();
}

Report detailReport(DataModule &data)
{
    const ReportPeriod period = reportPeriod(data);
    Report report;
    ReportDefinition &definition = report.definition;
    definition.title = QStringLiteral("DETAILED REPORT OF EARNINGS AND DEDUCTIONS");
    definition.landscape = true;
    definition.titleLines = {
        {reportCompanyName(data), {}},
        {QStringLiteral("Date : From : %1   To : %2").arg(period.from, period.to),
         data.session().payrollName}};
    definition.columns = detailColumns();
    definition.pageFooter = QStringLiteral("Page Nr : %1");
    // Taken from the columns just set, so the headings repeated above each account cannot differ
    // from the table's own.
    const QStringList captions = [&] {
        QStringList all;
        for (const ReportColumn &column : definition.columns)
            all.append(column.caption);
        return all;
    }();
    Table &detailEmployees = data.reportDetails;
    Table &detailAccounts = data.reportDetailAccounts;
    Table &history = data.reportTransactions;
    ScopedOpen employeesOpen(detailEmployees);
    ScopedOpen accountsOpen(detailAccounts);
    ScopedOpen historyOpen(history);
    for (detailEmployees.first(); !detailEmployees.eof(); detailEmployees.next()) {
        report.rows.append(
            {detailEmployees.field("Nommer").asString(), detailEmployees.field("Naam").asString()});
        for (detailAccounts.first(); !detailAccounts.eof(); detailAccounts.next()) {
            // Inserted before the account line is appended, so the size is that line's index:
            // after the first employee at index 0 the key is 1.
            report.groupCaptions.insert(int(report.rows.size()), captions);
            report.rows.append({QStringLiteral("Account :"),
                                detailAccounts.field("Rekening").asString(),
                                detailAccounts.field("Beskrywing").asString()});
            addAccountRows(history, report);
        }
    }
    return report;
}

} // namespace velder
