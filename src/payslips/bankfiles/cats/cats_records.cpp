// The CATS and NAMPAY record tables.
#include "payslips/bankfiles/cats/cats_records.h"

#include "payslips/bankfiles/field_formatters.h"
#include "payslips/bankfiles/payment_file_writer.h"
#include "platform/error.h"

namespace velder {

namespace {

// Builds the lines of a CATS batch and the NAMPAY detail line from tables that give each field a
// 1-based start, a width, a routine and either its literal text or the name of its value. The
// builders pair such a table with a list of named values, so the names on both sides must match
// exactly. Two further functions go back into a finished detail line and find their field through
// the same table. The fields of each record follow on without gaps, so widening one means shifting
// those after it.
constexpr FieldLayout HeaderFields[] = {
    {1, 2, Routine::Literal, "SB"},
    {3, 8, Routine::Date, "action date"},
    {11, 30, Routine::Text, "batch description"},
    {41, 103, Routine::Blanks},
};

// Positions 1 to 96: the CATS and NAMPAY detail records alike.
constexpr FieldLayout DetailStart[] = {
    {1, 2, Routine::Literal, "SD"},
    {3, 3, Routine::Literal, "001"},
    {6, 10, Routine::Number, "sequence number"},
    {16, 1, Routine::Literal, "C"},
    {17, 6, Routine::Digits, "branch code"},
    {23, 13, Routine::Digits, "account number"},
    {36, 30, Routine::Text, "name"},
    {66, 16, Routine::Blanks},
    {82, 15, Routine::Cents, "amount"},
};

constexpr FieldLayout CatsDetailEnd[] = {
    {97, 30, Routine::Text, "statement reference"},
    {127, 17, Routine::Blanks},
};

// Positions count from the start of the whole record, so this tail, like the CATS one, begins at
// 97, right after the amount in 82 to 96. Its last field ends at 212 + 2 - 1 = 213.
constexpr FieldLayout NampayDetailEnd[] = {
    {97, 2, Routine::Literal, "SB"},
    {99, 2, Routine::Text, "PISP code"},
    {101, 6, Routine::Text, "short name"},
    {107, 20, Routine::Text, "statement reference"},
    {127, 83, Routine::Blanks},
    {210, 2, Routine::Literal, "61"},
    {212, 2, Routine::Text, "tracking period"},
};

constexpr auto DetailFields = joined(DetailStart, CatsDetailEnd);
constexpr auto NampayDetailFields = joined(DetailStart, NampayDetailEnd);

constexpr FieldLayout ContraFields[] = {
    {1, 2, Routine::Literal, "SC"},
    {3, 3, Routine::Literal, "001"},
    {6, 30, Routine::Text, "contra description"},
    {36, 1, Routine::Literal, "D"},
    {37, 6, Routine::Digits, "branch code"},
    {43, 13, Routine::Digits, "account number"},
    {56, 30, Routine::Text, "statement reference"},
    {86, 30, Routine::Text, "company name"},
    {116, 28, Routine::Blanks},
};

// Two fields share the name "total", so the one value from catsTrailer fills both 20 to 34 and 35
// to 49.
constexpr FieldLayout TrailerFields[] = {
    {1, 2, Routine::Literal, "ST"},    {3, 7, Routine::Literal, "0000001"},
    {10, 7, Routine::Number, "count"}, {17, 3, Routine::Literal, "001"},
    {20, 15, Routine::Cents, "total"}, {35, 15, Routine::Cents, "total"},
    {50, 94, Routine::Blanks},
};

// Serves both detail layouts. The PISP code, short name and tracking period have no field in the
// CATS table; only the NAMPAY table places them.
RecordValues detailValues(const CatsBoxes &boxes, const PaymentRow &row, qint64 sequence)
{
    return {{QStringLiteral("sequence number"), sequence},
            {QStringLiteral("branch code"), row.branchCode},
            {QStringLiteral("account number"), row.accountNumber},
            {QStringLiteral("name"), row.payeeName()},
            {QStringLiteral("amount"), row.amount},
            {QStringLiteral("statement reference"), boxes.employeeReference},
            {QStringLiteral("PISP code"), boxes.pispCode},
            {QStringLiteral("short name"), boxes.shortName},
            {QStringLiteral("tracking period"), boxes.trackingPeriod}};
}

} // namespace

const RecordLayout CatsHeader{"SB", 143, HeaderFields};
const RecordLayout CatsDetail{"SD", 143, DetailFields};
const RecordLayout NampayDetail{"SD", 213, NampayDetailFields};
const RecordLayout CatsContra{"SC", 143, ContraFields};
const RecordLayout CatsTrailer{"ST", 143, TrailerFields};

// Does not look at the action date or the three NAMPAY boxes, so true says nothing about those.
bool CatsBoxes::complete() const
{
    return allFilled({batchDescription, employeeReference, companyReference, fileName});
}

QString catsHeader(const CatsBoxes &boxes)
{
    return buildRecord(CatsHeader, {{QStringLiteral("action date"), boxes.actionDate},
                                    {QStringLiteral("batch description"), boxes.batchDescription}});
}

QString catsDetail(const CatsBoxes &boxes, const PaymentRow &row, qint64 sequence)
{
    return buildRecordFor(row.who(), CatsDetail, detailValues(boxes, row, sequence));
}

QString nampayDetail(const CatsBoxes &boxes, const PaymentRow &row, qint64 sequence)
{
    return buildRecordFor(row.who(), NampayDetail, detailValues(boxes, row, sequence));
}

// Works on a copy and overwrites the field in place. The table counts from 1 and QString from 0,
// so the field at position 6 is replaced from index 5, over 10 characters; the padded number must
// have that width or the later fields would shift.
QString renumberedCatsDetail(const QString &detail, qint64 sequence)
{
    const FieldLayout &field = fieldNamed(CatsDetail, "sequence number");
    return QString(detail).replace(field.position - 1, field.width,
                                   numberZeroPad(field.width, sequence));
}

// Reads positions 82 to 96 back as whole cents, so "000000000123456" gives 1234.56. A blank field
// fails the conversion and raises the error instead of counting as zero.
Money catsDetailAmount(const QString &detail)
{
    const QString cents = fieldText(detail, fieldNamed(CatsDetail, "amount"));
    bool isNumber = false;
    const qint64 value = cents.toLongLong(&isNumber);
    if (!isNumber)
        throw Error(QStringLiteral("The amount \"%1\" of a transfer in the batch is no number.")
                        .arg(cents));
    return Money::fromCents(value);
}

QString catsContra(const CatsBoxes &boxes, const CompanyBank &company)
{
    // The contra debits the company's account: an empty one would be written as zeros.
    checkCompanyAccountNumber(company, fieldNamed(CatsContra, "account number").width);
    // The width comes from the table, so the check follows the layout if the field changes.
    checkCompanyBranchCode(company, fieldNamed(CatsContra, "branch code").width);
    return buildRecordFor(
        QStringLiteral("The company record"), CatsContra,
        {{QStringLiteral("contra description"), QStringLiteral("Salaries and Wages")},
         {QStringLiteral("branch code"), company.branchCode},
         {QStringLiteral("account number"), company.accountNumber},
         {QStringLiteral("statement reference"), boxes.companyReference},
         {QStringLiteral("company name"), company.name}});
}

QString catsTrailer(qint64 count, Money total)
{
    return buildRecord(CatsTrailer,
                       {{QStringLiteral("count"), count}, {QStringLiteral("total"), total}});
}

} // namespace velder
