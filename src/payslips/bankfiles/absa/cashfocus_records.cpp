// The Cashfocus and Business Online Integrator record tables.
#include "payslips/bankfiles/absa/cashfocus_records.h"

#include "payslips/bankfiles/field_formatters.h"
#include "platform/error.h"

namespace velder {

namespace {

constexpr FieldLayout CashfocusFields[] = {
    {1, 16, Routine::Digits, "account number"}, {17, 30, Routine::Text, "name"},
    {47, 6, Routine::Digits, "branch code"},    {53, 20, Routine::Text, "description"},
    {73, 6, Routine::Verbatim, "date"},         {79, 11, Routine::CentsBlankFilled, "amount"},
};

constexpr FieldLayout IntegratorFields[] = {
    {1, 13, Routine::Text, "reference"},
    {14, 30, Routine::Text, "name"},
    {44, 11, Routine::CentsBlankFilled, "amount"},
    {55, 16, Routine::Digits, "account number"},
    {71, 6, Routine::Digits, "branch code"},
    {77, 20, Routine::Text, "description"},
    {97, 6, Routine::Verbatim, "date"},
};

QString dateText(QDate today)
{
    return today.toString(QStringLiteral("yyMMdd"));
}

} // namespace

const RecordLayout CashfocusRecord{"Cashfocus", 89, CashfocusFields};
const RecordLayout IntegratorRecord{"Business Online Integrator", 102, IntegratorFields};

QString absaRecord(AbsaFileKind kind, const CashfocusBoxes &boxes, const PaymentRow &row,
                   QDate today)
{
    return buildRecordFor(row.who(),
                          kind == AbsaFileKind::Cashfocus ? CashfocusRecord : IntegratorRecord,
                          {{QStringLiteral("account number"), row.accountNumber},
                           {QStringLiteral("name"), row.surnameAndInitials},
                           {QStringLiteral("branch code"), row.branchCode},
                           {QStringLiteral("description"), boxes.description.left(19)},
                           {QStringLiteral("date"), dateText(today)},
                           {QStringLiteral("amount"), row.amount},
                           {QStringLiteral("reference"), row.reference}});
}

QStringList cashfocusCheckLines(const CashfocusBoxes &boxes, const PaymentRow &row, QDate today)
{
    QString record;
    try {
        record = absaRecord(AbsaFileKind::Cashfocus, boxes, row, today);
    } catch (const Error &error) {
        record = error.message();
    }
    return {QStringLiteral("BankRekeningNr : ") + digitsZeroPad(16, row.accountNumber),
            QStringLiteral("Van en voorletters : ") + padText(30, row.surnameAndInitials),
            QStringLiteral("Taknommer : ") + digitsZeroPad(6, row.branchCode),
            QStringLiteral("Datum : ") + dateText(today),
            QStringLiteral("Bedrag : ") + fillAlignRight(amountCentsText(row.amount), 11, u' '),
            record};
}

} // namespace velder
