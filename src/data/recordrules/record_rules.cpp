// The data module's record rules other than the pay sheet's, one group of
// views per file.
#include "data/recordrules/record_rules.h"

#include "data/recordrules/contract_rules.h"
#include "data/recordrules/declaration_rules.h"
#include "data/recordrules/employee_rules.h"
#include "data/recordrules/hours_rules.h"
#include "data/recordrules/period_rules.h"
#include "data/recordrules/planning_rules.h"

namespace velder {

void installRecordRules(DataModule &data)
{
    installEmployeeRules(data);
    installPeriodRules(data);
    installPlanningRules(data);
    installContractRules(data);
    installHoursRules(data);
    installDeclarationRules(data);
}

} // namespace velder
