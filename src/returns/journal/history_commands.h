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
bool zeroSdlCommand(Prompt &prompt, Databases &databases, Table &history,
                    const TypedRange &periods, Progress *progress);
bool zeroUifCommand(Prompt &prompt, Databases &databases, Table &history,
                    const TypedRange &employees, const TypedRange &periods);

} // namespace velder
