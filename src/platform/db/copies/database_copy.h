// Every table of one database, with its rows, into another, across the two
// backends: how a payroll moves from an SQLite file onto a server and back
// (a backup of a server payroll is an SQLite file like a local one's).
//
// A table the registry declares with the same fields, each stored alike, is
// made as declared; any other takes the source's columns as they are.  Either way a declared
// table gets, once its rows are in, every key and index its declaration
// names whose fields it holds, but a unique one that its rows break (left for
// the payroll's opening to tell).  Rows keep their row ids, so that views
// list them in the same order.
#pragma once

#include <QString>

namespace velder {

class Connection;
class SchemaRegistry;

// Copies into `to`'s schema `toSchema` (quoted as quoteIdentifier quotes it)
// every table of `from`'s schema `fromSchema`; a table of the same name in
// the target is replaced.  The caller holds the target in one transaction.
void copyDatabase(Connection &from, const QString &fromSchema, Connection &to,
                  const QString &toSchema, const SchemaRegistry &registry);

// Replaces an SQLite file by a copy of its tables and rows alone, each table
// as copyDatabase makes it: no view, trigger or index of the file is kept or
// runs (a restored archive's), and every key and index comes from the
// declaration.  The file is replaced whole, through a temporary name.
void copyTablesOnly(const QString &databaseFile, const SchemaRegistry &registry);

// Drops every table of `connection`'s schema `schema` (before a copy that
// replaces them all).
void dropTables(Connection &connection, const QString &schema);

} // namespace velder
