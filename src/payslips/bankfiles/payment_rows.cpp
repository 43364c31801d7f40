// Reading the pay-sheet rows of a payment file.
#include "payslips/bankfiles/payment_rows.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "data/paysheet/pay_sheet_fields.h"
#include "platform/error.h"
#include "platform/money/rounding.h"

#include <QStringList>
#include <algorithm>

namespace velder {

namespace {

// Empty, or what is wrong with a bank account or branch code.
QString bankNumberFault(const QString &number, const QString &what)
{
    // Blanks and hyphens are allowed: "12-34 56" is judged as 123456, while " - " leaves nothing
    // and is reported as missing.
    const QString digits = bankNumberDigits(number);
    if (digits.isEmpty())
        return QStringLiteral("no %1").arg(what);
    // Compared with 0 to 9 directly, because QChar::isDigit would also accept the digits of other
    // scripts. The message quotes the number as it was entered, so that it can be found.
    if (!std::all_of(digits.begin(), digits.end(),
                     [](QChar character) { return character >= u'0' && character <= u'9'; }))
        return QStringLiteral("the %1 \"%2\" is not digits").arg(what, number);
    return {};
}

} // namespace

QString bankNumberDigits(const QString &number)
{
    // Works on a copy, as remove() changes the string in place.
    QString digits = number;
    return digits.remove(u' ').remove(u'-');
}

// These texts are compared exactly with the pay sheet's Betaalmetode, so a change in case or
// spacing here would leave the rows unmatched.
const QString BankTransferMethod = QStringLiteral("Bankoorplasing");
const QString SmartCardMethod = QStringLiteral("Smart Card");
const QString ProCardMethod = QStringLiteral("ProCard");
const QString EWalletMethod = QStringLiteral("eWallet");

bool isPaidByMethod(const QString &rowMethod, Money roundedNet, const QString &betaal,
                    const QString &method)
{
    // A net of 0.00 or below gives no payment, while 0.01 is the least that does. Such a row is
    // passed over without a message, unlike one with faulty bank details.
    return rowMethod == method && roundedNet >= Money::fromCents(1) &&
           betaal == QStringLiteral("Betaal");
}

QString PaymentRow::who() const
{
    return QStringLiteral("Employee %1 %2").arg(number).arg(surnameAndInitials.trimmed());
}

QString PaymentRow::payeeName() const
{
    // A holder made of blanks counts as none. The holder's name comes back trimmed, the employee's
    // own as it is stored.
    return accountHolder.trimmed().isEmpty() ? surnameAndInitials : accountHolder.trimmed();
}

QString whatIsMissing(const PaymentRow &row, const QString &method)
{
    // Comes first because a row without a master record has empty bank fields, which would
    // otherwise be reported as missing numbers and hide the real cause.
    if (!row.onMaster)
        return QStringLiteral("no employee record");
    // For the card and wallet methods accountNumber holds the card number. It only has to be
    // present: neither its digits nor a branch code is checked.
    if (method == SmartCardMethod || method == ProCardMethod || method == EWalletMethod)
        return bankNumberDigits(row.accountNumber).isEmpty() ? QStringLiteral("no card number")
                                                             : QString();
    if (method != BankTransferMethod)
        return {};
    QStringList faults{bankNumberFault(row.accountNumber, QStringLiteral("account number")),
                       bankNumberFault(row.branchCode, QStringLiteral("branch code"))};
    // A number without fault gives an empty text, which would leave a stray comma in the joined
    // message. With both missing it reads "no account number, no branch code".
    faults.removeAll(QString());
    return faults.join(QStringLiteral(", "));
}

QString unpayableRowsText(const QList<PaymentRow> &rows, const QString &method)
{
    QStringList lines;
    for (const PaymentRow &row : rows) {
        const QString missing = whatIsMissing(row, method);
        if (!missing.isEmpty())
            lines.append(QStringLiteral("%1: %2").arg(row.who(), missing));
    }
    // The heading is added only when there are faults, since writePaymentFile takes any text from
    // here as a reason to stop.
    if (lines.isEmpty())
        return {};
    lines.prepend(QStringLiteral("No file was written: these employees cannot be paid until their "
                                 "details are corrected or they are given another payment "
                                 "method."));
    return lines.join(u'\n');
}

namespace {

// The employee master, opened apart so that reading it leaves the form's view alone.
class MasterRecords {
public:
    MasterRecords(Session &session, DataModule &data)
        : master_(session.databases, data.employees.definition())
    {
        // The folder is set before opening, so that this separate table reads the same database as
        // data.employees.
        master_.setDatabaseFolder(data.employees.databaseFolder());
        master_.open();
    }

