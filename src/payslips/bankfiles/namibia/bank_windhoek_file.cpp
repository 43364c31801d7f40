// The Bank Windhoek writers.
#include "payslips/bankfiles/namibia/bank_windhoek_file.h"

#include "core/session.h"
#include "platform/i18n/texts.h"

#include <QDir>
#include <QFileInfo>

namespace velder {

// Each writer fills a PaymentFile with its question, box checks, path, line builder and success
// message, then hands it to writePaymentFile and returns that result. The line builder gets the
// batch and looks up the company's bank details only when it runs, then turns the rows into
// records through epacLines or epacXmlLines. Both paths pass through the function below, which
// keeps only the last part of a typed name: "sub/pay.txt" becomes pay.txt in the payroll folder.
QString inPayrollFolderOnly(const Session &session, const QString &fileName)
{
    return QDir(session.payrollFolder).filePath(QFileInfo(fileName).fileName());
}

std::optional<PaymentBatch>
writeEpacFile(Session &session, DataModule &data, const EpacBoxes &boxes,
              const std::function<void(const PaymentBatch &)> &showTotals)
{
    PaymentFile file;
    file.question =
        pick(session.english,
             QStringLiteral("Skep 'n teks betaall\u00EAer wat deur EPAC gebruik kan word?. Slegs "
                            "persone met betaalmetode \"Bankoorplasing\" en wat gemerk \"Betaal\" "
                            "is, sal ingesluit word."),
             QStringLiteral("Create a pay file that can be imported by EPAC?. Only bank transfer "
                            "employees marked \"paid\" (Betaal) will be included."));
    file.requireBoxes(boxes.complete(), incompleteBoxesText(session.english), boxes.faults());
    file.path = inPayrollFolderOnly(session, boxes.fileName);
    // Captures by reference, so this may run only while the boxes and data live, that is, inside
    // the writePaymentFile call below.
    file.lines = [&](const PaymentBatch &batch) {
        return epacLines(boxes, batch.rows, companyBank(data));
    };
    file.showTotals = showTotals;
    file.successMessage = fileCreatedText(session.english, file.path);
    return writePaymentFile(session, data, file);
}

std::optional<PaymentBatch> writeEpacXmlFile(Session &session, DataModule &data,
                                             const EpacXmlBoxes &boxes)
{
    PaymentFile file;
    file.question = QStringLiteral("Create a pay file?. Only bank transfer employees marked "
                                   "\"paid\" (Betaal) will be included.");
    file.requireBoxes(boxes.complete(), incompleteBoxesText(true), boxes.faults());
    file.path = inPayrollFolderOnly(session, epacXmlFileName(boxes.fileName));
    // Must agree with the encoding named in the XML declaration that epacXmlLines writes as its
    // first line.
    file.encoding = FileEncoding::Utf8;
    file.lines = [&](const PaymentBatch &batch) {
        return epacXmlLines(boxes, batch.rows, companyBank(data));
    };
    file.successMessage = fileDoneText(QStringLiteral("File created."), file.path);
    return writePaymentFile(session, data, file);
}

} // namespace velder
