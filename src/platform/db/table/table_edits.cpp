// Editing the record: edit, append and insert, the values set, cancel,
// delete, and the whole table emptied or held.
#include "platform/db/table/table.h"

#include "platform/db/auto_numbers.h"
#include "platform/db/connection/sqlite.h"
#include "platform/db/databases.h"
#include "platform/db/table/table_statements.h"
#include "platform/error.h"

#include <algorithm>

namespace velder {

void Table::edit()
{
    requireActive();
    catchUp();
    if (state_ != DatasetState::Browse)
        return;
    if (isEmpty()) {
        append();
        return;
    }
    // Another view may have written the row since this one read it: it is
    // read again when a field is next read.
    const bool held = holdsStoredRow();
    // Inside a transaction no other computer changes the row unseen: SQLite
    // holds the file, and the server fails the write instead.
    editDepth_ = databases_.savepointDepth();
    guarded_ = !held && editDepth_ == 0;
    if (guarded_)
        keepSeen();
    if (!held) {
        forgetRecord();
        if (!currentRowExists()) {
            reread();
            throw Error(rowDeletedText());
        }
    }
    if (guarded_)
        keepStamp();
    if (beforeEdit_)
        beforeEdit_(*this);
    state_ = DatasetState::Edit;
    changed_.fill(false, definition_.fields.size());
    changedFields_.clear();
}

void Table::append()
{
    startNewRecord();
}

void Table::insert()
{
    startNewRecord();
}

void Table::startNewRecord()
{
    requireActive();
    catchUp();
    postPending();
    state_ = DatasetState::Insert;
    eof_ = bof_ = false;
    clearBuffer();
    applyDefaults();
    linkToMaster();
    notifyDetails(); // they show no rows while this record is new
    if (onNewRecord_)
        onNewRecord_(*this);
}

// What the record showed before a guarded edit: the row as last read, unless
// a view of this program wrote the table since (then its own change would
// look like another computer's).
void Table::keepSeen()
{
    const int stored = int(definition_.fields.size());
    seen_.fill(false, stored);
    originals_.resize(fieldCount());
    if (!loaded_ || read_.rowId != currentRowId() || read_.tableWrites != *writes_ ||
        read_.changes != databases_.unaccountedChanges())
        return;
    originals_ = buffer_;
    for (int i = 0; i < stored; ++i)
        seen_[i] = !partial_ || used_[i];
}

// The value a guarded edit starts from for a field it first sets: as shown,
// or as stored now for a field not shown or set by the beforePost rule.
void Table::keepOriginal(int position)
{
    if (rulesPosting_ || !seen_[position])
        originals_[position] = readValue(position);
}

void Table::cancel()
{
    requireActive();
    if (state_ == DatasetState::Browse)
        return;
    const bool inserting = state_ == DatasetState::Insert;
    state_ = DatasetState::Browse;
    if (inserting) {
        cancelDetails();
        moveTo(position_);
    } else {
        place(position_); // the stored row is unchanged, and so are its details
    }
}

void Table::deleteRecord()
{
    requireActive();
    catchUp();
    if (state_ == DatasetState::Insert) {
        cancel();
        return;
    }
    listRows();
    if (isEmpty())
        throw Error(QStringLiteral("Cannot perform this operation on an empty dataset"));
    state_ = DatasetState::Browse;
    if (beforeDelete_)
        beforeDelete_(*this);
    const WriteShare share = databases_.refuseWriteWhilePosting(schema_);
    Statement &statement = keep(kept_->remove, databases_.connection(), [this] {
        return withRowId(QStringLiteral("DELETE FROM %1 WHERE rowid = ?")).arg(qualifiedName());
    });
    statement.bind(1, rowIds_[position_]);
    statement.step();
    statement.reset();
    databases_.rowWritten(*writes_, schema_, tableName());
    const int fallback = position_;
    rowIds_.removeAt(position_);
    positions_.clear();
    moveTo(qMin(fallback, recordCount() - 1));
}

void Table::holdRows()
{
    requireActive();
    if (!dialect().server)
        return;
    // before the rows, whose tables another computer's restore may be replacing
    const WriteShare share = databases_.refuseWriteWhilePosting(schema_);
    const Clause where = selection();
    // NOWAIT: a row another computer's step holds refuses at once.
    Statement statement(
        databases_.connection(),
        withRowId(QStringLiteral("SELECT rowid FROM %1 WHERE %2 ORDER BY %3 FOR UPDATE NOWAIT"))
            .arg(qualifiedName(), where.sql, orderBy()));
    statement.bindAll(where.values);
    statement.step();
    statement.reset();
}

void Table::emptyTable()
{
    requireActive();
    state_ = DatasetState::Browse;
    Statement statement(databases_.connection(),
                        QStringLiteral("DELETE FROM %1").arg(qualifiedName()));
    statement.step();
    readRowIds();
    moveTo(0);
}

void Table::restartNumbers()
{
    requireActive();
    databases_.autoNumbers().restart(schema_, tableName());
}

void Table::setBufferValue(int position, const QVariant &value)
{
    requireActive();
    const bool calculatedNow = isCalculatedField(position) && calculating_;
    if (!calculatedNow && state_ != DatasetState::Edit && state_ != DatasetState::Insert)
        throw Error(QStringLiteral("%1: Dataset not in edit or insert mode").arg(name_));
    if (state_ == DatasetState::Edit && position < changed_.size()) {
        bool &changed = changed_[position];
        if (!changed) {
            if (guarded_)
                keepOriginal(position);
            changed = true;
            const QVector<int> &listed = changedFields_;
            changedFields_.insert(std::lower_bound(listed.begin(), listed.end(), position) -
                                      listed.begin(),
                                  position);
        }
    }
    buffer_[position] = value;
}

void Table::applyDefaults()
{
    for (int i = 0; i < definition_.fields.size(); ++i)
        buffer_[i] = toStoredValue(fieldDef(i), fieldDef(i).defaultValue);
}

} // namespace velder
