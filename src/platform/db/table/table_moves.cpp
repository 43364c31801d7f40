// The cursor's moves: first, next, prior, last, finding by key, and the
// list of row ids they move over.
#include "platform/db/table/table.h"

#include "platform/db/connection/sqlite.h"
#include "platform/db/databases.h"
#include "platform/db/db_errors.h"
#include "platform/db/table/table_statements.h"
#include "platform/error.h"

#include <QHash>
#include <QVarLengthArray>
#include <algorithm>

namespace velder {

namespace {

// The rows of a detail whose fields its row list reads along.
constexpr int ReadAheadRows = 64;

} // namespace

void Table::refresh()
{
    requireActive();
    catchUp();
    postPending();
    reread();
}

void Table::reread()
{
    read_ = {}; // whatever it was, the record is read again
    moveTo(readRowsAgain());
}

// The rows read again: where the current row is now, or else the nearest
// of its neighbours that is still there.
int Table::readRowsAgain()
{
    if (!listed_) {
        const qint64 current = unlistedRowId_;
        readRowIds();
        const int found = int(rowIds_.indexOf(current));
        return found >= 0 ? found : insertionPoint(current);
    }
    const QVector<qint64> before = rowIds_;
    readRowIds();
    return nearestPosition(before, position_);
}

void Table::first()
{
    requireActive();
    settleBeforePlacing();
    if (firstRowUnread())
        readRowIds();
    else
        listRows();
    startNoting();
    // A walk reads blocks of its own: the rows of an earlier walk's block are
    // taken, or written since, and would be read one by one to its end.
    readAhead_.rowIds.clear();
    if (usedFields_.isEmpty())
        walkNext_ = 0; // the view's first walk reads its first row in its first block
    moveTo(0);
}

void Table::last()
{
    requireActive();
    catchUp();
    postPending();
    listRows();
    moveTo(recordCount() - 1);
}

void Table::next()
{
    requireActive();
    catchUp();
    postPending();
    listRows();
    if (position_ + 1 < recordCount()) {
        moveTo(position_ + 1);
    } else {
        eof_ = true;
        bof_ = false;
    }
}

void Table::prior()
{
    requireActive();
    catchUp();
    postPending();
    listRows();
    if (position_ > 0) {
        moveTo(position_ - 1);
    } else {
        bof_ = true;
        eof_ = isEmpty();
    }
}

void Table::setRecNo(int position)
{
    requireActive();
    catchUp();
    postPending();
    listRows();
    moveTo(position);
}

bool Table::findKey(const QVariantList &values)
{
    requireActive();
    const QStringList fields = orderFields();
    if (values.size() > fields.size())
        throw Error(QStringLiteral("Too many key values for %1").arg(tableName()));
    return locate(fields.mid(0, values.size()), values);
}

bool Table::locate(const QStringList &fields, const QVariantList &values)
{
    requireActive();
    settleBeforePlacing();
    // The match's shape (which fields, which empty) keys the statement kept
    // for it, with the used fields it reads along (a field first used drops
    // them), so that a walk finding row after row builds no SQL.
    QVarLengthArray<QVariant, 4> matched;
    QVarLengthArray<bool, 4> empty;
    SelectionSql &selection = selectionSql();
    QByteArray &shape = selection.locateShape;
    shape.resize(fields.size() * qsizetype(sizeof(int) + 1));
    char *shapeAt = shape.data();
    for (int i = 0; i < fields.size(); ++i) {
        const auto position = fieldPosition(fields[i]);
        if (!position || isCalculatedField(*position))
            throw fieldNotFound(name_, fields[i]);
        QVariant value = toStoredValue(fieldDef(*position), values.value(i));
        empty.append(value.isNull());
        shapeAt = std::copy_n(reinterpret_cast<const char *>(&*position), sizeof(int), shapeAt);
        *shapeAt++ = empty.back() ? '0' : '1';
        if (!empty.back())
            matched.append(std::move(value));
    }
    Statement &statement = keep(selection.locates[shape], databases_.connection(), [&] {
        QStringList parts;
        const bool noCase = orderIsCaseInsensitive();
        for (int i = 0; i < fields.size(); ++i)
            parts.append(column(fields[i]) + (empty[i] ? QStringLiteral(" IS NULL")
                                              : noCase
                                                  ? QStringLiteral(" = ?") + noCaseFor(fields[i])
                                                  : QStringLiteral(" = ?")));
        const QString along =
            usedFields_.isEmpty() ? QString() : QStringLiteral(", ") + usedColumns();
        return withRowId(
                   QStringLiteral("SELECT rowid%5 FROM %1 WHERE (%2) AND (%3) ORDER BY %4 LIMIT 1"))
            .arg(qualifiedName(), selection.where.sql,
                 parts.isEmpty() ? dialect().always : parts.join(QStringLiteral(" AND ")),
                 selection.order, along);
    });
    statement.bindAll(selection.where.values);
    int parameter = int(selection.where.values.size());
    for (const QVariant &value : std::as_const(matched))
        statement.bind(++parameter, value);
    std::optional<qint64> rowId;
    if (statement.step()) {
        rowId = statement.integerColumn(0);
        readAlong(statement, *rowId);
    }
    statement.reset();
    if (!rowId)
        return false;
    if (!listed_)
        unlistedRowId_ = *rowId;
    stale_ = false;
    int position = listed_ ? positionOf(*rowId) : 0;
    if (position < 0) { // another computer added the row after the rows were listed
        readRowIds();
        position = positionOf(*rowId);
    }
    moveTo(position);
    return true;
}

// What a move that places the view anew does first (catchUp, postPending):
// nothing while the view stands on its first row unread.
void Table::settleBeforePlacing()
{
    if (firstRowUnread())
        return;
    catchUp();
    postPending();
}

// A detail that has read rows before reads the fields its row reads take
// along with its row ids, for its first rows: a walk of a master and its
// details then reads each detail's rows with one statement.
void Table::readRowIds()
{
    if (master_)
        master_->catchUp();
    SelectionSql &selection = selectionSql();
    const ReadStamp now = stampNow(-1);
    if (rowsFromDetailBlock(selection, now))
        return;
    const bool ahead = master_ && now.dataVersion >= 0 && !usedFields_.isEmpty();
    Statement &statement =
        ahead ? keep(selection.rowsWithFields[usedKey_], databases_.connection(),
                     [&] {
                         return withRowId(
                                    QStringLiteral("SELECT rowid, %1 FROM %2 WHERE %3 ORDER BY %4"))
                             .arg(usedColumns(), qualifiedName(), selection.where.sql,
                                  selection.order);
                     })
              : keep(selection.rowIds, databases_.connection(), [&] {
                    return withRowId(QStringLiteral("SELECT rowid FROM %1 WHERE %2 ORDER BY %3"))
                        .arg(qualifiedName(), selection.where.sql, selection.order);
                });
    statement.bindAll(selection.where.values);
    rowIds_.clear();
    positions_.clear();
    readAhead_ = {};
    const int fields = ahead ? int(usedFields_.size()) : 0;
    while (statement.step()) {
        rowIds_.append(statement.integerColumn(0));
        if (!ahead || readAhead_.rowIds.size() == ReadAheadRows)
            continue;
        readAhead_.rowIds.append(rowIds_.back());
        for (int column = 1; column <= fields; ++column)
            statement.readColumn(column, readAhead_.values.emplace_back());
    }
    statement.reset();
    if (ahead) {
        readAhead_.usedKey = usedKey_;
        readAhead_.stamp = now;
    }
    stale_ = false;
    listed_ = true;
    unlistedRowId_ = -1;
}

// A view of its own reads only its first row id when it opens; an empty one
// is listed at once.
void Table::readFirstRowId()
{
    SelectionSql &selection = selectionSql();
    Statement &statement = keep(selection.firstRowId, databases_.connection(), [&] {
        return withRowId(QStringLiteral("SELECT rowid FROM %1 WHERE %2 ORDER BY %3 LIMIT 1"))
            .arg(qualifiedName(), selection.where.sql, selection.order);
    });
    statement.bindAll(selection.where.values);
    rowIds_.clear();
    positions_.clear();
    readAhead_ = {};
    listed_ = !statement.step();
    unlistedRowId_ = listed_ ? -1 : statement.column(0).toLongLong();
    statement.reset();
    stale_ = false;
}

// The row ids listed when a move first needs them.  The view stays on its
// row: one that another view changed or deleted since keeps its place in the
// list, as in a list read before that change.
void Table::listFoundRows()
{
    const qint64 current = unlistedRowId_;
    readRowIds();
    position_ = int(rowIds_.indexOf(current));
    if (position_ < 0) {
        position_ = insertionPoint(current);
        rowIds_.insert(position_, current);
    }
}

QVector<QVariantList> Table::valuesOfRows(const QStringList &fields)
{
    QVector<QVariantList> rows;
    forEachRowValues(fields, [&rows](const QVariantList &values) { rows.append(values); });
    return rows;
}

void Table::forEachRowValues(const QStringList &fields,
                             const std::function<void(const QVariantList &)> &visit)
{
    requireActive();
    catchUp();
    postPending();
    QStringList columns;
    for (const QString &name : fields)
        columns.append(column(name));
    const SelectionSql &selection = selectionSql();
    Statement statement(databases_.connection(),
                        QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %4")
                            .arg(columns.join(QStringLiteral(", ")), qualifiedName(),
                                 selection.where.sql, selection.order));
    statement.bindAll(selection.where.values);
    QVariantList values(columns.size());
    while (statement.step()) {
        for (int i = 0; i < columns.size(); ++i)
            statement.readColumn(i, values[i]);
        visit(values);
    }
}

void Table::moveTo(int position)
{
    state_ = DatasetState::Browse;
    place(position);
    notifyDetails();
}

// Reads the record at a place without telling the details.
void Table::place(int position)
{
    if (!listed_) { // the row it stands on, its place not known yet
        position_ = 0;
        eof_ = bof_ = false;
        forgetRecord();
    } else if (isEmpty()) {
        position_ = -1;
        eof_ = bof_ = true;
        clearBuffer();
    } else {
        position_ = qBound(0, position, recordCount() - 1);
        eof_ = bof_ = false;
        forgetRecord();
    }
}

// The place of a row in the row-id list, -1 when it is not there; the places
// are indexed when first asked for after the list changed, so that finding
// rows one after another does not search the whole list each time.
int Table::positionOf(qint64 rowId)
{
    if (positions_.isEmpty())
        for (int i = 0; i < rowIds_.size(); ++i)
            positions_.insert(rowIds_[i], i);
    return positions_.value(rowId, -1);
}

// After the rows were read again: where the row that was at `position` of
// `before` is now, or else the nearest of its old neighbours that is still
// there (the following one on a tie).
int Table::nearestPosition(const QVector<qint64> &before, int position) const
{
    QHash<qint64, int> now;
    for (int i = 0; i < rowIds_.size(); ++i)
        now.insert(rowIds_[i], i);
    for (int distance = 0; position >= 0 && distance < before.size(); ++distance) {
        for (const int candidate : {position + distance, position - distance}) {
            if (candidate < 0 || candidate >= before.size())
                continue;
            const auto found = now.constFind(before[candidate]);
            if (found != now.constEnd())
                return found.value();
        }
    }
    return qMin(position, int(rowIds_.size()) - 1);
}

} // namespace velder
