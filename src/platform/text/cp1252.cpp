// Windows-1252 conversion and whole-file reading and writing of ANSI text.
#include "platform/text/cp1252.h"

#include "platform/error.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/mman.h>
#include <unistd.h>

namespace velder {

namespace {

// What 0x80-0x9F hold in Windows-1252.  The five bytes the code page leaves
// unassigned map to the control character of the same number, as Windows
// itself decodes them, so they survive a round trip.
constexpr std::array<char16_t, 32> highControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 0x98
};

char encode(char32_t code)
{
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
        return char(code);
    for (std::size_t i = 0; i < highControlRange.size(); ++i) {
        if (highControlRange[i] == code)
            return char(0x80 + i);
    }
    return '?';
}

Error fileError(const QString &path, const QString &systemText)
{
    return Error(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), systemText));
}

} // namespace

QByteArray toCp1252(const QString &text)
{
    QByteArray bytes;
    appendCp1252(bytes, text);
    return bytes;
}

void appendCp1252(QByteArray &bytes, QStringView text)
{
    const qsizetype start = bytes.size();
    bytes.resize(start + text.size());
    char *out = bytes.data() + start;
    const char16_t *units = text.utf16();
    const qsizetype size = text.size();
    if (QtPrivate::isAscii(text)) { // most text: the same bytes, narrowed in one pass
        for (qsizetype i = 0; i < size; ++i)
            out[i] = char(units[i]);
        return;
    }
    for (qsizetype i = 0; i < size; ++i) {
        if (units[i] < 0x80) {
            *out++ = char(units[i]);
            continue;
        }
        // By code point, so a character outside the BMP becomes one '?', not two.
        if (QChar::isHighSurrogate(units[i]) && i + 1 < size &&
            QChar::isLowSurrogate(units[i + 1])) {
            *out++ = '?';
            ++i;
        } else {
            *out++ = encode(units[i]);
        }
    }
    bytes.truncate(out - bytes.constData());
}

QString fromCp1252(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        const bool inTable = code >= 0x80 && code < 0xA0;
        text.append(QChar(inTable ? highControlRange[code - 0x80] : char16_t(code)));
    }
    return text;
}

namespace {

Error systemError(const QString &path, int error)
{
    return fileError(path, QString::fromLocal8Bit(std::strerror(error)));
}

// A call on an open file failed: the file is closed and the failure raised.
[[noreturn]] void closeAndRaise(int file, const QString &path)
{
    const int error = errno;
    ::close(file);
    throw systemError(path, error);
}

int openForRewriting(const QString &path, int flags)
{
    const int file = ::open(QFile::encodeName(path).constData(), O_CREAT | O_CLOEXEC | flags, 0666);
    if (file < 0)
        throw systemError(path, errno);
    return file;
}

// Writes the data over the start of an open file; false (errno set) on failure.
bool writeFromStart(int file, const QByteArray &data)
{
    qsizetype written = 0;
    while (written < data.size()) {
        const ssize_t count = ::pwrite(file, data.constData() + written,
                                       size_t(data.size() - written), off_t(written));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return false;
        written += count;
    }
    return true;
}

// Cut to its new length after the write rather than emptied first: a file
// emptied and written again is sent to the disk at its close by some file
// systems (ext4: milliseconds a file).  Straight through the system's calls,
// four of them: a pay run rewrites its tax question and answer for every
// employee.
void writeInPlace(const QString &path, const QByteArray &data)
{
    const int file = openForRewriting(path, O_WRONLY);
    if (!writeFromStart(file, data) || ::ftruncate(file, off_t(data.size())) != 0)
        closeAndRaise(file, path);
    if (::close(file) != 0)
        throw systemError(path, errno);
}

// The whole file straight through the system's calls: open, read to the
// end, close.  A pay run reads its tax question and answer for every employee.
QByteArray readWholeFile(const QString &path)
{
    const int file = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        throw systemError(path, errno);
    QByteArray data;
    char chunk[4096];
    for (;;) {
        const ssize_t count = ::read(file, chunk, sizeof chunk);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            closeAndRaise(file, path);
        if (count == 0)
            break;
        data.append(chunk, count);
    }
    ::close(file);
    return data;
}

// Reads an open file from its start to its end.  A read of a regular file
// that comes back short has reached the end: mostly one call.
QByteArray readFromStart(int file, const QString &path)
{
    QByteArray data;
    char chunk[4096];
    for (;;) {
        const ssize_t count = ::pread(file, chunk, sizeof chunk, off_t(data.size()));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            throw systemError(path, errno);
        data.append(chunk, count);
        if (size_t(count) < sizeof chunk)
            return data;
    }
}

const QByteArray Utf8Mark = QByteArrayLiteral("\xEF\xBB\xBF");

QStringList linesOf(const QByteArray &data, QString (*decoded)(const QByteArray &) = fromCp1252)
{
    QList<QByteArray> rawLines = data.split('\n');
    if (rawLines.last().isEmpty())
        rawLines.removeLast(); // the end of the last line, or an empty file
    QStringList lines;
    lines.reserve(rawLines.size());
    for (QByteArray &line : rawLines) {
        if (line.endsWith('\r'))
            line.chop(1);
        lines.append(decoded(line));
    }
    return lines;
}

QString fromUtf8(const QByteArray &bytes)
{
    return QString::fromUtf8(bytes);
}

} // namespace

