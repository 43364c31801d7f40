// Writing the payment history ("Trsaksie") again from the posted pay sheets
// ("Bstaat1"), for a period whose history rows were lost or deleted: the rows
// of accounts 1 to 22 of every paid posted sheet, as the posting writes them,
// under their own reference so that they can be told from the posting's.
// No debt, leave or statutory rows, and nothing already in the history is
// read or deleted: rebuilding twice doubles the rows.
//
// Each command is guarded by the authorization code; the history form and the
// pay sheet's look back ask in their own words.
#pragma once

#include "platform/prompt/prompt.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace velder {

struct Session;
class Table;
class DataModule;

// Writes the rows of every paid posted sheet on `posted` as it is filtered or
// ranged, from the first, in one transaction; steps `progress` once per row.
void rebuildPaymentHistory(DataModule &data, Table &posted, Progress &progress);

// The texts of one of the two rebuild commands.
struct RebuildCommandTexts {
    QString codePrompt;
    QString accepted;
    QString question;
    QuestionKind questionKind;
    QString complete;
    bool cancelIsWrongCode; // otherwise a cancelled box ends the command quietly
};
extern const RebuildCommandTexts HistoryFormRebuild; // the history form's "Options"
extern const RebuildCommandTexts PaySheetRebuild;    // the pay sheet's look back

// Asks for the authorization code: what was typed, or nothing when cancelled.
using CodeBox =
    std::function<std::optional<QString>(const QString &caption, const QString &prompt)>;

// The authorization code box and the "Invalid code!" warning; true when the
// right code was typed.  A cancelled box is a wrong code when
// `cancelIsWrongCode`, otherwise it ends quietly.  Without a box of the
// caller's, the prompt's input box asks, masked.
bool authorizationCodeTyped(Session &session, const QString &caption, const QString &prompt,
                            bool cancelIsWrongCode, const CodeBox &box = {});

// Where a rebuild asks for its code and shows its progress; what is left
// empty goes through the prompt (its masked input box, its progress window
// labelled `progressLabel`).
struct RebuildScreen {
    CodeBox codeBox = {};
    std::function<std::unique_ptr<Progress>()> progress = {};
    QString progressLabel = {};
};

// The whole command: code, messages, question, the rebuild with its
// progress, and its closing message.  True when rows were written.
bool runHistoryRebuild(DataModule &data, Table &posted, const RebuildCommandTexts &texts,
                       const RebuildScreen &screen = {});

} // namespace velder
