// A Table: a cursor over one table of one folder's database, as the pay rules
// use tables: a current index (order), a current record, moving first, next,
// prior and last, finding by key, ranges, filters, master-detail links,
// calculated fields and record rules.
//
// The cursor keeps the row ids of its rows in the current order and reads the
// current record when a field of it is first read after a move.  A view opened
// on its own (no master) lists its row ids when a move first needs them: until
// then it knows only its first row (read when first used, unless first(),
// findKey or locate place the view first) and the rows findKey and locate
// found, so that finding a few rows by key costs no read of every row id.
// The record is read (at once when the view has calculated fields) with only
// the fields read so far (the first field it reads, at first), and the rest
// of the row when another field is first read; a walk from first() reads,
// from its second row on, the fields read since first().  Inside a
// transaction findKey and locate read those fields of the row they find
// along with it.
// A walk inside a transaction reads those fields of the rows ahead of it
// with one statement, in blocks growing from 16 to 256 rows (on a server
// every statement is a round trip; on SQLite each costs more than its rows).
// edit() takes the row afresh; edits go to a record buffer and reach the
// database on post(), which writes only the fields that were changed, so two
// views of one row do not undo each other.
// Every move (first, next, prior, last, setRecNo, findKey, locate, refresh,
// setRange, setFilter ...) posts a pending edit or insert first, with its
// details' pending rows: a refused post raises and the cursor stays where it
// was with the typing kept.  While a master holds a new record its details
// show no rows; a detail row added meanwhile takes the master's key when the
// master is posted.  A detail reads its rows when it is next used after its
// master moved, not at every move of the master, and inside a transaction the
// fields its row reads take along with them (good while nothing is written).
// Record rules run on every table that touches a row:
//  - onNewRecord: after append()/insert() made the blank record;
//  - beforePost: may refuse (raise Error) or cancel silently (throw Abort);
//  - beforeEdit (Abort or Error refuse the edit), afterPost, beforeDelete
//    (Abort or Error stop the delete);
//  - onCalcFields: fills the calculated fields, on every record read and on
//    calculateFields().
#pragma once

#include "platform/db/schema/table_def.h"
#include "platform/db/schema/table_fields.h"
#include "platform/db/table/field.h"
#include "platform/db/table/filter.h"
#include "platform/db/text_hash.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>

namespace velder {

class Databases;
class Statement;
struct SqlDialect;

enum class DatasetState { Inactive, Browse, Edit, Insert };

// Thrown to stop an operation without a message (a record rule that cancels).
struct Abort {};

class Table {
public:
    using Rule = std::function<void(Table &)>;

    // A view not yet given a table (setTableName gives it one).
    explicit Table(Databases &databases);
    // The shape comes from the schema registry by table name and database.
    Table(Databases &databases, const QString &tableName,
          DatabaseKind database = DatabaseKind::Payroll);
    Table(Databases &databases, const TableDef &definition);
    ~Table();
    Table(const Table &) = delete;
    Table &operator=(const Table &) = delete;

    // The component name used in messages ("paySheet - is active").
    void setName(const QString &name) { name_ = name; }
    const QString &name() const { return name_; }

    // Where the table lives; changing it closes an open table.
    void setDatabaseFolder(const QString &folder);
    const QString &databaseFolder() const { return folder_; }
    void setTableName(const QString &tableName, DatabaseKind database = DatabaseKind::Payroll);
    const QString &tableName() const { return definition_.name; }
    const TableDef &definition() const { return definition_; }

    // Order: a named index of the table, or empty for the primary key (or
    // the order rows were added in, when the table has no key).
    void setIndexName(const QString &indexName);
    const QString &indexName() const { return indexName_; }
    // Order by the given fields instead of a named index.
    void setIndexFieldNames(const QStringList &fields);

    // Shows only the rows whose detailFields equal the master's masterFields
    // in its current record, while the master is open.
    void setMasterSource(Table *master, const QStringList &masterFields,
                         const QStringList &detailFields);
    // The same, linking the master's fields to the leading fields of this
    // view's current order.
    void setMasterSource(Table *master, const QStringList &masterFields);
    // An open view then shows the rows of its own range and filter, still on
    // the row it was on.
    void clearMasterSource();
    // While held, the view's moves and posts leave its details on the row
    // they followed last (a walk that reads none of them, DetailsHeld);
    // released, they follow the current row.
    void holdDetails(bool held) { detailsHeld_ = held; }
    void releaseDetails();

