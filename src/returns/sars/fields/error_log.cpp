// The error log "FOUTE.TXT": created empty, appended line by line, closed.
#include "returns/sars/fields/error_log.h"

#include "platform/error.h"
#include "platform/text/cp1252.h"

#include <QDir>

namespace velder {

namespace {

// The lines written at one time.
constexpr qsizetype BlockSize = 64 * 1024;

} // namespace

const QString ErrorLog::FileName = QStringLiteral("FOUTE.TXT");

ErrorLog::ErrorLog(const QString &folder) : file_(QDir(folder).filePath(FileName))
{
    // Unbuffered: the log keeps its own block, so that a write the disk
    // refuses fails on the call that writes it.
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        fail();
    pending_.reserve(BlockSize + 1024);
}

ErrorLog::~ErrorLog()
{
    if (file_.isOpen())
        file_.write(pending_); // what it can of a log given up
}

void ErrorLog::append(const QString &line)
{
    if (!file_.isOpen())
        fail();
    appendCp1252(pending_, line);
    pending_ += "\r\n";
    if (pending_.size() >= BlockSize)
        writePending();
}

void ErrorLog::writePending()
{
    if (file_.write(pending_) != pending_.size())
        fail();
    pending_.resize(0); // keeps the block's room
}

void ErrorLog::close()
{
    if (file_.isOpen())
        writePending();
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
