// The open payroll held for a step that needs it to itself (PayrollHold), and
// what is said where its folder cannot be held.
#pragma once

#include "platform/db/transactions/payroll_hold.h"

#include <QString>
#include <memory>

namespace velder {

struct Session;

// The hold; nothing, after telling the person, while another program holds it.
std::unique_ptr<PayrollHold> holdOpenPayroll(Session &session, HeldFor heldFor = HeldFor::Step);

// Tells the person, once the payroll is open, when its folder cannot be held
// (PayrollFileLocks::makeHoldFile): nothing then keeps two computers' steps apart.
void warnWhenOpenPayrollCannotBeHeld(Session &session);
// What a step's refusal adds when it may have met another computer's step
// on such a payroll; empty where the payroll is held (on a server, always).
QString unheldPayrollCause(Session &session);

} // namespace velder
