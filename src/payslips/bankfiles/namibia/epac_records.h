// The Bank Windhoek EPAC import file ("Bureau Version 3"): records of 150
// characters, a header ("HDR"), one payment record ("PAY") per transfer and a
// trailer ("ZZZ"), as field tables, with the boxes of the "Bank Windhoek"
// sub-page.
#pragma once

#include "payslips/bankfiles/payment_rows.h"
#include "payslips/bankfiles/record_layout.h"

#include <QStringList>

namespace velder {

extern const RecordLayout EpacHeader;
extern const RecordLayout EpacPayment;
extern const RecordLayout EpacTrailer;

struct EpacBoxes {
    QString userCode; // "User Code", a whole number of at most 4 digits
    QDate creationDate;
    QDate paymentDate;
    QString reference; // "Reference on Worker Statement"
    QString fileName;  // "Filename : eg SalaryAug2019"

    bool complete() const;
    // What keeps filled boxes from making a file, one line each; empty when none.
    QStringList faults() const;
};

// Every line of the file.  Raises Error naming the company or the employee
// whose account or branch does not fit.
QStringList epacLines(const EpacBoxes &boxes, const QList<PaymentRow> &rows,
                      const CompanyBank &company);

} // namespace velder
