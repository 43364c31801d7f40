// The record layer's own failures, worded once.
#pragma once

#include "platform/error.h"

namespace velder {

// A file SQLite cannot read as a database (a damaged header or page); the
// message is SQLite's reason.
class DamagedDatabase : public Error {
public:
    using Error::Error;
};

// The database server asked for a password and refused the one given (or
// none was given); the message names the server and the user.
class ServerPasswordRefused : public Error {
public:
    using Error::Error;
};

inline Error fieldNotFound(const QString &owner, const QString &field)
{
    return Error(QStringLiteral("%1: Field '%2' not found").arg(owner, field));
}

// Another program (or computer) holds the payroll; the step wrote nothing.
inline Error payrollInUse()
{
    return Error(
        QStringLiteral("The payroll is in use by another program; nothing was saved. Try again."));
}

// A table that a folder's database (or the catalogue, without a folder) lacks.
inline Error tableMissing(const QString &table, const QString &folder = {})
{
    return Error(folder.isEmpty()
                     ? QStringLiteral("Table does not exist: %1").arg(table)
                     : QStringLiteral("Table does not exist: %1 in %2").arg(table, folder));
}

} // namespace velder