    // Inclusive range on the leading fields of the current index.
    void setRange(const QVariantList &start, const QVariantList &end);
    void cancelRange();
    void setFilter(const Filter &filter);
    const Filter &filter() const { return filter_; }
    void setFiltered(bool filtered);
    bool filtered() const { return filtered_; }

    void addCalculatedField(const FieldDef &field);
    void setOnCalcFields(Rule rule) { onCalcFields_ = std::move(rule); }
    const Rule &onCalcFields() const { return onCalcFields_; }
    void setBeforePost(Rule rule) { beforePost_ = std::move(rule); }
    void setAfterPost(Rule rule) { afterPost_ = std::move(rule); }
    void setOnNewRecord(Rule rule) { onNewRecord_ = std::move(rule); }
    void setBeforeDelete(Rule rule) { beforeDelete_ = std::move(rule); }
    // Runs when edit() starts on a record; Abort or Error leave the table browsing.
    void setBeforeEdit(Rule rule) { beforeEdit_ = std::move(rule); }
    void calculateFields();

    void open();
    void close();
    bool isActive() const { return state_ != DatasetState::Inactive; }
    DatasetState state() const { return state_; }
    // Reads the rows again, staying on the current record where it still shows
    // (or the nearest one that does).
    void refresh();

    void first();
    void last();
    void next();
    void prior();
    bool eof()
    {
        catchUp();
        return eof_;
    }
    bool bof()
    {
        catchUp();
        return bof_;
    }
    // The current record's place in the current order, from 0; -1 when there is none.
    int recNo()
    {
        catchUp();
        listRows();
        return position_;
    }
    // Goes to the record at that place.
    void setRecNo(int position);
    // The current record's row id in its database; -1 when there is none.
    qint64 rowId()
    {
        catchUp();
        return position_ >= 0 ? currentRowId() : -1;
    }
    int recordCount()
    {
        catchUp();
        listRows();
        return int(rowIds_.size());
    }
    bool isEmpty()
    {
        catchUp();
        return listed_ && rowIds_.isEmpty(); // an unlisted view stands on a row
    }
    // The values of the stored `fields` of every row the view shows, in its
    // order, read with one statement: a check that needs a few fields of every
    // row reads no whole rows and leaves the cursor where it is.
    QVector<QVariantList> valuesOfRows(const QStringList &fields);
    // The same values handed to `visit` row after row, in one list that each
    // row overwrites: a walk that only adds rows up keeps none of them.
    void forEachRowValues(const QStringList &fields,
                          const std::function<void(const QVariantList &)> &visit);
    // Goes to the first row whose leading index fields equal the values.
    bool findKey(const QVariantList &values);
    // Goes to the first row, in the current order, whose fields equal the values.
    bool locate(const QStringList &fields, const QVariantList &values);

    // Reads the current row afresh and starts editing it.  Begun outside a
    // transaction, the edit is stored only where the fields it changed still
    // hold what the record showed before (or, for a field not read yet or set
    // by the beforePost rule, what they held when first set): otherwise post()
    // writes nothing of the row, keeps the typing and raises ChangedElsewhere,
    // and a second post() writes over the value now stored.
    void edit();
    // The edit stamp (TableDef::editStamp) an edit so begun starts from: as
    // the record showed it, or as stored now once the stamp refused the edit;
    // nothing for another edit.
    std::optional<QVariant> editStartStamp() const;
    // Starts such an edit from `stamp` instead: that of an edit of the same
    // typing refused before, or the one a form showed with the record, so
    // that a change since is said, not written over.
    void startFromStamp(const QVariant &stamp);
    // The edit stamp that every row of the table takes from another table
    // (EditStamp::heldIn), as stored now; nothing where the rows hold their
    // own or none.
    std::optional<QVariant> sharedStamp();
    void append();
    void insert();
    void post();
    // Drops the pending edit or insert (and the pending rows of details added
    // to a new record).
    void cancel();
    void deleteRecord();
    // On a server, takes every row the view shows for the transaction, in the
    // view's order, so that other computers' writes of them wait for it from
    // the start instead of breaking it halfway; another computer's step that
    // holds the payroll for a posting (PayrollHold), a row another computer
    // holds, or one changed since the transaction began, raises the in-use
    // Error at once.  Nothing on SQLite, whose transaction holds the file.
    void holdRows();
    // Deletes every row of the table, whatever range, filter or master applies.
    void emptyTable();
    // Auto-increment numbers start again above the rows left (at 1 after
    // emptyTable): for a table made anew from its empty template.
    void restartNumbers();

