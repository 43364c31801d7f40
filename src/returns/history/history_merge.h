// "Merge Company": another payroll's payment history added to this one's,
// whole or one period of it, in one transaction.
#pragma once

#include <QString>
#include <optional>

namespace velder {

class Databases;
class Progress;
class Prompt;
class Table;

// One period of the other payroll, added under another number.
struct SelectedPeriod {
    int from = 0;
    int to = 0;
};

// The folder of the payroll `name` directly under the data root; raises for
// a name that could lead elsewhere, for this payroll itself, and (the
// history file's path followed by " : File not found") for a folder whose
// database holds no payment history.
QString mergeSourceFolder(const QString &dataRoot, const QString &name,
                          const QString &payrollFolder);

// Copies the rows of the other payroll's history (in period order) into
// `history`, every field but the row number; a selected period is copied
// under its new number with the payroll's name before each description.
// Returns the number of rows copied.
int mergeHistory(Databases &databases, Table &history, const QString &sourceFolder,
                 const std::optional<SelectedPeriod> &period, Progress *progress);

// "Add Complete History" and "Add Selected Period History": checks the
// folder, asks the two questions, then copies.  False when nothing was asked
// for; a refused folder raises.
bool mergeHistoryCommand(Prompt &prompt, Databases &databases, Table &history,
                         const QString &dataRoot, const QString &name,
                         const std::optional<SelectedPeriod> &period, Progress *progress);

} // namespace velder
