// The monthly UI-19 commands after their options.
#include "returns/uif/ui19/ui19_monthly_print.h"

#include "core/session.h"
#include "returns/uif/ui19/ui19_contents.h"
#include "returns/uif/ui19/ui19_months.h"

namespace velder {

// Lists the monthly print commands and carries one out. The run for the command's member comes
// first, then the month's heading is checked, and only then is the form read, given its signature
// and print time, and laid out for the command's report.
const QList<Ui19Command> &monthlyUi19Commands()
{
    // Built on the first call and kept, so references to its entries stay valid. The page picks
    // entries by index, so their order matters.
    static const QList<Ui19Command> commands = {
        {QStringLiteral("PRINT MONTH UI19 - ALL WORKERS PER PAGE (Portrait)"),
         "allWorkersPortraitButton", Ui19Member::MonthAllWorkersPortrait, Ui19Report::FR_UI19},
        {QStringLiteral("PRINT MONTH UI19 - ONE WORKER PER PAGE (Landscape)"),
         "oneWorkerLandscapeButton", Ui19Member::MonthOneWorkerLandscape, Ui19Report::FR_UI192},
        {QStringLiteral("PRINT MONTH UI19 - ALL WORKERS PER PAGE (Landscape)"),
         "allWorkersLandscapeButton", Ui19Member::MonthAllWorkersLandscape,
         Ui19Report::FR_UI19LandScape},
    };
    return commands;
}

MonthlyUi19 printMonthlyUi19(Session &session, DataModule &data, Table &monthMap,
                             const Ui19Command &command, const Ui19Options &options,
                             bool moreThanOneMonth, const EmployerSignature &signature,
                             const QDateTime &printed, const Ui19Progress &progress)
{
    const Ui19Result run = runUi19(session, data, monthMap, ui19Settings(command.member), options,
                                   moreThanOneMonth, progress);
    // Starts without a layout, so both early returns below still report the ceiling while telling
    // the caller that there is nothing to show.
    MonthlyUi19 monthly{run.ceiling, std::nullopt};
    if (!run.done)
        return monthly;
    const std::optional<Ui19Heading> heading = ui19Heading(
        session.prompt, session.databases, session.payrollFolder, monthMap, options.Month);
    if (!heading)
        return monthly;
    Ui19Form form = readUi19Form(session, data, options, *heading);
    form.signature = signature;
    form.printed = printed;
    monthly.layout = ui19Layout(command.report, form);
    return monthly;
}

} // namespace velder
