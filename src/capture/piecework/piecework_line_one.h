// The payroll's rule of line 1 the piecework lines price a worker's normal
// hour by (setup/payrules/line_one_pay.h), held in the session while the
// piecework form shows.
#pragma once

namespace velder {

class DataModule;
struct Session;

// Sets the session's rule from the open payroll's settings.  Where it cannot
// be had (line 1's pay never chosen, `DEELTAL` unusable, a period's hours
// beyond the Act's week) the session holds none, so that no line shows a
// normal rate, and the reader's Error is raised.
void takePieceworkLineOne(DataModule &data);

// No rule: the lines show no normal rate until the form takes it again.
void dropPieceworkLineOne(Session &session);

} // namespace velder
