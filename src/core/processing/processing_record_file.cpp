// Writing, reading and forgetting the record of the last processing.
#include "core/processing/processing_record_file.h"

#include "platform/error.h"
#include "platform/files/whole_file.h"
#include "platform/ini/ini_file.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <array>
#include <charconv>

namespace velder {

namespace {

const QString ProcessingSection = QStringLiteral("Processing");
const QString TimeKey = QStringLiteral("Time");
const QString PeriodKey = QStringLiteral("Period");
const QString PeriodEndKey = QStringLiteral("PeriodEnd");
const QString PaySheetsKey = QStringLiteral("PaySheets");
const QString DigestKey = QStringLiteral("Digest");
const QString PaySheetDigestsKey = QStringLiteral("PaySheetDigests");

QString recordPath(const QString &folder)
{
    return QDir(folder).filePath(ProcessingRecordFileName);
}

// The record is built as the file's bytes, every character of it Latin-1:
// at thousands of pay sheets the digests alone are most of a megabyte.
void appendLatin1(QByteArray &bytes, QStringView text)
{
    const qsizetype at = bytes.size();
    bytes.resize(at + text.size());
    std::transform(text.begin(), text.end(), bytes.data() + at,
                   [](QChar character) { return char(character.unicode()); });
}

void appendKey(QByteArray &text, const QString &key)
{
    appendLatin1(text, key);
    text += '=';
}

void appendLine(QByteArray &text, const QString &key, const QString &value)
{
    appendKey(text, key);
    appendLatin1(text, value);
    text += "\r\n";
}

void appendNumbersLine(QByteArray &text, const QString &key, const QList<int> &numbers)
{
    appendKey(text, key);
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        if (i > 0)
            text += ", ";
        std::array<char, 12> digits{};
        const char *end =
            std::to_chars(digits.data(), digits.data() + digits.size(), numbers[i]).ptr;
        text.append(digits.data(), end - digits.data());
    }
    text += "\r\n";
}

void appendDigestsLine(QByteArray &text, const QString &key, const QStringList &digests)
{
    appendKey(text, key);
    for (qsizetype i = 0; i < digests.size(); ++i) {
        if (i > 0)
            text += ',';
        appendLatin1(text, digests[i]);
    }
    text += "\r\n";
}

std::optional<ProcessedPeriod> readPeriod(const IniFile &file)
{
    const ProcessedPeriod period{
        file.readInteger(ProcessingSection, PeriodKey, 0),
        QDate::fromString(file.readString(ProcessingSection, PeriodEndKey), Qt::ISODate)};
    if (period.number == 0 || !period.last.isValid())
        return std::nullopt;
    return period;
}

} // namespace

QString paySheetNumbersText(const QList<int> &numbers)
{
    QStringList texts;
    for (const int number : numbers)
        texts.append(QString::number(number));
    return texts.join(QStringLiteral(", "));
}

QString ProcessingRecord::identity() const
{
    return time.toString(Qt::ISODateWithMs) + u' ' + digest;
}

void forgetProcessing(const QString &folder)
{
    QFile file(recordPath(folder));
    if (file.exists() && !file.remove())
        throw Error(QStringLiteral("Cannot remove %1: %2")
                        .arg(QDir::toNativeSeparators(file.fileName()), file.errorString()));
}

void writeProcessingRecord(const QString &folder, const ProcessingRecord &record)
{
    constexpr qsizetype LinesBeside = 256; // all but the numbers and digests
    constexpr qsizetype PerPaySheet = 8 + 65;
    QByteArray text;
    text.reserve(LinesBeside + PerPaySheet * record.paySheets.size());
    text += '[';
    appendLatin1(text, ProcessingSection);
    text += "]\r\n";
    appendLine(text, TimeKey, record.time.toString(Qt::ISODateWithMs));
    if (record.period) {
        appendLine(text, PeriodKey, QString::number(record.period->number));
        appendLine(text, PeriodEndKey, record.period->last.toString(Qt::ISODate));
    }
    appendNumbersLine(text, PaySheetsKey, record.paySheets);
    appendLine(text, DigestKey, record.digest);
    appendDigestsLine(text, PaySheetDigestsKey, record.paySheetDigests);
    writeWholeFile(recordPath(folder), text);
}

std::optional<ProcessingRecord> readProcessingRecord(const QString &folder)
{
    const IniFile file(recordPath(folder));
    ProcessingRecord record;
    record.time =
        QDateTime::fromString(file.readString(ProcessingSection, TimeKey), Qt::ISODateWithMs);
    record.period = readPeriod(file);
    record.digest = file.readString(ProcessingSection, DigestKey);
    const QStringList numbers =
        file.readString(ProcessingSection, PaySheetsKey).split(u',', Qt::SkipEmptyParts);
    for (const QString &number : numbers)
        record.paySheets.append(number.trimmed().toInt());
    record.paySheetDigests =
        file.readString(ProcessingSection, PaySheetDigestsKey).split(u',', Qt::SkipEmptyParts);
    if (!record.time.isValid() || record.digest.isEmpty() ||
        record.paySheetDigests.size() != record.paySheets.size())
        return std::nullopt;
    return record;
}

} // namespace velder
