// Reading and writing the company dialog's mail settings.
#include "platform/mail/mail_setup.h"

#include "platform/ini/ini_file.h"
#include "platform/mail/mail_files.h"
#include "platform/secrets/secret_store.h"

#include <QDir>

namespace velder {

namespace {

const QString MethodKey = QStringLiteral("Method");
const QString UserKey = QStringLiteral("Username");
const QString PasswordKey = QStringLiteral("Password");

IniFile fileIn(const QString &programFolder, const QString &name)
{
    return IniFile(QDir(programFolder).filePath(name));
}

QString storedPassword(SecretStore &secrets, const QString &key)
{
    try {
        return secrets.read(key).value_or(QString());
    } catch (const NoSecretStore &) {
        return QString();
    }
}

// False when the password was typed but no store runs to keep it.
bool keepPassword(SecretStore &secrets, const QString &key, const QString &password)
{
    try {
        secrets.write(key, password);
        return true;
    } catch (const NoSecretStore &) {
        return password.isEmpty();
    }
}

} // namespace

MailSetup readMailSetup(const QString &programFolder)
{
    MailSetup setup;
    setup.method =
        fileIn(programFolder, MethodFile).readInteger(MailSection, MethodKey, NoMailMethod);
    const IniFile mailboxes = fileIn(programFolder, MailboxesFile);
    setup.uifMailbox =
        mailboxes.readString(MailSection, QStringLiteral("UIF"), MailSettings::DefaultUifMailbox);
    setup.supportMailbox = mailboxes.readString(MailSection, QStringLiteral("VelderLone"),
                                                MailSettings::DefaultSupportMailbox);
    setup.gmail.userName = fileIn(programFolder, GmailFile).readString(MailSection, UserKey);
    const IniFile custom = fileIn(programFolder, CustomFile);
    setup.server = custom.readString(MailSection, QStringLiteral("Server"));
    setup.port = custom.readString(MailSection, QStringLiteral("Port"));
    setup.tlsChoice = custom.readInteger(MailSection, MethodKey, 0);
    setup.custom.userName = custom.readString(MailSection, UserKey);
    return setup;
}

void readMailPasswords(SecretStore &secrets, MailSetup &setup)
{
    setup.gmail.password = storedPassword(secrets, GmailPasswordKey);
    setup.custom.password = storedPassword(secrets, CustomPasswordKey);
}

void writeMailSettings(const QString &programFolder, const MailSetup &setup)
{
    fileIn(programFolder, MethodFile).writeInteger(MailSection, MethodKey, setup.method);
    IniFile mailboxes = fileIn(programFolder, MailboxesFile);
    mailboxes.writeString(MailSection, QStringLiteral("UIF"), setup.uifMailbox);
    mailboxes.writeString(MailSection, QStringLiteral("VelderLone"), setup.supportMailbox);
    IniFile gmail = fileIn(programFolder, GmailFile);
    gmail.writeString(MailSection, UserKey, setup.gmail.userName);
    gmail.deleteKey(MailSection, PasswordKey);
    IniFile custom = fileIn(programFolder, CustomFile);
    custom.writeString(MailSection, QStringLiteral("Server"), setup.server);
    custom.writeString(MailSection, QStringLiteral("Port"), setup.port);
    custom.writeInteger(MailSection, MethodKey, setup.tlsChoice);
    custom.writeString(MailSection, UserKey, setup.custom.userName);
    custom.deleteKey(MailSection, PasswordKey);
}

bool keepMailPasswords(SecretStore &secrets, const MailSetup &setup, const MailSetup &shown)
{
    const auto keepChanged = [&secrets](const QString &key, const QString &password,
                                        const QString &before) {
        return password == before || keepPassword(secrets, key, password);
    };
    const bool gmailKept =
        keepChanged(GmailPasswordKey, setup.gmail.password, shown.gmail.password);
    const bool customKept =
        keepChanged(CustomPasswordKey, setup.custom.password, shown.custom.password);
    return gmailKept && customKept;
}

} // namespace velder
