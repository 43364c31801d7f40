// What the card and wallet files take of an employee's master record beyond
// the bank details of PaymentRow.
#pragma once

#include "payslips/bankfiles/payment_file_writer.h"

#include <QDate>
#include <map>

namespace velder {

struct CardHolder {
    QString firstNames;                              // Volle voorname
    QString surname;                                 // Handelsnaam
    QString initials;                                // Voorletters
    QString address1;                                // Posadreslyn1
    QString address2;                                // Posadreslyn2
    QString city;                                    // ResCity
    QString postalCode;                              // Poskode
    QString email;                                   // Epos
    QString workPhone;                               // Werktel
    QString cell;                                    // Cell
    QDate birthDate;                                 // Geboortedatum
    QString idNumber;                                // ID nommer
    QString passport;                                // Paspoortno
    QString passportCountry;                         // PasspCountry
    QString gender;                                  // Geslag
    QString designation;                             // Designation
    QString postalBox;                               // PostalBoxNo
    QString postOffice;                              // POBranch
    QString streetNumber;                            // BusStreetnr
    QString street;                                  // BusStreet
    QString suburb;                                  // BusSuburb
    std::array<QString, DeductionLineCount> wallets; // Verw11..Verw20
};

// The master record's fields.
CardHolder cardHolderOf(Table &master);

// The card holder of each row, by employee number.
std::map<qint64, CardHolder> cardHolders(Session &session, DataModule &data,
                                         const QList<PaymentRow> &rows);

// The text with its field separators made blanks; `changed` is set when one was.
QString csvText(const QString &text, bool &changed);

// A card or wallet file's line of a row and its card holder; `changed` is
// set when a text lost a separator.
using CardLine = std::function<QString(const PaymentRow &, const CardHolder &, bool &changed)>;

// writeCsvPaymentFile of `file` (its question, boxes, method, path and
// message set): the lines `head` returns, then one line per row.
std::optional<PaymentBatch> writeCardFile(Session &session, DataModule &data, PaymentFile file,
                                          const std::function<QStringList()> &head,
                                          const CardLine &line);

} // namespace velder
