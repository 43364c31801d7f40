// The piecework form's rule of line 1, from the payroll's settings.
#include "capture/piecework/piecework_line_one.h"

#include "core/session.h"
#include "data/data_module.h"
#include "setup/payrules/line_one_pay.h"

namespace velder {

void takePieceworkLineOne(DataModule &data)
{
    Session &session = data.session();
    dropPieceworkLineOne(session);
    session.pieceworkLineOne =
        readLineOneHours(data, readLineOneHoursPerDay(data.employees.databaseFolder()));
}

void dropPieceworkLineOne(Session &session)
{
    session.pieceworkLineOne.reset();
}

} // namespace velder
