// An empty reason code on the employee master made "not applicable".
#include "payrolls/upgrade/reason_code_step.h"

#include "data/recordrules/employee_rules.h"
#include "payrolls/upgrade/upgrade_steps.h"
#include "platform/db/connection/query.h"

namespace velder {

void giveEveryEmployeeAReasonCode(const StepTarget &target)
{
    Query statement(target.databases);
    statement.setDatabaseFolder(target.folder);
    statement.setSql(QStringLiteral("UPDATE {db}.AANSTEL SET RedeKode = :reason "
                                    "WHERE RedeKode IS NULL OR trim(RedeKode) = ''"));
    statement.bind(QStringLiteral("reason"), NotApplicableReason);
    statement.execute();
}

} // namespace velder
