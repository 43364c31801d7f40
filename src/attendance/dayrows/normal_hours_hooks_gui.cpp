// Hooks of normal hours, time slots, shifts, manuals and resets.
#include "attendance/dayrows/normal_hours_hooks_gui.h"

#include "attendance/clock/clock_form.h"
#include "attendance/clock/clock_hook_gui.h"
#include "attendance/dayrows/attendance_resets.h"
#include "attendance/dayrows/clear_attendance_dialog.h"
#include "attendance/dayrows/normal_hours.h"
#include "attendance/dayrows/shift_operations.h"
#include "attendance/dayrows/time_slots.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/forms/editors/typed_time_edit_gui.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "platform/forms/progress/bar_progress_gui.h"
#include "platform/launcher/document_opener.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

namespace velder {

namespace {

// A setting's control shows the value a command set.
void showSetting(ClockForm &form, const QString &key)
{
    // The setting's key is also the object name of its control. A key without a time editor or
    // line edit of that name is passed over, so a form that lacks the control is no error.
    if (auto *time = form.findChild<TypedTimeEdit *>(key))
        time->setTime(form.settings().time(key));
    else if (auto *edit = form.findChild<QLineEdit *>(key))
        edit->setText(form.settings().text(key));
}

// The position in the shift list is taken as the shift number itself, so the list's entries must
// stay in the order of the shifts. Without the list, or with nothing selected (index -1), the
// result is shift 0.
int chosenShift(ClockForm &form)
{
    auto *list = form.findChild<QComboBox *>(QStringLiteral("ComboBoxShift"));
    return list ? std::max(list->currentIndex(), 0) : 0;
}

void openManual(ClockForm &form, const char *file)
{
    const QString path = QDir(form.session().dataRoot).filePath(QString::fromLatin1(file));
    // A manual that is not in the data folder is passed over without a message.
    if (QFileInfo::exists(path))
        form.opener().open(path);
}

const auto hook = &addReloadingHook;

// The period day grid does not repaint while a shift operation moves its table.
void shiftHook(ClockForm &form, ClockCommand command, std::function<void()> step)
{
    // The step is moved into the closure because it runs when the command is given, long after
    // shiftHook() has returned. The form is held by reference and must outlive its hooks.
    hook(form, command, [&form, step = std::move(step)] {
        // The pause lasts until the closure ends, so it covers the whole step, its question and
        // its closing message included.
        UpdatesPaused paused(form.daysGrid);
        step();
    });
}

// The closures hold the form and its data module by reference and read settings, formats, shift
// and dates only when their command runs. A value changed after the hooks were added is therefore
// the one that counts.
void addSetupHooks(ClockForm &form)
{
    DataModule &data = form.data();
    hook(form, ClockCommand::FillNormalHours,
         [&form, &data] { fillNormalHours(data, form.settings(), form.life().formats); });
    hook(form, ClockCommand::NormalHoursForPeriod, [&form, &data] {
        BarProgress progress(form.processingProgress);
        normalHoursForPeriod(data, form.settings(), form.life().formats, &progress);
        // The calculation changes only the settings, so the three controls would go on showing the
        // old hours without this call.
        showFullHours(form);
    });
    hook(form, ClockCommand::DefaultTimeSlots, [&form] {
        // After any answer but Yes the slots are unchanged and the controls are left alone.
        // Otherwise the loops build V_IN1 to V_IN4 and V_UIT1 to V_UIT4, the eight keys that
        // defaultTimeSlots() sets; a slot added there must be added here too.
        if (defaultTimeSlots(form.session().prompt, form.settings()))
            for (const char *side : {"V_IN", "V_UIT"})
                for (int n = 1; n <= 4; ++n)
                    showSetting(form, QString::fromLatin1(side) + QString::number(n));
    });
    hook(form, ClockCommand::StatusByTimeSlots, [&form] {
        BarProgress progress(form.processingProgress);
        statusByTimeSlots(form.session().prompt, form.session().databases,
                          form.life().clockDetailsView, form.settings(), &progress);
    });
    hook(form, ClockCommand::StatusByTimeSlotsFromCurrent, [&form] {
        statusByTimeSlotsFromGrid(form.session().prompt, form.session().databases,
                                  form.life().clockDetailsView, form.settings());
    });
    shiftHook(form, ClockCommand::SetShiftForPeriod,
              [&form, &data] { setShiftForPeriod(data, chosenShift(form)); });
    // Shift and date are both read from the controls at the moment the command runs, before the
    // operation asks its question.
    shiftHook(form, ClockCommand::SetShiftForDate,
              [&form, &data] { setShiftForDate(data, chosenShift(form), form.dateShift->date()); });
    shiftHook(form, ClockCommand::UpdateManualShifts, [&data] { updateManualShifts(data); });
    hook(form, ClockCommand::OpenMountedScannerManual,
         [&form] { openManual(form, "5000A_MountedScanner.pdf"); });
    hook(form, ClockCommand::OpenPortableScannerManual,
         [&form] { openManual(form, "5000A_PortableScanner.pdf"); });
    hook(form, ClockCommand::OpenFacialScannerManual,
         [&form] { openManual(form, "FA7000_FacialScanner.pdf"); });
}

// The resets for one worker and for all workers take the period from the form's `bd` and `ed` at
// the time of the command. The progress bars are locals of their closures and so last exactly as
// long as the reset they are passed to.
void addResetHooks(ClockForm &form)
{
    DataModule &data = form.data();
    hook(form, ClockCommand::ResetRegisterOfWorker,
         [&form, &data] { resetCurrentWorker(data, form.values().bd, form.values().ed); });
    hook(form, ClockCommand::ResetRegisterOfAll, [&form, &data] {
        BarProgress progress(form.processingProgress);
        resetAll(data, form.values().bd, form.values().ed, &progress);
    });
    hook(form, ClockCommand::ResetClockData, [&form, &data] {
        BarProgress progress(form.processingProgress);
        resetAllData(data, form.life().clockDetailsView, &progress);
    });
    hook(form, ClockCommand::ResetRegisterCells, [&form, &data] {
        BarProgress progress(form.processingProgress, true);
        resetRegisterCells(data, &progress);
    });
    hook(form, ClockCommand::ClearAttendanceFromDate, [&form, &data] {
        // The dialog has the form as its parent but lives on the stack. exec() returns only once
        // it is closed, and it is destroyed at the end of the closure, before the form could
        // delete it as a child.
        ClearAttendanceDialog dialog(data, form.session().now(), &form);
        dialog.exec();
    });
}

} // namespace

void showFullHours(ClockForm &form)
{
    // These are the settings normalHoursForPeriod() writes, one for each shift pattern. They must
    // be set before this runs, as the controls take their text from the settings.
    for (const char *key : {"VOLURE", "VOLURE2", "VOLURE3"})
        showSetting(form, QString::fromLatin1(key));
}

void addNormalHoursHooks(ClockForm &form)
{
    addSetupHooks(form);
    addResetHooks(form);
}

} // namespace velder
