// The CATS and NAMPAY SSVS writers.
#include "payslips/bankfiles/cats/cats_file.h"

#include "core/session.h"
#include "data/data_module.h"
#include "platform/i18n/texts.h"

namespace velder {

namespace {

// Writes a CATS or NAMPAY SSVS payment file from one shared routine. The kind selects the question
// asked and the form of the detail records, while header, contra and trailer are made the same way
// for both. writeCatsFile puts the question, box check, path and messages into a PaymentFile, and
// writePaymentFile takes it from there, getting the records through the lines callback.
// catsDetails can also be used by itself for a batch that continues an earlier one.
QString catsQuestion(bool eng, CatsDetailKind kind)
{
    if (kind == CatsDetailKind::Nampay)
        return pick(eng,
                    QStringLiteral("Skep NAMPAY SSVS l\u00EAer?. Slegs persone met betaalmetode "
                                   "\"Bankoorplasing\" en wat gemerk \"Betaal\" is, sal ingesluit "
                                   "word."),
                    QStringLiteral("Create NAMPAY SSVS pay file? Only bank transfer employees "
                                   "marked \"paid\" (Betaal) will be included."));
    return pick(eng,
                QStringLiteral("Skep 'n teks betaall\u00EAer wat deur CATS gebruik kan word?. "
                               "Slegs persone met betaalmetode \"Bankoorplasing\" en wat gemerk "
                               "\"Betaal\" is, sal ingesluit word."),
                QStringLiteral("Create a pay file that can be imported by CATS?. Only bank "
                               "transfer employees marked \"paid\" (Betaal) will be included."));
}

} // namespace

QStringList catsDetails(const CatsBoxes &boxes, const PaymentBatch &batch, CatsDetailKind kind)
{
    QStringList lines;
    for (qsizetype index = 0; index < batch.rows.size(); ++index) {
        // The index counts within this batch only. The number in the record comes from
        // batch.sequence, which also allows for records already written earlier.
        const PaymentRow &row = batch.rows[index];
        lines.append(kind == CatsDetailKind::Nampay
                         ? nampayDetail(boxes, row, batch.sequence(index))
                         : catsDetail(boxes, row, batch.sequence(index)));
    }
    return lines;
}

std::optional<PaymentBatch>
writeCatsFile(Session &session, DataModule &data, const CatsBoxes &boxes, CatsDetailKind kind,
              const std::function<void(const PaymentBatch &)> &showTotals)
{
    PaymentFile file;
    file.question = catsQuestion(session.english, kind);
    // Only the outcome of the check is stored here, next to the message that goes with it; acting
    // on it is left to writePaymentFile.
    file.complete = boxes.complete();
    file.completenessMessage = incompleteBoxesText(session.english);
    file.path = pathInPayroll(session, boxes.fileName);
    // The callback holds references to this function's parameters, so it may run only while the
    // call below is in progress. The order of the records is part of the format: header, details,
    // the contra for the company's bank account, and last the trailer with the batch's count and
    // total.
    file.lines = [&](const PaymentBatch &batch) {
        return QStringList{catsHeader(boxes)} + catsDetails(boxes, batch, kind) +
               QStringList{catsContra(boxes, companyBank(data)),
                           catsTrailer(batch.count(), batch.total())};
    };
    file.showTotals = showTotals;
    file.successMessage = fileCreatedText(session.english, file.path);
    return writePaymentFile(session, data, file);
}

} // namespace velder
