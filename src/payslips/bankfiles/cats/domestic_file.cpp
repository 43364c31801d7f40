// The domestic payments writer.
#include "payslips/bankfiles/cats/domestic_file.h"

#include "core/session.h"
#include "platform/i18n/texts.h"

namespace velder {

// Describes the domestic payments file in a PaymentFile (question, box check, path, lines,
// messages) and hands it to writePaymentFile, which does the run and gives back the batch. The
// lines are supplied as a function because header, details and trailer depend on the batch it is
// called with.
std::optional<PaymentBatch>
writeDomesticFile(Session &session, DataModule &data, const DomesticBoxes &boxes,
                  const std::function<void(const PaymentBatch &)> &showTotals)
{
    PaymentFile file;
    file.question = pick(
        session.english,
        QStringLiteral("Skep 'n teks betaall\u00EAer wat deur Standard Bank Domestic gebruik kan "
                       "word?. Slegs persone met betaalmetode \"Bankoorplasing\" en wat gemerk "
                       "\"Betaal\" is, sal ingesluit word."),
        QStringLiteral("Create a pay file that can be imported by Business Online Domestic "
                       "Banking?. Only bank transfer employees marked \"paid\" (Betaal) will be "
                       "included."));
    file.complete = boxes.complete();
    file.completenessMessage = incompleteBoxesText(session.english);
    file.path = pathInPayroll(session, boxes.fileName);
    // Captures the boxes and data by reference, which holds because writePaymentFile is called
    // before this function returns.
    file.lines = [&](const PaymentBatch &batch) {
        QStringList lines{domesticHeader(boxes, companyBank(data).name)};
        for (const PaymentRow &row : batch.rows)
            lines.append(domesticDetail(boxes, row));
        lines.append(domesticTrailer(boxes, batch.count(), batch.total()));
        return lines;
    };
    file.showTotals = showTotals;
    // Uses file.path, so it has to come after the path is set.
    file.successMessage = fileCreatedText(session.english, file.path);
    return writePaymentFile(session, data, file);
}

} // namespace velder
