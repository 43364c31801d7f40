// Databases' transactions: savepoints, a transaction's shares of the
// payrolls it writes, and its end, which lets the shares go and makes the open
// views read again after a rollback.
#include "platform/db/databases.h"

#include "platform/db/auto_numbers.h"
#include "platform/db/db_errors.h"
#include "platform/db/transactions/payroll_hold.h"
#include "platform/error.h"

#include <utility>

namespace velder {

namespace {

const QString OutOfDate = QStringLiteral(
    "The step was undone, but some of what the window shows could not be read again and may be "
    "out of date:\n%1\nOpen the window again to see what is stored.");

} // namespace

WriteShare Databases::refuseWriteWhilePosting(const QString &schema)
{
    if (connection_->inTransaction()) {
        shareForTransaction(schema);
        return WriteShare();
    }
    if (!connection_->server())
        return fileLocks_.shareForWrite(schemaByFolder_.key(schema));
    if (!postingLockShared(schema))
        throw postingRunning();
    return WriteShare();
}

// A shared lock for the transaction, which ends with it: refused while a
// posting holds the lock for itself.  Outside a transaction it is the
// statement's own.
bool Databases::postingLockShared(const QString &schema)
{
    if (!postingCheck_)
        postingCheck_ = std::make_unique<Statement>(
            *connection_, QStringLiteral("SELECT pg_try_advisory_xact_lock_shared(?)"));
    postingCheck_->bind(1, postingLockKey(schema));
    const bool free = postingCheck_->step() && postingCheck_->column(0).toLongLong() != 0;
    postingCheck_->reset();
    return free;
}

// The first write of a transaction to a folder: refused at once while
// another computer's posting holds it, and then keeps a posting from
// starting until the transaction ends; a later write of the transaction
// finds its alias shared already.
void Databases::shareForTransaction(const QString &schema)
{
    if (sharedInTransaction_.contains(schema))
        return;
    if (!connection_->server())
        fileLocks_.shareForTransaction(schemaByFolder_.key(schema));
    else if (!postingLockShared(schema))
        throw postingRunningInStep();
    sharedInTransaction_.insert(schema);
}

// The transaction's end lets go of its shares, on a server too.
void Databases::transactionSharesEnded()
{
    fileLocks_.transactionEnded();
    sharedInTransaction_.clear();
}

int Databases::savepointDepth() const
{
    return connection_->inTransaction() ? depth_ : 0;
}

int Databases::beginSavepoint()
{
    const int open = savepointDepth();
    if (open > 0)
        autoNumbers_->writeMarks(); // a rollback of the new savepoint keeps them
    else if (depth_ > 0)
        autoNumbers_->forgetAll(); // SQLite ended the transaction itself after an error
    depth_ = open;
    connection_->beginSavepoint(depth_ + 1);
    return ++depth_;
}

void Databases::releaseSavepoint()
{
    try {
        if (depth_ == 1) {
            autoNumbers_->writeMarks();
            const auto listeners = commitListeners_;
            for (const Resync &listener : listeners)
                listener();
        }
        connection_->releaseSavepoint(depth_);
    } catch (const Error &error) {
        // SQLite keeps the transaction open after a commit that failed; left so,
        // every later step would nest inside it and never reach the disk.
        const QString reason =
            connection_->lastFailureWasBusy() ? payrollInUse().message() : error.message();
        rollBackWholeTransaction();
        rereadOpenViews({reason});
    }
    --depth_;
    if (depth_ == 0)
        transactionSharesEnded();
}

void Databases::rollbackSavepoint()
{
    if (depth_ == 0)
        return; // a failed commit already rolled everything back and re-read the views
    QStringList failures;
    // Only the whole transaction's end lets go of its shares: the step that
    // goes on after a nested rollback still keeps a posting out.
    if (depth_ == 1 || savepointDepth() == 0) {
        rollBackWholeTransaction();
    } else {
        try {
            connection_->rollbackToSavepoint(depth_);
            autoNumbers_->forgetAll();
            connection_->releaseSavepoint(depth_);
            --depth_;
        } catch (const ConnectionLost &) {
            // the step's own error says so; not said twice
            rollBackWholeTransaction();
        } catch (const Error &error) {
            failures.append(error.message());
            rollBackWholeTransaction();
        }
    }
    rereadOpenViews(failures);
}

// A plain ROLLBACK ends the transaction even where a savepoint's rollback or
// release cannot, for instance while another program holds the file.
void Databases::rollBackWholeTransaction()
{
    depth_ = 0;
    transactionSharesEnded();
    autoNumbers_->forgetAll();
    if (connection_->inTransaction())
        connection_->execute(QStringLiteral("ROLLBACK"));
}

// Every view re-reads even when another one fails to; the failures are
// reported together afterwards.  A view that cannot for a lost connection is
// not reported: the step, or the next one, says the connection was lost.
void Databases::rereadOpenViews(QStringList failures)
{
    const auto listeners = rollbackListeners_;
    for (const Resync &resync : listeners) {
        try {
            resync();
        } catch (const ConnectionLost &) {
        } catch (const std::exception &error) {
            failures.append(QString::fromUtf8(error.what()));
        } catch (...) {
            failures.append(QStringLiteral("A table could not read its rows again."));
        }
    }
    if (!failures.isEmpty())
        throw Error(failures.join(u'\n'));
}

int Databases::addRollbackListener(Resync listener)
{
    rollbackListeners_.insert(nextListener_, std::move(listener));
    return nextListener_++;
}

void Databases::removeRollbackListener(int id)
{
    rollbackListeners_.remove(id);
}

int Databases::addCommitListener(Resync listener)
{
    commitListeners_.insert(nextListener_, std::move(listener));
    return nextListener_++;
}

void Databases::removeCommitListener(int id)
{
    commitListeners_.remove(id);
}

Databases::OutOfDateNotice Databases::setOutOfDateNotice(OutOfDateNotice notice)
{
    return std::exchange(outOfDateNotice_, std::move(notice));
}

void Databases::reportViewsOutOfDate(const QString &failures) noexcept
{
    const QString message = OutOfDate.arg(failures);
    try {
        if (outOfDateNotice_) {
            outOfDateNotice_(message);
            return;
        }
    } catch (...) {
    }
    qCritical("%s", qPrintable(message));
}

} // namespace velder
