// The FNB writers.
#include "payslips/bankfiles/fnb/fnb_file.h"

#include "core/session.h"

namespace velder {

// Fills a PaymentFile for the chosen FNB kind and hands it to writePaymentFile, whose result is
// returned as it is. The boxes are checked first through faults, while the record lines come from
// a callback that passes the batch's rows, the company's bank details and the pay sheet's row
// count to fnbLines.
std::optional<PaymentBatch> writeFnbFile(Session &session, DataModule &data, const FnbBoxes &boxes,
                                         FnbFileKind kind)
{
    PaymentFile file;
    file.question =
        kind == FnbFileKind::Acb
            ? QStringLiteral("Create a pay file that can be imported by FNB ACB Online Banking "
                             "Enterprise?. Only bank transfer employees marked \"paid\" (Betaal) "
                             "will be included.")
            : QStringLiteral("Create a pay file that can be imported by FNB OFFLINE CAPTURE "
                             "SYSTEMS?. Only bank transfer employees marked \"paid\" (Betaal) will "
                             "be included.");
    const QStringList faults = boxes.faults(kind);
    file.complete = faults.isEmpty();
    file.completenessMessage = faults.join(u'\n');
    file.path = pathInPayroll(session, boxes.fileName);
    // Captures by reference, so the callback must not be kept or run after this function returns.
    file.lines = [&](const PaymentBatch &batch) {
        return fnbLines(kind, boxes, batch.rows, {companyBank(data), paySheetRowCount(data)});
    };
    file.successMessage = informationWrittenText(file.path);
    return writePaymentFile(session, data, file);
}

} // namespace velder