    // The current row as a message names it (TableDef::rowCaption).
    QString rowCaption();
    // The rows this program wrote to the table through any view, and by its
    // own SQL anywhere, so far: a form that showed rows knows whether only
    // another computer can have changed them since.
    qint64 writesHere() const;

    Field field(const QString &fieldName);
    bool hasField(const QString &fieldName) const;
    int fieldCount() const { return int(fields_->fields.size()); }
    Field fieldAt(int position) { return Field(*this, position); }

    // Used by Field.
    const FieldDef &fieldDef(int position) const { return fields_->fields[position]; }
    bool isCalculatedField(int position) const { return position >= definition_.fields.size(); }
    const QVariant &bufferValue(int position)
    {
        catchUp();
        return readValue(position);
    }
    void setBufferValue(int position, const QVariant &value);

private:
    QString quotedColumn(int position) const { return fields_->quotedName(position); }
    struct Clause {
        QString sql;
        QVariantList values;
    };
    struct KeptStatements;
    struct SelectionSql;
    // What edit() and post() know of the current record: which row it was read
    // from, and then the connection's changes no table's count accounts for,
    // the rows written to this view's table and the database's data version.
    // A row written to another table leaves it standing.
    struct ReadStamp {
        qint64 rowId = -1;
        qint64 changes = -1;
        qint64 tableWrites = -1;
        qint64 dataVersion = -1;
        bool operator==(const ReadStamp &) const = default;
    };
    // The row this view inserted last, its order fields' values as stored and
    // the stamp taken just after: while the stamp holds, a new row is placed
    // against it in memory.  The order's fields, found once, stay until the
    // order changes.
    struct InsertedRow {
        ReadStamp stamp;
        QVector<QVariant> orderValues;
        bool orderKnown = false;
        QVector<int> orderPositions;
        QVector<bool> descending;
    };

