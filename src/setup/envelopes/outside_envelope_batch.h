// Batches of debt transactions paid or received outside the pay envelope,
// kept per deduction account 11..20 in "BuiteBondel": which pay-sheet rows
// the name filter passes, filling a batch with names (and the amounts that
// cancel their balances), and posting a batch into "SKULD2" and the pay
// sheet's balances as one transaction.
#pragma once

#include "platform/db/table/filter.h"
#include "platform/money/money.h"

#include <QString>
#include <optional>

namespace velder {

class Databases;
class Prompt;
class Table;
class DataModule;
struct Session;

// The values of the ticked boxes of the name filter; an unticked box is empty.
struct NameFilterChoice {
    std::optional<QString> workTeam;
    std::optional<QString> payGroup; // as typed; must be a whole number
    std::optional<QString> gender;
    std::optional<QString> jobTitle;
    std::optional<QString> paid;
};

// Raises Error when the pay group is no whole number.
Filter paySheetNameFilter(const NameFilterChoice &choice);

// The pay-sheet balance field of deduction account 11..20.
QString balanceField(int account);

struct BatchAmounts {
    Money debit;
    Money credit;
};
// The entry that brings a balance to nil: a credit for a positive balance,
// otherwise a debit.
BatchAmounts amountsCancelling(Money balance);

// Appends a batch row for account `account` per row of the pay sheet (as
// filtered); with balances each takes amountsCancelling() of its balance.
// All the rows or, when one is refused, none.
void addNamesToBatch(Databases &databases, Table &paySheet, Table &batch, int account,
                     bool withBalances, Prompt &prompt);

// Posts the batch rows of the account, in one transaction: a row with an
// amount becomes a debt transaction and moves the employee's balance; a row
// of zero amounts is only deleted.  A row whose employee has no pay-sheet
// row is kept and named in a message.
void postBatch(DataModule &data, int account, const QString &user);

// "Remove all entries from current account": deletes the rows the batch
// view shows (the current account's), all or none.
void removeBatchRows(Databases &databases, Table &batch);

// "Done": asks before leaving while any account still has batch rows.
bool mayLeaveBatches(Session &session);

// A new row is dated today; a row without an employee number is not stored;
// `Naam` is the employee's name in `names` (the pay sheet, by number).
void installBatchRules(Table &batch, Table &names);

} // namespace velder
