// The piecework form's rule of line 1, from the payroll's settings.
#include "capture/piecework/piecework_line_one.h"

#include "core/session.h"
#include "data/data_module.h"
#include "setup/payrules/line_one_checks.h"
#include "setup/payrules/line_one_pay.h"

namespace velder {

void takePieceworkLineOne(DataModule &data)
{
    Session &session = data.session();
    dropPieceworkLineOne(session);
    const QString &folder = data.employees.databaseFolder();
    const LineOneHours rule = readLineOneHours(data, readLineOneHoursPerDay(folder));
    // Read only where some employee earns a period's wage, which it prices.
    if (rule.hoursPerPeriod > 0)
        requireHoursPerPeriodWithinTheAct(session.databases, folder, rule.hoursPerPeriod,
                                          QStringLiteral("Nothing was written."));
    session.pieceworkLineOne = rule;
}

void dropPieceworkLineOne(Session &session)
{
    session.pieceworkLineOne.reset();
}

} // namespace velder