    QString qualifiedName() const;
    QString column(const QString &fieldName) const;
    // The backend's SQL: its collation for a field of a case-insensitive
    // order, and a statement that names the row id as "rowid" in its words.
    const SqlDialect &dialect() const;
    QString noCaseFor(const QString &fieldName) const;
    QString withRowId(QString sql) const;
    QStringList orderFields() const;
    bool orderIsCaseInsensitive() const;
    QString linkColumn(const QString &field) const;
    Clause selection() const;
    Clause selectionBeyondLink() const;
    Clause filterClause(const Filter &filter) const;
    bool orderDescends(int field) const;
    QString orderBy() const;
    QString comesBefore() const;
    SelectionSql &selectionSql();
    void selectionChanged();
    void linkValuesChanged();
    void requireActive() const;
    std::optional<int> fieldPosition(const QString &fieldName) const
    {
        return fields_->position(fieldName);
    }
    Statement &updateStatement(bool guarded);
    Statement &changedReadStatement();
    void keepSeen();
    void keepOriginal(int position);
    int takeStoredOriginals(qint64 rowId);
    [[noreturn]] void refuseChangedElsewhere(qint64 rowId);
    std::optional<int> stampPosition() const;
    // The stamp's place where the rows read now take it along: outside a
    // transaction, where a guarded edit may follow what they show.
    std::optional<int> stampAlong() const;
    void keepStamp();
    void keepStampShown();
    bool stampShared() const
    {
        return definition_.editStamp && !definition_.editStamp->heldIn.isEmpty();
    }
    QString stampColumn() const;
    QVariant storedStamp(qint64 rowId);
    void refuseIfStampChanged(qint64 rowId);
    bool storedRowExists(qint64 rowId);
    static QByteArray keyOf(const QVector<bool> &fields);
    void postPending();
    void postDetails();
    void cancelDetails();
    bool masterInserting() const;
    void unlinkMaster();
    void catchUp()
    {
        if (stale_ || master_)
            catchUpWithMaster();
    }
    void catchUpWithMaster();
    // A view of its own that nothing used since it opened stands on its
    // first row without having read which row that is.
    bool firstRowUnread() const { return stale_ && !master_; }
    void settleBeforePlacing();
    void takeLinkValues();
    void readRowIds();
    void readFirstRowId();
    void listRows()
    {
        if (!listed_)
            listFoundRows();
    }
    void listFoundRows();
    qint64 currentRowId() const { return listed_ ? rowIds_[position_] : unlistedRowId_; }
    int readRowsAgain();
    void reread();
    void moveTo(int position);
    void place(int position);
    int positionOf(qint64 rowId);
    int nearestPosition(const QVector<qint64> &before, int position) const;
    int positionAfterPost(qint64 rowId, bool inserting, bool last, bool bufferStored,
                          bool lastInsertedHeld);
    bool numbersLast() const;
    bool changedSelection() const;
    bool shows(qint64 rowId);
    int insertionPoint(qint64 rowId, std::optional<bool> lastSortsBefore = std::nullopt);
    bool sortsBefore(qint64 rowId, qint64 otherRowId);
    ReadStamp stampNow(qint64 rowId);
    bool holdsStoredRow();
    bool storedAsIs(int position) const;
    bool storedAsBuffered() const;
    std::optional<bool> newRowShows() const;
    bool lastInsertedHolds();
    std::optional<bool> lastInsertedSortsBefore(qint64 rowId);
    void rememberInserted(qint64 rowId, bool stored);
    void ensureLoaded()
    {
        if (!loaded_)
            loadCurrent();
    }
    // The current record's value of a field, read when the record or the
    // field was not read yet; the field is one the view uses from now on.
    const QVariant &readValue(int position)
    {
        if (!loaded_)
            loadCurrent(position);
        else if (position < noted_.size() && !std::as_const(noted_)[position])
            noteField(position);
        return buffer_[position];
    }
    void noteField(int position);
    void useField(int position);
    void markUsed(int position);
    void usedFieldsChanged();
    void startNoting();
    void adoptNotedFields();
    void forgetRecord();
    bool currentRowExists();
    bool loadCurrent(int asked = -1);
    bool readStoredFields(bool usedOnly);
    QString columnList(bool usedOnly, const QString &table = {}) const;
    QString usedColumns() const { return columnList(true); }
    QString rowReadSql(bool usedOnly) const;
    void readAlong(const Statement &statement, qint64 rowId);
    bool readAheadHolds(const ReadStamp &now);
    bool takeHeldAhead(const QVector<int> &positions, QVariantList &values);
    bool readLinksAhead(const QVector<int> &positions, QVariantList &values);
    bool walksOn();
    QVariant asEdited(int position, const QVariant &stored) const;
    bool readBlockAhead(const ReadStamp &now);
    int mostBlockRows() const;
    Statement &blockReadStatement(bool ranged);
    Statement &usedReadStatement();
    void keepReadAheadAfterWrite(bool held);
    void readChangedFields();
    void clearBuffer();
    void runCalculation();
    void applyDefaults();
    void linkToMaster();
    void notifyDetails();
    void masterMoved();
    void masterStored();
    qint64 insertRow();
    qint64 updateRow();
    QString rowDeletedText() const; // a row gone when this view edits or stores it
    void startNewRecord();
    void resyncAfterRollback();
    void rereadAfterRollback();

    Databases &databases_;
    TableDef definition_;
    // Stored fields, then calculated ones: the registry's, shared, until the
    // view adds a calculated field (then ownFields_, its own copy).
    std::shared_ptr<const TableFields> fields_;
    std::shared_ptr<TableFields> ownFields_;
    QString name_;
    QString folder_;
    QString schema_;
    QByteArray schemaName_;    // schema_ as SQLite takes it
    qint64 *writes_ = nullptr; // the rows written to the table, while open
    QString indexName_;
    QStringList indexFields_;
    Table *master_ = nullptr;
    QStringList masterFields_;
    QStringList detailFields_;
    QList<Table *> details_;
    bool detailsHeld_ = false;
    // The master's link fields as of its last move; nothing while it is closed.
    std::optional<QVariantList> linkValues_;
    bool stale_ = false; // the master moved since the rows were read, or the view opened
    bool hasRange_ = false;
    QVariantList rangeStart_;
    QVariantList rangeEnd_;
    Filter filter_;
    bool filtered_ = false;
    Rule onCalcFields_, beforePost_, afterPost_, onNewRecord_, beforeDelete_, beforeEdit_;

