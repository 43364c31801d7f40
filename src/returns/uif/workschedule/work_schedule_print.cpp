// The work-schedule commands after their options.
#include "returns/uif/workschedule/work_schedule_print.h"

#include "returns/uif/ui19/ui19_layouts.h"
#include "returns/uif/workschedule/annual_ui19.h"
#include "returns/uif/workschedule/work_schedule.h"
#include "returns/uif/workschedule/work_schedule_layouts.h"

namespace velder {

namespace {

const QString TitleOf[] = {QStringLiteral("FR_WorkSched"), QStringLiteral("FR_UI19Sum"),
                           QStringLiteral("FR_WorkSched2")};

// What the preview shows when no employee of the range has a line.
PositionedLayout noLinesLayout(WorkScheduleReport report, const Ui19Options &options)
{
    const bool landscape = report == WorkScheduleReport::FR_WorkSched2;
    PositionedLayout layout{TitleOf[int(report)], landscape ? A4Landscape : A4Portrait, 10, 10, {}};
    layout.addBlock().add(
        LayoutItem::textItem({0, 0, landscape ? 277.0 : 190.0, 10},
                             QStringLiteral("No employee from %1 to %2 has schedule lines.")
                                 .arg(options.fromEmployee.trimmed(), options.toEmployee.trimmed()),
                             {10, true}));
    return layout;
}

} // namespace

const QList<WorkScheduleCommand> &workScheduleCommands()
{
    static const QList<WorkScheduleCommand> commands = {
        {QStringLiteral("PRINT WORKSCHEDULE"), "printScheduleButton", Ui19Member::Schedule,
         WorkScheduleReport::FR_WorkSched},
        {QStringLiteral("ANNUAL UI19PER WORKER"), "annualPerWorkerButton",
         Ui19Member::AnnualPerWorker, WorkScheduleReport::FR_UI19Sum},
        {QStringLiteral("PRINT WORKSCHEDULE 2"), "printSchedule2Button", Ui19Member::Schedule2,
         WorkScheduleReport::FR_WorkSched2},
    };
    return commands;
}

PositionedDocument workScheduleDocument(Session &session, DataModule &data,
                                        WorkScheduleReport report, const Ui19Options &options,
                                        const WorkScheduleSettings &settings,
                                        const QList<Ui19Dates> &dates)
{
    PositionedDocument document{TitleOf[int(report)], {}};
    if (report == WorkScheduleReport::FR_UI19Sum) {
        for (Ui19Form form : readAnnualUi19(session, data, options, dates)) {
            form.printed = settings.printed;
            form.signature = settings.signature;
            document.layouts.append(ui19Layout(Ui19Report::FR_UI19Sum, form));
        }
    } else {
        WorkSchedule schedule = readWorkSchedule(session, data, options);
        schedule.signature = settings.signature;
        schedule.printed = settings.printed;
        for (const WorkScheduleEmployee &employee : schedule.employees)
            document.layouts.append(report == WorkScheduleReport::FR_WorkSched
                                        ? workSchedLayout(schedule, employee)
                                        : workSched2Layout(schedule, employee));
    }
    if (document.layouts.isEmpty())
        document.layouts.append(noLinesLayout(report, options));
    return document;
}

WorkSchedulePrint printWorkSchedule(Session &session, DataModule &data, Table &monthMap,
                                    const WorkScheduleCommand &command, const Ui19Options &options,
                                    const WorkScheduleSettings &settings,
                                    const Ui19Progress &progress)
{
    const Ui19Result run = runUi19(session, data, monthMap, ui19Settings(command.member), options,
                                   settings.moreThanOneMonth, progress);
    WorkSchedulePrint print{run.ceiling, std::nullopt};
    if (run.done)
        print.document =
            workScheduleDocument(session, data, command.report, options, settings, run.dates);
    return print;
}

} // namespace velder
