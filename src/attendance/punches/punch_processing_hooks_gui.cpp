// Hooks of the punch processing.
#include "attendance/punches/punch_processing_hooks_gui.h"

#include "attendance/clock/clock_form.h"
#include "attendance/clock/clock_hook_gui.h"
#include "attendance/dayrows/normal_hours_hooks_gui.h"
#include "attendance/punches/punch_processing.h"
#include "attendance/reports/clock_times_pdf_gui.h"
#include "data/data_module.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "platform/forms/progress/bar_progress_gui.h"

#include <QCheckBox>
#include <QDateEdit>

namespace velder {

namespace {

void process(ClockForm &form, const PunchProcessing &command)
{
    // "Filter workgroup" goes off once "Reset and Process" took the filter off.
    struct ShowFilter {
        ClockForm &form;
        bool resetFirst;
        ~ShowFilter()
        {
            if (resetFirst && !form.data().paySheet.filtered())
                form.workgroupFilterCheck->setChecked(false);
        }
    } showFilter{form, command.resetFirst};
    UpdatesPaused paused(form.punchGrid);
    BarProgress progress(form.processingProgress);
    processPunches(command, form.data(), form.life(), form.dateFrom->date(), &progress,
                   [&form](const QString &suffix) {
                       exportClockTimesPdf(form.session(), form.data(), form.life().formats,
                                           suffix);
                   });
    showFullHours(form);
}

} // namespace

void addPunchProcessingHooks(ClockForm &form)
{
    for (const PunchProcessing &command : punchProcessings())
        addReloadingHook(form, command.command, [&form, &command] { process(form, command); });
}

} // namespace velder
