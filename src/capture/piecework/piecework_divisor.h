// The hours-per-day divisor the piecework lines' normal hourly rate is
// worked out with, while the piecework form is open.
#pragma once

#include <QString>

namespace velder {

struct Session;

// Sets the session's divisor from "RESET.INI" of the open payroll as typed
// there; empty when the key is missing.
void takeHoursDivisor(Session &session);

// No divisor: the lines show no normal rate until the form takes it again.
void dropHoursDivisor(Session &session);

} // namespace velder
