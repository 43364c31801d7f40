// A payroll held: the server's advisory lock, or the files' own (PayrollFileLocks).
#include "platform/db/transactions/payroll_hold.h"

#include "platform/db/connection/server_connection.h"
#include "platform/db/databases.h"
#include "platform/db/db_errors.h"

#include <QCryptographicHash>
#include <QtEndian>

namespace velder {

namespace {

// The same number on every computer for the same payroll.
qint64 lockKey(const QString &schema)
{
    const QByteArray hash = QCryptographicHash::hash(schema.toUtf8(), QCryptographicHash::Sha1);
    return qFromBigEndian<qint64>(hash.constData());
}

bool lockStatement(Databases &databases, const QString &sql, qint64 key)
{
    Statement statement(databases.connection(), sql);
    statement.bind(1, key);
    return statement.step() && statement.column(0).toLongLong() != 0;
}

} // namespace

qint64 postingLockKey(const QString &schema)
{
    return lockKey(schema + QStringLiteral("/posting"));
}

PayrollHold::PayrollHold(Databases &databases, const QString &folder, HeldFor heldFor)
    : databases_(databases), heldFor_(heldFor)
{
    if (!databases.connection().server()) {
        if (!databases.fileLocks().take(folderKey(folder), heldFor))
            throw payrollInUse();
        fileFolder_ = folderKey(folder);
        return;
    }
    const QString schema = databases.acquire(folder);
    databases.release(schema);
    keys_.append(lockKey(schema));
    if (heldFor == HeldFor::Posting)
        keys_.append(postingLockKey(schema));
    // A refused second lock lets go of the first: the destructor, which lets
    // go of them, does not run after a refusal.
    for (int taken = 0; taken < keys_.size(); ++taken) {
        if (lockStatement(databases, QStringLiteral("SELECT pg_try_advisory_lock(?)"),
                          keys_[taken]))
            continue;
        for (int back = 0; back < taken; ++back)
            lockStatement(databases, QStringLiteral("SELECT pg_advisory_unlock(?)"), keys_[back]);
        throw payrollInUse();
    }
    held_ = true;
    generation_ = databases.connection().server()->generation();
    databases.connection().server()->holdTaken();
}

PayrollHold::~PayrollHold()
{
    if (!fileFolder_.isEmpty())
        databases_.fileLocks().letGo(fileFolder_, heldFor_);
    if (!held_)
        return;
    ServerConnection &server = *databases_.connection().server();
    server.holdLetGo();
    if (server.generation() != generation_)
        return; // the lost session let go of it
    try {
        for (const qint64 key : std::as_const(keys_))
            lockStatement(databases_, QStringLiteral("SELECT pg_advisory_unlock(?)"), key);
    } catch (const std::exception &error) {
        // The session lets go of it when it ends.
        qWarning("%s", error.what());
    }
}

} // namespace velder
