// A restored payroll brought to the tables' present format at once, as the
// next start would: an archive of an earlier build lacks the fields (and the
// indexes) later formats added, which the program reads from the start; and
// an archive of a payroll that lost keys and indexes gets them again.
#pragma once

#include <QString>

namespace velder {

struct Session;

// Upgrades the payrolls of the data root behind the present format, unseen
// (only the restored one `payroll` can be behind, and its steps are short),
// then makes the keys and indexes `payroll` lacks (missing_keys.h).
// An upgrade that fails is said as it fails; raises Error where `payroll`
// is then still behind, saying its upgrade is tried again at the next start.
void upgradeRestoredPayroll(Session &session, const QString &payroll);

} // namespace velder
