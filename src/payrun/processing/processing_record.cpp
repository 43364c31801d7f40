// Digesting the processed pay sheets and recording the processing.
#include "payrun/processing/processing_record.h"

#include "platform/money/money.h"

#include <algorithm>
#include <cstring>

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
    // constData(), not utf16(), which copies a literal or raw-data string to end it with a nul
    append(text.constData(), length * qsizetype(sizeof(QChar)));
}

void ProcessedPaySheets::addBytes(char kind, const void *bytes, qsizetype size)
{
    char *const at = room(1 + size);
    *at = kind;
    std::memcpy(at + 1, bytes, size_t(size));
}

void ProcessedPaySheets::append(const void *bytes, qsizetype size)
{
    std::memcpy(room(size), bytes, size_t(size));
}

// The next `size` bytes of the open pay sheet's values, to be written.
char *ProcessedPaySheets::room(qsizetype size)
{
    const size_t start = pendingSize_;
    pendingSize_ += size_t(size);
    if (pendingSize_ > pending_.size())
        pending_.resize(std::max(pendingSize_, 2 * pending_.size()));
    return pending_.data() + start;
}

void ProcessedPaySheets::closePaySheet()
{
    if (paySheetDigests_.size() == numbers_.size())
        return;
    paySheet_.add(pending_.data(), qsizetype(pendingSize_));
    paySheetDigests_.append(paySheet_.hex());
    const QByteArray digest = paySheetDigests_.back().toLatin1();
    hash_.add(digest.constData(), digest.size()); // the whole digest is of the pay sheets' digests
    pendingSize_ = 0;                             // its room kept for the next pay sheet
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
