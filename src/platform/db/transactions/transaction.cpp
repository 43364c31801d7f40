// Savepoint guard.
#include "platform/db/transactions/transaction.h"

#include "platform/db/databases.h"
#include "platform/error.h"

namespace velder {

Transaction::Transaction(Databases &databases) : databases_(databases)
{
    databases_.beginSavepoint();
}

Transaction::~Transaction()
{
    if (!open_)
        return;
    try {
        databases_.rollbackSavepoint();
    } catch (const Error &error) {
        // A destructor cannot raise: the person is told that the window may
        // be out of date instead.
        databases_.reportViewsOutOfDate(error.message());
    }
}

void Transaction::commit()
{
    open_ = false; // a release that fails has rolled the step back itself
    databases_.releaseSavepoint();
}

} // namespace velder
