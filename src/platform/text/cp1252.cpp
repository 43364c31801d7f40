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
    // By code point, so a character outside the BMP becomes one '?', not two.
    const QList<uint> codes = text.toUcs4();
    QByteArray bytes;
    bytes.reserve(codes.size());
    for (uint code : codes)
        bytes.append(encode(code));
    return bytes;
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

QStringList readAnsiLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw fileError(path, file.errorString());
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw fileError(path, file.errorString());

    QList<QByteArray> rawLines = data.split('\n');
    if (rawLines.last().isEmpty())
        rawLines.removeLast(); // the end of the last line, or an empty file
    QStringList lines;
    lines.reserve(rawLines.size());
    for (QByteArray &line : rawLines) {
        if (line.endsWith('\r'))
            line.chop(1);
        lines.append(fromCp1252(line));
    }
    return lines;
}

namespace {

Error systemError(const QString &path, int error)
{
    return fileError(path, QString::fromLocal8Bit(std::strerror(error)));
}

// Cut to its new length after the write rather than emptied first: a file
// emptied gives its blocks back, which some file systems pass to the disk at
// once.  Straight through the system's calls, four of them: a pay run
// rewrites its tax question and answer for every employee.
void writeInPlace(const QString &path, const QByteArray &data)
{
    const int file =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (file < 0)
        throw systemError(path, errno);
    qsizetype written = 0;
    while (written < data.size()) {
        const ssize_t count =
            ::write(file, data.constData() + written, size_t(data.size() - written));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            const int error = errno;
            ::close(file);
            throw systemError(path, error);
        }
        written += count;
    }
    if (::ftruncate(file, off_t(data.size())) != 0) {
        const int error = errno;
        ::close(file);
        throw systemError(path, error);
    }
    if (::close(file) != 0)
        throw systemError(path, errno);
}

QByteArray ansiText(const QStringList &lines)
{
    QByteArray data;
    for (const QString &line : lines)
        data.append(toCp1252(line)).append("\r\n");
    return data;
}

} // namespace

void writeAnsiLines(const QString &path, const QStringList &lines, FileLife life)
{
    if (life == FileLife::PrivateFolder) {
        writeInPlace(path, ansiText(lines));
        return;
    }
    PendingAnsiFile(path, lines).commit();
}

PendingAnsiFile::PendingAnsiFile(const QString &path, const QStringList &lines)
    : path_(path), file_(std::make_unique<QSaveFile>(path))
{
    const QByteArray data = ansiText(lines);
    if (!file_->open(QIODevice::WriteOnly) || file_->write(data) != data.size())
        throw fileError(path_, file_->errorString());
}

PendingAnsiFile::~PendingAnsiFile() = default;

void PendingAnsiFile::commit()
{
    if (!file_->commit())
        throw fileError(path_, file_->errorString());
}

} // namespace velder
