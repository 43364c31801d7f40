// Reading the mail settings files with the defaults a sender assumes.
#include "platform/mail/mail_settings.h"

#include "platform/ini/ini_file.h"
#include "platform/mail/mail_files.h"
#include "platform/mail/mail_transport.h"
#include "platform/prompt/prompt.h"
#include "platform/secrets/secret_store.h"

#include <QDir>

namespace velder {

QString tlsCodeOf(int tlsChoice)
{
    if (tlsChoice < 0 || tlsChoice > 2)
        return QString();
    return QString::number(tlsChoice + 1);
}

const QString MailSettings::DefaultSupportMailbox = QStringLiteral("support@example.com");
const QString MailSettings::DefaultUifMailbox = QStringLiteral("uif@example.com");

MailSettings::MailSettings(const QString &programFolder, SecretStore &secrets)
    : programFolder_(programFolder), secrets_(secrets)
{}

QString MailSettings::path(const QString &fileName) const
{
    return QDir(programFolder_).filePath(fileName);
}

int MailSettings::method() const
{
    return IniFile(path(MethodFile))
        .readInteger(MailSection, QStringLiteral("Method"), NoMailMethod);
}

QString MailSettings::supportMailbox() const
{
    return IniFile(path(MailboxesFile))
        .readString(MailSection, QStringLiteral("VelderLone"), DefaultSupportMailbox);
}

// The passwords live in the secret store, never in the INI files, whatever
// "Password" key an older file still holds.
QString MailSettings::passwordFor(const QString &key, const QString &fallback) const
{
    try {
        return secrets_.read(key).value_or(fallback);
    } catch (const NoSecretStore &) {
        return typedPassword_.value_or(fallback);
    }
}

QString MailSettings::uifMailbox() const
{
    return IniFile(path(MailboxesFile))
        .readString(MailSection, QStringLiteral("UIF"), DefaultUifMailbox);
}

void MailSettings::writeUifMailbox(const QString &mailbox) const
{
    IniFile(path(MailboxesFile)).writeString(MailSection, QStringLiteral("UIF"), mailbox);
}

QString MailSettings::gmailUserName() const
{
    return IniFile(path(GmailFile)).readString(MailSection, QStringLiteral("Username"));
}

QString MailSettings::customUserName() const
{
    return IniFile(path(CustomFile))
        .readString(MailSection, QStringLiteral("Username"), QStringLiteral("Email"));
}

MailLogin MailSettings::gmailLogin() const
{
    return {gmailUserName(), passwordFor(GmailPasswordKey, QString())};
}

MailServer MailSettings::customServer() const
{
    const IniFile ini(path(CustomFile));
    return {ini.readString(MailSection, QStringLiteral("Server"), QStringLiteral("Server")),
            ini.readString(MailSection, QStringLiteral("Port"), QStringLiteral("PortNumber")),
            tlsCodeOf(ini.readInteger(MailSection, QStringLiteral("Method"), -1)),
            {customUserName(), passwordFor(CustomPasswordKey, QStringLiteral("Password"))}};
}

QString MailSettings::senderAddress() const
{
    switch (method()) {
    case GmailMethod:
        return gmailUserName();
    case CustomMethod:
        return customUserName();
    default:
        return QString();
    }
}

bool MailSettings::isSetUp() const
{
    const int chosen = method();
    if (chosen != GmailMethod && chosen != CustomMethod)
        return false;
    const QString file = chosen == GmailMethod ? GmailFile : CustomFile;
    if (IniFile(path(file)).readString(MailSection, QStringLiteral("Username")).isEmpty())
        return false;
    try {
        return !secrets_.read(chosen == GmailMethod ? GmailPasswordKey : CustomPasswordKey)
                    .value_or(QString())
                    .isEmpty();
    } catch (const NoSecretStore &) {
        return true;
    }
}

bool MailSettings::passwordMissing() const
{
    if (typedPassword_)
        return false;
    try {
        secrets_.read(method() == GmailMethod ? GmailPasswordKey : CustomPasswordKey);
        return false;
    } catch (const NoSecretStore &) {
        return true;
    }
}

void MailSettings::usePassword(const QString &password) const
{
    typedPassword_ = password;
}

bool sendByChosenMethod(Prompt &prompt, MailTransport &transport, const MailSettings &settings,
                        const MailMessage &message)
{
    const int method = settings.method();
    if (method != GmailMethod && method != CustomMethod)
        return false;
    if (settings.passwordMissing()) {
        const std::optional<QString> typed = prompt.inputText(
            QStringLiteral("E-Mail"),
            QStringLiteral("Mail password for %1:").arg(settings.senderAddress()), QString(), true);
        if (!typed)
            return false;
        settings.usePassword(*typed);
    }
    switch (method) {
    case GmailMethod: {
        const MailLogin login = settings.gmailLogin();
        transport.sendMailGmail(login.userName, login.password, message);
        return true;
    }
    case CustomMethod: {
        const MailServer server = settings.customServer();
        transport.sendMailCustom(server.host, server.port, server.login.userName, server.tlsCode,
                                 server.login.password, message);
        return true;
    }
    default:
        return false;
    }
}

bool sendMailConfigured(Prompt &prompt, MailTransport &transport, const MailSettings &settings,
                        const MailMessage &message)
{
    if (settings.method() == NoMailMethod) {
        prompt.inform(NoMailMethodText);
        return false;
    }
    return sendByChosenMethod(prompt, transport, settings, message);
}

} // namespace velder
