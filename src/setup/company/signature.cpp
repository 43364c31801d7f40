// Copying the signature picture and keeping its settings.
#include "setup/company/signature.h"

#include "core/session.h"
#include "platform/files/path_lookup.h"
#include "platform/files/whole_file.h"
#include "platform/ini/ini_file.h"
#include "platform/prompt/prompt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace velder {

namespace {

const QString Section = QStringLiteral("Signature");
const QString PathKey = QStringLiteral("Path");
const QString UseKey = QStringLiteral("UseSignature");

QString settingsPath(const QString &folder)
{
    return QDir(folder).filePath(SignatureSettingsFile);
}

bool settingsExist(const QString &folder)
{
    return QFileInfo::exists(findCaseInsensitive(folder, SignatureSettingsFile));
}

// The payroll's folder under the program folder is made when first needed.
IniFile settingsToWrite(const QString &folder)
{
    QDir().mkpath(folder);
    return IniFile(settingsPath(folder));
}

// The copy is written under a temporary name and swapped in whole, so a
// failed copy leaves an earlier one as it was.
bool copyPicture(const QString &picture, const QString &target)
{
    QFile source(picture);
    if (!QDir().mkpath(QFileInfo(target).path()) || !source.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = source.readAll();
    QSaveFile copy(target);
    return source.error() == QFileDevice::NoError && copy.open(QIODevice::WriteOnly) &&
           copy.write(bytes) == bytes.size() && commitWhole(copy);
}

} // namespace

QString signatureFolder(const Session &session)
{
    return QDir(session.programFolder).filePath(session.payrollName);
}

std::optional<SignatureSetting> readSignatureSetting(const QString &folder)
{
    if (!settingsExist(folder))
        return std::nullopt;
    const IniFile ini(settingsPath(folder));
    return SignatureSetting{ini.readString(Section, PathKey), ini.readBool(Section, UseKey, false)};
}

bool importSignature(Prompt &prompt, const QString &folder, const QString &picture, bool use)
{
    const QString extension = QFileInfo(picture).suffix();
    const QString target =
        QDir(folder).filePath(QStringLiteral("EmployerSignature") +
                              (extension.isEmpty() ? QString() : QStringLiteral(".") + extension));
    if (!copyPicture(picture, target)) {
        prompt.inform(QStringLiteral("Failed to copy and rename the image."));
        return false;
    }
    IniFile ini = settingsToWrite(folder);
    ini.writeString(Section, PathKey, target);
    ini.writeBool(Section, UseKey, use);
    return true;
}

void writeUseSignature(const QString &folder, bool use)
{
    settingsToWrite(folder).writeBool(Section, UseKey, use);
}

void clearSignature(const QString &folder)
{
    if (!settingsExist(folder))
        return;
    IniFile ini(settingsPath(folder));
    ini.deleteKey(Section, PathKey);
    ini.writeBool(Section, UseKey, false);
}

} // namespace velder
