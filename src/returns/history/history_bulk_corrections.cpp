#include "returns/history/history_bulk_corrections.h"

#include "core/account_roles.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/transaction.h"
#include "platform/money/money.h"
#include "platform/prompt/prompt.h"
#include "returns/history/history_corrections.h"

#include <functional>

namespace velder {

namespace {

// Visits every row the view shows once, in one transaction; `deleted` acts
// on the current row and says whether it deleted it (the view then stands on
// the next row already, or on the one before when it was the last).  Neither
// deleting nor blanking a row moves the others.
void walkShownRows(Databases &databases, Table &history, Progress *progress,
                   const std::function<bool(Table &)> &deleted)
{
    Transaction transaction(databases);
    const int shown = history.recordCount();
    if (progress)
        progress->setMaximum(shown);
    history.first();
    for (int left = shown; left > 0; --left) {
        if (progress)
            progress->step();
        if (!deleted(history))
            history.next();
    }
    transaction.commit();
}

int account(Table &row)
{
    return int(row.field("Rekening").asInteger());
}

bool deleteWhen(Table &row, bool chosen)
{
    if (chosen)
        row.deleteRecord();
    return chosen;
}

bool isSdlRow(Table &row)
{
    return account(row) == SdlRow.account ||
           row.field("Kode").asString() == QLatin1String(SdlRow.code) ||
           row.field("Beskrywing").asString() == QLatin1String(SdlRow.description);
}

} // namespace

void removeSdlRows(Databases &databases, Table &history, Progress *progress)
{
    walkShownRows(databases, history, progress,
                  [](Table &row) { return deleteWhen(row, isSdlRow(row)); });
}

void removePayeValues(Databases &databases, Table &history, Progress *progress)
{
    walkShownRows(databases, history, progress, [](Table &row) {
        if (account(row) == AccountRole::Paye) {
            row.edit();
            row.field("Debiet").setMoney(Money());
            row.field("Krediet").setMoney(Money());
            row.field("Hoev").setFloat(0);
            row.field("Tarief").setMoney(Money());
            row.field("Beskrywing").setString(QStringLiteral("Value removed - not a tax amount"));
            row.post();
        }
        return false;
    });
}

// A renumbered row moves in the view's order or leaves it, so the rows are
// taken by their key first and changed through a view of their own, in key
// order, where a new period moves nothing.
void renumberShownRows(Databases &databases, Table &history, int period, Progress *progress)
{
    const auto rows = openTableIn(databases, history.databaseFolder(), history.tableName());
    Transaction transaction(databases);
    const QVector<QVariantList> shown = history.valuesOfRows({QStringLiteral("Nr")});
    if (progress)
        progress->setMaximum(int(shown.size()));
    for (const QVariantList &key : shown) {
        if (progress)
            progress->step();
        if (!rows->findKey(key))
            continue;
        rows->edit();
        rows->field("Periode").setInteger(period);
        rows->post();
    }
    transaction.commit();
    history.refresh();
}

void deleteShownRows(Databases &databases, Table &history, EtiRows eti, Progress *progress)
{
    walkShownRows(databases, history, progress, [eti](Table &row) {
        return deleteWhen(row, eti == EtiRows::Deleted || account(row) != AccountRole::Eti);
    });
}

} // namespace velder
