// Reading ahead: the used fields of the rows a walk comes to next, read in
// blocks with one statement, and of the row a find found.
#include "platform/db/table/table.h"

#include "platform/db/connection/sqlite.h"
#include "platform/db/databases.h"
#include "platform/db/table/table_statements.h"

#include <QVarLengthArray>
#include <algorithm>
#include <charconv>

namespace velder {

namespace {

// The rows of a walk's blocks: the first, and the most.
constexpr int FirstBlockRows = 16;
constexpr int MostBlockRows = 256;
// On SQLite a block's statement costs little, and the memory of a bigger
// block, new pages the system hands over one by one, more than the
// statements it saves: a block there holds at most this many values (some
// 128 KB), a walk over a wide table's rows taking fewer rows at once.
constexpr qsizetype MostLocalBlockValues = 4000;

// Row ids as one list value between the backend's brackets: "[1,2,3]".
QString rowIdList(const qint64 *rowIds, int count, const QByteArray &brackets)
{
    constexpr int MostDigits = 20; // a row id, its sign and the comma after it
    QByteArray list(qsizetype(count) * (MostDigits + 1) + 2, Qt::Uninitialized);
    char *out = list.data();
    char *const end = out + list.size();
    *out++ = brackets[0];
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            *out++ = ',';
        out = std::to_chars(out, end, rowIds[i]).ptr;
    }
    *out++ = brackets[1];
    return QString::fromLatin1(list.constData(), out - list.constData());
}

// Whether two keys of fields are the same; most often one is a copy of the
// other, sharing its text.
bool sameKey(const QByteArray &key, const QByteArray &other)
{
    return (key.constData() == other.constData() && key.size() == other.size()) || key == other;
}

// Whether the row ids go up and lie close together, as in a table filled in
// the view's order: then one range of row ids holds them, and few others.
bool liesInRange(const qint64 *rowIds, int count)
{
    for (int i = 1; i < count; ++i)
        if (rowIds[i] <= rowIds[i - 1])
            return false;
    return rowIds[count - 1] - rowIds[0] < 2 * qint64(count);
}

} // namespace

// The used fields of the row a find found, read with it, as the row's read
// ahead; inside a transaction only, where nothing changes them unseen.
void Table::readAlong(const Statement &statement, qint64 rowId)
{
    if (usedFields_.isEmpty())
        return;
    const ReadStamp now = stampNow(-1);
    if (now.dataVersion < 0)
        return;
    readAhead_.restart(usedKey_, now, listed_ ? positionOf(rowId) : 0, 1, usedFields_.size());
    readAhead_.rowIds[0] = rowId;
    for (int column = 0; column < usedFields_.size(); ++column)
        statement.readColumn(column + 1, readAhead_.values[size_t(column)]);
}

// The current row's used fields as a read ahead of it read them (the row
// list, a walk's block or the find that found it), when they are those this
// view reads now and nothing was written since.
bool Table::readAheadHolds(const ReadStamp &now)
{
    const int slot = position_ - readAhead_.first;
    return slot >= 0 && slot < readAhead_.rowIds.size() &&
           readAhead_.rowIds[slot] == currentRowId() && sameKey(readAhead_.usedKey, usedKey_) &&
           now == readAhead_.stamp;
}

// The fields at `positions` of the current row as a read ahead holds them
// (a walk's block), with what an edit wrote to them; false, taking nothing,
// when it does not hold the row or one of the fields.
bool Table::takeHeldAhead(const QVector<int> &positions, QVariantList &values)
{
    if (readAhead_.rowIds.isEmpty() || !readAheadHolds(stampNow(-1)))
        return false;
    QVarLengthArray<qsizetype, 4> columns;
    for (const int position : positions) {
        const auto used = std::lower_bound(usedFields_.begin(), usedFields_.end(), position);
        if (used == usedFields_.end() || *used != position)
            return false;
        columns.append(used - usedFields_.begin());
    }
    const int slot = position_ - readAhead_.first;
    const QVariant *row = readAhead_.values.data() + qsizetype(slot) * usedFields_.size();
    for (qsizetype i = 0; i < positions.size(); ++i)
        values.append(asEdited(positions[i], row[columns[i]]));
    return true;
}

// A master that walks without reading its rows reads its details' link
// fields ahead in blocks, as its walk would: not a statement for each move.
// The link fields count as read by the walk (a walk that reads nothing else
// reads them alone).
bool Table::readLinksAhead(const QVector<int> &positions, QVariantList &values)
{
    if (!walksOn())
        return false;
    for (const int position : positions) {
        noted_[position] = true;
        if (!used_[position])
            markUsed(position);
    }
    adoptNotedFields();
    return readBlockAhead(stampNow(-1)) && takeHeldAhead(positions, values);
}

