// The open dialog's "&Restore and Replace": the archives of one payroll in the
// program folder (the backup wizard's latest, "<payroll>.ZIP") restored over
// that payroll after two warnings.
#pragma once

#include <QStringList>
#include <functional>

namespace velder {

struct Session;

// Shows the progress of one archive's restore around `restore`.
using ShowRestore =
    std::function<void(const QString &fileName, const std::function<void()> &restore)>;

// Asks "Restore selected company - are you sure?" and the final warning, then
// restores each archive (a file name of the program folder) over the payroll
// it is named after, brought to the present table format at once
// (restored_format.h), and says "Restoring of selected payroll complete" when
// none failed.  A failing archive shows "Exception: " and its reason and the
// next goes on.
// False, with nothing restored, when either question is answered No, or
// without a question where the login may not restore (restore_rights.h).
bool restoreAndReplace(Session &session, const QStringList &fileNames, const ShowRestore &showing);

} // namespace velder
