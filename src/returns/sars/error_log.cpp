// The error log "FOUTE.TXT": created empty, appended line by line, closed.
#include "returns/sars/error_log.h"

#include "platform/error.h"
#include "platform/text/cp1252.h"

#include <QDir>

namespace velder {

const QString ErrorLog::FileName = QStringLiteral("FOUTE.TXT");

ErrorLog::ErrorLog(const QString &folder) : file_(QDir(folder).filePath(FileName))
{
    // Unbuffered, so that a write the disk refuses fails on its own line.
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        fail();
}

void ErrorLog::append(const QString &line)
{
    const QByteArray bytes = toCp1252(line) + "\r\n";
    if (!file_.isOpen() || file_.write(bytes) != bytes.size())
        fail();
}

void ErrorLog::close()
{
    file_.close();
    if (file_.error() != QFileDevice::NoError)
        fail();
}

void ErrorLog::fail() const
{
    const QString reason = file_.error() != QFileDevice::NoError
                               ? file_.errorString()
                               : QStringLiteral("The log is not open");
    throw Error(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(file_.fileName()), reason));
}

} // namespace velder
