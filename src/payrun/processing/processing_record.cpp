// Digesting the processed pay sheets and recording the processing.
#include "payrun/processing/processing_record.h"

#include "platform/money/money.h"

namespace velder {

void ProcessedPaySheets::addPaySheet(int number)
{
    closePaySheet();
    numbers_.append(number);
    add(qint64(number));
}

void ProcessedPaySheets::add(qint64 value)
{
    addBytes('i', &value, sizeof value);
}

void ProcessedPaySheets::add(double value)
{
    addBytes('d', &value, sizeof value);
}

void ProcessedPaySheets::add(Money value)
{
    const qint64 units = value.units();
    addBytes('m', &units, sizeof units);
}

void ProcessedPaySheets::add(const QString &text)
{
    const qsizetype length = text.size();
    addBytes('t', &length, sizeof length);
    const auto *characters = reinterpret_cast<const char *>(text.utf16());
    pending_.insert(pending_.end(), characters, characters + length * qsizetype(sizeof(char16_t)));
}

void ProcessedPaySheets::addBytes(char kind, const void *bytes, qsizetype size)
{
    pending_.push_back(kind);
    const auto *first = static_cast<const char *>(bytes);
    pending_.insert(pending_.end(), first, first + size);
}

void ProcessedPaySheets::closePaySheet()
{
    if (paySheetDigests_.size() == numbers_.size())
        return;
    Sha256Digest paySheet;
    paySheet.add(pending_.data(), qsizetype(pending_.size()));
    paySheetDigests_.append(paySheet.hex());
    const QByteArray digest = paySheetDigests_.back().toLatin1();
    hash_.add(digest.constData(), digest.size()); // the whole digest is of the pay sheets' digests
    pending_.clear();                             // keeps its room for the next pay sheet
}

QString ProcessedPaySheets::digest()
{
    closePaySheet();
    return hash_.hex();
}

void recordProcessing(const QString &folder, ProcessedPaySheets &processed, const QDateTime &time,
                      const ProcessedPeriod &period)
{
    ProcessingRecord record;
    record.time = time;
    record.period = period;
    record.digest = processed.digest();
    record.paySheets = processed.numbers();
    record.paySheetDigests = processed.paySheetDigests();
    writeProcessingRecord(folder, record);
}

} // namespace velder
