// The Bank Windhoek EPAC XML payment file: an ISO 20022 customer credit
// transfer (pacs.008) in the bank's own schema, with the boxes of the "Bank
// Windhoek 2" sub-page.  One element per line, each line indented by as many
// tabs as its depth; an element with a value is one line.  Values are
// escaped; amounts are written with "." and times with ":" whatever the
// computer's regional settings.
#pragma once

#include "payslips/bankfiles/payment_rows.h"

#include <QDateTime>
#include <QStringList>

namespace velder {

struct EpacXmlBoxes {
    QDateTime creation;        // "Creation Date": when the message was made
    QDate paymentDate;         // "Payment Date": the settlement date
    QString fileName;          // "Filename : eg SalaryAug2019", without ".dat"
    QString sourceReference;   // "Source Ref (TxId):"
    QString bicCode;           // "BIC Code:", of the paying bank
    QString employeeReference; // "Employee Bank Ref:"
    QString ownReference;      // "Own Ref:"
    int batchBooking = 0;      // "Btchbookg:": 0 "Single", 1 "Consolidated"

    bool complete() const;
    // What keeps filled boxes from making a file the bank reads, one line
    // each; empty when none.
    QStringList faults() const;
};

// The file's name: the typed name followed by ".dat".
QString epacXmlFileName(const QString &typed);

// The text with "&", "<", ">" and both quotes as XML references.
QString xmlEscaped(const QString &text);

// False when the text holds a character an XML value on one line cannot
// (a control character, a line break, a tab, a non-character).
bool isXmlValue(const QString &text);

// The group header's control sum, as the bank checks it: the included
// employees' account numbers read as whole numbers plus their amounts, with
// two decimals and ".".  Exact at any size; raises Error when it has more
// digits than the file's decimal type holds (18).
QString epacControlSum(const QList<PaymentRow> &rows);

// Every line of the file.  Raises Error listing the employees whose values
// the file cannot carry (no bank, a control character in a name).
QStringList epacXmlLines(const EpacXmlBoxes &boxes, const QList<PaymentRow> &rows,
                         const CompanyBank &company);

} // namespace velder
