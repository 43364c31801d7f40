// The labour-costing settings and the pay sheet's costing amounts.
#include "capture/costing/labour_costing.h"

#include "core/session.h"
#include "data/data_module.h"
#include "platform/ini/ini_file.h"

#include <QDir>

namespace velder {

namespace {

const QString RegistrationSection = QStringLiteral("Registration");
const QString CheckedSection = QStringLiteral("Checked");

QString checkBoxKey(int line)
{
    return QStringLiteral("CheckBox%1").arg(line + 1);
}

IniFile settingsFile(const QString &payrollFolder)
{
    return IniFile(QDir(payrollFolder).filePath(LabourCostingFileName));
}

void showCosting(Session &session, DataModule &data, bool on, const std::array<bool, 10> &lines)
{
    session.labourCostingShown = on;
    session.labourCostingAccounts = lines;
    if (data.paySheet.isActive())
        data.paySheet.refresh();
}

} // namespace

LabourCostingSettings readLabourCostingSettings(const QString &payrollFolder)
{
    const IniFile ini = settingsFile(payrollFolder);
    LabourCostingSettings settings;
    settings.farmDirectory = ini.readString(RegistrationSection, QStringLiteral("Farm"));
    for (int line = 0; line < 10; ++line)
        settings.lines[line] = ini.readBool(CheckedSection, checkBoxKey(line), false);
    return settings;
}

void writeLabourCostingSettings(const QString &payrollFolder, const LabourCostingSettings &settings)
{
    IniFile ini = settingsFile(payrollFolder);
    ini.writeString(RegistrationSection, QStringLiteral("Farm"), settings.farmDirectory);
    for (int line = 0; line < 10; ++line)
        ini.writeBool(CheckedSection, checkBoxKey(line), settings.lines[line]);
}

void startLabourCosting(Session &session, DataModule &data, const std::array<bool, 10> &lines)
{
    showCosting(session, data, true, lines);
}

void stopLabourCosting(Session &session, DataModule &data)
{
    showCosting(session, data, false, {});
}

} // namespace velder
