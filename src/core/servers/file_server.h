// The file server that holds the client's exchange folder, as the company
// dialog's "Upload Setup" page keeps it: "Velder.ini" [FileServer] Host,
// Port, Account, DomainDirectory, Security ("TLS", or "Plain" for a server
// without TLS) and CaBundle; the password in the secret store only.  Files
// fetched from it go to "CloudDownloads" in the program folder.
#pragma once

#include "platform/ftp/ftp_transport.h"

#include <QString>
#include <optional>

namespace velder {

class SecretStore;
struct Session;

inline const QString FileServerPasswordKey = QStringLiteral("FileServer/Password");

struct FileServerSettings {
    QString host;
    QString port; // as typed; empty for the default
    QString account;
    QString domainDirectory; // empty: the host name
    bool plainFtp = false;
    QString caBundle;
};

FileServerSettings readFileServerSettings(const QString &programFolder);
void writeFileServerSettings(const QString &programFolder, const FileServerSettings &settings);

// The stored password; empty when none was kept or no store runs.
QString fileServerPassword(SecretStore &secrets);
// False when the computer runs no store; an empty password removes the kept one.
bool keepFileServerPassword(SecretStore &secrets, const QString &password);

// The server to reach the folder on; nothing while the host or the account
// is empty (not set up).  Raises Error for a port that is no number.
std::optional<FtpServer> exchangeServer(const QString &programFolder, SecretStore &secrets,
                                        const QString &folder);

// The folder under the program folder that fetched files go to.
QString exchangeDownloadFolder(const QString &programFolder);

// The payroll as the exchange files name it: its folder's name.
QString exchangePayrollName(const Session &session);

} // namespace velder
