// The SQL the two backends of the record layer do not share: the embedded
// SQLite file and a PostgreSQL server.  The record layer builds its statements
// from these pieces; no value is ever pasted into them.
#pragma once

#include "platform/db/schema/table_def.h"

#include <QByteArray>
#include <QString>

namespace velder {

struct SqlDialect {
    // The hidden column that numbers a table's rows in the order they came.
    QString rowId;
    // A condition that holds for every row, and the false value of a comparison.
    QString always;
    QString never;
    // Whether two values are equal, NULL equal to NULL.
    QString same;
    // The collation of a case-insensitive index or order.
    QString noCase;
    // Whether that collation is written on number columns too (SQLite seeks
    // a link in an index only in the index's own collation; a server takes
    // collations on text alone).
    bool noCaseOnNumbers;
    // "%1 LIKE ?" as the backend compares without regard to case.
    QString likePrefix;
    // Appended to an INSERT so that the new row's id is known.
    QString returningRowId;
    // The greater of two values.
    QString greatest;
    // Whether the table `%2` exists in the schema `%1` (bound: its name).
    QString tableExists;
    // The tables of the schema `%1`, and the columns (name, type) of one
    // (bound: the table's name, the schema's name).
    QString listTables;
    QString listColumns;
    // The indexes the program made on a table of the schema `%1` (bound: the
    // table's name), not those the backend makes itself.
    QString listIndexes;
    // The same of every table of the schema `%1`, each with whether it is
    // unique.
    QString listSchemaIndexes;

    // The column type a field is stored as.
    QString (*storageType)(FieldType type);
    // The column that numbers the rows, in CREATE TABLE (empty where every
    // table has one of its own).
    QString rowIdColumn;
    // Whether CREATE INDEX names the index with its schema.
    bool indexInSchema;
    bool server;
    // The rows whose ids are in a list bound as one value, each with the
    // columns `%1` (named as of the table "r"), of the table `%2`: for a walk
    // that reads the rows ahead of it with one statement.  The list's
    // brackets ("{1,2,3}" on a server, "[1,2,3]" on SQLite).
    QString rowsAmong;
    QByteArray rowIdListBrackets;

    static bool isText(FieldType type);
    // The collation for a column of this type in a case-insensitive index or order.
    QString noCaseFor(FieldType type) const
    {
        return noCaseOnNumbers || isText(type) ? noCase : QString();
    }
};

const SqlDialect &sqliteDialect();
const SqlDialect &serverDialect();

} // namespace velder
