// Holding the open payroll.
#include "core/servers/open_payroll_hold.h"

#include "core/session.h"
#include "platform/db/databases.h"
#include "platform/db/transactions/payroll_file_locks.h"
#include "platform/error.h"
#include "platform/prompt/prompt.h"

namespace velder {

namespace {

// The system's reason why the open payroll's folder cannot be held; empty
// where it can.  On SQLite files its hold file is made here at the latest.
QString whyOpenPayrollNotHeld(Session &session)
{
    if (session.databases.connection().server())
        return QString();
    return PayrollFileLocks::makeHoldFile(folderKey(session.payrollFolder));
}

} // namespace

OpenPayrollHold::OpenPayrollHold(Session &session, HeldFor heldFor)
    : messages_(session.heldBackPrompt), hold_(session.databases, session.payrollFolder, heldFor)
{}

std::unique_ptr<OpenPayrollHold> holdOpenPayroll(Session &session, HeldFor heldFor)
{
    try {
        return std::make_unique<OpenPayrollHold>(session, heldFor);
    } catch (const Error &error) {
        session.prompt.error(error.message());
        return nullptr;
    }
}

void warnWhenOpenPayrollCannotBeHeld(Session &session)
{
    const QString reason = whyOpenPayrollNotHeld(session);
    if (!reason.isEmpty())
        session.prompt.warn(
            QStringLiteral("The payroll folder %1 cannot be held for one computer at a time (%2). "
                           "Two computers must not work on this payroll at once.")
                .arg(folderKey(session.payrollFolder), reason));
}

QString unheldPayrollCause(Session &session)
{
    const QString reason = whyOpenPayrollNotHeld(session);
    if (reason.isEmpty())
        return QString();
    return QStringLiteral("The payroll folder cannot be held for one computer at a time (%1), so "
                          "another computer may be working on this payroll now.")
        .arg(reason);
}

} // namespace velder
