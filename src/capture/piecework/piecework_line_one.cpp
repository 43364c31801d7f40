// The piecework lines' rule of line 1, from the payroll's settings.
#include "capture/piecework/piecework_line_one.h"

#include "core/session.h"
#include "setup/payrules/line_one_checks.h"
#include "setup/payrules/line_one_pay.h"

namespace velder {

namespace {

LineOneHours readPieceworkLineOne(DataModule &data)
{
    const QString &folder = data.employees.databaseFolder();
    const LineOneHours rule = readLineOneHours(data, readLineOneHoursPerDay(folder));
    // Read only where some employee earns a period's wage, which it prices.
    if (rule.hoursPerPeriod > 0)
        requireHoursPerPeriodWithinTheAct(data.session().databases, folder, rule.hoursPerPeriod,
                                          QStringLiteral("Nothing was written."));
    return rule;
}

} // namespace

PieceworkLineOneRule::PieceworkLineOneRule(DataModule &data)
    : SavedLineOneRule(data, LineOneRuleFor::Piecework, data.employees.databaseFolder(),
                       [&data] { return readPieceworkLineOne(data); })
{}

} // namespace velder
