// What the speed entries keep in the payroll folder's settings files: in
// "VERWERK.INI" the leave tab's choices.  A missing file or key reads as
// its default.  The leave settings they share with the processing
// (converting hours leave to days, the hours of a leave day) are those of
// setup/payrules/overtime_settings.h.
#pragma once

#include <QString>

namespace velder {

inline const QString SpeedEntrySettingsFile = QStringLiteral("VERWERK.INI");

struct SpeedLeaveSettings {
    bool autoSickLeave = false;    // [SPOED] AUTOSV
    int linkedAccount = -1;        // [SPOED] LINKEDACC, the item of the linked account
    bool convertHoursLeave = true; // LeaveSettings::convertToDays
};

SpeedLeaveSettings readSpeedLeaveSettings(const QString &payrollFolder);
// The two choices the form writes when it closes and when it goes.
void writeSpeedLeaveChoices(const QString &payrollFolder, bool autoSickLeave, int linkedAccount);

} // namespace velder
