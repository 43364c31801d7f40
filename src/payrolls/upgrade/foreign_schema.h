// What a payroll's file carries that the program never makes: the views and
// triggers an earlier build's restore kept from an archive, which would
// otherwise run at every store and go into every backup.  Dropped at the
// payroll's opening, in one transaction, and before an upgrade step writes
// to it; the tables and their rows stay.
#pragma once

#include <QString>

namespace velder {

class Databases;

// Drops every view and trigger of the payroll in `folder` (on SQLite files;
// a server's payrolls take tables only).  Raises velder::Error where it
// cannot (another computer's update holds the payroll).
void dropViewsAndTriggers(Databases &databases, const QString &folder);

} // namespace velder
