// The PDF payslips of the current period, one file per paid employee in the
// print ranges, and in e-mail mode each file mailed to the employee.
//
// The run prepares `FR_PDFPayslip` for each selected pay-sheet row and writes
// it to its own file in "PDFPayslips".  In e-mail mode an employee with an
// address (`Epos`, one or more separated by commas) gets one mail with his
// file; at the end "MailList.txt" lists them, goes to the sender and is
// deleted.  A mail that fails does not stop the run: it is counted, and the
// outcome says how many employees were mailed, failed and had no address.
#pragma once

#include "payslips/exchange/mail_list.h"
#include "platform/report/positioned_layout.h"

#include <QList>
#include <QString>
#include <functional>

namespace velder {

class MailSettings;
class MailTransport;
class PayslipSources;
class DataModule;
struct PayslipRules;
struct Session;

inline const QString MailNotSetUpText =
    QStringLiteral("Please setup Email in the Company Information Form on the Main Menu.");

// Writes a prepared document as one PDF file, whole or not at all.
using PdfWriter = std::function<void(const PositionedDocument &, const QString &path)>;

// What the form hands the run: the mode flag `PaySheetForm.Email`, the subject
// and the body.
struct PdfPayslipJob {
    bool email = false;
    QString subject;
    QString body;
};

struct PdfPayslipOutcome {
    QString folder;
    QStringList files; // in the pay sheet's number order
    int mailed = 0;
    int failed = 0;
    int withoutAddress = 0;
    bool listFailed = false;

    // `DidntSend`: one mail of the run, the list's included, failed.
    bool didntSend() const { return failed > 0 || listFailed; }
};

// The message after a run, by mode and outcome.
QString outcomeText(const PdfPayslipJob &job, const PdfPayslipOutcome &outcome);

class PdfPayslipRun {
public:
    PdfPayslipRun(Session &session, DataModule &data, MailTransport &transport,
                  const MailSettings &settings, PdfWriter writePdf);

    // In e-mail mode false, with the set-up message, unless a way of sending is
    // chosen with its user name and password; create-only mode needs none.
    bool mailReady(const PdfPayslipJob &job);
    // The whole job after the form's checks: the folder, every file, the mails.
    PdfPayslipOutcome runPayslips(const PdfPayslipJob &job);

private:
    void ensurePdfFolder();
    QString exportPayslipPdf(const PayslipSources &sources, const PayslipRules &rules);
    void mailCurrentPayslip(const PayslipSources &sources, const QString &pdfFile);
    bool sendPayslipMail(const QString &recipients, const QString &pdfFile);
    QString writeMailList();
    void sendMailList();

    Session &session_;
    DataModule &data_;
    MailTransport &transport_;
    const MailSettings &settings_;
    PdfWriter writePdf_;
    PdfPayslipJob job_;
    PdfPayslipOutcome outcome_;
    QList<MailListEntry> mailList_; // CDS_EmailInfo
};

} // namespace velder
