// The data module's record rules other than the pay sheet's, one group of
// views per file.
#include "data/record_rules.h"

#include "data/contract_rules.h"
#include "data/declaration_rules.h"
#include "data/employee_rules.h"
#include "data/hours_rules.h"
#include "data/period_rules.h"
#include "data/planning_rules.h"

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
