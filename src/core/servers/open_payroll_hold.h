// The open payroll held for a step that needs it to itself (PayrollHold), and
// what is said where its folder cannot be held.  What the step says while it
// holds the payroll is shown once it has let go.
#pragma once

#include "platform/db/transactions/payroll_hold.h"
#include "platform/prompt/held_back_prompt.h"

#include <QString>
#include <memory>

namespace velder {

struct Session;

// The hold, with the session's messages kept back until it goes.
class OpenPayrollHold {
public:
    // Raises the in-use Error while another program holds it.
    OpenPayrollHold(Session &session, HeldFor heldFor);

private:
    MessagesHeldBack messages_; // shown after the hold is let go
    PayrollHold hold_;
};

// The hold; nothing, after telling the person, while another program holds it.
std::unique_ptr<OpenPayrollHold> holdOpenPayroll(Session &session, HeldFor heldFor = HeldFor::Step);

// Tells the person, once the payroll is open, when its folder cannot be held
// (PayrollFileLocks::makeHoldFile): nothing then keeps two computers' steps apart.
void warnWhenOpenPayrollCannotBeHeld(Session &session);
// What a step's refusal adds when it may have met another computer's step
// on such a payroll; empty where the payroll is held (on a server, always).
QString unheldPayrollCause(Session &session);

} // namespace velder
