// The rules of a payroll's users ("WAGWOORD") and access levels ("TOEGANG").
//
// Passwords are kept only as salted hashes.  Every payroll keeps at least one
// user at level 5: leaving the users window without one adds the default
// administrator.
#pragma once

#include <QList>
#include <QString>

namespace velder {

class BuiltinLogins;
class Table;

struct AccessLevel {
    int level;
    QString description;
};

// The five levels with their names, highest first; they are roles, not a ladder.
const QList<AccessLevel> &accessLevelNames();

// The rows of "TOEGANG" in the table's order; `levels` is open.
QList<AccessLevel> readAccessLevels(Table &levels);
// Adds the five levels with their names to an open "TOEGANG", highest first.
void appendAccessLevels(Table &levels);

// Adds the default administrator when no user of `users` (open) has level 5;
// true when it did.
bool ensureAdministrator(Table &users, const BuiltinLogins &builtins);

// The users window's help text about the levels.
QString usersHelpText(const QString &administratorName);

} // namespace velder
