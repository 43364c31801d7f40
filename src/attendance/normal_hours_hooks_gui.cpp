// Hooks of normal hours, time slots, shifts, manuals and resets.
#include "attendance/normal_hours_hooks_gui.h"

#include "attendance/attendance_resets.h"
#include "attendance/clear_attendance_dialog.h"
#include "attendance/clock_hook_gui.h"
#include "attendance/clock_form.h"
#include "attendance/normal_hours.h"
#include "attendance/shift_operations.h"
#include "attendance/time_slots.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/forms/bar_progress_gui.h"
#include "platform/forms/grid_model.h"
#include "platform/forms/record_grid_widget.h"
#include "platform/launcher/document_opener.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTimeEdit>

namespace velder {

namespace {

// A setting's control shows the value a command set.
void showSetting(ClockForm &form, const QString &key)
{
    if (auto *edit = form.findChild<QLineEdit *>(key))
        edit->setText(form.settings().text(key));
    if (auto *time = form.findChild<QTimeEdit *>(key))
        time->setTime(form.settings().time(key));
}

int chosenShift(ClockForm &form)
{
    auto *list = form.findChild<QComboBox *>(QStringLiteral("ComboBoxShift"));
    return list ? std::max(list->currentIndex(), 0) : 0;
}

void openManual(ClockForm &form, const char *file)
{
    const QString path = QDir(form.session().DataRoot).filePath(QString::fromLatin1(file));
    if (QFileInfo::exists(path))
        form.opener().open(path);
}

const auto hook = &addReloadingHook;

// The period day grid does not repaint while a shift operation moves its table.
void shiftHook(ClockForm &form, const char *handler, std::function<void()> step)
{
    hook(form, handler, [&form, step = std::move(step)] {
        UpdatesPaused paused(form.DaysGrid);
        step();
    });
}

void addSetupHooks(ClockForm &form)
{
    DataModule &data = form.data();
    hook(form, "Button10Click",
         [&form, &data] { FillNormalHours(data, form.settings(), form.life().formats); });
    hook(form, "SpeedButton14Click", [&form, &data] {
        BarProgress progress(form.processingProgress);
        NormalHoursForPeriod(data, form.settings(), form.life().formats, &progress);
        showFullHours(form);
    });
    hook(form, "Button11Click", [&form] {
        if (DefaultTimeSlots(form.session().prompt, form.settings()))
            for (const char *side : {"V_IN", "V_UIT"})
                for (int n = 1; n <= 4; ++n)
                    showSetting(form, QString::fromLatin1(side) + QString::number(n));
    });
    hook(form, "Button8Click", [&form] {
        BarProgress progress(form.processingProgress);
        StatusByTimeSlots(form.session().prompt, form.session().databases, form.life().Tablekdata,
                          form.settings(), &progress);
    });
    hook(form, "StatusvolgensWINDOWopstelling1Click", [&form] {
        StatusByTimeSlotsFromGrid(form.session().prompt, form.session().databases, form.life().Tablekdata,
                                  form.settings());
    });
    shiftHook(form, "Button15Click", [&form, &data] { SetShiftForPeriod(data, chosenShift(form)); });
    shiftHook(form, "Button17Click",
              [&form, &data] { SetShiftForDate(data, chosenShift(form), form.DateShift->date()); });
    shiftHook(form, "Button16Click", [&data] { UpdateManualShifts(data); });
    hook(form, "Button12Click", [&form] { openManual(form, "5000A_MountedScanner.pdf"); });
    hook(form, "Button13Click", [&form] { openManual(form, "5000A_PortableScanner.pdf"); });
    hook(form, "Button14Click", [&form] { openManual(form, "FA7000_FacialScanner.pdf"); });
}

void addResetHooks(ClockForm &form)
{
    DataModule &data = form.data();
    hook(form, "BitBtn6Click",
         [&form, &data] { ResetCurrentWorker(data, form.values().bd, form.values().ed); });
    hook(form, "BitBtn5Click", [&form, &data] {
        BarProgress progress(form.processingProgress);
        ResetAll(data, form.values().bd, form.values().ed, &progress);
    });
    hook(form, "BitBtn4Click", [&form, &data] {
        BarProgress progress(form.processingProgress);
        ResetAllData(data, form.life().Tablekdata, &progress);
    });
    hook(form, "Button3Click", [&form, &data] {
        BarProgress progress(form.processingProgress, true);
        ResetRegisterCells(data, &progress);
    });
    hook(form, "ClearAttendancefromdate1Click", [&form, &data] {
        ClearAttendanceDialog dialog(data, form.session().now(), &form);
        dialog.exec();
    });
}

} // namespace

void showFullHours(ClockForm &form)
{
    for (const char *key : {"VOLURE", "VOLURE2", "VOLURE3"})
        showSetting(form, QString::fromLatin1(key));
}

void addNormalHoursHooks(ClockForm &form)
{
    addSetupHooks(form);
    addResetHooks(form);
}

} // namespace velder
