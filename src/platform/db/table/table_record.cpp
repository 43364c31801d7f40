// Reading the current record: when it is read, and which of its fields.
#include "platform/db/table/table.h"

#include "platform/db/connection/sqlite.h"
#include "platform/db/databases.h"
#include "platform/db/table/table_statements.h"

#include <algorithm>

namespace velder {

// Which fields a row read takes, as a key of the statements kept for them.
QByteArray Table::keyOf(const QVector<bool> &fields)
{
    QByteArray key(fields.size(), '0');
    for (int i = 0; i < fields.size(); ++i)
        if (fields[i])
            key[i] = '1';
    return key;
}

// Whether the buffer holds the current row as stored: read inside the
// transaction the database is in now, and no row changed since.  Outside a
// transaction another program may have written it, so the answer is no.
bool Table::holdsStoredRow()
{
    if (!loaded_ || read_.dataVersion < 0 || position_ < 0)
        return false;
    return stampNow(currentRowId()) == read_;
}

// The record is read when a field of it is first read, so that a move, or an
// edit that only writes fields, does not read every field of the row.  The
// calculated fields are worked out on every read, so a view with them reads
// at once.
void Table::forgetRecord()
{
    loaded_ = false;
    read_ = {};
    if (onCalcFields_)
        loadCurrent();
}

// A row a walk's block read since the last write is there still.
bool Table::currentRowExists()
{
    if (loaded_)
        return read_.rowId >= 0;
    const qint64 rowId = currentRowId();
    const int slot = position_ - readAhead_.first;
    if (slot >= 0 && slot < readAhead_.rowIds.size() && readAhead_.rowIds[slot] == rowId &&
        readAhead_.stamp.dataVersion >= 0 && readAhead_.stamp == stampNow(-1))
        return true;
    return storedRowExists(rowId);
}

bool Table::storedRowExists(qint64 rowId)
{
    Statement &statement = keep(kept_->rowExists, databases_.connection(), [this] {
        return withRowId(QStringLiteral("SELECT 1 FROM %1 WHERE rowid = ?")).arg(qualifiedName());
    });
    statement.bind(1, rowId);
    const bool found = statement.step();
    statement.reset();
    return found;
}

// Reads the current row into the buffer, keeping the fields an edit has
// written already: only the fields its reads have used (a walk reads a few
// of a wide row), the field `asked` alone when it is the view's first, else
// every field.  False when the row is no longer there.
bool Table::loadCurrent(int asked)
{
    const bool storedAsked = asked >= 0 && !isCalculatedField(asked);
    adoptNotedFields();
    if (storedAsked && usedFields_.isEmpty())
        markUsed(asked);
    const bool usedOnly = !usedFields_.isEmpty();
    const bool found = readStoredFields(usedOnly);
    for (int i = int(definition_.fields.size()); i < buffer_.size(); ++i)
        buffer_[i] = QVariant();
    loaded_ = true;
    partial_ = usedOnly;
    runCalculation();
    if (storedAsked && !noted_[asked])
        noteField(asked);
    return found;
}

// A field read since the last first(): one the view uses, if it was not.
void Table::noteField(int position)
{
    noted_[position] = true;
    if (!used_[position])
        useField(position);
}

// A field read for the first time: a row read in part is read whole (the
// calculated fields stand), and later rows are read with the field.
void Table::useField(int position)
{
    markUsed(position);
    if (!partial_)
        return;
    partial_ = false;
    readStoredFields(false);
}

// A view that reads some fields outside a transaction reads the edit stamp along.
void Table::markUsed(int position)
{
    used_[position] = true;
    usedKey_[position] = '1';
    usedFields_.insert(std::lower_bound(usedFields_.begin(), usedFields_.end(), position),
                       position);
    if (const auto stamp = stampAlong(); stamp && !used_[*stamp])
        markUsed(*stamp);
    else
        usedFieldsChanged();
}

void Table::usedFieldsChanged()
{
    usedRead_ = nullptr;
    if (selection_)
        selection_->locates.clear(); // they read the used fields along
}

// A walk from the first row notes the fields it reads afresh; its first row
// is read with the fields used before.
void Table::startNoting()
{
    noted_.fill(false);
    renoting_ = true;
}

// At the first row read after first() that follows a read of a field and
// that no read ahead holds already (a detail's first rows, read with its
// row ids): the view uses from now on the fields read since first() (a field
// it reads later joins them, its row read again, as any field first read).
void Table::adoptNotedFields()
{
    if (!renoting_ || !noted_.contains(true) || readAheadHolds(stampNow(-1)))
        return;
    renoting_ = false;
    if (const auto stamp = stampAlong())
        noted_[*stamp] = true;
    if (noted_ == used_)
        return;
    used_ = noted_;
    usedKey_ = keyOf(used_);
    usedFields_.clear();
    for (int i = 0; i < used_.size(); ++i)
        if (used_[i])
            usedFields_.append(i);
    usedFieldsChanged();
}

// The stored fields, or the used ones, as a list of columns (of the table
// named so in the statement, when one is given).
QString Table::columnList(bool usedOnly, const QString &table) const
{
    const QString prefix = table.isEmpty() ? QString() : table + u'.';
    QStringList columns;
    for (int i = 0; i < definition_.fields.size(); ++i)
        if (!usedOnly || used_[i])
            columns.append(prefix + quotedColumn(i));
    return columns.join(QStringLiteral(", "));
}

// The read of every stored field, or of the used ones, of a row by its id.
QString Table::rowReadSql(bool usedOnly) const
{
    return withRowId(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?"))
        .arg(columnList(usedOnly), qualifiedName());
}

Statement &Table::usedReadStatement()
{
    if (!usedRead_)
        usedRead_ = &keep(kept_->usedReads[usedKey_], databases_.connection(),
                          [this] { return rowReadSql(true); });
    return *usedRead_;
}

bool Table::readStoredFields(bool usedOnly)
{
    const qint64 rowId = currentRowId();
    const bool walking = walksOn();
    const bool editing = state_ == DatasetState::Edit;
    const QVector<bool> &changed = changed_;
    QVariant *values = buffer_.data();
    if (usedOnly) {
        ReadStamp now = stampNow(-1);
        if (readAheadHolds(now) || (walking && readBlockAhead(now))) {
            // The row's values move into the buffer: read again, the row is
            // read on its own.
            const int slot = position_ - readAhead_.first;
            QVariant *read = readAhead_.values.data() + qsizetype(slot) * usedFields_.size();
            for (const int i : std::as_const(usedFields_)) {
                if (!editing || !changed[i])
                    values[i].swap(*read);
                ++read;
            }
            readAhead_.rowIds[slot] = -1;
            now.rowId = rowId;
            read_ = now;
            return true;
        }
    }
    // Fields first used in a transaction are read with the stamp outside one.
    if (const auto stamp = stampAlong(); usedOnly && stamp && !used_[*stamp])
        markUsed(*stamp);
    Statement &statement = usedOnly ? usedReadStatement()
                                    : keep(kept_->rowRead, databases_.connection(),
                                           [this] { return rowReadSql(false); });
    statement.bind(1, rowId);
    const bool found = statement.step();
    const auto take = [&](int column, int position) {
        if (editing && changed[position])
            return;
        if (found)
            statement.readColumn(column, values[position]);
        else
            values[position] = QVariant();
    };
    if (usedOnly)
        for (int column = 0; column < usedFields_.size(); ++column)
            take(column, usedFields_[column]);
    else
        for (int position = 0; position < definition_.fields.size(); ++position)
            take(position, position);
    statement.reset();
    read_ = found ? stampNow(rowId) : ReadStamp{};
    return found;
}

void Table::clearBuffer()
{
    buffer_.fill(QVariant(), fieldCount());
    loaded_ = true;
    partial_ = false;
}

} // namespace velder
