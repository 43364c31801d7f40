// Writing, reading and forgetting the record of the last processing.
#include "core/processing/processing_record_file.h"

#include "platform/error.h"
#include "platform/files/whole_file.h"
#include "platform/ini/ini_file.h"

#include <QDir>
#include <QFile>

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

QString line(const QString &key, const QString &value)
{
    return key + u'=' + value + QStringLiteral("\r\n");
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
    QString text = u'[' + ProcessingSection + QStringLiteral("]\r\n") +
                   line(TimeKey, record.time.toString(Qt::ISODateWithMs));
    if (record.period)
        text += line(PeriodKey, QString::number(record.period->number)) +
                line(PeriodEndKey, record.period->last.toString(Qt::ISODate));
    text += line(PaySheetsKey, paySheetNumbersText(record.paySheets)) +
            line(DigestKey, record.digest) +
            line(PaySheetDigestsKey, record.paySheetDigests.join(u','));
    writeWholeFile(recordPath(folder), text.toLatin1());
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
