// The PDF payslips and their mails: the form by mode, the mail set-up check,
// the file names, and a whole e-mail run against the real SMTP server of the
// tests, trusted and not.
#include "payslips/exchange/email_payslips_form.h"

#include "payslips/exchange/pdf_payslip_files.h"
#include "payslips/exchange/pdf_payslips.h"
#include "payslips/print/payslip_payroll.h"
#include "platform/ini/ini_file.h"
#include "platform/mail/curl_mail_transport.h"
#include "platform/mail/mail_files.h"
#include "platform/mail/mail_settings.h"
#include "platform/report/positioned_layout_gui.h"
#include "platform/secrets/memory_secret_store.h"
#include "support/pdf_reader.h"
#include "support/recording_document_opener.h"
#include "support/recording_mail_transport.h"
#include "support/smtp_test_server.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace velder {
namespace {

// Makes PDF payslips for a small payroll, with or without mailing them, and checks the files, the
// mails and the closing text. Tests go in by one of two routes: form() builds the dialog, whose
// button is then clicked, and run() drives PdfPayslipRun directly with a transport of the test's
// choice. Mail settings are read from ini files in the program folder and passwords from the
// secret store, so both must be written before a run. PdfPayslipMailTest adds addresses and
// certificates for the runs that send mail.
class PdfPayslipsTest : public ::testing::Test {
protected:
    PdfPayslipsTest()
    {
        payroll.setRanges(QStringLiteral("A"), QStringLiteral("z"), 1, 9999);
        // The period number ends up in the file names, as in "_7.pdf".
        payroll.setCompany([](Table &company) { company.field("Periode").setInteger(7); });
    }

    void mailSetting(const char *file, const char *key, const QString &value)
    {
        IniFile(QDir(session().programFolder).filePath(QString::fromLatin1(file)))
            .writeString(QStringLiteral("Email"), QString::fromLatin1(key), value);
    }

    // A configured server with its login, as the company dialog stores it.
    void useServer(const QString &port)
    {
        // The value in this file selects which other settings count: "1" goes with the server
        // settings below, "0" with the Gmail ones.
        mailSetting("Method.ini", "Method", QStringLiteral("1"));
        mailSetting("CoustomEmail.ini", "Server", QStringLiteral("localhost"));
        mailSetting("CoustomEmail.ini", "Port", port);
        mailSetting("CoustomEmail.ini", "Method", QStringLiteral("2"));
        mailSetting("CoustomEmail.ini", "Username", SmtpTestUser);
        // The password goes to the secret store under its own key, not into the ini file with the
        // user name.
        secrets.write(CustomPasswordKey, SmtpTestPassword);
    }

    Session &session() { return *payroll.fixture.session; }
    QString folder() { return pdfPayslipFolder(session().payrollFolder); }
    QStringList pdfFiles()
    {
        // Hidden files are listed too, because a name that starts with a dot counts as hidden on
        // Unix and would otherwise be missing from the result.
        return QDir(folder()).entryList({QStringLiteral("*.pdf")}, QDir::Files | QDir::Hidden,
                                        QDir::Name);
    }

    PdfPayslipOutcome run(MailTransport &transport, const PdfPayslipJob &job)
    {
        // Built anew for each run, after the test has written its ini files and passwords.
        const MailSettings settings(session().programFolder, secrets);
        PdfPayslipRun run(session(), *payroll.fixture.data, transport, settings,
                          writePositionedPdf);
        // Asked before the run, as the form's mail check comes before any file is made. A job
        // without mail also has to pass, even with no mail settings at all.
        EXPECT_TRUE(run.mailReady(job));
        return run.runPayslips(job);
    }

    std::unique_ptr<EmailPayslipsForm> form(bool email)
    {
        // Forms get the recording transport and opener, so clicking the button neither sends a
        // mail nor opens a folder on the desktop.
        return std::make_unique<EmailPayslipsForm>(session(), *payroll.fixture.data,
                                                   PdfPayslipServices{transport, secrets, opener},
                                                   email);
    }

