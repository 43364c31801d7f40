// Writing and mailing the PDF payslips.
#include "payslips/exchange/pdf_payslips.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "payslips/exchange/pdf_payslip_files.h"
#include "payslips/print/layouts/payslip_layouts.h"
#include "payslips/print/payslip_sources.h"
#include "payslips/print/print_selection.h"
#include "platform/error.h"
#include "platform/files/make_folder.h"
#include "platform/mail/mail_settings.h"
#include "platform/mail/mail_transport.h"
#include "platform/prompt/prompt.h"
#include "platform/text/cp1252.h"

#include <QDir>
#include <QFile>

namespace velder {

QString outcomeText(const PdfPayslipJob &job, const PdfPayslipOutcome &outcome)
{
    if (!job.email)
        return QStringLiteral("Done creating the PDF files.");
    const QString verdict = outcome.didntSend()
                                ? QStringLiteral("Error sending Emails.")
                                : QStringLiteral("Created pdf files and emailed them.");
    return verdict + QStringLiteral("\nEmployees emailed: %1\nEmails failed: %2\n"
                                    "Employees without an email address: %3")
                         .arg(outcome.mailed)
                         .arg(outcome.failed)
                         .arg(outcome.withoutAddress);
}

PdfPayslipRun::PdfPayslipRun(Session &session, DataModule &data, MailTransport &transport,
                             const MailSettings &settings, PdfWriter writePdf)
    : session_(session), data_(data), transport_(transport), settings_(settings),
      writePdf_(std::move(writePdf))
{}

bool PdfPayslipRun::mailReady(const PdfPayslipJob &job)
{
    if (!job.email || settings_.isSetUp())
        return true;
    session_.prompt.inform(MailNotSetUpText);
    return false;
}

PdfPayslipOutcome PdfPayslipRun::runPayslips(const PdfPayslipJob &job)
{
    job_ = job;
    outcome_ = PdfPayslipOutcome{pdfPayslipFolder(session_.payrollFolder), {}, 0, 0, 0, false};
    mailList_.clear();
    ensurePdfFolder();
    ScopedOpen company(data_.company), accounts(data_.accounts), paySheet(data_.paySheet);
    const PayslipRules rules{PrintOptions(), session_.payslipBalances,
                             natureMarkers(data_.accounts), session_.now().date()};
    PayslipSources sources(data_);
    withPrintSelection(data_, PrintOptions(), [&] {
        for (data_.paySheet.first(); !data_.paySheet.eof(); data_.paySheet.next()) {
            sources.followPaySheet();
            const QString pdfFile = exportPayslipPdf(sources, rules);
            if (job_.email)
                mailCurrentPayslip(sources, pdfFile);
        }
    });
    if (job_.email)
        sendMailList();
    return outcome_;
}

void PdfPayslipRun::ensurePdfFolder()
{
    makeFolder(outcome_.folder);
}

QString PdfPayslipRun::exportPayslipPdf(const PayslipSources &sources, const PayslipRules &rules)
{
    PositionedLayout layout = emptyPayslipLayout(PayslipLayout::FR_PDFPayslip);
    addPayslipBlock(layout, PayslipLayout::FR_PDFPayslip, sources, rules);
    const QString path =
        freePdfPayslipPath(outcome_.folder, sources.employee(QStringLiteral("Van & voorletters")),
                           sources.company(QStringLiteral("Periode")));
    writePdf_(PositionedDocument{layout.title, {layout}}, path);
    outcome_.files.append(path);
    return path;
}

void PdfPayslipRun::mailCurrentPayslip(const PayslipSources &sources, const QString &pdfFile)
{
    const QString recipients = sources.employee(QStringLiteral("Epos")).trimmed();
    if (recipients.isEmpty()) {
        ++outcome_.withoutAddress;
        return;
    }
    mailList_.append(mailListEntry(
        sources.number(), sources.employee(QStringLiteral("Van & voorletters")), recipients));
    if (sendPayslipMail(recipients, pdfFile))
        ++outcome_.mailed;
    else
        ++outcome_.failed;
}

// The settings are read afresh for every mail; a failure is counted, not shown.
bool PdfPayslipRun::sendPayslipMail(const QString &recipients, const QString &pdfFile)
{
    try {
        return sendByChosenMethod(session_.prompt, transport_, settings_,
                                  MailMessage{recipients, job_.subject, job_.body, pdfFile});
    } catch (const Error &) {
        return false;
    }
}

QString PdfPayslipRun::writeMailList()
{
    const QString path = QDir(outcome_.folder).filePath(MailListFileName);
    writeAnsiLines(path, mailListLines(mailList_));
    return path;
}

// The list goes to the sender's own address and is deleted whether it went or not.
void PdfPayslipRun::sendMailList()
{
    const QString path = writeMailList();
    const MailMessage message{
        settings_.senderAddress(), QStringLiteral("List of Payslips EMailed"),
        QStringLiteral("See the employees that an EMail was sent to in the file above."), path};
    try {
        outcome_.listFailed = !sendByChosenMethod(session_.prompt, transport_, settings_, message);
    } catch (const Error &) {
        outcome_.listFailed = true;
    }
    QFile::remove(path);
    mailList_.clear();
}

} // namespace velder