    // The pay sheet's current row with its employee's bank details.
    PaymentRow rowOf(Table &paySheet, qint64 position)
    {
        PaymentRow row;
        row.number = paySheet.field("Nommer").asInteger();
        row.amount = roundCents(paySheet.field("NKleing").asMoney());
        row.position = position;
        const PaySheetLineFields &names = paySheetLineFields();
        for (std::size_t line = 0; line < row.deductions.size(); ++line)
            row.deductions[line] = paySheet.field(names.Bedrag[line]).asMoney();
        // A successful search also moves master_ to the employee, so the fields below are read
        // from his record.
        row.onMaster = master_.findKey({row.number});
        if (row.onMaster) {
            row.surnameAndInitials = master_.field("Van & voorletters").asString();
            row.accountNumber = master_.field("Bankrekeningnr").asString();
            row.branchCode = master_.field("Taknommer").asString();
            row.reference = master_.field("Verw20").asString();
            row.accountType = master_.field("Tipe rekening").asString();
            row.bank = master_.field("Bank").asString();
            row.accountHolder = master_.field("AccountHolder").asString();
            row.firstNames = master_.field("Volle voorname").asString();
        } else {
            // The pay sheet's own name lets the message about a missing record say who it is; the
            // bank fields stay empty.
            row.surnameAndInitials = paySheet.field("Naam").asString();
        }
        return row;
    }

    // The employee's master record, or nothing when he has none.
    Table *recordOf(qint64 number) { return master_.findKey({number}) ? &master_ : nullptr; }

private:
    Table master_;
};

} // namespace

QList<PaymentRow> paymentRows(Session &session, DataModule &data, const QString &method)
{
    // NKleing follows the company's cash rounding, which needs the company record.
    ScopedOpen company(data.company);
    ScopedOpen open(data.paySheet);
    Table &paySheet = data.paySheet;
    MasterRecords master(session, data);
    QList<PaymentRow> rows;
    qint64 position = 0;
    for (paySheet.first(); !paySheet.eof(); paySheet.next()) {
        // Counts the rows passed over too: when only the first and third rows are paid, their
        // positions are 1 and 3.
        ++position;
        if (isPaidByMethod(paySheet.field("Betaalmetode").asString(),
                           paySheet.field("NKleing").asMoney(), paySheet.field("Betaal").asString(),
                           method))
            rows.append(master.rowOf(paySheet, position));
    }
    // The loop ends past the last row, so the shared table is moved back for whoever uses it next.
    paySheet.first();
    return rows;
}

void readMasterRecords(Session &session, DataModule &data, const QList<PaymentRow> &rows,
                       const std::function<void(const PaymentRow &, Table &)> &read)
{
    MasterRecords master(session, data);
    // Employees without a master record are skipped, and read() gets the same table each time, so
    // it must take what it needs before returning.
    for (const PaymentRow &row : rows)
        if (Table *record = master.recordOf(row.number))
            read(row, *record);
}

qint64 paySheetRowCount(DataModule &data)
{
    ScopedOpen open(data.paySheet);
    return data.paySheet.recordCount();
}

PaymentRow currentPaymentRow(Session &session, DataModule &data)
{
    ScopedOpen company(data.company);
    ScopedOpen open(data.paySheet);
    MasterRecords master(session, data);
    // No test of method or amount is made here. Position 0 marks a row read outside a run, where
    // counting starts at 1.
    return master.rowOf(data.paySheet, 0);
}

CompanyBank companyBank(DataModule &data)
{
    ScopedOpen open(data.company);
    data.company.first();
    return {data.company.field("FirmaNaam").asString(), data.company.field("Bankrek").asString(),
            data.company.field("Banktak").asString()};
}

namespace {

void checkCompanyNumber(const QString &number, const QString &what, int width)
{
    QString fault = bankNumberFault(number, what);
    // Length is judged without blanks and hyphens, and only for a number that passed the first
    // check: "12-345" fits a width of 5 but not 4. Shorter numbers pass.
    if (fault.isEmpty() && bankNumberDigits(number).size() > width)
        fault =
            QStringLiteral("the %1 \"%2\" has more than %3 digits").arg(what, number).arg(width);
    // The message says that no file was written, so a writer has to make this check before it
    // writes.
    if (!fault.isEmpty())
        throw Error(QStringLiteral("The company record: %1. No file was written.").arg(fault));
}

} // namespace

void checkCompanyAccountNumber(const CompanyBank &company, int width)
{
    checkCompanyNumber(company.accountNumber, QStringLiteral("account number"), width);
}

void checkCompanyBranchCode(const CompanyBank &company, int width)
{
    checkCompanyNumber(company.branchCode, QStringLiteral("branch code"), width);
}

} // namespace velder
