// The piecework form's divisor, from the payroll's period-reset settings.
#include "capture/piecework/piecework_divisor.h"

#include "core/session.h"
#include "setup/payroll_settings_files.h"

namespace velder {

void takeHoursDivisor(Session &session)
{
    session.pieceworkHoursDivisor =
        inFolder(session.payrollFolder, ResetFile).readString(ResetSection, DeeltalKey, QString());
}

void dropHoursDivisor(Session &session)
{
    session.pieceworkHoursDivisor.clear();
}

} // namespace velder
