// The Standard Bank Business Online domestic payments file: a header, one
// detail record per bank-transfer row and a trailer, 96 characters each, as
// field tables, with the boxes of the "Standard BankDomestic" sub-page.
#pragma once

#include "payslips/bankfiles/payment_rows.h"
#include "payslips/bankfiles/record_layout.h"

#include <QDate>

namespace velder {

extern const RecordLayout DomesticHeader;
extern const RecordLayout DomesticDetail;
extern const RecordLayout DomesticTrailer;

struct DomesticBoxes {
    QDate actionDate;
    QString batchDescription;
    QString employeeReference;
    QString companyReference;
    QString fileName;
    QString companyCode;   // exactly 4 characters
    QString entryClass;    // exactly 2 digits
    QString batchNumber;   // exactly 2 characters
    QString testOrLive;    // "TEST" or "LIVE"
    QString paymentMethod; // one character
    QString rtgsIndicator; // a blank or "Y"
    QString accountType;   // one character

    // Every required box filled, and the codes the bank reads at fixed
    // places of the exact length they need.
    bool complete() const;
};

QString domesticHeader(const DomesticBoxes &boxes, const QString &companyName);
// A refusal names the employee.
QString domesticDetail(const DomesticBoxes &boxes, const PaymentRow &row);
QString domesticTrailer(const DomesticBoxes &boxes, qint64 count, Money total);

} // namespace velder
