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

// The program did not get into the database server's database: the server
// cannot be reached, has no database of the name or refused the password;
// the message names the server.
class ServerNotEntered : public Error {
public:
    using Error::Error;
};

// The database server asked for a password and refused the one given (or
// none was given); the message names the server and the user.
class ServerPasswordRefused : public ServerNotEntered {
public:
    using ServerNotEntered::ServerNotEntered;
};

// The connection to the database server went while a step ran; the message
// names the server.
class ConnectionLost : public Error {
public:
    using Error::Error;
};

// A write sent ahead without waiting for its answer (on a server, inside a
// step) was refused; it is raised where the answers were read, so a step
// working row by row stands on a later row by then, and the message names
// only the table at fault.
class SentWriteRefused : public Error {
public:
    using Error::Error;
};

// A step's failure on the row it works on, named by that row (`row`, such as
// "Employee 4"); a sent write's refusal, which belongs to an earlier row, is
// raised as it is.
[[noreturn]] inline void raiseForRow(const QString &row, const Error &error)
{
    if (const auto *sent = dynamic_cast<const SentWriteRefused *>(&error))
        throw *sent;
    throw Error(QStringLiteral("%1: %2").arg(row, error.message()));
}

// The payroll's file was replaced (restored) by another computer since this
// connection opened it: nothing can be stored through it any more.
class PayrollReplaced : public Error {
public:
    using Error::Error;
};

inline PayrollReplaced payrollReplaced()
{
    return PayrollReplaced(
        QStringLiteral("The payroll was replaced (restored) on another computer since it was "
                       "opened here; nothing was saved. Close the payroll and open it again."));
}

// Another computer stored a value in a field of a row after this program read
// it and before its edit was stored; nothing of the edit was written.
class ChangedElsewhere : public Error {
public:
    using Error::Error;
};

// `row` names the row as a clerk knows it ("Employee 4"), `stored` is the
// value the field holds now.
inline ChangedElsewhere changedElsewhere(const QString &row, const QString &field,
                                         const QString &stored)
{
    const QString change =
        stored.isEmpty() ? QStringLiteral("another computer cleared %1").arg(field)
                         : QStringLiteral("another computer changed %1 to %2").arg(field, stored);
    return ChangedElsewhere(
        QStringLiteral("%1: %2 meanwhile; nothing of this record was stored. What you typed is "
                       "still there: store it again to replace that value.")
            .arg(row, change));
}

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

// Another computer's update (its posting) or restore holds the payroll, so
// a write was refused; a step's write in its transaction says so as
// payrollInUse() does, an edit's as postingRunning().
class PostingRunning : public Error {
public:
    using Error::Error;
};

// The edit wrote nothing.
inline PostingRunning postingRunning()
{
    return PostingRunning(QStringLiteral(
        "The period update or a restore of this payroll is running on another computer; nothing "
        "was stored. What you typed is still there: store it again once it is done."));
}

// The same refusal met by a step's write in its transaction.
inline PostingRunning postingRunningInStep()
{
    return PostingRunning(payrollInUse().message());
}

// The same refusal met by a window's opening, where nothing was typed.
inline Error postingRunningAtOpening()
{
    return Error(
        QStringLiteral("The period update or a restore of this payroll is running on another "
                       "computer; nothing was opened."));
}

// A table that a folder's database (or the catalogue, without a folder) lacks.
inline Error tableMissing(const QString &table, const QString &folder = {})
{
    return Error(folder.isEmpty()
                     ? QStringLiteral("Table does not exist: %1").arg(table)
                     : QStringLiteral("Table does not exist: %1 in %2").arg(table, folder));
}

} // namespace velder