// Whether the view stands on the row after the one it read last, as a walk
// does; this row becomes the one read last.
bool Table::walksOn()
{
    const bool walking = listed_ && position_ == walkNext_;
    walkNext_ = listed_ ? position_ + 1 : -1;
    return walking;
}

// The field at `position` as the record holds it: what an edit wrote to it,
// else its stored value.
QVariant Table::asEdited(int position, const QVariant &stored) const
{
    return state_ == DatasetState::Edit && changed_[position] ? buffer_[position] : stored;
}

// A statement costs more than the rows it reads (on a server each crosses
// the connection): a walk reads the used fields of the rows ahead of it with
// one statement, in blocks that grow while it goes on, inside a transaction
// (what it read stays as read until a row is written).  A walk that meets a
// row of its last block written since reads row by row to the block's end;
// one that reads other fields now reads a new block from its row.
// A block whose row ids lie in one short range (see liesInRange) is read as
// that range, passing over the rows between that the view does not show;
// any other block by the list of its row ids.
// False when no block was read or the current row is not there.
bool Table::readBlockAhead(const ReadStamp &now)
{
    const int slot = position_ - readAhead_.first;
    if (now.dataVersion < 0 ||
        (slot >= 0 && slot < readAhead_.rowIds.size() && sameKey(readAhead_.usedKey, usedKey_))) {
        blockRows_ = 0;
        return false;
    }
    blockRows_ = qBound(FirstBlockRows, blockRows_ * 2, mostBlockRows());
    const int count = qMin(blockRows_, int(rowIds_.size()) - position_);
    const qint64 *block = rowIds_.constData() + position_;
    const bool ranged = liesInRange(block, count);
    Statement &statement = blockReadStatement(ranged);
    if (ranged) {
        statement.bind(1, block[0]);
        statement.bind(2, block[count - 1]);
    } else {
        statement.bind(1, rowIdList(block, count, dialect().rowIdListBrackets));
    }
    const qsizetype fields = usedFields_.size();
    readAhead_.restart(usedKey_, now, position_, count, fields);
    // The rows come in the list's order on SQLite, most often on a server;
    // a range's in the order of their row ids.
    int next = 0;
    while (statement.step()) {
        const qint64 rowId = statement.integerColumn(0);
        int found = next;
        if (ranged) {
            while (found < count && block[found] < rowId)
                ++found;
            if (found == count || block[found] != rowId)
                continue; // a row the view does not show here
        } else if (found == count || block[found] != rowId) {
            found = int(std::find(block, block + count, rowId) - block);
        }
        next = found + 1;
        readAhead_.rowIds[found] = rowId;
        QVariant *values = readAhead_.values.data() + found * fields;
        for (qsizetype column = 0; column < fields; ++column)
            statement.readColumn(int(column) + 1, values[column]);
    }
    statement.reset();
    return readAhead_.rowIds[0] >= 0;
}

int Table::mostBlockRows() const
{
    if (databases_.connection().server() || usedFields_.isEmpty())
        return MostBlockRows;
    const auto rows =
        int(std::min<qsizetype>(MostLocalBlockValues / usedFields_.size(), MostBlockRows));
    return std::max(rows, FirstBlockRows);
}

// The read of the used fields of a block's rows: those between two row ids,
// or those among a list of row ids.
Statement &Table::blockReadStatement(bool ranged)
{
    const auto columns = [this] { return columnList(true, QStringLiteral("r")); };
    if (ranged)
        return keep(kept_->blockRanges[usedKey_], databases_.connection(), [&] {
            return withRowId(QStringLiteral("SELECT r.rowid, %1 FROM %2 AS r WHERE r.rowid "
                                            "BETWEEN ? AND ? ORDER BY r.rowid"))
                .arg(columns(), qualifiedName());
        });
    return keep(kept_->blockReads[usedKey_], databases_.connection(),
                [&] { return dialect().rowsAmong.arg(columns(), qualifiedName()); });
}

// The row this view has just written is read again when next read; the rest
// of its read-ahead stays as read, when it was current before the write.
void Table::keepReadAheadAfterWrite(bool held)
{
    if (!held)
        return;
    const int slot = position_ - readAhead_.first;
    if (slot >= 0 && slot < readAhead_.rowIds.size())
        readAhead_.rowIds[slot] = -1;
    readAhead_.stamp = stampNow(-1);
}

} // namespace velder
