// The table cursor: its shape, opening and closing, its fields and rules.
#include "platform/db/table/table.h"

#include "platform/db/connection/sqlite.h"
#include "platform/db/databases.h"
#include "platform/db/db_errors.h"
#include "platform/db/table/table_statements.h"
#include "platform/error.h"

namespace velder {

namespace {

// Throws for a table the registry does not know, so callers take over a shape only once it is
// found.
TableDef registeredShape(Databases &databases, const QString &tableName, DatabaseKind database)
{
    const auto definition = databases.registry().find(tableName, database);
    if (!definition)
        throw tableMissing(tableName);
    return *definition;
}

} // namespace

Table::Table(Databases &databases)
    : databases_(databases), fields_(std::make_shared<const TableFields>())
{}

// name_ reads definition_, which is declared before it and is therefore already set.
Table::Table(Databases &databases, const QString &tableName, DatabaseKind database)
    : databases_(databases), definition_(registeredShape(databases, tableName, database)),
      fields_(databases.registry().fieldsOf(tableName, database)), name_(definition_.name)
{}

Table::Table(Databases &databases, const TableDef &definition)
    : databases_(databases), definition_(definition),
      fields_(std::make_shared<const TableFields>(definition.fields)), name_(definition.name)
{}

Table::~Table()
{
    // Closing comes first, while the details are still linked and can be told. The links are then
    // cut on both sides, so that neither a master nor a detail keeps a pointer to a destroyed
    // table.
    close();
    if (master_)
        master_->details_.removeAll(this);
    for (Table *detail : std::as_const(details_))
        detail->master_ = nullptr;
}

void Table::setDatabaseFolder(const QString &folder)
{
    close();
    folder_ = folder;
}

void Table::setTableName(const QString &tableName, DatabaseKind database)
{
    close();
    // Calculated fields stand behind the stored ones: with 12 stored fields out of 14, the last
    // two are carried over. They are copied before definition_ and fields_ change, as both are
    // needed to tell them apart.
    const QList<FieldDef> calculated(fields_->fields.begin() + definition_.fields.size(),
                                     fields_->fields.end());
    definition_ = registeredShape(databases_, tableName, database);
    fields_ = databases_.registry().fieldsOf(tableName, database);
    // Without this, addCalculatedField() would add to the former table's own list instead of
    // copying the new one.
    ownFields_.reset();
    for (const FieldDef &field : calculated)
        addCalculatedField(field);
}

void Table::setIndexName(const QString &indexName)
{
    // Checked before anything changes, so an unknown name leaves the order and a pending edit as
    // they were.
    if (!indexName.isEmpty() && !definition_.index(indexName))
        throw Error(QStringLiteral("Index %1 does not exist in %2").arg(indexName, tableName()));
    // The pending edit is stored under the old order; a refused post raises here, before the order
    // has changed.
    if (isActive())
        postPending();
    indexName_ = indexName;
    indexFields_.clear();
    selectionChanged();
    if (isActive())
        refresh();
}

void Table::setIndexFieldNames(const QStringList &fields)
{
    for (const QString &fieldName : fields)
        column(fieldName); // refuses an unknown field
    if (isActive())
        postPending();
    // A named index and a field list exclude each other, so setting either one clears the other.
    indexName_.clear();
    indexFields_ = fields;
    selectionChanged();
    if (isActive())
        refresh();
}

void Table::setRange(const QVariantList &start, const QVariantList &end)
{
    if (isActive())
        postPending();
    hasRange_ = true;
    rangeStart_ = start;
    rangeEnd_ = end;
    selectionChanged();
    if (isActive()) {
        // A new range goes to its first place, whereas cancelRange() refreshes and so tries to
        // stay on the current row.
        readRowIds();
        moveTo(0);
    }
}

void Table::cancelRange()
{
    if (isActive())
        postPending();
    hasRange_ = false;
    selectionChanged();
    if (isActive())
        refresh();
}

void Table::setFilter(const Filter &filter)
{
    filterClause(filter); // refuses unknown fields now rather than at the next read
    // While filtering is off the new filter changes no row shown, so a pending edit may stay open
    // and the cursor stays put.
    if (isActive() && filtered_)
        postPending();
    filter_ = filter;
    selectionChanged();
    if (isActive() && filtered_) {
        readRowIds();
        moveTo(0);
    }
}

void Table::setFiltered(bool filtered)
{
    if (isActive())
        postPending();
    filtered_ = filtered;
    selectionChanged();
    if (isActive()) {
        readRowIds();
        moveTo(0);
    }
}

void Table::addCalculatedField(const FieldDef &field)
{
    // The field list may be the registry's, shared with other views, so the first calculated field
    // makes a copy. Both pointers then lead to that copy, and a field added through ownFields_
    // shows in fields_ too.
    if (!ownFields_) {
        ownFields_ = std::make_shared<TableFields>(*fields_);
        fields_ = ownFields_;
    }
    ownFields_->add(field);
    // Values are found by position, so a buffer already laid out needs a place for the new field.
    if (!buffer_.isEmpty())
        buffer_.append(QVariant());
}

void Table::calculateFields()
{
    requireActive();
    // The view first follows its master and reads the row, so that the rule works on the current
    // record.
    catchUp();
    ensureLoaded();
    runCalculation();
}

void Table::open()
{
    if (isActive())
        return;
    if (folder_.isEmpty() || tableName().isEmpty())
        throw Error(QStringLiteral("%1 is not pointed at a table").arg(name_));
    schema_ = databases_.acquire(folder_);
    if (!databases_.tableExists(folder_, tableName())) {
        // The schema was acquired just above; the failed open gives it back here, because close()
        // does nothing on a view that never became active.
        databases_.release(schema_);
        schema_.clear();
        throw tableMissing(tableName(), folder_);
    }
    schemaName_ = schema_.toUtf8();
    writes_ = &databases_.writeCounter(schema_, tableName());
    state_ = DatasetState::Browse;
    kept_ = std::make_unique<KeptStatements>();
    selection_ = std::make_unique<SelectionSql>();
    // Both listeners capture this view, so close() must remove them before the view goes away.
    rollbackListener_ = databases_.addRollbackListener([this] { resyncAfterRollback(); });
    commitListener_ = databases_.addCommitListener([this] { keepStampShown(); });
    buffer_ = QVector<QVariant>(fieldCount());
    // No field counts as used yet; the fields read from here on decide what later rows read.
    used_.fill(false, definition_.fields.size());
    usedKey_ = keyOf(used_);
    usedFields_.clear();
    noted_ = used_;
    renoting_ = false;
    // The master may itself be waiting to read its rows, and the link values must come from its
    // actual current row.
    if (master_)
        master_->catchUp();
    takeLinkValues();
    if (!master_ && details_.isEmpty()) {
        // Its first row is read when the view is first used, unless a find
        // or a walk places it first.
        listed_ = false;
        stale_ = true;
        return;
    }
    // A detail lists all its rows at once; a view that only has details of its own needs just its
    // first row to give them link values.
    if (master_)
        readRowIds();
    else
        readFirstRowId();
    moveTo(0);
}

void Table::close()
{
    if (!isActive())
        return;
    databases_.removeRollbackListener(rollbackListener_);
    databases_.removeCommitListener(commitListener_);
    detailBlock_ = {};
    kept_.reset(); // before the schema may be detached
    // This points to one of the statements just dropped with kept_.
    usedRead_ = nullptr;
    selection_.reset();
    readAhead_ = {};
    walkNext_ = -1;
    blockRows_ = 0;
    databases_.release(schema_);
    schema_.clear();
    schemaName_.clear();
    state_ = DatasetState::Inactive;
    stale_ = false;
    rowIds_.clear();
    positions_.clear();
    position_ = -1;
    listed_ = true;
    unlistedRowId_ = -1;
    eof_ = bof_ = true;
    read_ = {};
    clearBuffer();
    // Told last, when isActive() is already false, so the details find their master closed.
    for (Table *detail : std::as_const(details_))
        detail->masterMoved();
}

Field Table::field(const QString &fieldName)
{
    const auto position = fieldPosition(fieldName);
    if (!position)
        throw fieldNotFound(name_, fieldName);
    return Field(*this, *position);
}

bool Table::hasField(const QString &fieldName) const
{
    return fieldPosition(fieldName).has_value();
}

QString Table::rowCaption()
{
    QStringList key;
    for (const QString &name : std::as_const(definition_.primaryKey))
        key.append(field(name).asString());
    // The caption pattern takes only the first key value. Without a pattern, a table Hours with
    // key values 12 and 3 gives "Hours 12, 3".
    if (!definition_.rowCaption.isEmpty() && !key.isEmpty())
        return definition_.rowCaption.arg(key.first());
    if (key.isEmpty())
        return tableName();
    return QStringLiteral("%1 %2").arg(tableName(), key.join(QStringLiteral(", ")));
}

qint64 Table::writesHere() const
{
    return (writes_ ? *writes_ : 0) + databases_.unaccountedChanges();
}

QString Table::qualifiedName() const
{
    return quoteIdentifier(schema_) + u'.' + quoteIdentifier(tableName());
}

void Table::requireActive() const
{
    if (!isActive())
        throw Error(
            QStringLiteral("%1: Cannot perform this operation on a closed dataset").arg(name_));
}

// Needs an open view, since writes_ is read unchecked. A database without a data version to give
// is marked -1, and two stamps match only when all four parts do.
Table::ReadStamp Table::stampNow(qint64 rowId)
{
    const auto version = databases_.connection().dataVersionInTransaction(schemaName_);
    return {rowId, databases_.unaccountedChanges(), *writes_, version ? qint64(*version) : -1};
}

void Table::runCalculation()
{
    if (!onCalcFields_ || position_ < 0)
        return;
    // Cleared first, so a field the rule leaves alone is null and does not keep the value of the
    // row before.
    for (int i = int(definition_.fields.size()); i < fieldCount(); ++i)
        buffer_[i] = QVariant();
    calculating_ = true;
    try {
        onCalcFields_(*this);
    } catch (...) {
        // The flag must fall on this path too, or the view would still count as calculating after
        // a rule that threw.
        calculating_ = false;
        throw;
    }
    calculating_ = false;
}

void Table::resyncAfterRollback()
{
    detailBlock_ = {}; // it may hold rows the rollback took back, read after a write
    // An open master reaches its details itself at the end of rereadAfterRollback(), after it has
    // found its own row again.
    if (!isActive() || (master_ && master_->isActive()))
        return; // a detail reads its rows again with its master
    rereadAfterRollback();
}

// Reads the rows again and stays on the same row by its row id, so that rows
// a rolled-back step added or removed before it do not move the cursor.  An
// edit begun before the step stays with what was typed, as a refused store
// leaves it, to be stored again; one the step began goes with it.
void Table::rereadAfterRollback()
{
    detailBlock_ = {};
    // With one savepoint open now, an edit begun at depth 1 is kept and one begun at depth 2 is
    // dropped. A pending insert is dropped at any depth.
    const bool typedBefore =
        state_ == DatasetState::Edit && editDepth_ <= databases_.savepointDepth();
    // Taken before the rows are read again, as the place it is found by may then belong to another
    // row.
    const qint64 edited = typedBefore ? currentRowId() : -1;
    if (!typedBefore)
        state_ = DatasetState::Browse;
    takeLinkValues();
    if (stale_) {
        state_ = DatasetState::Browse;
        return; // reads its rows when next used
    }
    read_ = {};
    // The row inserted last may be among those taken back, so new rows must not be placed against
    // it.
    lastInserted_ = {};
    place(readRowsAgain());
    // The cursor may have landed on a neighbour, and the typing must not pass to that row.
    // Emptiness is tested first because an empty view has no row id to compare.
    if (typedBefore && (isEmpty() || currentRowId() != edited)) {
        state_ = DatasetState::Browse; // the row is gone, and the edit with it
        forgetRecord();
    }
    // Details come after the master is placed, because each takes its link values from the
    // master's current row.
    for (Table *detail : std::as_const(details_))
        if (detail->isActive())
            detail->rereadAfterRollback();
}

std::unique_ptr<Table> openTableIn(Databases &databases, const QString &folder,
                                   const QString &tableName)
{
    auto table = std::make_unique<Table>(databases, tableName);
    // The folder must be set before open(), which refuses a view without one. If open() throws,
    // the unique_ptr destroys the table.
    table->setDatabaseFolder(folder);
    table->open();
    return table;
}

} // namespace velder
