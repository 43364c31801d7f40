// The Nedbank writer.
#include "payslips/bankfiles/nedbank/nedbank_file.h"

#include "core/session.h"

namespace velder {

namespace {

// Writes one line of 248 characters per employee, in fixed columns that are also separated by
// commas. A comma inside a value would break the separation, so names are cleaned with
// withoutSeparators, while typed descriptions are refused through separatorFault. writeNedbankFile
// lets csvLines call nedbankLine for the rows, and `changed` gathers whose names were altered for
// writeCsvPaymentFile.
constexpr int NedbankCompanyAccountWidth = 11;

// The commas are fields of their own, so widening one field moves every later start. The last
// field ends at 233 + 16 - 1 = 248, the record length.
constexpr FieldLayout NedbankFields[] = {
    {1, NedbankCompanyAccountWidth, Routine::Digits, "company account number"},
    {12, 1, Routine::Literal, ","},
    {13, 30, Routine::Text, "company name"},
    {43, 1, Routine::Literal, ","},
    {44, 30, Routine::Text, "company statement"},
    {74, 1, Routine::Literal, ","},
    {75, 16, Routine::Digits, "account number"},
    {91, 1, Routine::Literal, ","},
    {92, 1, Routine::Literal, " "},
    {93, 1, Routine::Literal, ","},
    {94, 6, Routine::Digits, "branch code"},
    {100, 1, Routine::Literal, ","},
    {101, 100, Routine::Text, "name"},
    {201, 1, Routine::Literal, ","},
    {202, 30, Routine::Text, "employee statement"},
    {232, 1, Routine::Literal, ","},
    {233, 16, Routine::Amount, "amount"},
};

} // namespace

const RecordLayout NedbankLine{"Nedbank", 248, NedbankFields};

QStringList NedbankBoxes::faults() const
{
    QStringList faults{
        separatorFault(QStringLiteral("Company bank statement description"), companyDescription),
        separatorFault(QStringLiteral("Employee bank statement description"), employeeDescription)};
    // Case does not matter: "May.CSV" passes.
    if (!fileName.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive))
        faults.append(QStringLiteral("The file name \"%1\" must end in .csv.").arg(fileName));
    // Drops the empty entries that stand for a description without a fault, so an empty list means
    // that the boxes can be used.
    faults.removeAll(QString());
    return faults;
}

QString nedbankLine(const NedbankBoxes &boxes, const CompanyBank &company, const PaymentRow &row,
                    bool &changed)
{
    const QString name = withoutSeparators(row.surnameAndInitials);
    const QString companyName = withoutSeparators(company.name);
    // Reports the employee's name only. The company's name is the same for all rows, so
    // writeNedbankFile notes it once per batch.
    changed = name != row.surnameAndInitials;
    // An empty company description falls back to the employee's name, and an empty employee
    // description to the company's name, so each statement names the other party. Both fallbacks
    // use the cleaned names.
    return buildRecordFor(
        row.who(), NedbankLine,
        {{QStringLiteral("company account number"), company.accountNumber},
         {QStringLiteral("company name"), companyName},
         {QStringLiteral("company statement"),
          boxes.companyDescription.isEmpty() ? name : boxes.companyDescription},
         {QStringLiteral("account number"), row.accountNumber},
         {QStringLiteral("branch code"), row.branchCode},
         {QStringLiteral("name"), name},
         {QStringLiteral("employee statement"),
          boxes.employeeDescription.isEmpty() ? companyName : boxes.employeeDescription},
         {QStringLiteral("amount"), row.amount}});
}

std::optional<PaymentBatch> writeNedbankFile(Session &session, DataModule &data,
                                             const NedbankBoxes &boxes)
{
    // Filled while the lines are built and handed to writeCsvPaymentFile by name, so it must be
    // declared outside the lambda that captures it.
    QStringList changed;
    PaymentFile file;
    file.question = QStringLiteral("Create a pay file for NEDBANK CSV format?. Only bank transfer "
                                   "employees marked \"paid\" (Betaal) will be included.");
    file.requireBoxes(!boxes.fileName.isEmpty(), emptyFileNameText(), boxes.faults());
    file.path = pathInPayroll(session, boxes.fileName);
    file.lines = [&](const PaymentBatch &batch) {
        // Looked up once per batch and shared by all rows. The row function below refers to this
        // local, so it must not be kept after csvLines returns.
        const CompanyBank company = companyBank(data);
        checkCompanyAccountNumber(company, NedbankCompanyAccountWidth);
        if (withoutSeparators(company.name) != company.name)
            changed.append(QStringLiteral("The company record"));
        return csvLines(
            batch.rows,
            [&boxes, &company](const PaymentRow &row, bool &lost) {
                return nedbankLine(boxes, company, row, lost);
            },
            changed);
    };
    file.successMessage = informationWrittenText(file.path);
    return writeCsvPaymentFile(session, data, file, changed);
}

} // namespace velder
