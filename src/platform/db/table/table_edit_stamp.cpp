// The edit stamp (TableDef::editStamp): every row read outside a transaction
// takes it along, a guarded edit keeps what it held as shown, and the update refuses once
// another step changed it.
#include "platform/db/table/table.h"

#include "platform/db/databases.h"
#include "platform/db/db_errors.h"
#include "platform/db/table/table_statements.h"

namespace velder {

std::optional<int> Table::stampPosition() const
{
    return definition_.editStamp ? fieldPosition(definition_.editStamp->field) : std::nullopt;
}

// A walk inside a transaction leaves the stamp, the last column of a wide
// row: no guarded edit starts from what it read.
std::optional<int> Table::stampAlong() const
{
    return databases_.inTransaction() ? std::nullopt : stampPosition();
}

QVariant Table::storedStamp(int position, qint64 rowId)
{
    Statement &statement = keep(kept_->stampRead, databases_.connection(), [&] {
        return withRowId(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?"))
            .arg(quotedColumn(position), qualifiedName());
    });
    statement.bind(1, rowId);
    QVariant stored = statement.step() ? statement.column(0) : QVariant();
    statement.reset();
    return stored;
}

// As a transaction commits, the record it read without the stamp takes the
// stamp it held there: a guarded edit after it starts from the stamp as shown.
void Table::keepStampShown()
{
    const auto position = stampPosition();
    if (!position || !loaded_ || !partial_ || used_[*position] || position_ < 0 ||
        state_ != DatasetState::Browse || read_.rowId < 0)
        return;
    buffer_[*position] = storedStamp(*position, read_.rowId);
    markUsed(*position);
}

// At edit(), after keepSeen(): the stamp of the record as shown, or as stored
// now when what was shown is not known.
void Table::keepStamp()
{
    if (const auto position = stampPosition())
        stampAtEdit_ = seen_[*position] ? originals_[*position] : readValue(*position);
}

std::optional<QVariant> Table::editStartStamp() const
{
    if (state_ != DatasetState::Edit || !guarded_ || !stampPosition())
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
    const auto position = stampPosition();
    if (!position)
        return;
    QVariant now = storedStamp(*position, rowId);
    if (sameStoredValue(now, stampAtEdit_))
        return;
    stampAtEdit_ = now;
    takeStoredOriginals(rowId);
    throw ChangedElsewhere(definition_.editStamp->changedText(rowCaption(), stampAtEdit_));
}

} // namespace velder
