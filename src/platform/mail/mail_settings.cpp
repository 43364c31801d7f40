// Reading the mail settings files with the defaults a sender assumes.
#include "platform/mail/mail_settings.h"

#include "platform/ini/ini_file.h"
#include "platform/mail/mail_transport.h"
#include "platform/secrets/secret_store.h"

#include <QDir>

namespace velder {

namespace {

const QString Section = QStringLiteral("Email");
const QString MethodFile = QStringLiteral("Method.ini");
const QString GmailFile = QStringLiteral("Gmail.ini");
const QString CustomFile = QStringLiteral("CoustomEmail.ini");
const QString MailboxesFile = QStringLiteral("Emails.ini");

// The stored TLS choice 0, 1, 2 (TLS 1.0, 1.1, 1.2) as the transport's code.
QString tlsCodeOf(int storedMethod)
{
    if (storedMethod < 0 || storedMethod > 2)
        return QString();
    return QString::number(storedMethod + 1);
}

} // namespace

const QString MailSettings::DefaultSupportMailbox = QStringLiteral("support@example.com");

MailSettings::MailSettings(const QString &programFolder, SecretStore &secrets)
    : programFolder_(programFolder), secrets_(secrets)
{}

QString MailSettings::path(const QString &fileName) const
{
    return QDir(programFolder_).filePath(fileName);
}

int MailSettings::method() const
{
    return IniFile(path(MethodFile)).readInteger(Section, QStringLiteral("Method"), NoMailMethod);
}

QString MailSettings::supportMailbox() const
{
    return IniFile(path(MailboxesFile))
        .readString(Section, QStringLiteral("VelderLone"), DefaultSupportMailbox);
}

// The passwords live in the secret store, never in the INI files, whatever
// "Password" key an older file still holds.
MailLogin MailSettings::gmailLogin() const
{
    return {IniFile(path(GmailFile)).readString(Section, QStringLiteral("Username")),
            secrets_.read(QStringLiteral("Gmail/Password")).value_or(QString())};
}

MailServer MailSettings::customServer() const
{
    const IniFile ini(path(CustomFile));
    return {ini.readString(Section, QStringLiteral("Server"), QStringLiteral("Server")),
            ini.readString(Section, QStringLiteral("Port"), QStringLiteral("PortNumber")),
            tlsCodeOf(ini.readInteger(Section, QStringLiteral("Method"), -1)),
            {ini.readString(Section, QStringLiteral("Username"), QStringLiteral("Email")),
             secrets_.read(QStringLiteral("CoustomEmail/Password"))
                 .value_or(QStringLiteral("Password"))}};
}

QString MailSettings::senderAddress() const
{
    switch (method()) {
    case GmailMethod:
        return gmailLogin().userName;
    case CustomMethod:
        return customServer().login.userName;
    default:
        return QString();
    }
}

bool sendByChosenMethod(MailTransport &transport, const MailSettings &settings,
                        const MailMessage &message)
{
    switch (settings.method()) {
    case GmailMethod: {
        const MailLogin login = settings.gmailLogin();
        transport.SendMailGmail(login.userName, login.password, message);
        return true;
    }
    case CustomMethod: {
        const MailServer server = settings.customServer();
        transport.SendMailCustom(server.host, server.port, server.login.userName, server.tlsCode,
                                 server.login.password, message);
        return true;
    }
    default:
        return false;
    }
}

} // namespace velder
