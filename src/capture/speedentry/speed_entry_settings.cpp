// The speed entries' settings keys.
#include "capture/speedentry/speed_entry_settings.h"

#include "setup/payroll_settings_files.h"
#include "setup/payrules/overtime_settings.h"

namespace velder {

namespace {

const QString SpeedSection = QStringLiteral("SPOED");
const QString AutoSickLeaveKey = QStringLiteral("AUTOSV");
const QString LinkedAccountKey = QStringLiteral("LINKEDACC");

} // namespace

SpeedLeaveSettings readSpeedLeaveSettings(const QString &payrollFolder)
{
    const IniFile file = inFolder(payrollFolder, SpeedEntrySettingsFile);
    SpeedLeaveSettings settings;
    settings.autoSickLeave = file.readBool(SpeedSection, AutoSickLeaveKey, false);
    settings.linkedAccount = file.readInteger(SpeedSection, LinkedAccountKey, -1);
    settings.convertHoursLeave = readLeaveSettings(payrollFolder).convertToDays;
    return settings;
}

void writeSpeedLeaveChoices(const QString &payrollFolder, bool autoSickLeave, int linkedAccount)
{
    IniFile file = inFolder(payrollFolder, SpeedEntrySettingsFile);
    file.writeBool(SpeedSection, AutoSickLeaveKey, autoSickLeave);
    file.writeInteger(SpeedSection, LinkedAccountKey, linkedAccount);
}

} // namespace velder
