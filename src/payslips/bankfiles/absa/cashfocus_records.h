// The ABSA files of the "ABSA Bank - Cashfocus" sub-page: the Cashfocus
// record of 89 characters and the Business Online Integrator record of 102,
// one per payment with no header or trailer, as field tables; and the six
// lines that check one employee's Cashfocus record.
#pragma once

#include "payslips/bankfiles/payment_rows.h"
#include "payslips/bankfiles/record_layout.h"

#include <QDate>
#include <QStringList>

namespace velder {

extern const RecordLayout CashfocusRecord;
extern const RecordLayout IntegratorRecord;

enum class AbsaFileKind { Cashfocus, Integrator };

struct CashfocusBoxes {
    QString description; // "Bankstaat beskrywing": its first 19 characters are written
    QString fileName;    // "Lêer naam", the file of both writers
};

// The record of a row, dated `today` (YYMMDD); a refusal names the employee.
QString absaRecord(AbsaFileKind kind, const CashfocusBoxes &boxes, const PaymentRow &row,
                   QDate today);

// "BankRekeningNr : ", "Van en voorletters : ", "Taknommer : ", "Datum : ",
// "Bedrag : " with their fields, then the row's whole Cashfocus record (or
// why it cannot be made).
QStringList cashfocusCheckLines(const CashfocusBoxes &boxes, const PaymentRow &row, QDate today);

} // namespace velder
