// The PAYACCSYS writer.
#include "payslips/bankfiles/payaccsys/payaccsys_file.h"

#include "core/session.h"
#include "platform/i18n/texts.h"
#include "platform/prompt/prompt.h"

namespace velder {

namespace {

// Turns the bank-transfer rows of the pay sheet into fixed-width, comma-separated lines.
// writePayAccSysFile describes the run in a PaymentFile and hands it to writePaymentFile, which
// calls back for the lines; payAccSysLine then cleans the two free texts and places the values by
// this table. The names of employees whose text changed are gathered during that callback and
// shown only once a batch comes back.
constexpr FieldLayout LineFields[] = {
    {1, 3, Routine::Digits, "employee number"},
    {4, 1, Routine::Literal, ","},
    {5, 30, Routine::Text, "name"},
    {35, 1, Routine::Literal, ","},
    {36, 15, Routine::Amount, "amount"},
    {51, 1, Routine::Literal, ","},
    {52, 13, Routine::Digits, "account number"},
    {65, 1, Routine::Literal, ","},
    {66, 6, Routine::Digits, "branch code"},
    {72, 1, Routine::Literal, ","},
    {73, 30, Routine::Text, "reference"},
};

} // namespace

// The fields leave no gaps: the name starts at 5 and is 30 wide, so its comma stands at 35. The
// last field starts at 73 and is 30 wide, which gives the length of 102.
const RecordLayout PayAccSysLine{"PAYACCSYS", 102, LineFields};

QString payAccSysLine(const PayAccSysBoxes &boxes, const PaymentRow &row, bool &changed)
{
    // The box is used only when the row's own reference is empty; one made of blanks still counts
    // as the row's own.
    const QString reference = row.reference.isEmpty() ? boxes.employeeReference : row.reference;
    const QString name = withoutSeparators(row.surnameAndInitials);
    const QString safeReference = withoutSeparators(reference);
    changed = name != row.surnameAndInitials || safeReference != reference;
    return buildRecordFor(row.who(), PayAccSysLine,
                          {{QStringLiteral("employee number"), QString::number(row.number)},
                           {QStringLiteral("name"), name},
                           {QStringLiteral("amount"), row.amount},
                           {QStringLiteral("account number"), row.accountNumber},
                           {QStringLiteral("branch code"), row.branchCode},
                           {QStringLiteral("reference"), safeReference}});
}

std::optional<PaymentBatch>
writePayAccSysFile(Session &session, DataModule &data, const PayAccSysBoxes &boxes,
                   const std::function<void(const PaymentBatch &)> &showTotals)
{
    QStringList changed;
    PaymentFile file;
    file.question =
        pick(session.english,
             QStringLiteral("Skep 'n teks betaall\u00EAer wat deur PAYACCSYS gebruik kan word?. "
                            "Slegs persone met betaalmetode \"Bankoorplasing\" en wat gemerk "
                            "\"Betaal\" is, sal ingesluit word."),
             QStringLiteral("Create a pay file that can be imported by PAYACCSYS?. Only bank "
                            "transfer employees marked \"paid\" (Betaal) will be included."));
    file.complete = allFilled(
        {boxes.batchDescription, boxes.employeeReference, boxes.companyReference, boxes.fileName});
    file.completenessMessage = incompleteBoxesText(session.english);
    file.path = pathInPayroll(session, boxes.fileName);
    // The callback holds boxes and changed by reference, which works because writePaymentFile
    // calls it before this function returns.
    file.lines = [&](const PaymentBatch &batch) {
        return csvLines(
            batch.rows,
            [&boxes](const PaymentRow &row, bool &lost) { return payAccSysLine(boxes, row, lost); },
            changed);
    };
    file.showTotals = showTotals;
    file.successMessage = fileCreatedText(session.english, file.path);
    std::optional<PaymentBatch> batch = writePaymentFile(session, data, file);
    // Without a batch no line reached the disk, so there is nothing to report as replaced.
    if (batch && !changed.isEmpty())
        session.prompt.inform(
            QStringLiteral("A comma, double quote or line break in the name or reference of these "
                           "employees was written as a blank:\n") +
            changed.join(u'\n'));
    return batch;
}

} // namespace velder
