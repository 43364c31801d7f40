// Capitec's import file in the ACB record style: records of 231 characters,
// each ending in "0": a header, one detail record per transfer, a contra
// record that debits the company's account and a trailer, as field tables,
// with the boxes of the "Capitec Bank" sub-page.
#pragma once

#include "payslips/bankfiles/payment_rows.h"
#include "payslips/bankfiles/record_layout.h"

#include <QDateTime>
#include <QStringList>

namespace velder {

extern const RecordLayout CapitecHeader;
extern const RecordLayout CapitecDetail;
extern const RecordLayout CapitecContra;
extern const RecordLayout CapitecTrailer;

struct CapitecBoxes {
    QDateTime sendDate;        // "File send date :"
    QDate actionDate;          // "Action date :"
    QString cycleNumber;       // "File cycle number :", 1 and up
    QString description;       // "Description worker statement :"
    QString employerReference; // "Employer Reference :"
    QString fileName;          // "File name :"

    bool complete() const;
    // What keeps filled boxes from making a file, one line each; empty when none.
    QStringList faults() const;
};

// The trailer's hash: the employees' account numbers and the company's, each
// read as a whole number, added; its last 12 digits, zeros in front.
QString capitecHashTotal(const QList<PaymentRow> &rows, const CompanyBank &company);

// Every line of the file.  Raises Error naming the company or the employee
// whose account or branch does not fit.
QStringList capitecLines(const CapitecBoxes &boxes, const QList<PaymentRow> &rows,
                         const CompanyBank &company);

} // namespace velder
