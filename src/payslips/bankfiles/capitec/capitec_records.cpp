// The Capitec record tables.
#include "payslips/bankfiles/capitec/capitec_records.h"

#include "payslips/bankfiles/account_type_codes.h"
#include "payslips/bankfiles/field_formatters.h"
#include "payslips/bankfiles/payment_file_writer.h"

namespace velder {

namespace {

// Turns the boxes, the payment rows and the company's account into the lines of Capitec's import
// file. Four field tables fix the columns of the records, and capitecLines fills them by name from
// one shared set of values. The header comes first, then the details in row order, the contra and
// the trailer. The closing records need the sum and count of the rows, so they are built after the
// loop.
constexpr int CapitecCompanyAccountWidth = 11;
// The remainder by this number leaves the last 12 digits of a sum.
constexpr qint64 HashModulus = 1'000'000'000'000; // the 12 digits the trailer keeps

// An entry gives the first column, counted from 1, the width, the routine and then either the
// literal text or the name of the value. A field starts where the one before it ends: 35 + 196
// gives 231, the closing "0". Changing a width means moving the fields after it.
constexpr FieldLayout CapitecHeaderFields[] = {
    {1, 6, Routine::Literal, "ACB   "},  {7, 2, Routine::Literal, "01"},
    {9, 4, Routine::Literal, "9610"},    {13, 6, Routine::Number, "cycle number"},
    {19, 8, Routine::Date, "send date"}, {27, 6, Routine::Verbatim, "send time"},
    {33, 2, Routine::Literal, "00"},     {35, 196, Routine::Blanks},
    {231, 1, Routine::Literal, "0"},
};

constexpr FieldLayout CapitecDetailFields[] = {
    {1, 6, Routine::Literal, "ACB   "},
    {7, 2, Routine::Literal, "10"},
    {9, 6, Routine::Literal, "470010"},
    {15, CapitecCompanyAccountWidth, Routine::Digits, "company account number"},
    {26, 4, Routine::Literal, "9610"},
    {30, 6, Routine::Number, "sequence number"},
    {36, 6, Routine::Digits, "branch code"},
    {42, 13, Routine::Digits, "account number"},
    {55, 1, Routine::Verbatim, "account type"},
    {56, 11, Routine::Cents, "amount"},
    {67, 6, Routine::Verbatim, "action date"},
    {73, 2, Routine::Literal, "61"},
    {75, 4, Routine::Literal, "0000"},
    {79, 10, Routine::Literal, "CAPITEC   "},
    {89, 20, Routine::Text, "description"},
    {109, 30, Routine::Text, "name"},
    {139, 36, Routine::Blanks},
    {175, 2, Routine::Literal, "21"},
    {177, 42, Routine::Zeros},
    {219, 12, Routine::Blanks},
    {231, 1, Routine::Literal, "0"},
};

// The company's account fills both account fields, 11 digits wide at column 15 and 13 at column
// 42, and the total stands where a detail has its amount.
constexpr FieldLayout CapitecContraFields[] = {
    {1, 6, Routine::Literal, "ACB   "},
    {7, 2, Routine::Literal, "50"},
    {9, 6, Routine::Literal, "470010"},
    {15, CapitecCompanyAccountWidth, Routine::Digits, "company account number"},
    {26, 4, Routine::Literal, "9610"},
    {30, 6, Routine::Number, "contra sequence number"},
    {36, 6, Routine::Literal, "470010"},
    {42, 13, Routine::Digits, "company account number"},
    {55, 1, Routine::Literal, "1"},
    {56, 11, Routine::Cents, "total"},
    {67, 6, Routine::Verbatim, "action date"},
    {73, 2, Routine::Literal, "10"},
    {75, 4, Routine::Literal, "0000"},
    {79, 30, Routine::Text, "employer reference"},
    {109, 122, Routine::Blanks},
    {231, 1, Routine::Literal, "0"},
};

// The same total is written twice, in fields of 12 digits against 11 in the contra.
constexpr FieldLayout CapitecTrailerFields[] = {
    {1, 6, Routine::Literal, "ACB   "},
    {7, 2, Routine::Literal, "99"},
    {9, 6, Routine::Number, "contra sequence number"},
    {15, 12, Routine::Cents, "total"},
    {27, 12, Routine::Cents, "total"},
    {39, 12, Routine::Verbatim, "hash total"},
    {51, 180, Routine::Blanks},
    {231, 1, Routine::Literal, "0"},
};

// The account as a whole number, kept to the digits the hash total keeps.
qint64 hashPart(const QString &accountNumber)
{
    // Cutting to 12 digits first keeps the number within qint64 and leaves the hash unchanged, as
    // higher digits would fall away in the remainder: 1234567890123 counts as 234567890123.
    return bankNumberDigits(accountNumber).right(12).toLongLong();
}

} // namespace

const RecordLayout CapitecHeader{"header", 231, CapitecHeaderFields};
const RecordLayout CapitecDetail{"detail", 231, CapitecDetailFields};
const RecordLayout CapitecContra{"contra", 231, CapitecContraFields};
const RecordLayout CapitecTrailer{"trailer", 231, CapitecTrailerFields};

bool CapitecBoxes::complete() const
{
    // The cycle number is left to faults(), whose pattern also turns down an empty text.
    return allFilled({description, employerReference, fileName});
}

QStringList CapitecBoxes::faults() const
{
    // Six digits is the width of the header's field. The second test turns down "000", which
    // matches the pattern but is 0, while "0007" passes as 7.
    if (matchesWhole(cycleNumber, QStringLiteral("[0-9]{1,6}")) && cycleNumber.toInt() >= 1)
        return {};
    return {QStringLiteral("The file cycle number \"%1\" must be a whole number from 1 to 999999.")
                .arg(cycleNumber)};
}

QString capitecHashTotal(const QList<PaymentRow> &rows, const CompanyBank &company)
{
    // The remainder is taken after each addition, so the running sum stays below twice the
    // modulus. A company part of 999999999999 and a row of 5 add up to 1000000000004, which leaves
    // 4 and gives "000000000004".
    qint64 hash = hashPart(company.accountNumber);
    for (const PaymentRow &row : rows)
        hash = (hash + hashPart(row.accountNumber)) % HashModulus;
    return numberZeroPad(12, hash);
}

QStringList capitecLines(const CapitecBoxes &boxes, const QList<PaymentRow> &rows,
                         const CompanyBank &company)
{
    // Checked before any record is built, against 11, the narrower of the two widths the company's
    // account has to fit.
    checkCompanyAccountNumber(company, CapitecCompanyAccountWidth);
    // These values hold for the whole file; the loop below adds those of a row and overwrites them
    // for the next one.
    RecordValues values{
        {QStringLiteral("cycle number"), boxes.cycleNumber.toLongLong()},
        {QStringLiteral("send date"), boxes.sendDate.date()},
        {QStringLiteral("send time"), boxes.sendDate.time().toString(QStringLiteral("HHmmss"))},
        {QStringLiteral("action date"), boxes.actionDate.toString(QStringLiteral("yyMMdd"))},
        {QStringLiteral("company account number"), company.accountNumber},
        {QStringLiteral("description"), boxes.description.toUpper()},
        {QStringLiteral("employer reference"), boxes.employerReference.toUpper()}};
    QStringList lines{buildRecord(CapitecHeader, values)};
    Money total;
    for (qsizetype index = 0; index < rows.size(); ++index) {
        const PaymentRow &row = rows[index];
        // Numbering starts at 1, so the contra can follow on with the row count plus 1.
        values[QStringLiteral("sequence number")] = qint64(index + 1);
        values[QStringLiteral("branch code")] = row.branchCode;
        values[QStringLiteral("account number")] = row.accountNumber;
        values[QStringLiteral("account type")] =
            QString::number(capitecAccountTypeDigit(row.accountType));
        values[QStringLiteral("amount")] = row.amount;
        values[QStringLiteral("name")] = row.surnameAndInitials;
        // row.who() is passed along so that a value that does not fit can be reported with the
        // employee's name.
        lines.append(buildRecordFor(row.who(), CapitecDetail, values));
        total += row.amount;
    }
    // After three details this is 4, used by both the contra and the trailer. The last row's
    // values are still in the set, but neither of these tables names them.
    values[QStringLiteral("contra sequence number")] = qint64(rows.size() + 1);
    values[QStringLiteral("total")] = total;
    values[QStringLiteral("hash total")] = capitecHashTotal(rows, company);
    lines.append(buildRecord(CapitecContra, values));
    lines.append(buildRecord(CapitecTrailer, values));
    return lines;
}

} // namespace velder
