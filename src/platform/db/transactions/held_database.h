// Keeps a folder's database attached while SQL reaches it by its alias.
//
// Nothing can be attached inside a transaction, so a step that writes a
// folder's tables in one transaction holds the folder before it begins.
#pragma once

#include "platform/db/connection/sqlite.h"
#include "platform/db/databases.h"

namespace velder {

class HeldDatabase {
public:
    HeldDatabase(Databases &databases, const QString &folder)
        : databases_(databases), schema_(databases.acquire(folder))
    {}
    ~HeldDatabase() { databases_.release(schema_); }
    HeldDatabase(const HeldDatabase &) = delete;
    HeldDatabase &operator=(const HeldDatabase &) = delete;

    const QString &schema() const { return schema_; }
    // The table's name qualified by the folder's alias, for SQL text.
    QString qualified(const QString &table) const
    {
        return quoteIdentifier(schema_) + u'.' + quoteIdentifier(table);
    }

private:
    Databases &databases_;
    QString schema_;
};

} // namespace velder
