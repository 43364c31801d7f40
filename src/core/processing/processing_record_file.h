// The record of the last processing of the pay sheets, "Processing.ini" in
// the payroll's folder beside the EMP hand-over: when it ran, the pay period
// it processed, the pay sheets it processed and their digests.  The
// processing writes it (payrun/processing/processing_record.h, which says
// what the digests hold); the posting and the reports check against it.  The
// period update leaves it as it stands, so that its period, no longer the
// current one, tells that the new period has not been processed yet.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace velder {

inline const QString ProcessingRecordFileName = QStringLiteral("Processing.ini");

// The company's `Periode` and its last day when the processing ran.
struct ProcessedPeriod {
    int number = 0;
    QDate last;
    bool operator==(const ProcessedPeriod &) const = default;
};

struct ProcessingRecord {
    QDateTime time;
    std::optional<ProcessedPeriod> period; // none in a record of an earlier build
    QList<int> paySheets;                  // their numbers, in the view's order
    QStringList paySheetDigests;           // each one's digest, in the same order
    QString digest;                        // SHA-256 of their digests, hex

    // What a hand-over of this processing names.
    QString identity() const;
};

// Pay-sheet numbers as the record and the messages list them: "1, 2, 5".
QString paySheetNumbersText(const QList<int> &numbers);

// Removes the record in `folder`; raises Error naming the file when it stays.
void forgetProcessing(const QString &folder);

// Writes `record` whole into `folder`.  Raises Error naming the file when it
// cannot be written.
void writeProcessingRecord(const QString &folder, const ProcessingRecord &record);

// The record in `folder`; nothing when there is none or it is not whole (a
// record without each pay sheet's digest is not).
std::optional<ProcessingRecord> readProcessingRecord(const QString &folder);

} // namespace velder
