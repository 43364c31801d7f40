// The posting of a period, the first half of the update command
// (period_update.h): it marks the current period posted with its statutory
// totals, makes the next period current, carries every paid employee's
// deduction balances forward, adds the period's leave increment, debt
// transactions and payment history, the month's EMP201 rows, and a posted copy
// of every pay sheet.
//
// The refusals and questions come first and change nothing (`confirmPosting`,
// then `postingStillStands` once the payroll is held); the writes
// (`writePosting`) run inside the update's one transaction over the payroll's
// database and the program folder's (where "EMP_Detail" lies), with the reset
// of the pay sheets after them.
#pragma once

#include "core/emp_handover.h"
#include "core/scoped_open.h"
#include "payrun/posting/payroll_as_asked.h"

#include <QString>
#include <QVariant>
#include <optional>

namespace velder {

class Progress;
class Table;
class DataModule;
struct Session;

// Whether the person's access level may post (3 and 5); otherwise says
// "Wagwoord vlak te laag" and gives false.
bool mayPostAtLevel(Session &session);

// The data module's views the posting works on, open while it lives: the
// company record, the periods, the accounts and the pay sheet; the session's
// account cache is loaded from the accounts.
class PostingTables {
public:
    explicit PostingTables(DataModule &data);

private:
    ScopedOpen company_, periods_, accounts_, paySheet_;
};

// What the checks found: the period to post.
struct PostingPlan {
    int period = 0;            // the company's current period
    bool postedBefore = false; // its row said "JA": this is a second posting
    PayrollAsAsked asked;
};

// The refusals and questions, asked before the payroll is held so that no
// question left open keeps another computer out: the access level, the last
// warning and the period row (missing, or posted already and not confirmed).
// Nothing when the posting stops; the messages have been shown.
std::optional<PostingPlan> confirmPosting(DataModule &data, const PayrollAsAsked &asked);

// Once the payroll is held: what the questions relied on, read again and
// refused where another computer changed it meanwhile, naming what it did
// (the stamp and the processing as asked, the current period and its row,
// the paid pay sheets as the last processing left them,
// paid_sheets_as_processed.h), then a negative net pay on any pay sheet and,
// when the next period must be added, a pay frequency without a length.
// False when the posting stops; the messages have been shown.
bool postingStillStands(DataModule &data, const PostingPlan &plan, Progress &progress);

// The period after the posted one, appended to `periods` when there is none;
// its number.
int addNextPeriod(Table &periods, int period, const QString &betaalPeriode);

// The posting's writes, within the caller's transaction; raises Error.
// Returns the new current period.
int writePosting(DataModule &data, const PostingPlan &plan, const EmpMonthHandOver &handOver,
                 Progress &progress);

// What a posting that went through says: the period posted and the one now
// current.
QString periodPostedText(int period, int current, bool eng);

// After the commit: the data module's views of the tables the posting wrote
// read their rows again.
void refreshWrittenViews(DataModule &data);

} // namespace velder
