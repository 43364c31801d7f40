// What interrupted steps leave in the data root, cleared at start-up before
// the payroll list is read.
//
// A new payroll, a year end or a duplicate is built in ".new-<name>-<id>", a
// restore works in ".restore-<name>" and moves the old payroll aside to
// ".replaced-<name>"; each holds copies of employees' personal data.  A
// restore cut off after it recorded its intent is settled first (kept or
// undone, restore_work.h); then every such folder goes.
#pragma once

#include <QString>

namespace velder {

class Databases;

// Settles interrupted restores and removes the work folders.  Raises
// velder::Error with every reason together when some restore could not be
// settled (its folders are then kept) or a folder could not be removed.
void clearWorkFolders(Databases &databases, const QString &dataRoot);

} // namespace velder
