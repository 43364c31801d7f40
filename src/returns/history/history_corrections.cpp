/*
 * Writes correction rows and tax codes into the payment history, each of its writing functions
 * inside one transaction committed at its end. The re-code walks the history view itself and so
 * touches just the rows its filter lets through. The functions that add rows instead run a
 * separate SQL query on Trsaksie for each period and employee, whatever the view's filter, and
 * append through the view when that query finds rows. SDL payments and zero SDL rows share one
 * loop, differing in the amount alone.
 */
#include "returns/history/history_corrections.h"

#include "core/account_roles.h"
#include "platform/db/connection/query.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/transaction.h"
#include "platform/money/rounding.h"
#include "platform/prompt/prompt.h"

#include <QHash>

namespace velder {

const ReturnRow SdlRow{AccountRole::EmployerSdl, "SDL contribution", "4142"};
const ReturnRow UifRow{AccountRole::Uif, "UIF contribution", "4141"};

namespace {

// The SDL row's account 21 lies past this limit, so a re-code leaves its "4142" as it is; the UIF
// row's account 12 lies within it.
constexpr int LastRecodedAccount = 20;

struct AccountCodes {
    QString code;
    QString clearance;
    QString indicator;
};

// Reads the setup once, so that the walk over the history needs no lookup per row. An account that
// is not found gets no entry, which recodeHistory takes as "leave alone". The current row of
// `accounts` moves.
QHash<int, AccountCodes> accountCodes(Table &accounts)
{
    QHash<int, AccountCodes> codes;
    for (int account = 1; account <= LastRecodedAccount; ++account)
        if (accounts.locate({QStringLiteral("No")}, {account}))
            codes.insert(account,
                         {accounts.field("Kode").asString(), accounts.field("Klaringno").asString(),
                          accounts.field("Indikator").asString()});
    return codes;
}

// Sets six fields and posts at once; the caller must hold the transaction that ties the rows
// together.
void appendReturnRow(Table &history, const ReturnRow &row, int period, int employee, Money debit)
{
    history.append();
    history.field("Periode").setInteger(period);
    history.field("Klok").setInteger(employee);
    history.field("Rekening").setInteger(row.account);
    history.field("Beskrywing").setString(QString::fromLatin1(row.description));
    history.field("Kode").setString(QString::fromLatin1(row.code));
    history.field("Debiet").setMoney(debit);
    history.post();
}

// Whether the employee has history rows in the period, and his credits on
// the earning accounts 1 to 10 there.
struct PeriodEarnings {
    // Kept apart from the sum because an employee with rows but no earnings still gets his SDL
    // row, of zero.
    bool hasRows = false;
    Money earned;
};

class EarningsLookup {
public:
    EarningsLookup(Databases &databases, const QString &folder) : query_(databases)
    {
        query_.setDatabaseFolder(folder);
        // An aggregate without GROUP BY gives one row even when nothing matches, so the result is
        // read without testing for the end; COALESCE turns the null sum of that case into 0.
        query_.setSql(QStringLiteral(
            "SELECT COUNT(*) AS RowCount, COALESCE(SUM(CASE WHEN Rekening BETWEEN 1 AND 10 "
            "THEN Krediet ELSE 0 END), 0) AS Earned FROM {db}.Trsaksie "
            "WHERE Periode = :period AND Klok = :employee"));
    }

    PeriodEarnings operator()(int period, int employee)
    {
        query_.bind(QStringLiteral(":period"), period);
        query_.bind(QStringLiteral(":employee"), employee);
        query_.open();
        const PeriodEarnings earnings{
            query_.value(QStringLiteral("RowCount")).toLongLong() > 0,
            Money::fromUnits(query_.value(QStringLiteral("Earned")).toLongLong())};
        query_.close();
        return earnings;
    }

private:
    Query query_;
};

// The maximum is set again for each period, with one step per employee. A number listed twice gets
// two rows, and a range whose `from` exceeds its `to` adds none.
void addSdlRows(Databases &databases, Table &history, PeriodRange periods,
                const QList<int> &employees, Progress *progress, bool withAmount)
{
    EarningsLookup earnings(databases, history.databaseFolder());
    Transaction transaction(databases);
    for (int period = periods.from; period <= periods.to; ++period) {
        if (progress)
            progress->setMaximum(int(employees.size()));
        for (const int employee : employees) {
            if (progress)
                progress->step();
            const PeriodEarnings found = earnings(period, employee);
            // Credits of 12 345.00 give a debit of 123.45. The new row is a debit on account 21,
            // so it does not change the earnings a later lookup finds.
            if (found.hasRows)
                appendReturnRow(history, SdlRow, period, employee,
                                withAmount ? roundCentsScaled(found.earned, 1, 100) : Money());
        }
    }
    transaction.commit();
}

} // namespace

void recodeHistory(Databases &databases, Table &history, Table &accounts, Progress *progress)
{
    const QHash<int, AccountCodes> codes = accountCodes(accounts);
    if (progress)
        progress->setMaximum(history.recordCount());
    Transaction transaction(databases);
    for (history.first(); !history.eof(); history.next()) {
        if (progress)
            progress->step();
        const int account = int(history.field("Rekening").asInteger());
        // An account missing from the setup leaves its rows' codes alone.
        if (account > LastRecodedAccount || !codes.contains(account))
            continue;
        const AccountCodes found = codes.value(account);
        history.edit();
        history.field("Kode").setString(found.code);
        history.field("Klaringno").setString(found.clearance);
        history.field("Ind").setString(found.indicator);
        history.post();
    }
    transaction.commit();
}

QList<int> paySheetEmployees(Databases &databases, const QString &folder)
{
    Query query(databases);
    query.setDatabaseFolder(folder);
    query.setSql(QStringLiteral("SELECT Nommer FROM {db}.BSTAAT ORDER BY Nommer"));
    query.open();
    QList<int> employees;
    for (query.first(); !query.eof(); query.next())
        employees.append(query.value(QStringLiteral("Nommer")).toInt());
    return employees;
}

void addSdlPayments(Databases &databases, Table &history, PeriodRange periods,
                    const QList<int> &employees, Progress *progress)
{
    addSdlRows(databases, history, periods, employees, progress, true);
}

void addZeroSdlRows(Databases &databases, Table &history, PeriodRange periods,
                    const QList<int> &employees, Progress *progress)
{
    addSdlRows(databases, history, periods, employees, progress, false);
}

// Takes a number range instead of a list, so numbers nobody holds are tried too and skipped for
// want of rows. It costs one query per pair: 3 periods and 100 numbers make 300.
void addZeroUifRows(Databases &databases, Table &history, PeriodRange periods,
                    PeriodRange employees)
{
    EarningsLookup earnings(databases, history.databaseFolder());
    Transaction transaction(databases);
    for (int period = periods.from; period <= periods.to; ++period)
        for (int employee = employees.from; employee <= employees.to; ++employee)
            if (earnings(period, employee).hasRows)
                appendReturnRow(history, UifRow, period, employee, Money());
    transaction.commit();
}

} // namespace velder
