// The older clock window's commands of its punch processing, resets and hours:
// one row each, by the window's handler name, with its caption.  The window
// makes their buttons and menu items and runs `form.hooks[handler]`
// (older_clock_hooks_gui.h); a command without a hook says that it is not
// available yet.
#pragma once

#include <QList>
#include <QString>

namespace velder {

struct OlderClockCommand {
    QString handler;
    QString caption;
};

inline const QString ResetAllDataHandler = QStringLiteral("BitBtn4Click");        // "Reset all data"
inline const QString RemoveDoublesHandler = QStringLiteral("BitBtn13Click");      // "Remove double clockings"
inline const QString ResetToDateHandler = QStringLiteral("BitBtn10Click");        // "Reset to date", TO picker
inline const QString ResetAndProcessHandler = QStringLiteral("BitBtn3Click");     // "Reset and Process"
inline const QString ProcessFromDateHandler = QStringLiteral("BitBtn9Click");     // "Process sel. Data", FROM picker
inline const QString ResetWeeksHandler = QStringLiteral("Button3Click");          // "Reset Spoed ure"
inline const QString ResetRegisterHandler = QStringLiteral("BitBtn5Click");       // "Reset all"
inline const QString ResetWorkerHandler = QStringLiteral("BitBtn6Click");         // current worker, no warning
inline const QString StatusByWindowHandler = QStringLiteral("StatusvolgensWINDOWopstelling1Click");
inline const QString WorkingHoursHandler = QStringLiteral("Calcworkinghours1Click");
inline const QString FullHoursHandler = QStringLiteral("Determineovertimeafterworkingthefulltime1Click");
inline const QString WeeklyPrintHandler = QStringLiteral("PrintClick");           // fills `weekOneHours`

const QList<OlderClockCommand> &olderClockCommands();
// The caption of a handler's row; the handler itself for one not in the table.
QString olderClockCaption(const QString &handler);

} // namespace velder
