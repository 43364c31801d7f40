// Savepoint guard.
#include "platform/db/transaction.h"

#include "platform/db/databases.h"
#include "platform/error.h"

#include <QtGlobal>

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
        // A destructor cannot raise; SQLite rolls the step back when the
        // connection closes in any case.
        qCritical("Rolling back failed: %s", qPrintable(error.message()));
    }
}

void Transaction::commit()
{
    open_ = false; // a release that fails has rolled the step back itself
    databases_.releaseSavepoint();
}

} // namespace velder
