// The Capitec batch payment writer.
#include "payslips/bankfiles/capitec/capitec_business_file.h"

#include "core/session.h"
#include "payslips/bankfiles/field_formatters.h"
#include "platform/error.h"

namespace velder {

namespace {

constexpr int BranchWidth = 6;
constexpr int AccountWidth = 11;
constexpr int LongestAccount = 16;

// The number's digits with zeros in front up to `width`; raises Error when
// it has more than `longest`.
QString paddedDigits(const QString &number, const char *what, int width, int longest)
{
    const QString digits = bankNumberDigits(number);
    if (digits.size() > longest)
        throw Error(QStringLiteral("the %1 \"%2\" has more than %3 digits")
                        .arg(QString::fromLatin1(what), number)
                        .arg(longest));
    return digits.rightJustified(width, u'0');
}

} // namespace

bool CapitecBusinessBoxes::complete() const
{
    return allFilled({workerStatement, employerReference, fileName});
}

QStringList CapitecBusinessBoxes::faults() const
{
    QStringList faults;
    const std::pair<const char *, const QString &> texts[] = {
        {"Worker statement", workerStatement}, {"Employer Reference", employerReference}};
    for (const auto &[box, text] : texts) {
        const QString name = QString::fromLatin1(box);
        if (text.size() > CapitecBusinessTextLength)
            faults.append(QStringLiteral("The %1 may be at most %2 characters long.")
                              .arg(name)
                              .arg(CapitecBusinessTextLength));
        faults.append(separatorFault(name, text));
    }
    faults.removeAll(QString());
    return faults;
}

QString capitecBusinessLine(const CapitecBusinessBoxes &boxes, const PaymentRow &row, bool &changed)
{
    try {
        const QString name = withoutSeparators(row.firstNames);
        changed = name != row.firstNames;
        return QStringList{
            paddedDigits(row.branchCode, "branch code", BranchWidth, BranchWidth),
            paddedDigits(row.accountNumber, "account number", AccountWidth, LongestAccount),
            amountText(row.amount),
            boxes.workerStatement,
            boxes.employerReference,
            name.left(CapitecBusinessTextLength)}
            .join(u',');
    } catch (const Error &error) {
        throw Error(QStringLiteral("%1: %2. No file was written.").arg(row.who(), error.message()));
    }
}

std::optional<PaymentBatch> writeCapitecBusinessFile(Session &session, DataModule &data,
                                                     const CapitecBusinessBoxes &boxes)
{
    QStringList changed;
    PaymentFile file;
    file.question = QStringLiteral("Create a pay file that can be imported by CAPITEC?. Only bank "
                                   "transfer employees marked \"paid\" (Betaal) will be included.");
    file.requireBoxes(boxes.complete(), incompleteBoxesText(true), boxes.faults());
    file.path = pathInPayroll(session, boxes.fileName);
    file.lines = [&](const PaymentBatch &batch) {
        return csvLines(
            batch.rows,
            [&boxes](const PaymentRow &row, bool &lost) {
                return capitecBusinessLine(boxes, row, lost);
            },
            changed);
    };
    file.successMessage = fileDoneText(QStringLiteral("Completed File."), file.path);
    return writeCsvPaymentFile(session, data, file, changed);
}

} // namespace velder
