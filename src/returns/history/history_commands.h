// The commands of the "Payment history" page over the corrections: their
// questions, the typed numbers of their panels read before any row is
// written, and "Done".  Each returns false when the person said No.
#pragma once

#include <QList>
#include <QString>
#include <functional>

namespace velder {

class Databases;
class Progress;
class Prompt;
class Table;

// The login that confirms a change of the history; true when accepted.
using ConfirmHistoryLogin = std::function<bool()>;

// The re-code from the pay accounts ("Herkodeer belastingkodes volgens OPSTELLING").
bool recodeCommand(Prompt &prompt, const ConfirmHistoryLogin &confirm, Databases &databases,
                   Table &history, Table &accounts, Progress *progress);

// A panel's typed range.
struct TypedRange {
    QString from;
    QString to;
};

bool sdlPaymentsCommand(Prompt &prompt, Databases &databases, Table &history,
                        const TypedRange &periods, Progress *progress);
bool zeroSdlCommand(Prompt &prompt, Databases &databases, Table &history, const TypedRange &periods,
                    Progress *progress);
bool zeroUifCommand(Prompt &prompt, Databases &databases, Table &history,
                    const TypedRange &employees, const TypedRange &periods);

// The bulk corrections of the "Options" menu over the rows the view shows,
// their progress in the prompt's progress window.
bool removeSdlEntriesCommand(Prompt &prompt, Databases &databases, Table &history);
bool removePayeValuesCommand(Prompt &prompt, Databases &databases, Table &history);
// The period commands ask that the view be filtered on the period but do not
// check it; once one has gone through, the page clears its period tick.  A
// cancelled or invalid new period number changes nothing.
bool renumberPeriodCommand(Prompt &prompt, Databases &databases, Table &history);
bool deleteWholePeriodCommand(Prompt &prompt, Databases &databases, Table &history);
bool deletePeriodKeepEtiCommand(Prompt &prompt, Databases &databases, Table &history);

} // namespace velder
