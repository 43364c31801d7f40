// Whether this login may restore a payroll at all, asked before a restore's
// questions: on a database server the restore replaces the payroll's tables,
// which only the role that owns the database may.
#pragma once

namespace velder {

class Databases;
class Prompt;

// True where the login may restore; where it may not, says so in words, with
// what the office must grant it, and gives false.
bool loginMayRestore(const Databases &databases, Prompt &prompt);

} // namespace velder
