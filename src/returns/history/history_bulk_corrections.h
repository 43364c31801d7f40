// The bulk corrections of the payment history over the rows its view shows
// (the page's filter): removing the SDL rows, blanking the PAYE rows, and
// renumbering or deleting a period.  Each changes its rows in one
// transaction, all of them or none, stepping `progress` once for every row
// shown.  The view shows the history as stored afterwards.
#pragma once

namespace velder {

class Databases;
class Progress;
class Table;

// Deletes the rows of account 21 under any code, of code "4142" under any
// account and those described "SDL contribution".
void removeSdlRows(Databases &databases, Table &history, Progress *progress);

// Leaves the PAYE rows (account 11) in the history with no quantity, rate or
// amount, described "Value removed - not a tax amount".
void removePayeValues(Databases &databases, Table &history, Progress *progress);

// Gives every row shown the period, each row once, whether or not it stays
// in the view.
void renumberShownRows(Databases &databases, Table &history, int period, Progress *progress);

enum class EtiRows { Deleted, Kept };

// Deletes every row shown, or every one but the employer's ETI rows (account 24).
void deleteShownRows(Databases &databases, Table &history, EtiRows eti, Progress *progress);

} // namespace velder
