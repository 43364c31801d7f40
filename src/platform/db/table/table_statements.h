// What the files of the table cursor (table*.cpp) share: the statements a
// view keeps while it is open, and its selection as SQL.
#pragma once

#include "platform/db/connection/sqlite.h"
#include "platform/db/table/table.h"
#include "platform/db/text_hash.h"

#include <QByteArray>
#include <QString>
#include <QVector>
#include <map>
#include <unordered_map>

namespace velder {

// Statements prepared once while the view is open and reset after each use,
// so that moving, posting and deleting do not prepare SQL again; at close
// they go back to the connection for the next view of the same kind.
struct Table::KeptStatements {
    PreparedStatement rowRead;
    PreparedStatement rowExists;
    PreparedStatement insert;
    PreparedStatement remove;
    // by the positions of the changed fields
    std::map<QVector<int>, PreparedStatement> updates;
    std::map<QVector<int>, PreparedStatement> guardedUpdates;
    // The update run last, for a walk whose rows change the same fields.
    struct LastUpdate {
        QVector<int> fields;
        bool guarded = false;
        Statement *statement = nullptr;
    } lastUpdate;
    std::map<QVector<int>, PreparedStatement> changedReads;
    PreparedStatement stampRead; // the edit stamp's stored value
    // by the fields a row read takes
    std::unordered_map<QByteArray, PreparedStatement, TextHash> usedReads;
    // A detail's read of its link fields in this (its master's) row, by positions.
    std::map<QVector<int>, PreparedStatement> linkReads;
    // A walk's next rows, by the fields a row read takes: among listed row
    // ids, and between two row ids.
    std::unordered_map<QByteArray, PreparedStatement, TextHash> blockReads;
    std::unordered_map<QByteArray, PreparedStatement, TextHash> blockRanges;
    // A detail's rows for several link values, by the statement's text.
    std::map<QString, PreparedStatement> detailBlocks;
};

// The rows a view shows as SQL, made again only when its order, range, filter
// or master link changed, with the statements that use it.  When only the
// master's link values change, and none becomes or stops being empty, the
// SQL stays and the new values take the old ones' places.
struct Table::SelectionSql {
    bool outdated = true;
    QVector<bool> nullLinks; // which link values the SQL tests for IS NULL
    Clause where;
    QString order;
    PreparedStatement rowIds;      // every row shown, in order
    PreparedStatement firstRowId;  // the first row shown
    PreparedStatement shows;       // whether a row is shown
    PreparedStatement sortsBefore; // which of two rows comes first
    // locate()'s first matching row, by the fields matched and which are empty
    std::unordered_map<QByteArray, PreparedStatement, TextHash> locates;
    QByteArray locateShape; // the last locate's key, its memory used again
    // every row shown with the fields a row read takes, by those fields
    std::unordered_map<QByteArray, PreparedStatement, TextHash> rowsWithFields;
};

// The statement kept in `slot`, prepared from makeSql() when first asked for.
template <typename MakeSql>
Statement &keep(PreparedStatement &slot, Connection &connection, MakeSql makeSql)
{
    if (!slot)
        slot = connection.prepared(makeSql());
    return *slot;
}

} // namespace velder
