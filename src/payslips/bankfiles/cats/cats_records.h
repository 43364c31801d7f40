// The Standard Bank CATS batch: its four record kinds of 143 characters
// ("SB" header, "SD" detail, "SC" contra, "ST" trailer) and the NAMPAY SSVS
// detail record of 213, as field tables, with the values each record takes.
#pragma once

#include "payslips/bankfiles/payment_rows.h"
#include "payslips/bankfiles/record_layout.h"

#include <QDate>
#include <QStringList>

namespace velder {

extern const RecordLayout CatsHeader;
extern const RecordLayout CatsDetail;
extern const RecordLayout NampayDetail;
extern const RecordLayout CatsContra;
extern const RecordLayout CatsTrailer;

// The boxes of the "Std Bank - CATS / NAMPAY" sub-page.
struct CatsBoxes {
    QDate actionDate;
    QString batchDescription;
    QString employeeReference; // "Employee Statement reference"
    QString companyReference;  // "Company Statement Reference"
    QString fileName;
    QString pispCode;       // "#PISP Code"
    QString shortName;      // "#Registered Short Name"
    QString trackingPeriod; // "#Tracking Period (01 - 14)"

    // The four boxes every writer of the sub-page requires.
    bool complete() const;
};

QString catsHeader(const CatsBoxes &boxes);
// The detail record of a row with its sequence number; a refusal names the employee.
QString catsDetail(const CatsBoxes &boxes, const PaymentRow &row, qint64 sequence);
QString nampayDetail(const CatsBoxes &boxes, const PaymentRow &row, qint64 sequence);
// The "SD" record with another sequence number.
QString renumberedCatsDetail(const QString &detail, qint64 sequence);
// The amount an "SD" record pays; raises Error when the field holds no cents.
Money catsDetailAmount(const QString &detail);
QString catsContra(const CatsBoxes &boxes, const CompanyBank &company);
QString catsTrailer(qint64 count, Money total);

} // namespace velder