QStringList readAnsiLines(const QString &path)
{
    return linesOf(readWholeFile(path));
}

QByteArray readAnsiText(const QString &path)
{
    return readWholeFile(path);
}

QString fromCp1252OrUtf8(const QByteArray &bytes)
{
    return bytes.startsWith(Utf8Mark) ? QString::fromUtf8(bytes.mid(Utf8Mark.size()))
                                      : fromCp1252(bytes);
}

QStringList readTextLines(const QString &path)
{
    const QByteArray data = readWholeFile(path);
    return data.startsWith(Utf8Mark) ? linesOf(data.mid(Utf8Mark.size()), fromUtf8) : linesOf(data);
}

QByteArray ansiText(const QStringList &lines)
{
    qsizetype size = 0;
    for (const QString &line : lines)
        size += line.size() + 2;
    QByteArray data;
    data.reserve(size);
    for (const QString &line : lines)
        data.append(toCp1252(line)).append("\r\n");
    return data;
}

namespace {

// The text written under the file's temporary name, not yet in its place.
std::unique_ptr<QSaveFile> pendingFile(const QString &path, const QByteArray &text)
{
    auto file = std::make_unique<QSaveFile>(path);
    // QSaveFile's commit does not see a buffered write the disk cut short,
    // so the flush is checked here.
    if (!file->open(QIODevice::WriteOnly) || file->write(text) != text.size() || !file->flush())
        throw fileError(path, file->errorString());
    return file;
}

} // namespace

void writeAnsiLines(const QString &path, const QStringList &lines, FileLife life)
{
    writeAnsiText(path, ansiText(lines), life);
}

void writeAnsiText(const QString &path, const QByteArray &text, FileLife life)
{
    if (life == FileLife::PrivateFolder) {
        writeInPlace(path, text);
        return;
    }
    const std::unique_ptr<QSaveFile> file = pendingFile(path, text);
    if (!file->commit())
        throw fileError(path, file->errorString());
}

PendingAnsiFile::PendingAnsiFile(const QString &path, const QStringList &lines)
    : path_(path), file_(pendingFile(path, ansiText(lines)))
{}

PendingAnsiFile::~PendingAnsiFile() = default;

void PendingAnsiFile::commit()
{
    if (!file_->commit())
        throw fileError(path_, file_->errorString());
}

KeptAnsiFile::KeptAnsiFile(const QString &path)
    : path_(path), file_(openForRewriting(path, O_RDWR | O_TRUNC))
{
    void *const mapped = ::mmap(nullptr, KeptSpan, PROT_READ | PROT_WRITE, MAP_SHARED, file_, 0);
    if (mapped == MAP_FAILED)
        closeAndRaise(file_, path_);
    mapped_ = static_cast<char *>(mapped);
}

KeptAnsiFile::~KeptAnsiFile()
{
    ::munmap(mapped_, KeptSpan);
    ::close(file_);
}

// A longer text than the file holds is written through the system, which
// makes the file longer; one no longer goes straight into the mapped file,
// and a shorter one cuts the file after it (see writeInPlace).
void KeptAnsiFile::write(const QByteArray &data)
{
    const qsizetype before = size_;
    size_ = std::numeric_limits<qsizetype>::max(); // unknown until the write is whole
    if (data.size() > before || data.size() > KeptSpan) {
        if (!writeFromStart(file_, data))
            throw systemError(path_, errno);
    } else {
        std::memcpy(mapped_, data.constData(), size_t(data.size()));
    }
    if (data.size() < before && ::ftruncate(file_, off_t(data.size())) != 0)
        throw systemError(path_, errno);
    size_ = data.size();
}

QByteArray KeptAnsiFile::text() const
{
    if (size_ > KeptSpan)
        return readFromStart(file_, path_);
    return QByteArray(mapped_, size_);
}

} // namespace velder
