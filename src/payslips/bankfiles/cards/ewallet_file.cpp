// The eWallet writers.
#include "payslips/bankfiles/cards/ewallet_file.h"

#include "core/session.h"
#include "payslips/bankfiles/field_formatters.h"

namespace velder {

// Writes eWallet's registration and payment files as comma-separated text. Both writers start from
// eWalletFile, which sets the checks, method and path, and then give writeCardFile a function for
// the head lines and one for the line of a row. The Pro line draws on the card holder and the
// boxes, while the payment line needs just the row and the boxes. Texts from the records pass
// through csvText, which reports a lost separator through `changed`.
const QString EWalletProHeader = QStringLiteral(
    "Sequence Number,Pay Wallet Name,Title,Initials,First Name,Middle Name,Surname,Type of ID,"
    "ID Number / Passport Number,Country of Issue,Nationality,Date of Birth,Home Tel Number "
    "(code),Home Tel Number,Cellphone Number (code),Cellphone Number,C/O Building,Street "
    "Address/ PO Box,Suburb,Area code,Country,Ehtnic Group,Gender,Document Status,Access Pay "
    "Wallet via Cellphone,Access Pay Wallet via Card and Pin,Cellphone Number code,Cellphone "
    "Number,Pin number,Card Number,Pin Mailer Number");

const QString EWalletPaymentHeader = QStringLiteral(
    "RECIPIENT NAME,RECIPIENT ACCOUNT,RECIPIENT ACCOUNT TYPE,BRANCHCODE,AMOUNT,OWN "
    "REFERENCE,RECIPIENT REFERENCE,EMAIL 1 NOTIFY,EMAIL 1 ADDRESS,EMAIL 1 SUBJECT,EMAIL 2 "
    "NOTIFY,EMAIL 2 ADDRESS,EMAIL 2 SUBJECT,EMAIL 3 NOTIFY,EMAIL 3 ADDRESS,EMAIL 3 SUBJECT,EMAIL "
    "4 NOTIFY,EMAIL 4 ADDRESS,EMAIL 4 SUBJECT,EMAIL 5 NOTIFY,EMAIL 5 ADDRESS,EMAIL 5 SUBJECT,FAX "
    "1 NOTIFY,FAX 1 CODE,FAX 1 NUMBER,FAX 1 SUBJECT,FAX 2 NOTIFY,FAX 2 CODE,FAX 2 NUMBER,FAX 2 "
    "SUBJECT,SMS 1 NOTIFY,SMS 1 CODE,SMS 1 NUMBER,SMS 1 SUBJECT,SMS 2 NOTIFY,SMS 2 CODE,SMS 2 "
    "NUMBER,SMS 2 SUBJECT");

QStringList EWalletBoxes::faults() const
{
    QStringList faults{separatorFault(QStringLiteral("Pin Mailer Number"), pinMailerNumber),
                       separatorFault(QStringLiteral("Company Reference"), companyReference),
                       separatorFault(QStringLiteral("Recipient Reference"), recipientReference)};
    // Removes the empty entries, so that a list without faults is empty. The check matters most
    // for the two references, which eWalletPaymentLine writes as they are, without csvText.
    faults.removeAll(QString());
    return faults;
}

namespace {

// "0821234567" gives "821": the area or network code without its 0.
QString dialCode(const QString &number)
{
    return number.mid(1, 3);
}

QString ethnicGroup(const QString &designation)
{
    // The position in this list is the value written, so the order must stay: "White" gives 0 and
    // "African" gives 3. The comparison is exact, and a text not listed gives 4.
    const QStringList groups{QStringLiteral("White"), QStringLiteral("Indian"),
                             QStringLiteral("Coloured"), QStringLiteral("African")};
    const qsizetype group = groups.indexOf(designation);
    return QString::number(group < 0 ? 4 : group);
}

} // namespace

QString eWalletProLine(const EWalletBoxes &boxes, qint64 sequence, const PaymentRow &row,
                       const CardHolder &holder, bool &changed)
{
    // An exact match decides both the title and the gender field; other texts, an empty one
    // included, give "Me" and "F".
    const bool male = holder.gender == QStringLiteral("Manlik");
    // An ID number of blanks counts as missing, and the type then becomes PASSPT with the passport
    // number beside it.
    const bool hasId = !holder.idNumber.trimmed().isEmpty();
    // One value fills both Country of Issue and Nationality, whether the line carries an ID number
    // or a passport.
    const QString country =
        holder.passportCountry.isEmpty() ? QStringLiteral("ZA") : holder.passportCountry;
    // Chooses the address as a pair, so that street and suburb are not mixed with box and post
    // office. Postal box 12 gives "PO BOX 12" followed by the post office.
    const bool poBox = !holder.postalBox.isEmpty();
    // The 31 entries stand in the order of EWalletProHeader's columns, and the empty ones hold the
    // place of a column with no value. Cellphone and card access are opposites: "Y" in the box
    // gives Y,N and "N" gives N,Y. The wallet's account number serves as both pin and card number.
    const QStringList fields{
        QString::number(sequence),
        QString::number(row.number),
        male ? QStringLiteral("Mr") : QStringLiteral("Me"),
        holder.initials,
        holder.firstNames,
        {},
        holder.surname,
        hasId ? QStringLiteral("RSAID") : QStringLiteral("PASSPT"),
        hasId ? holder.idNumber : holder.passport,
        country,
        country,
        holder.birthDate.isValid() ? holder.birthDate.toString(QStringLiteral("yyyyMMdd"))
                                   : QString(),
        u'0' + dialCode(holder.workPhone),
        holder.workPhone.mid(3),
        u'0' + dialCode(holder.cell),
        holder.cell.mid(3),
        {},
        poBox ? QStringLiteral("PO BOX ") + holder.postalBox
              : holder.streetNumber + u' ' + holder.street,
        poBox ? holder.postOffice : holder.suburb,
        holder.postalCode,
        QStringLiteral("ZA"),
        ethnicGroup(holder.designation),
        male ? QStringLiteral("M") : QStringLiteral("F"),
        QStringLiteral("X"),
        boxes.payToCellphone,
        boxes.payToCellphone == QStringLiteral("Y") ? QStringLiteral("N") : QStringLiteral("Y"),
        QStringLiteral("27") + dialCode(holder.cell),
        holder.cell.mid(3),
        row.accountNumber,
        row.accountNumber,
        boxes.pinMailerNumber,
    };
    QStringList safe;
    // Cleaning takes place before the join, as a comma inside a name or address would otherwise
    // move the fields after it.
    for (const QString &field : fields)
        safe.append(csvText(field, changed));
    return safe.join(u',');
}

QString dayCountText(const QDate &day)
{
    // Counting from this day makes 15 January 2024 day 45306. QDate returns 0 for an invalid date,
    // which would come out as a count of zero.
    const double count = static_cast<double>(QDate(1899, 12, 30).daysTo(day));
    const QString scientific = QString::number(count, 'e', 14); // "4.53060000000000e+04"
    const qsizetype e = scientific.indexOf(u'e');
    const int exponent = scientific.mid(e + 1).toInt();
    const QString mantissa = scientific.left(e);
    // The blank holds the place of a minus sign, so the length stays the same for days before the
    // starting day. The sign place, 16 characters of mantissa, "E", the exponent's sign and its 4
    // digits make 23.
    return (mantissa.startsWith(u'-') ? mantissa : u' ' + mantissa) + u'E' +
           (exponent < 0 ? u'-' : u'+') +
           QString::number(std::abs(exponent)).rightJustified(4, u'0');
}

QString eWalletPaymentLine(const EWalletBoxes &boxes, const PaymentRow &row, bool &changed)
{
    // The amount is padded to 12, so one of 7 characters gets 5 blanks in front. The references
    // come from the boxes and are the same in all lines of the file.
    return QStringList{csvText(row.surnameAndInitials, changed),
                       csvText(row.accountNumber, changed),
                       QStringLiteral("D"),
                       csvText(row.branchCode, changed),
                       fillAlignRight(amountText(row.amount), 12, u' '),
                       boxes.companyReference,
                       boxes.recipientReference}
               .join(u',') +
           QString(18, u',');
}

namespace {

PaymentFile eWalletFile(Session &session, const EWalletBoxes &boxes, const QString &fileName,
                        const QString &question)
{
    PaymentFile file;
    file.question = question;
    // The name tested is that of the file being made, so the other file's name may stay empty. The
    // faults cover all three checked boxes for both files, even a box the file does not use.
    file.requireBoxes(!fileName.trimmed().isEmpty(), emptyFileNameText(), boxes.faults());
    file.method = EWalletMethod;
    file.path = pathInPayroll(session, fileName);
    return file;
}

} // namespace

std::optional<PaymentBatch> writeEWalletProFile(Session &session, DataModule &data,
                                                const EWalletBoxes &boxes)
{
    PaymentFile file = eWalletFile(
        session, boxes, boxes.proFileName,
        QStringLiteral("Create a eWallet Pro upload file - CSV format?. Only employees marked "
                       "\"paid\" (Betaal) will be included."));
    // Uses the path that eWalletFile has already set.
    file.successMessage =
        fileDoneText(QStringLiteral("eWallet Pro File info succesfully created"), file.path);
    // Kept outside the line function so that it carries on from row to row; raised before use, it
    // gives the first row 1.
    qint64 sequence = 0;
    return writeCardFile(
        session, data, file,
        [] {
            return QStringList{QStringLiteral("Pay Wallet Import File"), QStringLiteral("Ver 1.0"),
                               EWalletProHeader};
        },
        [&](const PaymentRow &row, const CardHolder &holder, bool &changed) {
            return eWalletProLine(boxes, ++sequence, row, holder, changed);
        });
}

std::optional<PaymentBatch> writeEWalletPaymentFile(Session &session, DataModule &data,
                                                    const EWalletBoxes &boxes)
{
    PaymentFile file = eWalletFile(
        session, boxes, boxes.paymentFileName,
        QStringLiteral("Create a eWallet Payment upload file - CSV format?. Only employees "
                       "marked \"paid\" (Betaal) will be included."));
    file.successMessage =
        fileDoneText(QStringLiteral("eWallet Payment File info succesfully created"), file.path);
    return writeCardFile(
        session, data, file,
        [&] {
            // The account the wallets are paid from, written as stored, of any length.
            const CompanyBank company = companyBank(data);
            // The limit is the number's own length, so length alone cannot fail the check.
            checkCompanyAccountNumber(company, static_cast<int>(company.accountNumber.size()));
            // The order is fixed: the version line, the day count, the paying account and then the
            // column names. This runs while the lines are made, so the account is read at that
            // time and not when the file is set up.
            return QStringList{QStringLiteral("BinSol - U ver 1.00"),
                               dayCountText(session.now().date()), company.accountNumber,
                               EWalletPaymentHeader};
        },
        [&boxes](const PaymentRow &row, const CardHolder &, bool &changed) {
            return eWalletPaymentLine(boxes, row, changed);
        });
}

} // namespace velder
