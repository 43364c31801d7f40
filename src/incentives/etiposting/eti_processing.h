// The runs of the ETI rule sets over every employee's month rows, and "Calc
// EMonth".  A current rule set first refuses while no month is whole, and
// names the months it leaves out (eti_posted_months.h), whose rows the
// preparation left without remuneration; it then checks the service records,
// reads the minimum wage and refuses while it or an employee's birth date or
// start is missing (eti_setup_check.h).  Only then does a run ask its
// question (nothing on No): each stops it before a row changes.  Every row
// of a run, and the zeroing below the minimum wage, is written in one
// transaction; then the pay sheet's views read their rows afresh, the master
// is on its first employee, and "Done".
#pragma once

#include "incentives/etiposting/eti_rule_sets.h"
#include "incentives/etipreparation/eti_service_months.h"

#include <QStringList>
#include <optional>

namespace velder {

struct Session;
class DataModule;

// The lines of the minimum-wage step (a current rule set's) when the run went
// through; nothing when it stopped.
std::optional<QStringList> runEtiRuleSet(Session &session, DataModule &data,
                                         const EtiRuleSet &rules, const QString &minimumWage);
// False on No.
bool runEtiRelief(Session &session, DataModule &data, const EtiReliefSet &relief);

// The months of ETI employment before the latest service period, counted from
// 1 October 2013: periods that ended before it add none.
int earlierEtiMonths(const QList<ServicePeriod> &periods);
// "Calc EMonth" (`calculateEMonths`): after its warning, every employee's "EMonth"
// (`Oorpakgrootte`) := earlierEtiMonths of his service periods.
void calculateEMonths(Session &session, DataModule &data);

} // namespace velder
