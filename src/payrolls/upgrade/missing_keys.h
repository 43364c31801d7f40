// The keys and indexes a payroll's tables lack, made again at its opening and
// after a restore.
//
// A payroll copied onto the server from an earlier build's backup, or a
// backup of one, may have lost keys and indexes its tables' declarations
// name: without its key a table no longer refuses a second row of one
// number, and a lookup by it reads every row.  Each one missing is made
// again, in one transaction.  No row is ever deleted for it: a unique key
// that rows already break is left out, and the clerk is told which values
// repeat and that it is made once they no longer do.
#pragma once

#include <QString>

namespace velder {

struct Session;

// Makes the missing keys and indexes of the payroll in `folder` (named
// `payroll` to the clerk), and those of the data root's and the program
// folder's tables, which a first start ended halfway may have left without
// them.  What cannot be made is said, never raised; not what another
// computer's opening made meanwhile.
void makeMissingKeys(Session &session, const QString &folder, const QString &payroll);

} // namespace velder
