// "Velder Boer": the pay periods, the workers and the work teams handed to
// the farm product as three comma-separated files in the payroll folder
// ("Periods.vb2", "Workers.vb2", "Workgroups.vb2"), which it reads on its own.
// Each file is Windows-1252 with CR LF, one record a line, no header and no
// quotes.
#pragma once

#include <QString>
#include <QStringList>

namespace velder {

class Prompt;
class DataModule;

inline const QString FarmFilesQuestion =
    QStringLiteral("Are you sure you want to export files for Velder Boer?");
inline const QString FarmPeriodsFile = QStringLiteral("Periods.vb2");
inline const QString FarmWorkersFile = QStringLiteral("Workers.vb2");
inline const QString FarmWorkGroupsFile = QStringLiteral("Workgroups.vb2");
inline const QString FarmFilesDone = QStringLiteral("Done");

// Every period: number, start and end in the files' date format
// (platform/text/file_dates.h), "True" when it is posted ("JA") and "False"
// otherwise.
QStringList farmPeriodLines(DataModule &data);
// Every pay-sheet row in number order, paid or not: number, name, work team and
// `Tarief1` in its shortest form, always with ".".
QStringList farmWorkerLines(DataModule &data);
// The work teams in alphabetical order.
QStringList farmWorkGroupLines(DataModule &data);

// After the question (OK / Cancel), writes the three files into `folder`,
// each whole through a temporary name, and says "Exported <file>" or "Error
// while exporting <file>" for each; a failed file leaves its earlier copy as it
// was and the next is still written.  Ends with "Done".
void exportFarmProductFiles(Prompt &prompt, DataModule &data, const QString &folder);

} // namespace velder
