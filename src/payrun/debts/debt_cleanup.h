// Removing or consolidating debt transactions (DebtCleanupDialog's "Gaan
// Voort"): for a range of accounts and of employees, optionally only those up
// to a date, every transaction of an employee's balance row goes; with
// consolidation one "Transaksies gekonsolideer" row keeps their debit and
// credit sums.  Asked first; the deletions, the new rows and the
// recalculation of every balance are one transaction.
#pragma once

#include <QDate>
#include <optional>

namespace velder {

class DataModule;
struct Session;

struct DebtCleanUp {
    // The four look-ups; empty when nothing was chosen.
    std::optional<int> firstAccount, lastAccount, firstEmployee, lastEmployee;
    bool consolidate = false;
    std::optional<QDate> upTo; // "Tot op datum"
};

extern const QString ConsolidatedParticulars;

// False when nothing was done: a look-up left empty, the question answered No.
bool cleanUpDebtTransactions(Session &session, DataModule &data, const DebtCleanUp &choice);

} // namespace velder