    DatasetState state_ = DatasetState::Inactive;
    QVector<qint64> rowIds_;
    QHash<qint64, int> positions_; // row id -> place in rowIds_, made when first needed
    int position_ = -1;
    // Whether rowIds_ holds the rows shown.  Until it does, the view stands on
    // the row unlistedRowId_ (position_ 0 stands for it: its place is not known).
    bool listed_ = true;
    qint64 unlistedRowId_ = -1;
    bool eof_ = true;
    bool bof_ = true;
    QVector<QVariant> buffer_;
    bool loaded_ = true; // the buffer holds the current record (else read when needed)
    // The stored fields read since the view opened: after its first row the
    // view reads only these, and the rest of a row when another is first read.
    QVector<bool> used_;
    QByteArray usedKey_;      // used_ as the key of the statements that read the fields
    QVector<int> usedFields_; // the places of the used fields, in order
    // The stored fields read since the last first(), all of them used: a walk
    // from the first row reads these from its second row on (renoting_ until
    // then), so that a walk reads what it reads, not what the view ever read.
    QVector<bool> noted_;
    bool renoting_ = false;
    Statement *usedRead_ = nullptr; // the read of the used fields by row id, once kept
    bool partial_ = false;          // the buffer holds only the used fields of the record
    // A detail's first rows with their used fields, read with its row ids,
    // the block of rows a walk reads next, or the row a find found.
    struct ReadAhead {
        QByteArray usedKey;
        ReadStamp stamp;
        int first = 0;                // the place of its first row in the view
        QVector<qint64> rowIds;       // -1 for a row that was not found
        std::vector<QVariant> values; // the used fields of each row, row after row
        // Rows none of which is read yet, in the memory of the last ones.  The
        // values stay as they are: a row's are all read before its id is set,
        // and read in place of the old ones (Statement::readColumn).
        void restart(const QByteArray &key, const ReadStamp &at, int place, int rows,
                     qsizetype fields)
        {
            usedKey = key;
            stamp = at;
            first = place;
            rowIds.fill(-1, rows);
            values.resize(size_t(rows * fields));
        }
    };
    ReadAhead readAhead_;
    // On a server, a detail's rows for the link values of its master's rows
    // ahead of the current one, read with one statement (table_detail_blocks.cpp).
    struct DetailBlock {
        ReadStamp stamp;
        QByteArray usedKey;
        QString where; // the selection it was read for, its values beyond the link
        QString order;
        QVariantList beyondLink;
        QVector<QVariantList> links; // each master row's link values, in the master's order
        QVector<int> starts;         // where each link's rows start among rowIds, and the end
        QVector<qint64> rowIds;
        std::vector<QVariant> values; // the used fields of each row, row after row
        int shown = -1;               // the link whose rows the view shows; -1 when it shows others
        int next = 0;                 // where the search for the next link starts
        int shownLinks = 0;           // the links shown since it was read
    };
    DetailBlock detailBlock_;
    bool rowsFromDetailBlock(const SelectionSql &selection, const ReadStamp &now);
    int linkInDetailBlock();
    void readDetailBlock(QVector<QVariantList> links, const ReadStamp &now);
    void showDetailBlockRows(int link, const ReadStamp &now);
    QVector<QVariantList> linkValuesAhead(const QStringList &fields);
    Statement &detailBlockStatement(const QString &sql);
    int walkNext_ = -1;          // the place after the row read last: a walk reads it next
    int blockRows_ = 0;          // the rows of the walk's last block
    QVector<bool> changed_;      // stored fields written since edit()
    QVector<int> changedFields_; // their positions, in order
    // An edit begun outside a transaction writes only over the values it
    // started from: originals_ holds them for the changed fields, and the
    // record as shown before edit() for the fields seen_ marks.
    bool guarded_ = false;
    int editDepth_ = 0;         // the savepoints open when edit() began
    bool rulesPosting_ = false; // the beforePost rule is running
    QVector<QVariant> originals_;
    QVector<bool> seen_;
    // What the edit stamp (TableDef::editStamp) held when a guarded edit began.
    QVariant stampAtEdit_;
    ReadStamp read_; // of the record in the buffer
    InsertedRow lastInserted_;
    bool calculating_ = false;
    int rollbackListener_ = 0;
    int commitListener_ = 0;
    std::unique_ptr<KeptStatements> kept_;    // while open
    std::unique_ptr<SelectionSql> selection_; // while open, made when first needed
};

// Handles of the named fields, each looked up once: a walk over many rows,
// or a rule that runs on every row, keeps them and reads by position.
template <std::size_t N>
std::array<Field, N> fieldsNamed(Table &table, const std::array<QString, N> &names)
{
    return [&]<std::size_t... I>(std::index_sequence<I...>)
    {
        return std::array<Field, N>{table.field(names[I])...};
    }
    (std::make_index_sequence<N>());
}

// A view of the payroll table `tableName` in `folder`, opened.
std::unique_ptr<Table> openTableIn(Databases &databases, const QString &folder,
                                   const QString &tableName);

} // namespace velder
