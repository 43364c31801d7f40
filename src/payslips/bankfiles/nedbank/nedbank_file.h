// Nedbank's comma-separated payment file ("Create Nedbank CSV file"): one line of nine fields per
// transfer, no header.  The fields have fixed widths, so the line is a fixed layout with its commas
// in fixed places.
#pragma once

#include "payslips/bankfiles/payment_file_writer.h"
#include "payslips/bankfiles/record_layout.h"

namespace velder {

extern const RecordLayout NedbankLine;

struct NedbankBoxes {
    QString fileName;            // "File name", ending in ".csv"
    QString companyDescription;  // "Company bank statement description"
    QString employeeDescription; // "Employee bank statement description"

    // What keeps filled boxes from making a file, one line each; empty when none.
    QStringList faults() const;
};

// The row's line; an empty description gives the employee's name on the
// company's statement and the company's name on the employee's.  `changed`
// is set when the employee's name lost a separator.
QString nedbankLine(const NedbankBoxes &boxes, const CompanyBank &company, const PaymentRow &row,
                    bool &changed);

std::optional<PaymentBatch> writeNedbankFile(Session &session, DataModule &data,
                                             const NedbankBoxes &boxes);

} // namespace velder
