// Collecting the period's posted piecework per employee and activity.
#include "payslips/print/layouts/piecework_lines.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/db/connection/query.h"

#include <QSet>

namespace velder {

namespace {

// Reads posted bundle lines and merges them into one line per worker and activity.
// collectPiecework first loads the activities' pay accounts, then runs the joined query and passes
// each selected worker's row to addBundleLine, which either merges it into a kept line or appends
// it. Merged tariffs are averaged pairwise, so the row order set by the query is part of the
// result.
Money meanOf(Money kept, Money added)
{
    // Half a ten-thousandth goes away from zero.
    const qint64 sum = (kept + added).units();
    // Integer division cuts towards zero, so one unit is added in the direction of the sign first:
    // a sum of 5 gives 6 / 2 = 3, -5 gives -3, and an even 4 gives 5 / 2 = 2, unchanged.
    return Money::fromUnits((sum + (sum < 0 ? -1 : 1)) / 2);
}

Money adjustedTariff(Money subTotal, double adjQty)
{
    return adjQty == 0 ? Money() : Money::fromDouble(subTotal.toDouble() / adjQty);
}

// Each activity's pay account: the last "Activities" row of that name.
QHash<QString, int> activityAccounts(Query &query)
{
    query.setSql(QStringLiteral("SELECT Activity, Account FROM {db}.Activities ORDER BY rowid"));
    query.open();
    QHash<QString, int> accounts;
    // A row with a null account is skipped, so it does not replace an account found earlier under
    // the same name.
    for (query.first(); !query.eof(); query.next())
        if (!query.value(QStringLiteral("Account")).isNull())
            accounts.insert(query.value(QStringLiteral("Activity")).toString(),
                            query.value(QStringLiteral("Account")).toInt());
    query.close();
    return accounts;
}

Money moneyOf(const QVariant &value)
{
    // The column holds whole Money units, not a decimal amount; a null reads as 0.
    return Money::fromUnits(value.toLongLong());
}

} // namespace

void addBundleLine(QList<PieceworkLine> &lines, const PieceworkLine &line,
                   const QHash<QString, int> &accounts)
{
    for (PieceworkLine &kept : lines) {
        if (kept.workerNumber != line.workerNumber || kept.Activity != line.Activity)
            continue;
        // Depends on the order of the lines: tariffs 10, 20 and 40 give 15 and then 27.50, whereas
        // 40, 20 and 10 give 30 and then 20.
        kept.Tariff = meanOf(kept.Tariff, line.Tariff);
        kept.Qty += line.Qty;
        kept.AdjQty += line.AdjQty;
        kept.subtotal += line.subtotal;
        // Has to follow the two sums above, as it divides the new totals: subtotals 30 and 50 with
        // adjusted quantities 4 and 4 give 80 / 8 = 10. The incoming line's own AdjTariff is
        // ignored here and counts only when the line is appended.
        kept.AdjTariff = adjustedTariff(kept.subtotal, kept.AdjQty);
        return;
    }
    PieceworkLine added = line;
    added.payAccount.reset();
    // Tested with contains() because value() would return 0 for an unlisted activity, which could
    // not be told from a real account number.
    if (accounts.contains(line.Activity))
        added.payAccount = accounts.value(line.Activity);
    lines.append(added);
}

QHash<int, QList<PieceworkLine>> collectPiecework(DataModule &data, const QList<int> &workers)
{
    Table &company = data.company;
    const ScopedOpen companyOpen(company);
    company.first();
    Query query(data.session().databases);
    query.setDatabaseFolder(data.pieceworkBundles.databaseFolder());
    // Uses the same query object as the bundles below; activityAccounts closes it before the next
    // statement is set.
    const QHash<QString, int> accounts = activityAccounts(query);
    // Bundles in their key order, each bundle's worker lines in theirs.
    query.setSql(QStringLiteral(
        "SELECT d.WorkerNo, m.Activity, d.Tariff, d.Qty, d.AdjTariff, d.AdjQty, d.SubTot "
        "FROM {db}.PWMain m JOIN {db}.PWDetail d ON d.BundleNo = m.No "
        "WHERE m.Period = :period AND m.Posted = 1 ORDER BY m.No, m.RecNo, d.RecNo"));
    query.bind(QStringLiteral(":period"), company.field("Periode").asInteger());
    query.open();
    const QSet<int> selected(workers.begin(), workers.end());
    QHash<int, QList<PieceworkLine>> lines;
    for (query.first(); !query.eof(); query.next()) {
        const int worker = query.value(QStringLiteral("WorkerNo")).toInt();
        // Skipping before lines[worker] is touched matters, since that access would create an
        // entry for a worker who was not asked for.
        if (!selected.contains(worker))
            continue;
        addBundleLine(lines[worker],
                      {worker, query.value(QStringLiteral("Activity")).toString(),
                       moneyOf(query.value(QStringLiteral("Tariff"))),
                       query.value(QStringLiteral("Qty")).toDouble(),
                       moneyOf(query.value(QStringLiteral("AdjTariff"))),
                       query.value(QStringLiteral("AdjQty")).toDouble(),
                       moneyOf(query.value(QStringLiteral("SubTot"))), std::nullopt},
                      accounts);
    }
    return lines;
}

} // namespace velder
