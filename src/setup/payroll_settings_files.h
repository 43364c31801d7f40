// The settings files of a payroll folder that several setup forms share.
#pragma once

#include "platform/ini/ini_file.h"

#include <QDir>
#include <QString>

namespace velder {

inline const QString ResetFile = QStringLiteral("RESET.INI");
inline const QString PieceWorkFile = QStringLiteral("PieceWorkSetup.ini");
// "RESET.INI"'s section of the period reset, and its key for the divisor the
// overtime setup and the ETI hours setup both write.
inline const QString ResetSection = QStringLiteral("RESET");
inline const QString DeeltalKey = QStringLiteral("DEELTAL");

// A settings file of a folder (found without regard to case by IniFile's rules).
inline IniFile inFolder(const QString &folder, const QString &file,
                        IniFile::Reading reading = IniFile::Reading::EveryCall)
{
    return IniFile(QDir(folder).filePath(file), reading);
}

} // namespace velder
