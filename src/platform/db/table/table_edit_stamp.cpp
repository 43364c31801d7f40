// The edit stamp (TableDef::editStamp): every row read outside a transaction
// takes it along, a guarded edit keeps what it held as shown, and the update refuses once
// another step changed it.  A stamp the rows take from another table is read
// from there when the edit begins, unless a form gives the one it showed.
#include "platform/db/table/table.h"

#include "platform/db/connection/sqlite.h"
#include "platform/db/databases.h"
#include "platform/db/db_errors.h"
#include "platform/db/table/table_statements.h"

namespace velder {

// The stamp's field in the row; nothing where the rows take it from another table.
std::optional<int> Table::stampPosition() const
{
    return definition_.editStamp && !stampShared() ? fieldPosition(definition_.editStamp->field)
                                                   : std::nullopt;
}

// A walk inside a transaction leaves the stamp, the last column of a wide
// row: no guarded edit starts from what it read.
std::optional<int> Table::stampAlong() const
{
    return databases_.inTransaction() ? std::nullopt : stampPosition();
}

// The stamp as a statement about one row reads it: its own column, or the
// one the rows of its table hold, which are all the same (the greatest,
// should a row added since hold none).
QString Table::stampColumn() const
{
    if (const auto position = stampPosition())
        return quotedColumn(*position);
    return QStringLiteral("(SELECT MAX(%1) FROM %2.%3)")
        .arg(quoteIdentifier(definition_.editStamp->field), quoteIdentifier(schema_),
             quoteIdentifier(definition_.editStamp->heldIn));
}

QVariant Table::storedStamp(qint64 rowId)
{
    const bool shared = stampShared();
    Statement &statement = keep(kept_->stampRead, databases_.connection(), [&] {
        return shared ? QStringLiteral("SELECT %1").arg(stampColumn())
                      : withRowId(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?"))
                            .arg(stampColumn(), qualifiedName());
    });
    if (!shared)
        statement.bind(1, rowId);
    QVariant stored = statement.step() ? statement.column(0) : QVariant();
    statement.reset();
    return stored;
}

std::optional<QVariant> Table::sharedStamp()
{
    requireActive();
    return stampShared() ? std::optional<QVariant>(storedStamp(-1)) : std::nullopt;
}

// As a transaction commits, the record it read without the stamp takes the
// stamp it held there: a guarded edit after it starts from the stamp as shown.
void Table::keepStampShown()
{
    const auto position = stampPosition();
    if (!position || !loaded_ || !partial_ || used_[*position] || position_ < 0 ||
        state_ != DatasetState::Browse || read_.rowId < 0)
        return;
    buffer_[*position] = storedStamp(read_.rowId);
    markUsed(*position);
}

// At edit(), after keepSeen(): the stamp of the record as shown, or as stored
// now when what was shown is not known.
void Table::keepStamp()
{
    if (const auto position = stampPosition())
        stampAtEdit_ = seen_[*position] ? originals_[*position] : readValue(*position);
    else if (stampShared())
        stampAtEdit_ = storedStamp(-1);
}

std::optional<QVariant> Table::editStartStamp() const
{
    if (state_ != DatasetState::Edit || !guarded_ || !definition_.editStamp)
        return std::nullopt;
    return stampAtEdit_;
}

void Table::startFromStamp(const QVariant &stamp)
{
    if (editStartStamp())
        stampAtEdit_ = stamp;
}

// After a guarded update that found its row but wrote nothing: when the
// stamp is no longer what the edit began with, the clerk is told what it
// holds now, and the edit starts from that, so that storing it again writes.
void Table::refuseIfStampChanged(qint64 rowId)
{
    if (!definition_.editStamp)
        return;
    QVariant now = storedStamp(rowId);
    if (sameStoredValue(now, stampAtEdit_))
        return;
    stampAtEdit_ = now;
    takeStoredOriginals(rowId);
    throw ChangedElsewhere(definition_.editStamp->changedText(rowCaption(), stampAtEdit_));
}

} // namespace velder
