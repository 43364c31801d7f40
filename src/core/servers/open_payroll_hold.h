// The open payroll held for a step that needs it to itself (PayrollHold).
#pragma once

#include "platform/db/transactions/payroll_hold.h"

#include <memory>

namespace velder {

struct Session;

// The hold; nothing, after telling the person, while another program holds it.
std::unique_ptr<PayrollHold> holdOpenPayroll(Session &session, HeldFor heldFor = HeldFor::Step);

} // namespace velder
