// Building the EPAC XML file.
#include "payslips/bankfiles/namibia/epac_xml.h"

#include "payslips/bankfiles/account_type_codes.h"
#include "payslips/bankfiles/field_formatters.h"
#include "payslips/bankfiles/payment_file_writer.h"
#include "platform/error.h"

namespace velder {

namespace {

// The lengths of the ISO 20022 texts the boxes fill.
constexpr int TransactionIdLength = 35;
constexpr int RemittanceLength = 140;
constexpr int AccountIdLength = 34;
// The digits of the ISO 20022 decimal type of the control sum.
constexpr int ControlSumDigits = 18;

// The file's lines, each indented by tabs to its depth.
class XmlLines {
public:
    // Writes the text as it stands; only value() escapes. Nothing here checks nesting, so callers
    // must pair each start with an end of the same name and depth.
    void line(int depth, const QString &text) { lines_.append(QString(depth, u'\t') + text); }
    void start(int depth, const char *name) { line(depth, QStringLiteral("<%1>").arg(tag(name))); }
    void end(int depth, const char *name) { line(depth, QStringLiteral("</%1>").arg(tag(name))); }
    // The element with its value on one line; `attributes` as written in its start tag.
    void value(int depth, const char *name, const QString &text, const QString &attributes = {})
    {
        // One call with all three texts replaces the markers in a single pass, so a "%2" inside a
        // typed value stays as typed. Chained calls would take it for a marker.
        line(depth, QStringLiteral("<%1%2>%3</%1>").arg(tag(name), attributes, xmlEscaped(text)));
    }
    // Empties the object by moving its list out, so it comes last.
    QStringList take() { return std::move(lines_); }

private:
    static QString tag(const char *name) { return QString::fromLatin1(name); }
    QStringList lines_;
};

// The sum of two whole numbers written in digits.
QString addDigits(const QString &left, const QString &right)
{
    QString sum;
    // Adds from the right, one character at a time, because account numbers of up to 34 digits do
    // not fit a built-in integer. "95" and "7" give 2 carry 1, then 0 carry 1, then a last round
    // for the carry alone: "102".
    int carry = 0;
    for (qsizetype place = 0; place < qMax(left.size(), right.size()) || carry; ++place) {
        const auto digitAt = [place](const QString &number) {
            // The shorter number counts as zeros past its front. Both texts must hold digits only,
            // since digitValue gives -1 for other characters.
            return place < number.size() ? number[number.size() - 1 - place].digitValue() : 0;
        };
        const int digit = digitAt(left) + digitAt(right) + carry;
        sum.prepend(QChar(u'0' + digit % 10));
        carry = digit / 10;
    }
    return sum;
}

// The account the transfer credits, or the company's it debits, as the bank
// reads it: its digits, the blanks and dashes it was typed with left out.
QString accountId(const QString &accountNumber)
{
    return bankNumberDigits(accountNumber);
}

// Takes the first eight characters of the trimmed bank, so an eleven-character BIC loses its
// branch part. A blank bank gives an empty text, which rowFaults reports.
QString creditorBic(const PaymentRow &row)
{
    return row.bank.trimmed().left(8);
}

// What keeps the row out of the file, as phrases; empty when nothing does.
QStringList rowFaults(const PaymentRow &row)
{
    QStringList faults;
    if (creditorBic(row).isEmpty())
        faults.append(QStringLiteral("no bank, whose code the file gives as the BIC"));
    if (!isXmlValue(row.payeeName()))
        faults.append(QStringLiteral("the account holder's name holds a control character"));
    else if (!isXmlValue(row.bank))
        faults.append(QStringLiteral("the bank holds a control character"));
    return faults;
}

// Gathers the faults of the company and of all rows before raising one Error, so the user can
// correct everything in one go. Faults of the same row share a line, joined by commas.
void checkRows(const QList<PaymentRow> &rows, const CompanyBank &company)
{
    QStringList lines;
    if (!isXmlValue(company.name))
        lines.append(QStringLiteral("The company record: the name holds a control character"));
    for (const PaymentRow &row : rows) {
        const QStringList faults = rowFaults(row);
        if (!faults.isEmpty())
            lines.append(
                QStringLiteral("%1: %2").arg(row.who(), faults.join(QStringLiteral(", "))));
    }
    if (!lines.isEmpty())
        throw Error(QStringLiteral("No file was written:\n") + lines.join(u'\n'));
}

void writeGroupHeader(XmlLines &xml, const EpacXmlBoxes &boxes, const QList<PaymentRow> &rows)
{
    const QDate date = boxes.creation.date();
    const QTime time = boxes.creation.time();
    xml.start(2, "GrpHdr");
    // Built from the creation box: 3 May 2024 at 09:07:30 gives "20240503/7888/0907/2". Seconds
    // play no part.
    xml.value(3, "MsgId",
              date.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("/7888/") +
                  time.toString(QStringLiteral("HHmm")) + QStringLiteral("/2"));
    // The same moment gives "2024-05-03T09:07:30.11111+02:00"; the fraction and the offset are
    // fixed text, not taken from the clock.
    xml.value(3, "CreDtTm",
              date.toString(QStringLiteral("yyyy-MM-dd")) + u'T' +
                  time.toString(QStringLiteral("HH:mm:ss")) + QStringLiteral(".11111+02:00"));
    xml.value(3, "BtchBookg", QString::number(boxes.batchBooking));
    xml.value(3, "NbOfTxs", QString::number(rows.size()));
    // May raise Error with the header half built. The lines so far then vanish with the XmlLines
    // object, as take() has not been reached.
    xml.value(3, "CtrlSum", epacControlSum(rows));
    xml.start(3, "SttlmInf");
    xml.line(4, QStringLiteral("<SttlmMtd>SINGL</SttlmMtd>"));
    xml.end(3, "SttlmInf");
    xml.end(2, "GrpHdr");
}

// The account with its proprietary type code, inside its own element.
void writeAccount(XmlLines &xml, const QString &id, int typeCode)
{
    // These depths assume that the caller has opened the account element at depth 3 and closes it
    // afterwards.
    xml.start(4, "Id");
    xml.start(5, "Othr");
    xml.value(6, "Id", accountId(id));
    xml.end(5, "Othr");
    xml.end(4, "Id");
    xml.start(4, "Tp");
    xml.value(5, "Prtry", QString::number(typeCode));
    xml.end(4, "Tp");
}

// Serves both banks: `agent` names the element around the code, which comes from the box for the
// paying bank and from the row for the employee's.
void writeAgent(XmlLines &xml, const char *agent, const QString &bic)
{
    xml.start(3, agent);
    xml.start(4, "FinInstnId");
    xml.value(5, "BICFI", bic);
    xml.end(4, "FinInstnId");
    xml.end(3, agent);
}

// ISO 20022 defines the elements of a transaction as a sequence, so their order matters as much as
// their content. Keep it when adding or moving an element.
void writeTransaction(XmlLines &xml, const EpacXmlBoxes &boxes, const PaymentRow &row,
                      const CompanyBank &company)
{
    xml.start(2, "CdtTrfTxInf");
    xml.start(3, "PmtId");
    xml.value(4, "TxId", boxes.sourceReference);
    xml.end(3, "PmtId");
    xml.start(3, "PmtTpInf");
    xml.line(4, QStringLiteral("<ClrChanl>ENCR</ClrChanl>"));
    xml.end(3, "PmtTpInf");
    // The attribute text begins with a blank because value() puts it directly after the tag name.
    xml.value(3, "IntrBkSttlmAmt", amountText(row.amount), QStringLiteral(" Ccy=\"NAD\""));
    xml.value(3, "IntrBkSttlmDt", boxes.paymentDate.toString(QStringLiteral("yyyy-MM-dd")));
    xml.start(3, "Dbtr");
    xml.value(4, "Nm", company.name);
    xml.end(3, "Dbtr");
    xml.start(3, "DbtrAcct");
    // The company's account has the fixed type code 1; the employee's is worked out from the row's
    // account type below.
    writeAccount(xml, company.accountNumber, 1);
    xml.end(3, "DbtrAcct");
    writeAgent(xml, "DbtrAgt", boxes.bicCode);
    // Not empty here, because epacXmlLines runs checkRows before it writes any transaction.
    writeAgent(xml, "CdtrAgt", creditorBic(row));
    xml.start(3, "Cdtr");
    xml.value(4, "Nm", row.payeeName());
    xml.end(3, "Cdtr");
    xml.start(3, "CdtrAcct");
    writeAccount(xml, row.accountNumber, accountTypeCode(row.accountType));
    xml.start(4, "Prxy");
    xml.line(5, QStringLiteral("<Tp/>"));
    xml.end(4, "Prxy");
    xml.end(3, "CdtrAcct");
    xml.start(3, "Purp");
    xml.line(4, QStringLiteral("<Prtry>61</Prtry>"));
    xml.end(3, "Purp");
    xml.start(3, "RmtInf");
    xml.value(4, "Ustrd", boxes.employeeReference);
    xml.start(4, "Strd");
    xml.value(5, "AddtlRmtInf", boxes.ownReference);
    xml.end(4, "Strd");
    xml.end(3, "RmtInf");
    xml.end(2, "CdtTrfTxInf");
}

} // namespace

bool EpacXmlBoxes::complete() const
{
    return allFilled({fileName, sourceReference, bicCode, employeeReference, ownReference});
}

QStringList EpacXmlBoxes::faults() const
{
    QStringList faults;
    // A length of 0 means that only the characters are checked. The file name is left out because
    // it is not written into the XML. The entries refer to the members instead of copying them.
    const struct {
        const char *box;
        const QString &text;
        int length;
    } texts[] = {
        {"Source Ref (TxId)", sourceReference, TransactionIdLength},
        {"BIC Code", bicCode, 0},
        {"Employee Bank Ref", employeeReference, RemittanceLength},
        {"Own Ref", ownReference, RemittanceLength},
    };
    for (const auto &each : texts) {
        const QString box = QString::fromLatin1(each.box);
        // A box yields at most one line, control characters first. The length is that of the typed
        // text before escaping, so an "&" counts as one character though five are written.
        if (!isXmlValue(each.text))
            faults.append(QStringLiteral("The %1 holds a control character.").arg(box));
        else if (each.length > 0 && each.text.size() > each.length)
            faults.append(QStringLiteral("The %1 may be at most %2 characters long.")
                              .arg(box)
                              .arg(each.length));
    }
    return faults;
}

QString epacXmlFileName(const QString &typed)
{
    return typed + QStringLiteral(".dat");
}

QString xmlEscaped(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size());
    // One pass over the original text, so the "&" that starts a reference is not itself escaped
    // again.
    for (const QChar character : text) {
        switch (character.unicode()) {
        case u'&':
            escaped += QStringLiteral("&amp;");
            break;
        case u'<':
            escaped += QStringLiteral("&lt;");
            break;
        case u'>':
            escaped += QStringLiteral("&gt;");
            break;
        case u'"':
            escaped += QStringLiteral("&quot;");
            break;
        case u'\'':
            escaped += QStringLiteral("&apos;");
            break;
        default:
            escaped += character;
        }
    }
    return escaped;
}

