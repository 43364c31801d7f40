// The Procard writers.
#include "payslips/bankfiles/cards/procard_file.h"

#include "core/session.h"
#include "payslips/bankfiles/field_formatters.h"

namespace velder {

// Builds the two comma-separated Procard files, each a fixed column header followed by lines made
// from payment rows. Both writers start from the PaymentFile that procardFile prepares, add their
// own success message and hand it to writeCardFile with a header maker and a line maker. The
// payment line needs just the row and the boxes, while the holder line also draws on the row's
// CardHolder. Both take their path from the same file name box, so the two files share one target
// unless the name is changed between runs.
const QString ProcardPaymentHeader = QStringLiteral("keyfield,net,description");
const QString ProcardHolderHeader = QStringLiteral(
    "UDF1,UDF2,UDF3,EMPID,KEYFIELD,TITLE,FIRSTNAME,INITIALS,SURNAME,CARDNUMBER,CARDID,ADDRESS,"
    "ADDRESS2,CITY,PROVINCE,POSTALCODE,EMAIL,PHONE,MOBILE,DOB,COUNTRY,GOVID,GOVIDTYPE,"
    "GOVIDISSUER,LANGUAGEINDICATOR,PASSPORTEXP");

QString procardPaymentLine(const ProcardBoxes &boxes, const PaymentRow &row)
{
    // The amount is filled with zeros on the left to 16 characters, so 1234.50 becomes
    // "0000000001234.50". Amount and description go into one arg call, so a "%2" typed in the
    // description stays text and isn't taken for a place marker.
    return QStringLiteral("%1,%2,%3")
        .arg(row.number)
        .arg(fillAlignRight(amountText(row.amount), 16, u'0'), padText(30, boxes.description));
}

QString procardHolderLine(const PaymentRow &row, const CardHolder &holder, bool &changed)
{
    const bool hasId = !holder.idNumber.trimmed().isEmpty();
    // The order here must follow ProcardHolderHeader column by column, and an empty entry holds
    // the place of a column that gets no value. Dropping one would shift all later values under
    // the wrong heading.
    const QStringList fields{
        {},
        {},
        {},
        {},
        QString::number(row.number),
        QStringLiteral("other"),
        holder.firstNames,
        holder.initials,
        holder.surname,
        row.accountNumber,
        {},
        holder.address1,
        holder.address2,
        holder.city,
        QStringLiteral("Western Cape"),
        holder.postalCode,
        holder.email,
        holder.workPhone,
        holder.cell,
        holder.birthDate.isValid() ? holder.birthDate.toString(QStringLiteral("dd/MM/yyyy"))
                                   : QString(),
        QStringLiteral("za"),
        hasId ? holder.idNumber : holder.passport,
        hasId ? QStringLiteral("sai") : QStringLiteral("passport"),
        holder.passportCountry.isEmpty() ? QStringLiteral("South Africa") : holder.passportCountry,
        QStringLiteral("en"),
        {},
    };
    // One flag is shared by all the fields, so it speaks for the row as a whole and not for a
    // single field.
    QStringList safe;
    for (const QString &field : fields)
        safe.append(csvText(field, changed));
    return safe.join(u',');
}

namespace {

PaymentFile procardFile(Session &session, const ProcardBoxes &boxes, const QString &question)
{
    PaymentFile file;
    file.question = question;
    // The payment line takes the description without csvText, so a separator in it has to be
    // caught before anything is written. An empty text means no fault and is removed, since
    // QString() equals any empty string.
    QStringList faults{
        separatorFault(QStringLiteral("Employee bank statement description"), boxes.description)};
    faults.removeAll(QString());
    file.requireBoxes(!boxes.fileName.trimmed().isEmpty(), emptyFileNameText(), faults);
    file.method = ProCardMethod;
    file.path = pathInPayroll(session, boxes.fileName);
    return file;
}

} // namespace

std::optional<PaymentBatch> writeProcardPaymentFile(Session &session, DataModule &data,
                                                    const ProcardBoxes &boxes)
{
    PaymentFile file = procardFile(
        session, boxes,
        QStringLiteral("Create a pay file for PROCARD CSV format?. Only ProCard marked employees "
                       "and employees marked \"paid\" (Betaal) will be included."));
    // The message quotes the path, so it can only be set after procardFile has filled it in.
    file.successMessage = informationWrittenText(file.path);
    return writeCardFile(
        session, data, file, [] { return QStringList{ProcardPaymentHeader}; },
        [&boxes](const PaymentRow &row, const CardHolder &, bool &) {
            return procardPaymentLine(boxes, row);
        });
}

std::optional<PaymentBatch> writeProcardHolderFile(Session &session, DataModule &data,
                                                   const ProcardBoxes &boxes)
{
    PaymentFile file = procardFile(
        session, boxes,
        QStringLiteral("Create a CARD HOLDER upload file for PROCARD - CSV format?. Only ProCard "
                       "employees marked \"paid\" (Betaal) will be included."));
    file.successMessage =
        fileDoneText(QStringLiteral("Card holder info succesfully created"), file.path);
    // procardHolderLine already has the parameters of a line maker and is passed as it is; the
    // payment writer needs a lambda to bring in the boxes.
    return writeCardFile(
        session, data, file, [] { return QStringList{ProcardHolderHeader}; }, procardHolderLine);
}

} // namespace velder
