// The pay sheets of the last processing digested as it walks them, and its
// record (core/processing/processing_record_file.h) written once its transaction
// committed: the digest of the values it held of each pay sheet once
// processed (what it read and what it wrote), each pay sheet's and all of
// them together.  The processing forgets the record before it starts, so
// that a processing that failed (or a program killed meanwhile) leaves none.
// The posting refuses the paid pay sheets the record does not hold and those
// that changed since (paid_sheets_as_processed.h), and the reports tie their
// hand-over to the record (`identity`), so that a later processing makes that
// hand-over stale.
#pragma once

#include "core/processing/processing_record_file.h"
#include "platform/secrets/sha256_digest.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

namespace velder {

class Money;

// The pay sheets of a processing as it walks them: each one's number, then
// the values it holds of it.  Each value goes in with its kind (a text with
// its length), so that no two pay sheets' values hash alike.
class ProcessedPaySheets {
public:
    void addPaySheet(int number);
    void add(qint64 value);
    void add(double value);
    void add(Money value);
    void add(const QString &text);

    const QList<int> &numbers() const { return numbers_; }
    // Hex; nothing may be added after it.
    QString digest();
    // Each pay sheet's digest, hex, in the order of numbers(); whole once
    // digest() was taken.
    const QStringList &paySheetDigests() const { return paySheetDigests_; }

private:
    void addBytes(char kind, const void *bytes, qsizetype size);
    void append(const void *bytes, qsizetype size);
    char *room(qsizetype size);
    void closePaySheet();

    QList<int> numbers_;
    QStringList paySheetDigests_;
    // The open pay sheet's values: the first pendingSize_ bytes of pending_,
    // which keeps its room from one pay sheet to the next.
    std::vector<char> pending_;
    size_t pendingSize_ = 0;
    Sha256Digest paySheet_; // each pay sheet's in turn
    Sha256Digest hash_;
};

// `processed`, as processed at `time` in `period`, written whole into
// `folder`.  Raises Error naming the file when it cannot be written.
void recordProcessing(const QString &folder, ProcessedPaySheets &processed, const QDateTime &time,
                      const ProcessedPeriod &period);

} // namespace velder
