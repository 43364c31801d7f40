// Holding the open payroll.
#include "core/servers/open_payroll_hold.h"

#include "core/session.h"
#include "platform/error.h"
#include "platform/prompt/prompt.h"

namespace velder {

std::unique_ptr<PayrollHold> holdOpenPayroll(Session &session, HeldFor heldFor)
{
    try {
        return std::make_unique<PayrollHold>(session.databases, session.PayrollFolder, heldFor);
    } catch (const Error &error) {
        session.prompt.error(error.message());
        return nullptr;
    }
}

} // namespace velder
