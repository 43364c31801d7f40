// The Cashfocus and Business Online Integrator writers and their checks.
#include "payslips/bankfiles/absa/cashfocus_file.h"

#include "core/session.h"
#include "platform/i18n/texts.h"

namespace velder {

namespace {

QString absaQuestion(bool eng, AbsaFileKind kind)
{
    if (kind == AbsaFileKind::Integrator)
        return QStringLiteral("Create a pay file that can be imported by the Business Online "
                              "Integrator?. Only bank transfer employees marked \"paid\" (Betaal) "
                              "will be included.");
    return pick(eng,
                QStringLiteral("Skep 'n teks betaall\u00EAer wat deur CASHFOCUS gebruik kan "
                               "word?. Slegs persone met betaalmetode \"Bankoorplasing\" en wat "
                               "gemerk \"Betaal\" is, sal ingesluit word."),
                QStringLiteral("Create a pay file that can be imported by CASHFOCUS?. Only bank "
                               "transfer employees marked \"paid\" (Betaal) will be included."));
}

QString absaIncompleteText(bool eng, AbsaFileKind kind)
{
    return pick(eng || kind == AbsaFileKind::Integrator,
                QStringLiteral("Die l\u00EAernaam of bankstaat beskrywing is leeg. Stel eers reg."),
                QStringLiteral("Filename and/or bankstatement description is not completed. "
                               "Please complete"));
}

} // namespace

const QStringList CheckStepMarks{"1", "2", "3", "4", "5", "6", "7", "8", "9", "a", "b", "c"};

std::optional<PaymentBatch> writeAbsaFile(Session &session, DataModule &data,
                                          const CashfocusBoxes &boxes, AbsaFileKind kind)
{
    PaymentFile file;
    file.question = absaQuestion(session.english, kind);
    file.complete = allFilled({boxes.description, boxes.fileName});
    file.completenessMessage = absaIncompleteText(session.english, kind);
    file.path = pathInPayroll(session, boxes.fileName);
    file.lines = [&](const PaymentBatch &batch) {
        const QDate today = session.now().date();
        QStringList lines;
        for (const PaymentRow &row : batch.rows)
            lines.append(absaRecord(kind, boxes, row, today));
        return lines;
    };
    file.successMessage = informationWrittenText(file.path);
    return writePaymentFile(session, data, file);
}

QStringList cashfocusCheckAll(Session &session, DataModule &data, const CashfocusBoxes &boxes)
{
    const QDate today = session.now().date();
    QStringList lines;
    for (const PaymentRow &row : paymentRows(session, data, BankTransferMethod)) {
        const QString missing = whatIsMissing(row, BankTransferMethod);
        lines.append(missing.isEmpty() ? cashfocusCheckLines(boxes, row, today).last()
                                       : QStringLiteral("%1: %2").arg(row.who(), missing));
    }
    return lines;
}

QStringList cashfocusCheckCurrent(Session &session, DataModule &data, const CashfocusBoxes &boxes)
{
    return cashfocusCheckLines(boxes, currentPaymentRow(session, data), session.now().date());
}

} // namespace velder
