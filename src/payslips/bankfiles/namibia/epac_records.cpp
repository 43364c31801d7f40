// The EPAC record tables.
#include "payslips/bankfiles/namibia/epac_records.h"

#include "payslips/bankfiles/payment_file_writer.h"

namespace velder {

namespace {

// Describes the EPAC file as three field tables and fills them from one map of named values. Each
// table entry gives a start column, a width, a routine and a literal or the name of a value, and
// that name must match a key set in epacLines. epacLines sets the shared values once, overwrites
// the employee's values for each row, and adds the count and total last. The width below serves
// both the payment table and the account check, which keeps the two in step.
constexpr int EpacCompanyAccountWidth = 10;

// Columns count from 1 without gaps: each start is the previous start plus its width, and the last
// field ends at 50 + 101 - 1 = 150, the record length.
constexpr FieldLayout EpacHeaderFields[] = {
    {1, 3, Routine::Literal, "HDR"},         {4, 4, Routine::Number, "user code"},
    {8, 20, Routine::Text, "company name"},  {28, 6, Routine::Literal, "000000"},
    {34, 2, Routine::Literal, "03"},         {36, 6, Routine::Literal, "000000"},
    {42, 8, Routine::Date, "creation date"}, {50, 101, Routine::Blanks},
};

constexpr FieldLayout EpacPaymentFields[] = {
    {1, 3, Routine::Literal, "PAY"},
    {4, 30, Routine::Text, "name"},
    {34, 2, Routine::Literal, "03"},
    {36, 6, Routine::Number, "record number"},
    {42, EpacCompanyAccountWidth, Routine::Digits, "company account number"},
    {52, 6, Routine::Digits, "branch code"},
    {58, 19, Routine::Digits, "account number"},
    {77, 1, Routine::Literal, "2"},
    {78, 11, Routine::Cents, "amount"},
    {89, 8, Routine::Date, "payment date"},
    {97, 20, Routine::Text, "reference"},
    {117, 1, Routine::Literal, "S"},
    {118, 2, Routine::Literal, "10"},
    {120, 1, Routine::Literal, "0"},
    {121, 30, Routine::Literal, "Custom data                   "},
};

// Columns 36 to 41 hold the record number in all three tables: 000000 in the header, a running
// number in the payments and 999999 here.
constexpr FieldLayout EpacTrailerFields[] = {
    {1, 3, Routine::Literal, "ZZZ"},   {4, 6, Routine::Number, "record count"},
    {10, 11, Routine::Cents, "total"}, {21, 13, Routine::Blanks},
    {34, 2, Routine::Literal, "03"},   {36, 6, Routine::Literal, "999999"},
    {42, 109, Routine::Blanks},
};

} // namespace

const RecordLayout EpacHeader{"header", 150, EpacHeaderFields};
const RecordLayout EpacPayment{"payment", 150, EpacPaymentFields};
const RecordLayout EpacTrailer{"trailer", 150, EpacTrailerFields};

bool EpacBoxes::complete() const
{
    return allFilled({userCode, reference, fileName});
}

QStringList EpacBoxes::faults() const
{
    // Four digits fill columns 4 to 7 of the header, and admitting only 0 to 9 lets toLongLong in
    // epacLines convert the text.
    if (matchesWhole(userCode, QStringLiteral("[0-9]{1,4}")))
        return {};
    return {QStringLiteral("The user code \"%1\" must be a whole number of at most 4 digits.")
                .arg(userCode)};
}

QStringList epacLines(const EpacBoxes &boxes, const QList<PaymentRow> &rows,
                      const CompanyBank &company)
{
    checkCompanyAccountNumber(company, EpacCompanyAccountWidth);
    RecordValues values{{QStringLiteral("user code"), boxes.userCode.toLongLong()},
                        {QStringLiteral("company name"), company.name},
                        {QStringLiteral("creation date"), boxes.creationDate},
                        {QStringLiteral("company account number"), company.accountNumber},
                        {QStringLiteral("payment date"), boxes.paymentDate},
                        {QStringLiteral("reference"), boxes.reference}};
    QStringList lines{buildRecord(EpacHeader, values)};
    Money total;
    for (const PaymentRow &row : rows) {
        values[QStringLiteral("name")] = row.surnameAndInitials;
        // The header is already in the list, so the size is 1 for the first payment and 2 for the
        // second.
        values[QStringLiteral("record number")] = qint64(lines.size());
        values[QStringLiteral("branch code")] = row.branchCode;
        values[QStringLiteral("account number")] = row.accountNumber;
        values[QStringLiteral("amount")] = row.amount;
        lines.append(buildRecordFor(row.who(), EpacPayment, values));
        total += row.amount;
    }
    // Counts payments only: three rows give 3, though four records stand in the list by now.
    values[QStringLiteral("record count")] = qint64(rows.size());
    values[QStringLiteral("total")] = total;
    lines.append(buildRecord(EpacTrailer, values));
    return lines;
}

} // namespace velder
