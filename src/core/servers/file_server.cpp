// Reading and writing the file server's settings; where exchanged files go.
#include "core/servers/file_server.h"

#include "core/program_settings.h"
#include "core/session.h"
#include "platform/error.h"
#include "platform/ini/ini_file.h"
#include "platform/secrets/secret_store.h"

#include <QDir>
#include <QFileInfo>

namespace velder {

namespace {

const QString FileServerSection = QStringLiteral("FileServer");
const QString PlainFtpSecurity = QStringLiteral("Plain");

IniFile fileServerIni(const QString &programFolder)
{
    return IniFile(QDir(programFolder).filePath(ProgramSettings::FileName));
}

int fileServerPort(const QString &port)
{
    if (port.trimmed().isEmpty())
        return 0;
    bool ok = false;
    const uint number = port.trimmed().toUInt(&ok);
    if (!ok || number == 0 || number > 65535)
        throw Error(QStringLiteral("The file server's port \"%1\" is not a number from 1 to "
                                   "65535. Correct it on the Upload Setup page of the company "
                                   "information.")
                        .arg(port));
    return int(number);
}

} // namespace

FileServerSettings readFileServerSettings(const QString &programFolder)
{
    const IniFile ini = fileServerIni(programFolder);
    FileServerSettings settings;
    settings.host = ini.readString(FileServerSection, QStringLiteral("Host"));
    settings.port = ini.readString(FileServerSection, QStringLiteral("Port"));
    settings.account = ini.readString(FileServerSection, QStringLiteral("Account"));
    settings.domainDirectory = ini.readString(FileServerSection, QStringLiteral("DomainDirectory"));
    settings.plainFtp = ini.readString(FileServerSection, QStringLiteral("Security"))
                            .compare(PlainFtpSecurity, Qt::CaseInsensitive) == 0;
    settings.caBundle = ini.readString(FileServerSection, QStringLiteral("CaBundle"));
    return settings;
}

void writeFileServerSettings(const QString &programFolder, const FileServerSettings &settings)
{
    IniFile ini = fileServerIni(programFolder);
    ini.writeString(FileServerSection, QStringLiteral("Host"), settings.host.trimmed());
    ini.writeString(FileServerSection, QStringLiteral("Port"), settings.port.trimmed());
    ini.writeString(FileServerSection, QStringLiteral("Account"), settings.account.trimmed());
    ini.writeString(FileServerSection, QStringLiteral("DomainDirectory"),
                    settings.domainDirectory.trimmed());
    ini.writeString(FileServerSection, QStringLiteral("Security"),
                    settings.plainFtp ? PlainFtpSecurity : QStringLiteral("TLS"));
    ini.writeString(FileServerSection, QStringLiteral("CaBundle"), settings.caBundle.trimmed());
}

QString fileServerPassword(SecretStore &secrets)
{
    return keptSecret(secrets, FileServerPasswordKey);
}

bool keepFileServerPassword(SecretStore &secrets, const QString &password)
{
    return keepSecret(secrets, FileServerPasswordKey, password);
}

std::optional<FtpServer> exchangeServer(const QString &programFolder, SecretStore &secrets,
                                        const QString &folder)
{
    const FileServerSettings settings = readFileServerSettings(programFolder);
    if (settings.host.trimmed().isEmpty() || settings.account.trimmed().isEmpty())
        return std::nullopt;
    FtpServer server;
    server.host = settings.host.trimmed();
    server.port = fileServerPort(settings.port);
    server.account = settings.account.trimmed();
    server.password = fileServerPassword(secrets);
    server.domainDirectory = settings.domainDirectory.trimmed().isEmpty()
                                 ? server.host
                                 : settings.domainDirectory.trimmed();
    server.security = settings.plainFtp ? FtpSecurity::Plain : FtpSecurity::RequireTls;
    server.caBundle = settings.caBundle.trimmed();
    server.folder = folder.trimmed();
    return server;
}

QString exchangeDownloadFolder(const QString &programFolder)
{
    return QDir(programFolder).filePath(QStringLiteral("CloudDownloads"));
}

QString exchangePayrollName(const Session &session)
{
    return QFileInfo(session.payrollFolder).fileName();
}

} // namespace velder
