// The older clock window's later commands.
#include "attendance/older_clock_commands.h"

namespace velder {

const QList<OlderClockCommand> &olderClockCommands()
{
    static const QList<OlderClockCommand> commands{
        {ResetAllDataHandler, QStringLiteral("Reset all data")},
        {RemoveDoublesHandler, QStringLiteral("Remove double clockings")},
        {ResetToDateHandler, QStringLiteral("Reset to date")},
        {ResetAndProcessHandler, QStringLiteral("Reset and Process")},
        {ProcessFromDateHandler, QStringLiteral("Process sel. Data")},
        {ResetWeeksHandler, QStringLiteral("Reset Spoed ure")},
        {ResetRegisterHandler, QStringLiteral("Reset all")},
        {ResetWorkerHandler, QStringLiteral("Reset current worker without warning")},
        {StatusByWindowHandler, QStringLiteral("Status volgens WINDOW opstelling")},
        {WorkingHoursHandler, QStringLiteral("Determine working and overtime hours and deduct lunch hours")},
        {FullHoursHandler, QStringLiteral("Determine overtime after working the full time")},
        {WeeklyPrintHandler, QStringLiteral("Fill the weekly print table")},
    };
    return commands;
}

QString olderClockCaption(const QString &handler)
{
    for (const OlderClockCommand &command : olderClockCommands())
        if (command.handler == handler)
            return command.caption;
    return handler;
}

} // namespace velder
