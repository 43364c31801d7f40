// The Capitec import file writer.
#include "payslips/bankfiles/capitec/capitec_file.h"

#include "core/session.h"
#include "platform/i18n/texts.h"

namespace velder {

// Prepares the question, box checks, path, line builder and message of a Capitec import, then
// hands them to writePaymentFile, whose result it returns. The records come from capitecLines,
// given the batch's rows and the company's bank details. The callbacks refer to this function's
// arguments, so they must not be kept after it returns.
std::optional<PaymentBatch>
writeCapitecFile(Session &session, DataModule &data, const CapitecBoxes &boxes,
                 const std::function<void(const PaymentBatch &)> &showTotals)
{
    PaymentFile file;
    file.question =
        pick(session.english,
             QStringLiteral("Skep 'n teks betaall\u00EAer wat deur CAPITEC gebruik kan word?. "
                            "Slegs persone met betaalmetode \"Bankoorplasing\" en wat gemerk "
                            "\"Betaal\" is, sal ingesluit word."),
             QStringLiteral("Create a pay file that can be imported by CAPITEC?. Only bank "
                            "transfer employees marked \"paid\" (Betaal) will be included."));
    file.requireBoxes(boxes.complete(), incompleteBoxesText(session.english), boxes.faults());
    file.path = pathInPayroll(session, boxes.fileName);
    file.lines = [&](const PaymentBatch &batch) {
        return capitecLines(boxes, batch.rows, companyBank(data));
    };
    // The contra counts as a transaction.
    if (showTotals)
        file.showTotals = [&showTotals](const PaymentBatch &batch) {
            // The batch is const, so a copy carries the raised count: three transfers show as 4,
            // which is also the contra's sequence number.
            PaymentBatch shown = batch;
            shown.countBefore += 1;
            showTotals(shown);
        };
    // The message takes file.path, so the path has to be set before this.
    file.successMessage = fileCreatedText(session.english, file.path);
    return writePaymentFile(session, data, file);
}

} // namespace velder