    PayslipPayroll payroll;
    MemorySecretStore secrets;
    RecordingMailTransport transport;
    RecordingDocumentOpener opener;
};

TEST_F(PdfPayslipsTest, FormShowsItsModeAndTheLoadingCaptionCycles)
{
    struct Case {
        bool email;
        const char *caption;
        QSize size;
        bool mailFields;
        const char *button;
    };
    const Case cases[] = {{true, "Email PDF Payslips", {507, 268}, true, "Send"},
                          {false, "Create PDF Payslips", {316, 132}, false, "Create"}};
    for (const Case &c : cases) {
        const auto shown = form(c.email);
        EXPECT_EQ(shown->windowTitle(), c.caption);
        EXPECT_EQ(shown->size(), c.size);
        // isHidden() is used because the form is never shown: isVisible() would be false for every
        // field, whatever the mode.
        for (QWidget *field :
             {static_cast<QWidget *>(shown->subjectLabel),
              static_cast<QWidget *>(shown->subjectEdit), static_cast<QWidget *>(shown->bodyLabel),
              static_cast<QWidget *>(shown->bodyMemo)})
            EXPECT_EQ(!field->isHidden(), c.mailFields) << c.caption;
        EXPECT_EQ(shown->sendButton->text(), c.button);
        EXPECT_TRUE(shown->loadingPanel->isHidden());
    }
    const auto shown = form(true);
    QStringList captions;
    // Calling the step directly avoids waiting for a timer. Each call adds a dot, and the one
    // after three dots goes back to none.
    for (int second = 0; second < 4; ++second) {
        shown->animateLoading();
        captions.append(shown->loadingPanel->text());
    }
    EXPECT_EQ(captions, QStringList({"Loading.", "Loading..", "Loading...", "Loading"}));
    // A caption outside the cycle has to stay as it is, so a step must not overwrite another text.
    shown->loadingPanel->setText(QStringLiteral("Busy"));
    shown->animateLoading();
    EXPECT_EQ(shown->loadingPanel->text(), "Busy");
}

TEST_F(PdfPayslipsTest, MailNotSetUpSaysSoAndMakesNothing)
{
    payroll.addStandardRows();
    struct Case {
        const char *name;
        const char *method; // nullptr: no "Method.ini"
        bool password;
    };
    // The first three have a password, so only the method can be the reason for the refusal; the
    // last has a method and a user name and lacks just the password.
    const Case cases[] = {{"missing", nullptr, true},
                          {"-1", "-1", true},
                          {"2", "2", true},
                          {"gmail without password", "0", false}};
    mailSetting("Gmail.ini", "Username", QStringLiteral("kantoor@example.org"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the value left by the case before, and leaves no file at all for the case
        // without a method.
        QFile::remove(QDir(session().programFolder).filePath(QStringLiteral("Method.ini")));
        if (c.method)
            mailSetting("Method.ini", "Method", QString::fromLatin1(c.method));
        if (c.password)
            secrets.write(GmailPasswordKey, QStringLiteral("app-password"));
        else
            secrets.remove(GmailPasswordKey);
        const auto shown = form(true);
        shown->sendButton->click();
        EXPECT_EQ(payroll.fixture.prompt.texts().last(), MailNotSetUpText);
        // The check has to stop the run before the folder is even created, not just before the
        // first mail.
        EXPECT_FALSE(QFileInfo::exists(folder()));
        EXPECT_TRUE(transport.sends().empty());
        EXPECT_TRUE(opener.opened.isEmpty());
    }
}

TEST_F(PdfPayslipsTest, FilesAreNumberedNeverOverwrittenAndStayInTheirFolder)
{
    payroll.addStandardRows();
    // Two employees share a name, so their files would collide in one run. The third name holds
    // path separators, which become underscores so that the file cannot land outside the folder.
    payroll.setEmployee(1, "Van & voorletters", QStringLiteral("Smith J"));
    payroll.setEmployee(2, "Van & voorletters", QStringLiteral("Smith J"));
    payroll.setEmployee(5, "Van & voorletters", QStringLiteral("../x/y"));
    payroll.setSheet(1, "Naam", QStringLiteral("Smith J"));
    // An empty job makes the files without mailing them.
    const PdfPayslipOutcome first = run(transport, {});
    EXPECT_EQ(pdfFiles(), QStringList({".._x_y_7.pdf", "Smith J_7.pdf", "Smith J_7_1.pdf"}));
    const QString firstFile = QDir(folder()).filePath(QStringLiteral("Smith J_7.pdf"));
    // Kept to show after the second run that the first file was not written again.
    const QDateTime written = QFileInfo(firstFile).lastModified();
    const QString text = pdfText(firstFile);
    for (const char *shown : {"PAYSHEET", "Smith J", "NET PAYABLE", "Available leave:"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(shown))) << shown;

    const PdfPayslipOutcome second = run(transport, {});
    // The second run continues the numbering from what is on disk: the shared name, already at _1,
    // goes on to _2 and _3, and the other name gets its first suffix.
    EXPECT_EQ(pdfFiles(), QStringList({".._x_y_7.pdf", ".._x_y_7_1.pdf", "Smith J_7.pdf",
                                       "Smith J_7_1.pdf", "Smith J_7_2.pdf", "Smith J_7_3.pdf"}));
    EXPECT_EQ(QFileInfo(firstFile).lastModified(), written);
    EXPECT_EQ(outcomeText({}, second), "Done creating the PDF files.");
    EXPECT_TRUE(transport.sends().empty());
    // The PDF folder lies directly inside the payroll folder.
    EXPECT_EQ(QFileInfo(folder()).dir().absolutePath(),
              QDir(session().payrollFolder).absolutePath());
}

TEST_F(PdfPayslipsTest, CreatingThroughTheFormOpensTheFolder)
{
    payroll.addStandardRows();
    const auto shown = form(false);
    shown->sendButton->click();
    EXPECT_EQ(payroll.fixture.prompt.texts(), QStringList{"Done creating the PDF files."});
    EXPECT_EQ(opener.opened, QStringList{folder()});
    EXPECT_EQ(pdfFiles().size(), 3);
    EXPECT_EQ(shown->result(), QDialog::Accepted);
}

// Three paid employees, two with addresses (one with two); employee 9 is not
// paid and employee 12 lies outside the range.
class PdfPayslipMailTest : public PdfPayslipsTest {
protected:
    PdfPayslipMailTest()
    {
        payroll.addStandardRows();
        // Each of these two is left out for one reason only: 9 is in the range but marked "Hou",
        // 12 is marked "Betaal" but lies above the upper limit of 10.
        for (int number : {9, 12}) {
            payroll.fixture.addEmployee({number, QStringLiteral("Uit %1").arg(number),
                                         QStringLiteral("Aktief"), QStringLiteral("Boord"),
                                         QStringLiteral("100.00")});
            payroll.add({number, "Boord", number == 9 ? "Hou" : "Betaal"});
        }
        payroll.setRanges(QStringLiteral("A"), QStringLiteral("z"), 1, 10);
        payroll.setEmployee(1, "Epos", QStringLiteral("adams@example.co.za"));
        payroll.setEmployee(2, "Epos", QStringLiteral("a@example.co.za, b@example.co.za"));
        // Both excluded employees have an address, so including either by mistake would show up as
        // an extra mail.
        payroll.setEmployee(9, "Epos", QStringLiteral("uit@example.co.za"));
        payroll.setEmployee(12, "Epos", QStringLiteral("uit@example.co.za"));
        // The helper returns an error text, and an empty one means the certificates were made.
        // They must exist before a test starts its server.
        EXPECT_EQ(makeTestCertificates(certificates.path()), QString());
    }

    const PdfPayslipJob job{true, QStringLiteral("Payslip"), QStringLiteral("Your payslip.")};
    QTemporaryDir certificates;
};

TEST_F(PdfPayslipMailTest, EachAddressGetsItsOwnPayslipAndTheSenderTheList)
{
    SmtpTestServer server(certificates.path(), certificates.filePath("messages.jsonl"), true);
    ASSERT_TRUE(server.started());
    // Comes after the start check because the port is taken from the running server.
    useServer(server.port());
    // Given the test authority's certificate, so this transport accepts the server's certificate.
    CurlMailTransport curl(testCaPath(certificates.path()));
    const PdfPayslipOutcome outcome = run(curl, job);

    EXPECT_EQ(outcome.files.size(), 3);
    const QJsonArray received = server.received();
    // Two employee mails and the list. This must be an ASSERT, since the entries are indexed
    // below.
    ASSERT_EQ(received.size(), 3);
    // An employee with two addresses gets one mail with two recipients, not two mails.
    const QJsonArray recipients[] = {QJsonArray{"adams@example.co.za"},
                                     QJsonArray{"a@example.co.za", "b@example.co.za"}};
    for (int mail = 0; mail < 2; ++mail) {
        const QJsonObject message = received[mail].toObject();
        EXPECT_EQ(message["recipients"].toArray(), recipients[mail]);
        EXPECT_EQ(message["subject"].toString(), "Payslip");
        EXPECT_EQ(message["body"].toString().trimmed(), "Your payslip.");
        const QJsonArray attachments = message["attachments"].toArray();
        ASSERT_EQ(attachments.size(), 1);
        // The files are in employee order, so entry 0 and entry 1 belong to the two employees with
        // an address. The third file has no mail.
        EXPECT_EQ(attachments[0].toObject()["filename"].toString(),
                  QFileInfo(outcome.files[mail]).fileName());
    }
    const QJsonObject list = received[2].toObject();
    EXPECT_EQ(list["recipients"].toArray(), QJsonArray{SmtpTestUser});
    EXPECT_EQ(list["subject"].toString(), "List of Payslips EMailed");
    EXPECT_EQ(list["body"].toString().trimmed(),
              "See the employees that an EMail was sent to in the file above.");
    const QJsonObject attached = list["attachments"].toArray()[0].toObject();
    EXPECT_EQ(attached["filename"].toString(), "MailList.txt");
    // The list holds only employees who were mailed, in lines ending in CR LF. Its address column
    // stops at 25 characters: 15 for the first address, 2 for the separator and 8 of the second.
    // The mail itself still went to both full addresses.
    EXPECT_EQ(QByteArray::fromBase64(attached["data"].toString().toLatin1()),
              "EmployeeNr, EmployeeName, EmployeeEMail\r\n"
              "1, Adams J, adams@example.co.za\r\n"
              "2, Botha P, a@example.co.za, b@exampl\r\n");
    // The list is only an attachment and is deleted after sending, while the payslips stay.
    EXPECT_FALSE(QFileInfo::exists(QDir(folder()).filePath(MailListFileName)));
    // The count is of employees, so the one with two addresses counts once.
    EXPECT_EQ(outcomeText(job, outcome),
              "Created pdf files and emailed them.\nEmployees emailed: 2\nEmails failed: 0\n"
              "Employees without an email address: 1");
}

TEST_F(PdfPayslipMailTest, AnUntrustedServerFailsEveryMailAndKeepsEveryFile)
{
    SmtpTestServer server(certificates.path(), certificates.filePath("messages.jsonl"), true);
    ASSERT_TRUE(server.started());
    useServer(server.port());
    // Built without the test authority, so it refuses the same server that the test above accepts.
    CurlMailTransport untrusting;
    const PdfPayslipOutcome outcome = run(untrusting, job);

    EXPECT_TRUE(server.received().isEmpty());
    // Failed mails do not cost the payslips: all three files remain, and only the temporary list
    // is gone.
    EXPECT_EQ(pdfFiles(), QStringList({"Adams J_7.pdf", "Botha P_7.pdf", "Cloete M_7.pdf"}));
    EXPECT_FALSE(QFileInfo::exists(QDir(folder()).filePath(MailListFileName)));
    EXPECT_EQ(outcomeText(job, outcome),
              "Error sending Emails.\nEmployees emailed: 0\nEmails failed: 2\n"
              "Employees without an email address: 1");
}

TEST_F(PdfPayslipMailTest, OnlyTheListFailingStillSaysSo)
{
    // No server is started here. The settings just have to pass the mail check, since the
    // recording transport takes the sends.
    useServer(QStringLiteral("2525"));
    // The list goes to the login's own address, so failing that recipient leaves the employees'
    // mails alone.
    transport.failSendsTo(SmtpTestUser);
    const PdfPayslipOutcome outcome = run(transport, job);
    // The failed send is recorded too, which makes three.
    ASSERT_EQ(transport.sends().size(), 3u);
    EXPECT_EQ(transport.sends()[0].message.attachmentPath, outcome.files[0]);
    EXPECT_EQ(transport.sends()[1].message.attachmentPath, outcome.files[1]);
    // One failed list is enough to turn the closing text into an error, although both employees
    // were mailed.
    EXPECT_TRUE(outcome.listFailed);
    EXPECT_TRUE(
        outcomeText(job, outcome).startsWith("Error sending Emails.\nEmployees emailed: 2"));
}

} // namespace
} // namespace velder
