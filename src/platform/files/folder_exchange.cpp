// Folder exchange and identity through the POSIX and Linux calls.
#include "platform/files/folder_exchange.h"

#include "platform/error.h"

#include <QFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

namespace velder {

bool exchangeFolders(const QString &first, const QString &second)
{
    if (::renameat2(AT_FDCWD, QFile::encodeName(first).constData(), AT_FDCWD,
                    QFile::encodeName(second).constData(), RENAME_EXCHANGE) == 0)
        return true;
    const int error = errno;
    if (error == EINVAL || error == ENOSYS || error == ENOTSUP)
        return false;
    throw Error(QStringLiteral("%1 and %2 could not be exchanged: %3")
                    .arg(first, second, QString::fromLocal8Bit(std::strerror(error))));
}

QString fileIdentity(const QString &path)
{
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return QString();
    return QStringLiteral("%1:%2").arg(quint64(status.st_dev)).arg(quint64(status.st_ino));
}

} // namespace velder
