// The pay sheet's rule of line 1, read again when its settings change.
#include "payrun/paysheet/pay_sheet_line_one_rule.h"

#include "core/session.h"
#include "payrun/paysheet/pay_sheet_settings.h"
#include "setup/payrules/line_one_pay.h"

namespace velder {

namespace {

// How the payroll pays line 1, and a period's hours where some employee's
// line 1 is a period's wage.
std::optional<LineOneHours> readLeaveHoursRule(Session &session, DataModule &data)
{
    const double hoursPerDay = readLineOneHoursPerDay(session.payrollFolder);
    if (!chosenLineOnePay(session.payrollFolder))
        return std::nullopt;
    return readLineOneHours(data, hoursPerDay, [&session] {
        return readHoursPerPeriod(session.databases, session.payrollFolder, session.prompt);
    });
}

} // namespace

PaySheetLineOneRule::PaySheetLineOneRule(Session &session, DataModule &data)
    : SavedLineOneRule(data, LineOneRuleFor::PaySheet, session.payrollFolder,
                       [&session, &data] { return readLeaveHoursRule(session, data); })
{}

} // namespace velder
