// Capitec's batch payment file for its business banking ("Create Capitec
// Batch Payment File"): one line of six comma-separated
// fields per transfer, no header.
#pragma once

#include "payslips/bankfiles/payment_file_writer.h"

namespace velder {

struct CapitecBusinessBoxes {
    QString workerStatement;   // "Worker statement :", at most 16 characters
    QString employerReference; // "Employer Reference :", at most 16 characters
    QString fileName;          // "File name :"

    bool complete() const;
    // What keeps filled boxes from making a file, one line each; empty when none.
    QStringList faults() const;
};

// The longest text the statement boxes and the name field take.
inline constexpr int CapitecBusinessTextLength = 16;

// The row's line: branch code of 6 digits, account of at least 11, the
// amount with ".", both statement texts and the first names.  Raises Error
// naming the employee whose branch code has more than 6 digits or account
// more than 16.  `changed` is set when the first names lost a separator.
QString capitecBusinessLine(const CapitecBusinessBoxes &boxes, const PaymentRow &row,
                            bool &changed);

std::optional<PaymentBatch> writeCapitecBusinessFile(Session &session, DataModule &data,
                                                     const CapitecBusinessBoxes &boxes);

} // namespace velder
