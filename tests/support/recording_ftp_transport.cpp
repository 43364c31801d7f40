// The in-memory exchange folder.
#include "support/recording_ftp_transport.h"

#include "platform/error.h"

#include <QFile>
#include <QSaveFile>

namespace velder {

void RecordingFtpTransport::record(const FtpServer &server, const QString &call)
{
    calls.append(call);
    lastServer = server;
    if (failing.contains(call))
        throw Error(QStringLiteral("The file server could not be used: %1 failed").arg(call));
}

void RecordingFtpTransport::get(const FtpServer &server, const QString &remoteName,
                                const QString &localPath)
{
    record(server, QStringLiteral("get ") + remoteName);
    if (!remote.contains(remoteName))
        throw Error(QStringLiteral("The file server could not be used: the file is not in the "
                                   "folder"));
    QSaveFile file(localPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(remote.value(remoteName)) < 0 ||
        !file.commit())
        throw Error(file.errorString());
}

void RecordingFtpTransport::put(const FtpServer &server, const QString &localPath,
                                const QString &remoteName)
{
    record(server, QStringLiteral("put ") + remoteName);
    QFile file(localPath);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(file.errorString());
    remote.insert(remoteName, file.readAll());
}

} // namespace velder
