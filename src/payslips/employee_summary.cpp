// One grouped query per employee gives every account's sums at once.
#include "payslips/employee_summary.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "payslips/report_period.h"
#include "platform/db/connection/query.h"
#include "platform/db/transactions/transaction.h"
#include "platform/i18n/texts.h"

#include <QHash>

namespace velder {

namespace {

// Debits and credits of one employee's history rows in the period range, by account.
QHash<qint64, AccountTotals> historyTotals(DataModule &data, qint64 employee)
{
    Table &company = data.company;
    company.first();
    Query query(data.session().databases);
    query.setDatabaseFolder(data.transactions.databaseFolder());
    query.setSql(QStringLiteral(
        "SELECT Rekening, COALESCE(SUM(Debiet), 0) AS Debits, COALESCE(SUM(Krediet), 0) AS Credits "
        "FROM {db}.Trsaksie "
        "WHERE Klok = :employee AND Periode BETWEEN :first AND :last GROUP BY Rekening"));
    query.bind(QStringLiteral(":employee"), employee);
    query.bind(QStringLiteral(":first"), company.field("BPeriode").asInteger());
    query.bind(QStringLiteral(":last"), company.field("EPeriode").asInteger());
    query.open();
    QHash<qint64, AccountTotals> totals;
    for (query.first(); !query.eof(); query.next())
        totals.insert(query.value(QStringLiteral("Rekening")).toLongLong(),
                      {Money::fromUnits(query.value(QStringLiteral("Debits")).toLongLong()),
                       Money::fromUnits(query.value(QStringLiteral("Credits")).toLongLong())});
    return totals;
}

qint64 companyLimit(DataModule &data, const char *field)
{
    ScopedOpen companyOpen(data.company);
    data.company.first();
    return data.company.field(QString::fromLatin1(field)).asInteger();
}

} // namespace

SummaryEmployee currentSummaryEmployee(DataModule &data)
{
    Table &employees = data.employees;
    return {int(employees.field("Nommer").asInteger()),
            employees.field("Van & voorletters").asString()};
}

AccountTotals summariseEmployee(DataModule &data)
{
    ScopedOpen companyOpen(data.company);
    ScopedOpen accountsOpen(data.accounts);
    const QHash<qint64, AccountTotals> history =
        historyTotals(data, data.employees.field("Nommer").asInteger());
    AccountTotals totals;
    Table &accounts = data.accounts;
    Transaction transaction(data.session().databases);
    for (accounts.first(); !accounts.eof(); accounts.next()) {
        const AccountTotals sums = history.value(accounts.field("No").asInteger());
        postAccountTotals(accounts, sums);
        totals.debit += sums.debit;
        totals.credit += sums.credit;
    }
    transaction.commit();
    return totals;
}

void moveToFirstSummaryEmployee(DataModule &data)
{
    Table &employees = data.employees;
    const qint64 from = companyLimit(data, "BKlok");
    for (employees.first(); !employees.eof(); employees.next())
        if (employees.field("Nommer").asInteger() >= from)
            return;
    employees.last();
}

bool stepToNextSummaryEmployee(DataModule &data)
{
    data.employees.next();
    return data.employees.field("Nommer").asInteger() <= companyLimit(data, "EKlok");
}

bool stepToPreviousSummaryEmployee(DataModule &data)
{
    data.employees.prior();
    return data.employees.field("Nommer").asInteger() >= companyLimit(data, "BKlok");
}

QString summaryPeriodText(DataModule &data, bool english)
{
    const ReportPeriod period = reportPeriod(data);
    return pick(english, QStringLiteral("Vanaf %1 tot %2"), QStringLiteral("From %1 to %2"))
        .arg(period.from, period.to);
}

} // namespace velder
