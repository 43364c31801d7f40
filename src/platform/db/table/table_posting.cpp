// Posting the record: the insert or the update of the changed fields, and
// where the row stands afterwards.
#include "platform/db/table/table.h"

#include "platform/db/auto_numbers.h"
#include "platform/db/connection/server_connection.h"
#include "platform/db/connection/sqlite.h"
#include "platform/db/databases.h"
#include "platform/db/db_errors.h"
#include "platform/db/table/table_statements.h"
#include "platform/error.h"

#include <QScopedValueRollback>
#include <algorithm>
#include <cmath>

namespace velder {

void Table::post()
{
    requireActive();
    if (state_ == DatasetState::Browse)
        return;
    if (masterInserting())
        throw Error(QStringLiteral("%1: post the new record of %2 before adding to it")
                        .arg(name_, master_->name_));
    const bool inserting = state_ == DatasetState::Insert;
    if (!inserting)
        postDetails();
    if (beforePost_) {
        const QScopedValueRollback rules(rulesPosting_, true);
        beforePost_(*this);
    }
    if (state_ == DatasetState::Browse)
        return; // the rule cancelled the record
    if (inserting || changedSelection())
        listRows(); // the row's place changes in the list
    // The buffer is the stored row when this view alone wrote it: a new row
    // whose values SQLite stores as they are, or a row read at edit() that
    // nothing else wrote since (its changed fields are read back).
    const bool bufferStored = inserting ? storedAsBuffered() : holdsStoredRow();
    const bool numberedLast = inserting && numbersLast();
    const bool aheadHeld = !inserting && readAhead_.stamp == stampNow(-1);
    const bool lastInsertedHeld = inserting && bufferStored && lastInsertedHolds();
    const qint64 rowId = inserting ? insertRow() : updateRow();
    keepReadAheadAfterWrite(aheadHeld);
    const int fallback = position_;
    state_ = DatasetState::Browse;
    const int found =
        positionAfterPost(rowId, inserting, numberedLast, bufferStored, lastInsertedHeld);
    if (inserting)
        rememberInserted(rowId, found >= 0 && bufferStored);
    if (found >= 0 && bufferStored) {
        position_ = found;
        eof_ = bof_ = false;
        if (!inserting)
            readChangedFields();
        read_ = stampNow(rowId);
        runCalculation();
    } else {
        place(found >= 0 ? found : qMin(fallback, recordCount() - 1));
    }
    if (inserting) {
        for (Table *detail : std::as_const(details_))
            detail->masterStored();
    } else {
        notifyDetails();
    }
    if (afterPost_)
        afterPost_(*this);
}

// Where the posted row stands now, with the row-id list brought up to date in
// place: an edit that leaves the order and the selection alone stays put;
// otherwise the row goes where a binary search over the list puts it.
// -1 when the row no longer shows.
int Table::positionAfterPost(qint64 rowId, bool inserting, bool last, bool bufferStored,
                             bool lastInsertedHeld)
{
    if (!inserting) {
        if (!changedSelection())
            return position_;
        rowIds_.removeAt(position_);
        positions_.clear();
    }
    const std::optional<bool> known = inserting && bufferStored ? newRowShows() : std::nullopt;
    if (!(known ? *known : shows(rowId)))
        return -1;
    const int position =
        last ? int(rowIds_.size())
             : insertionPoint(rowId,
                              lastInsertedHeld ? lastInsertedSortsBefore(rowId) : std::nullopt);
    rowIds_.insert(position, rowId);
    positions_.clear();
    return position;
}

// Whether the new record will sort after every row: the order starts, going
// up, with an auto-increment field that the insert numbers above all others.
bool Table::numbersLast() const
{
    const QStringList fields = orderFields();
    if (fields.isEmpty() || orderDescends(0))
        return false;
    const auto position = fieldPosition(fields.first());
    return position && fieldDef(*position).type == FieldType::AutoInc &&
           buffer_[*position].isNull();
}

// Whether the edit changed a field that orders or selects the rows.
bool Table::changedSelection() const
{
    const auto changed = [this](const QStringList &fields) {
        for (const QString &name : fields) {
            const auto position = fieldPosition(name);
            if (position && *position < changed_.size() && changed_[*position])
                return true;
        }
        return false;
    };
    return (filtered_ && changed(filter_.fieldNames())) || changed(orderFields()) ||
           changed(detailFields_);
}

bool Table::shows(qint64 rowId)
{
    SelectionSql &selection = selectionSql();
    if (selection.where.sql == dialect().always)
        return true;
    Statement &statement = keep(selection.shows, databases_.connection(), [&] {
        return withRowId(QStringLiteral("SELECT 1 FROM %1 WHERE (%2) AND rowid = ?"))
            .arg(qualifiedName(), selection.where.sql);
    });
    statement.bindAll(selection.where.values);
    statement.bind(int(selection.where.values.size()) + 1, rowId);
    const bool shown = statement.step();
    statement.reset();
    return shown;
}

// The place in the row-id list before the first row that sorts after the
// given one; a new row most often goes last, which is tried first.
int Table::insertionPoint(qint64 rowId, std::optional<bool> lastSortsBefore)
{
    int high = int(rowIds_.size());
    if (high == 0 || (lastSortsBefore ? *lastSortsBefore : sortsBefore(rowIds_[high - 1], rowId)))
        return high;
    int low = 0;
    --high;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (sortsBefore(rowIds_[middle], rowId))
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

// SQLite compares the two rows as it orders them, collations and directions
// included, so the list stays in the order a fresh read gives.
bool Table::sortsBefore(qint64 rowId, qint64 otherRowId)
{
    SelectionSql &selection = selectionSql();
    Statement &statement = keep(selection.sortsBefore, databases_.connection(), [&] {
        return withRowId(QStringLiteral(
                             "SELECT %1 FROM %2 AS a, %2 AS b WHERE a.rowid = ? AND b.rowid = ?"))
            .arg(comesBefore(), qualifiedName());
    });
    statement.bind(1, rowId);
    statement.bind(2, otherRowId);
    const bool before = statement.step() && statement.column(0).toLongLong() != 0;
    statement.reset();
    return before;
}

// Every stored field of the new record; auto-increment fields left empty are numbered.
qint64 Table::insertRow()
{
    const WriteShare share = databases_.refuseWriteWhilePosting(schema_);
    const int storedCount = int(definition_.fields.size());
    for (int i = 0; i < storedCount; ++i)
        if (fieldDef(i).type == FieldType::AutoInc && buffer_[i].isNull())
            buffer_[i] = databases_.autoNumbers().next(schema_, tableName(), fieldDef(i).name);
    Statement &statement = keep(kept_->insert, databases_.connection(), [&] {
        QStringList columns;
        for (int i = 0; i < storedCount; ++i)
            columns.append(quotedColumn(i));
        return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                   .arg(qualifiedName(), columns.join(QStringLiteral(", ")),
                        QStringList(storedCount, QStringLiteral("?")).join(QStringLiteral(", "))) +
               dialect().returningRowId;
    });
    for (int i = 0; i < storedCount; ++i)
        statement.bind(i + 1, buffer_[i]);
    statement.step();
    statement.reset();
    databases_.rowWritten(*writes_, schema_, tableName());
    const qint64 rowId = databases_.connection().lastInsertRowId();
    for (int i = 0; i < storedCount; ++i)
        if (fieldDef(i).type == FieldType::AutoInc && !buffer_[i].isNull())
            databases_.autoNumbers().record(schema_, tableName(), fieldDef(i).name,
                                            buffer_[i].toLongLong());
    return rowId;
}

// Only the fields changed since edit(), so that what another view wrote to
// the other fields of the row meanwhile stays.
QString Table::rowDeletedText() const
{
    return QStringLiteral("%1: the record was deleted by another view").arg(name_);
}

qint64 Table::updateRow()
{
    const qint64 rowId = currentRowId();
    if (changedFields_.isEmpty())
        return rowId;
    const WriteShare share = databases_.refuseWriteWhilePosting(schema_);
    const bool guarded = guarded_;
    Statement &statement = updateStatement(guarded);
    int parameter = 0;
    for (const int i : std::as_const(changedFields_))
        statement.bind(++parameter, buffer_[i]);
    statement.bind(++parameter, rowId);
    if (guarded) {
        for (const int i : std::as_const(changedFields_))
            statement.bind(++parameter, originals_[i]);
        if (definition_.editStamp)
            statement.bind(++parameter, stampAtEdit_);
    }
    if (guarded) {
        statement.step();
    } else {
        // Inside a step a server learns later whether the row was there,
        // still before the step commits (ServerConnection::expectRowChanged).
        if (ServerConnection *server = databases_.connection().server())
            server->expectRowChanged(rowDeletedText());
        statement.send();
    }
    statement.reset();
    if (databases_.connection().changes() == 0) {
        if (guarded && storedRowExists(rowId)) {
            refuseIfStampChanged(rowId);
            refuseChangedElsewhere(rowId);
        }
        throw Error(rowDeletedText());
    }
    databases_.rowWritten(*writes_, schema_, tableName());
    for (const int i : std::as_const(changedFields_))
        if (fieldDef(i).type == FieldType::AutoInc && !buffer_[i].isNull())
            databases_.autoNumbers().record(schema_, tableName(), fieldDef(i).name,
                                            buffer_[i].toLongLong());
    return rowId;
}

// The UPDATE of the fields changed since edit(), one kept for each set of
// them; a guarded one only where they, and the edit stamp, still hold their
// original values.
Statement &Table::updateStatement(bool guarded)
{
    KeptStatements::LastUpdate &last = kept_->lastUpdate;
    if (last.statement && last.guarded == guarded && last.fields == changedFields_)
        return *last.statement;
    auto &kept = guarded ? kept_->guardedUpdates : kept_->updates;
    Statement &statement = keep(kept[changedFields_], databases_.connection(), [this, guarded] {
        QStringList columns;
        QStringList unchanged;
        for (const int i : std::as_const(changedFields_)) {
            const QString column = quotedColumn(i);
            columns.append(column + QStringLiteral(" = ?"));
            unchanged.append(QStringLiteral("%1 %2 ?").arg(column, dialect().same));
        }
        QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                          .arg(qualifiedName(), columns.join(QStringLiteral(", ")));
        if (guarded && definition_.editStamp)
            unchanged.append(QStringLiteral("%1 %2 ?").arg(stampColumn(), dialect().same));
        if (guarded)
            sql += QStringLiteral(" AND ") + unchanged.join(QStringLiteral(" AND "));
        return withRowId(sql);
    });
    // a copy of its own, so that the next edit's changes do not copy the list
    last = {QVector<int>(changedFields_.begin(), changedFields_.end()), guarded, &statement};
    return statement;
}

// The values now stored of the fields the edit changed become its originals,
// so that storing it again writes over them; gives the field to name: the
// first that another computer changed, else the first changed.
int Table::takeStoredOriginals(qint64 rowId)
{
    Statement &statement = changedReadStatement();
    statement.bind(1, rowId);
    const bool found = statement.step();
    int column = 0;
    int shown = -1;
    bool shownDiffers = false;
    for (const int i : std::as_const(changedFields_)) {
        QVariant now = found ? statement.column(column++) : QVariant();
        const bool same = sameStoredValue(now, originals_[i]);
        if (shown < 0 || (!same && !shownDiffers)) {
            shown = i;
            shownDiffers = !same;
        }
        originals_[i] = std::move(now);
    }
    statement.reset();
    return shown;
}

// Another computer changed a field the edit changed: the clerk is told which,
// and with what.
void Table::refuseChangedElsewhere(qint64 rowId)
{
    const int shown = takeStoredOriginals(rowId);
    throw changedElsewhere(rowCaption(), fieldDef(shown).name,
                           storedText(fieldDef(shown).type, originals_[shown]));
}

// What every move does first.  post() stores an edited record after its
// details' edits, and a new record before the rows its details added to it.
void Table::postPending()
{
    post();
    postDetails();
}

// Whether the field's value already has its column's type, so that SQLite
// stores it unchanged (an auto number still to come is an integer).
bool Table::storedAsIs(int position) const
{
    const QVariant &value = buffer_[position];
    const int type = value.typeId();
    bool columnType = false;
    switch (fieldDef(position).type) {
    case FieldType::Number:
        columnType = type == QMetaType::Double && !std::isnan(value.value<double>());
        break;
    case FieldType::Money:
    case FieldType::Short:
    case FieldType::LongInt:
    case FieldType::AutoInc:
    case FieldType::Logical:
        columnType = type == QMetaType::LongLong;
        break;
    case FieldType::Blob:
        columnType = type == QMetaType::QByteArray;
        break;
    default:
        columnType = type == QMetaType::QString;
        break;
    }
    return columnType || value.isNull(); // an empty value is stored as empty
}

bool Table::storedAsBuffered() const
{
    for (int i = 0; i < definition_.fields.size(); ++i)
        if (!storedAsIs(i))
            return false;
    return true;
}

// After an update of the row read at edit(): the changed fields as stored,
// read back only where SQLite may have converted a value to the column's
// type; the others are as they were read.
void Table::readChangedFields()
{
    const bool converted = std::any_of(changedFields_.begin(), changedFields_.end(),
                                       [this](int position) { return !storedAsIs(position); });
    if (!converted)
        return;
    Statement &statement = changedReadStatement();
    statement.bind(1, currentRowId());
    if (statement.step()) {
        int column = 0;
        for (const int i : std::as_const(changedFields_))
            buffer_[i] = statement.column(column++);
    }
    statement.reset();
}

// The read of the fields changed since edit(), one kept for each set of them.
Statement &Table::changedReadStatement()
{
    return keep(kept_->changedReads[changedFields_], databases_.connection(), [this] {
        QStringList columns;
        for (const int i : std::as_const(changedFields_))
            columns.append(quotedColumn(i));
        return withRowId(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?"))
            .arg(columns.join(QStringLiteral(", ")), qualifiedName());
    });
}

} // namespace velder