bool isXmlValue(const QString &text)
{
    // An unpaired surrogate cannot be written as UTF-8, so it is refused first; the halves of a
    // valid pair pass the checks below. Empty text is accepted, which leaves emptiness to the
    // callers.
    if (!text.isValidUtf16())
        return false;
    for (const QChar character : text)
        if (character.category() == QChar::Other_Control || character.isNonCharacter())
            return false;
    return true;
}

QString epacControlSum(const QList<PaymentRow> &rows)
{
    // The sum is kept in cents as text. Account 1234 with an amount of 56.78 adds "123400" and
    // "5678", giving "129078" and finally "1290.78".
    QString cents = QStringLiteral("0");
    for (const PaymentRow &row : rows) {
        // Uses the same accountId as the account elements, so the sum covers the digits the file
        // shows. The two zeros turn the whole number into cents.
        cents = addDigits(cents, accountId(row.accountNumber) + QStringLiteral("00"));
        cents = addDigits(cents, amountCentsText(row.amount));
    }
    // Account numbers may begin with zeros, which would otherwise count towards the digit limit
    // below. One digit is always left.
    while (cents.size() > 1 && cents.front() == u'0')
        cents.remove(0, 1);
    // Leaves a digit before the point: "5" becomes "005" and then "0.05", and an empty list gives
    // "0.00".
    cents = cents.rightJustified(3, u'0');
    // Measured before the point goes in, so only digits count: at most 16 before the point and 2
    // after it.
    if (cents.size() > ControlSumDigits)
        throw Error(QStringLiteral("The control sum of the account numbers and amounts has more "
                                   "than %1 digits, more than the bank's file holds. No file was "
                                   "written.")
                        .arg(ControlSumDigits));
    return cents.insert(cents.size() - 2, u'.');
}

QStringList epacXmlLines(const EpacXmlBoxes &boxes, const QList<PaymentRow> &rows,
                         const CompanyBank &company)
{
    // Both checks raise Error before the first line is built; the functions below rely on them and
    // do not test the values again.
    checkCompanyAccountNumber(company, AccountIdLength);
    checkRows(rows, company);
    XmlLines xml;
    xml.line(0, QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"));
    xml.line(0, QStringLiteral("<Document xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
                               "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                               "xmlns=\"urn:iso:std:iso:20022:tech:xsd:bwk.pacs.008.001.10\">"));
    xml.start(1, "FIToFICstmrCdtTrf");
    writeGroupHeader(xml, boxes, rows);
    for (const PaymentRow &row : rows)
        writeTransaction(xml, boxes, row, company);
    xml.end(1, "FIToFICstmrCdtTrf");
    xml.end(0, "Document");
    return xml.take();
}

} // namespace velder
