// The First National Bank files: 180-character records in the ACB style (a
// transmission header, a user header, one detail per payment, a contra
// record, a user trailer and a transmission trailer) for the offline-capture
// file read by PACS, the offline-capture file of the Enterprise system and
// the ACB file of Online Banking Enterprise, as field tables, with the boxes
// of the "FNB" sub-page.
#pragma once

#include "payslips/bankfiles/payment_rows.h"
#include "payslips/bankfiles/record_layout.h"

#include <QStringList>

namespace velder {

enum class FnbFileKind { Pacs, Enterprise, Acb };

extern const RecordLayout FnbTransmissionHeader;
extern const RecordLayout FnbUserHeader;
extern const RecordLayout PacsDetail;
extern const RecordLayout PacsContra;
extern const RecordLayout PacsUserTrailer;
extern const RecordLayout FnbTransmissionTrailer;
extern const RecordLayout EnterpriseDetail;
extern const RecordLayout AcbUserHeader;
extern const RecordLayout AcbDetail;
extern const RecordLayout AcbTrailer;
// A record kind followed by 178 zeros ("02", "12", "92", "94").
extern const RecordLayout ZeroFilledRecord;

// The ten-character services of the "Type of service :" list.
extern const QStringList FnbServices;

struct FnbBoxes {
    QString userCode;        // "Clients User Code (4 characters): "
    QString creationDate;    // yymmdd
    QString firstActionDate; // yymmdd
    QString lastActionDate;  // yymmdd
    QString generation;      // 0001 to 9999, or TEST
    QString entryClass;      // two digits; its first one is the ACB file's account type
    QString ownReference;
    QString recipientReference;
    QString typeOfService; // one of FnbServices; empty until chosen
    QString fileName;

    // What keeps the boxes from making a file of that kind, one line each
    // ("Filename is not completed. Please complete", ...); empty when none.
    QStringList faults(FnbFileKind kind) const;
};

// What the files take of the pay sheet besides its paid rows.
struct FnbSheet {
    CompanyBank company;
    qint64 rows = 0; // every row on the pay sheet, paid or not
};

// The hash total of the user trailer: the employees' accounts and then the
// company's, each as the number of its first 11 digits, written with "00"
// after it; the field keeps the last 12 characters.
QString fnbHashTotal(const QList<PaymentRow> &rows, const CompanyBank &company);

// Every line of the file.  A detail record's sequence number is its row's
// place on the pay sheet.  Raises Error naming the employee whose account or
// branch does not fit.
QStringList fnbLines(FnbFileKind kind, const FnbBoxes &boxes, const QList<PaymentRow> &rows,
                     const FnbSheet &sheet);

} // namespace velder
