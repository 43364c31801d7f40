// The domestic payments record tables.
#include "payslips/bankfiles/cats/domestic_records.h"

#include "payslips/bankfiles/payment_file_writer.h"

namespace velder {

namespace {

// Builds the header, detail and trailer lines of the domestic payments file, each from a field
// table and a list of values matched by name. Several codes go into the record verbatim, so
// DomesticBoxes::complete has to vouch for their exact length before any line is built. The
// company code stands at 2 to 5 in all three records. Each table runs without gaps up to position
// 96.
constexpr FieldLayout DomesticHeaderFields[] = {
    {1, 1, Routine::Literal, "*"},
    {2, 4, Routine::Verbatim, "company code"},
    {6, 40, Routine::Text, "company name"},
    {46, 8, Routine::Date, "action date"},
    {54, 1, Routine::Literal, "Y"},
    {55, 8, Routine::Blanks},
    {63, 15, Routine::Text, "company statement reference"},
    {78, 1, Routine::Literal, "+"},
    {79, 2, Routine::Verbatim, "entry class"},
    {81, 1, Routine::Literal, "0"},
    {82, 9, Routine::Blanks},
    {91, 2, Routine::Verbatim, "batch number"},
    {93, 4, Routine::Verbatim, "TEST / LIVE"},
};

constexpr FieldLayout DomesticDetailFields[] = {
    {1, 1, Routine::Verbatim, "payment method"},
    {2, 4, Routine::Verbatim, "company code"},
    {6, 6, Routine::Digits, "branch code"},
    {12, 7, Routine::Digits, "employee number"},
    {19, 19, Routine::Digits, "account number"},
    {38, 1, Routine::Blanks},
    {39, 1, Routine::Verbatim, "account type"},
    {40, 11, Routine::Cents, "amount"},
    {51, 20, Routine::Text, "name"},
    {71, 10, Routine::Blanks},
    {81, 15, Routine::Text, "statement reference"},
    {96, 1, Routine::Verbatim, "RTGS indicator"},
};

// The total is 13 wide against 11 for a single amount in the detail record, which leaves room for
// the sum of many rows.
constexpr FieldLayout DomesticTrailerFields[] = {
    {1, 1, Routine::Literal, "2"},     {2, 4, Routine::Verbatim, "company code"},
    {6, 1, Routine::Literal, "T"},     {7, 30, Routine::Blanks},
    {37, 13, Routine::Cents, "total"}, {50, 14, Routine::Blanks},
    {64, 7, Routine::Number, "count"}, {71, 26, Routine::Blanks},
};

} // namespace

const RecordLayout DomesticHeader{"header", 96, DomesticHeaderFields};
const RecordLayout DomesticDetail{"detail", 96, DomesticDetailFields};
const RecordLayout DomesticTrailer{"trailer", 96, DomesticTrailerFields};

// The lengths tested here equal the widths of the Verbatim fields: 4 for the company code, 2 for
// the entry class and batch number, 1 for the payment method, account type and RTGS indicator. An
// entry class of "01" passes, "1" or "A1" does not. A change of width in a table needs the same
// change here. The action date is not tested.
bool DomesticBoxes::complete() const
{
    return allFilled({batchDescription, employeeReference, companyReference, fileName}) &&
           companyCode.size() == 4 && matchesWhole(entryClass, QStringLiteral("[0-9]{2}")) &&
           batchNumber.size() == 2 &&
           (testOrLive == QStringLiteral("TEST") || testOrLive == QStringLiteral("LIVE")) &&
           paymentMethod.size() == 1 && accountType.size() == 1 &&
           (rtgsIndicator == QStringLiteral(" ") || rtgsIndicator == QStringLiteral("Y"));
}

// The reference placed here is the company's; the detail records carry the employee's under the
// name "statement reference".
QString domesticHeader(const DomesticBoxes &boxes, const QString &companyName)
{
    return buildRecord(DomesticHeader,
                       {{QStringLiteral("company code"), boxes.companyCode},
                        {QStringLiteral("company name"), companyName},
                        {QStringLiteral("action date"), boxes.actionDate},
                        {QStringLiteral("company statement reference"), boxes.companyReference},
                        {QStringLiteral("entry class"), boxes.entryClass},
                        {QStringLiteral("batch number"), boxes.batchNumber},
                        {QStringLiteral("TEST / LIVE"), boxes.testOrLive}});
}

// The employee number is turned into text because its field uses the Digits routine, as the branch
// and account numbers do, and not Number like the trailer's count. The name is the surname with
// initials, in 20 characters, where the CATS detail takes payeeName in 30.
QString domesticDetail(const DomesticBoxes &boxes, const PaymentRow &row)
{
    return buildRecordFor(row.who(), DomesticDetail,
                          {{QStringLiteral("payment method"), boxes.paymentMethod},
                           {QStringLiteral("company code"), boxes.companyCode},
                           {QStringLiteral("branch code"), row.branchCode},
                           {QStringLiteral("employee number"), QString::number(row.number)},
                           {QStringLiteral("account number"), row.accountNumber},
                           {QStringLiteral("account type"), boxes.accountType},
                           {QStringLiteral("amount"), row.amount},
                           {QStringLiteral("name"), row.surnameAndInitials},
                           {QStringLiteral("statement reference"), boxes.employeeReference},
                           {QStringLiteral("RTGS indicator"), boxes.rtgsIndicator}});
}

// Values are found by name, so their order here need not follow the record. The count and total
// must cover the same rows as the detail lines before it.
QString domesticTrailer(const DomesticBoxes &boxes, qint64 count, Money total)
{
    return buildRecord(DomesticTrailer, {{QStringLiteral("company code"), boxes.companyCode},
                                         {QStringLiteral("total"), total},
                                         {QStringLiteral("count"), count}});
}

} // namespace velder
