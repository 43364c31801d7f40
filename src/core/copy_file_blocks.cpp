// The block copy and the five ways its failures are answered.
//
// The source is opened before the destination is created, so a source that
// cannot be read never leaves an empty destination behind.
#include "core/copy_file_blocks.h"

#include "platform/error.h"
#include "platform/i18n/texts.h"
#include "platform/prompt/prompt.h"

#include <QByteArray>
#include <QFile>
#include <optional>
#include <utility>

namespace velder {

namespace {

constexpr qint64 kSmallBlock = 4096;
// 8194, not 8192: the block these copies have always used.
constexpr qint64 kLargeBlock = 8194;

// The boxes put a line feed before the carriage return; kept as the program shows it.
const QString kBoxBreak = QStringLiteral("\n\r");

[[noreturn]] void raise(const QString &systemText, const QString &path)
{
    throw Error(QStringLiteral("%1: %2").arg(systemText, path));
}

struct FileFault {
    QString systemText;
    QString path;
};

// The error left on either file, cleared so that each one is answered once.
std::optional<FileFault> takePendingError(QFile &in, QFile &out)
{
    std::optional<FileFault> fault;
    if (in.error() != QFileDevice::NoError)
        fault = FileFault{in.errorString(), in.fileName()};
    else if (out.error() != QFileDevice::NoError)
        fault = FileFault{out.errorString(), out.fileName()};
    in.unsetError();
    out.unsetError();
    return fault;
}

} // namespace

QString copyingStatus(const QString &destination, bool eng)
{
    return pick(eng, QStringLiteral("Kopieër ... "), QStringLiteral("Copying ... ")) + destination;
}

CopyVariant CopyVariant::reporting(Prompt &prompt, const QString &supportPhone, bool eng)
{
    CopyVariant variant(Kind::Reporting);
    variant.prompt_ = &prompt;
    variant.supportPhone_ = supportPhone;
    variant.eng_ = eng;
    return variant;
}

CopyVariant CopyVariant::checking()
{
    return CopyVariant(Kind::Checking);
}

CopyVariant CopyVariant::logging(LineSink errorLog)
{
    CopyVariant variant(Kind::Logging);
    variant.errorLog_ = std::move(errorLog);
    return variant;
}

CopyVariant CopyVariant::showing(LineSink statusLabel, bool eng)
{
    CopyVariant variant(Kind::Showing);
    variant.statusLabel_ = std::move(statusLabel);
    variant.eng_ = eng;
    return variant;
}

CopyVariant CopyVariant::quiet()
{
    return CopyVariant(Kind::Quiet);
}

qint64 CopyVariant::blockSize() const
{
    return kind_ == Kind::Reporting || kind_ == Kind::Checking ? kSmallBlock : kLargeBlock;
}

void CopyVariant::announce(const QString &destination) const
{
    if (kind_ == Kind::Showing)
        statusLabel_(copyingStatus(destination, eng_));
}

void CopyVariant::sourceFailed(const QString &systemText, const QString &source) const
{
    switch (kind_) {
    case Kind::Reporting:
        prompt_->error(QStringLiteral("READ: ") + systemText + kBoxBreak + source);
        return;
    case Kind::Logging:
        errorLog_(source);
        return;
    case Kind::Quiet:
        return;
    case Kind::Checking:
    case Kind::Showing:
        raise(systemText, source);
    }
}

void CopyVariant::destinationFailed(const QString &systemText, const QString &destination) const
{
    if (kind_ != Kind::Reporting)
        raise(systemText, destination);
    prompt_->error(QStringLiteral("WRITE: ") + systemText + kBoxBreak + destination);
}

void CopyVariant::transferFailed(const QString &systemText, const QString &path) const
{
    if (kind_ != Kind::Reporting)
        raise(systemText, path);
    prompt_->error(pick(eng_, QStringLiteral("Daar is 'n fout met die oordra van leêrs."),
                        QStringLiteral("There is an error with the transfer of files.")) +
                   kBoxBreak +
                   pick(eng_, QStringLiteral("Skakel asb "), QStringLiteral("Please call ")) +
                   supportPhone_ + QStringLiteral(" !"));
}

int copyFileBlocks(const QString &source, const QString &destination, const CopyVariant &variant)
{
    variant.announce(destination);

    QFile in(source);
    if (variant.skipsMissingSource() && !in.exists())
        return 0;
    if (!in.open(QIODevice::ReadOnly)) {
        variant.sourceFailed(in.errorString(), source);
        return 0;
    }
    // Unbuffered, so that a failed write shows at once and not at some later flush.
    QFile out(destination);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        variant.destinationFailed(out.errorString(), destination);
        return 0;
    }

    const qint64 blockSize = variant.blockSize();
    QByteArray block(blockSize, Qt::Uninitialized);
    int blocks = 0;
    for (;;) {
        const qint64 read = in.read(block.data(), blockSize);
        if (read <= 0)
            break;
        if (out.write(block.constData(), read) < read)
            break;
        ++blocks;
    }
    if (const auto fault = takePendingError(in, out))
        variant.transferFailed(fault->systemText, fault->path);
    in.close();
    out.close();
    if (const auto fault = takePendingError(in, out))
        variant.transferFailed(fault->systemText, fault->path);
    return blocks;
}

} // namespace velder
