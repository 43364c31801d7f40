// "Send E-Mail" of the UIF declaration through a real SMTP server on this
// computer with STARTTLS: the message and its copy, the failures, the month
// kept in "VERWERK.INI", and the recipient's "Edit" and "Save".
#include "platform/ini/ini_file.h"
#include "platform/mail/curl_mail_transport.h"
#include "platform/mail/mail_files.h"
#include "returns/journal/certificate_settings.h"
#include "returns/uif/declaration/uif_declaration_pages_gui.h"
#include "support/period_rows.h"
#include "support/smtp_test_server.h"
#include "support/uif_dialog_harness.h"

#include <QComboBox>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Drives the journal dialog's mail controls and then checks three places: the texts shown, the
// messages the test server took in and the settings file left in the payroll folder. Certificates,
// port and mail settings have to be in place before the button is clicked, so a sending test calls
// startServer, then useServer, then openForSend. openForSend writes the attachment and swaps in
// the transport itself, which lets sending be tested without running the processing first. The
// recipient test needs no server, because it only edits the stored mailbox.
constexpr int MarchReportItem = 2; // after the two items for more than one month
const QString UifSection = QStringLiteral("WVF TEKSLEER");
// Sending is compared byte for byte with this text, so a transport that altered the CRLF line ends
// would fail the test. The records need not be complete, because openForSend writes them straight
// to the file.
const QByteArray Declaration =
    "\"UICR\",\"U2\",\"E03\",\"019167333\"\r\n\"UIEM\",\"019167333\"\r\n";

class UifDeclarationMailTest : public ::testing::Test, protected UifDialogHarness {
protected:
    // The tables are filled before a test opens the dialog, because the report-month box takes its
    // items from the pay periods. One period in March 2027 gives one month item, 202703, at index
    // 2.
    UifDeclarationMailTest()
    {
        Table &periods = fixture.data->periods;
        periods.open();
        appendPeriod(periods, 1, QDate(2027, 3, 1), QDate(2027, 3, 31));
        periods.close();
        mailSetting(MailboxesFile, "UIF", QStringLiteral("uif@labour.test"));
        auto company = fixture.openTable(QStringLiteral("FIRMA"));
        company->edit();
        company->field("WVFNommer").setString(QStringLiteral("1916733/3")); // names the file
        company->post();
    }

    // A later call with the same file and key replaces the value; the failure cases rely on this
    // to change the method after useServer has set it.
    void mailSetting(const QString &file, const char *key, const QString &value)
    {
        IniFile(QDir(fixture.programFolder).filePath(file))
            .writeString(MailSection, QString::fromLatin1(key), value);
    }

    // Method 1 through the test server, with the password given.
    void useServer(const QString &port, const QString &password)
    {
        // The key "Method" is written to two files and the two values are independent: this one
        // selects the mail method, the one below belongs to the custom server's settings.
        mailSetting(MethodFile, "Method", QStringLiteral("1"));
        mailSetting(CustomFile, "Server", QStringLiteral("localhost"));
        mailSetting(CustomFile, "Port", port);
        mailSetting(CustomFile, "Method", QStringLiteral("2"));
        mailSetting(CustomFile, "Username", SmtpTestUser);
        // The password goes to the secret store and not to an ini file; the folder scan in the
        // first test depends on that.
        secrets.write(CustomPasswordKey, password);
    }

    // The dialog with a built file, its month chosen and "Send E-Mail" unlocked.
    JournalDialog &openForSend()
    {
        JournalDialog &shown = open();
        shown.uifDeclaration->reportMonthCombo->setCurrentIndex(MarchReportItem);
        // The path is read from the dialog, so the bytes land in the file it will attach. The
        // QFile closes and flushes when this method returns, before the caller can click the
        // button.
        QFile file(shown.uifFileEdit->text());
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Declaration);
        // No file was built through the dialog here, and click() does nothing on a disabled
        // button.
        shown.sendMailButton->setEnabled(true);
        // The CA path lies in the folder that startServer fills, so the server has to be started
        // first.
        shown.mailTransport = std::make_unique<CurlMailTransport>(testCaPath(certificates.path()));
        return shown;
    }

    // The fallback "none" tells a missing key from one kept with an empty value.
    QString kept(const char *key) const
    {
        return IniFile(processSettingsPath(fixture.payrollFolder))
            .readString(UifSection, QString::fromLatin1(key), QStringLiteral("none"));
    }

    // The first line of each text shown: the program's own words.
    QStringList ownWords() const
    {
        // A text without a line break is taken whole. Reasons for a failure are looked for in the
        // full texts instead, so the fixed words can be compared exactly.
        QStringList words;
        for (const QString &text : fixture.prompt.texts())
            words << text.section(u'\n', 0, 0);
        return words;
    }

    ::testing::AssertionResult startServer()
    {
        // An empty result means success; otherwise the text is the reason, passed on so that
        // ASSERT_TRUE prints it.
        const QString failed = makeTestCertificates(certificates.path());
        if (!failed.isEmpty())
            return ::testing::AssertionFailure() << failed.toStdString();
        server = std::make_unique<SmtpTestServer>(
            certificates.path(), certificates.filePath(QStringLiteral("messages.jsonl")), true);
        return server->started();
    }

    // Declared before the server so that it is destroyed after it: the folder with the
    // certificates and the message log outlives the server using them.
    QTemporaryDir certificates;
    std::unique_ptr<SmtpTestServer> server;
};

TEST_F(UifDeclarationMailTest, SendsTheFileAndACopyAndKeepsTheMonth)
{
    ASSERT_TRUE(startServer());
    useServer(server->port(), SmtpTestPassword);
    JournalDialog &shown = openForSend();
    shown.payrollIdBox->setEditText(QStringLiteral("007"));
    shown.sendMailButton->click();

    EXPECT_EQ(fixture.prompt.texts(), (QStringList{"Sent", "Sent CC"}));
    QJsonArray received = server->received();
    ASSERT_EQ(received.size(), 2);
    // The order matters: the declaration goes out first, then the copy to the sender's own
    // address. Each has a single recipient, so the copy is a second message and not a Cc on the
    // first.
    const QString recipients[] = {QStringLiteral("uif@labour.test"), SmtpTestUser};
    for (int sent = 0; sent < 2; ++sent) {
        const QJsonObject message = received[sent].toObject();
        EXPECT_EQ(message["sender"].toString(), SmtpTestUser);
        EXPECT_EQ(message["recipients"].toArray(), QJsonArray{recipients[sent]});
        EXPECT_EQ(message["subject"].toString(), "Declarations");
        EXPECT_EQ(message["body"].toString().trimmed(), "Please find UIF file attached");
        const QJsonArray attachments = message["attachments"].toArray();
        ASSERT_EQ(attachments.size(), 1);
        EXPECT_EQ(attachments[0]["filename"].toString(),
                  QFileInfo(shown.uifFileEdit->text()).fileName());
        EXPECT_EQ(QByteArray::fromBase64(attachments[0]["data"].toString().toLatin1()),
                  Declaration);
    }
    EXPECT_EQ(kept("VORIGEMAAND"), "202703");
    // Kept as text, so the leading zeros survive.
    EXPECT_EQ(kept("AGTERVOEGSEL"), "007");

    // two recipients in the box: one message addressed to both
    shown.editRecipientButton->click();
    shown.recipientEdit->setText(QStringLiteral("a@example.test,b@example.test"));
    shown.saveRecipientButton->click();
    shown.sendMailButton->click();
    // The server's list runs on from the first send: two messages plus two make four, and index 2
    // is the first message of the second send.
    received = server->received();
    ASSERT_EQ(received.size(), 4);
    EXPECT_EQ(received[2].toObject()["recipients"].toArray(),
              (QJsonArray{QStringLiteral("a@example.test"), QStringLiteral("b@example.test")}));

    // the password is in no file the sends leave and in no text shown
    for (const QString &folder : {fixture.programFolder, fixture.dataRoot}) {
        // Hidden files and subfolders are included, so a settings file or leftover deeper down is
        // searched too.
        QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
            EXPECT_FALSE(file.readAll().contains(SmtpTestPassword.toUtf8()))
                << file.fileName().toStdString();
        }
    }
    for (const QString &text : fixture.prompt.texts())
        EXPECT_FALSE(text.contains(SmtpTestPassword));
}

TEST_F(UifDeclarationMailTest, FailuresKeepThePreviousMonth)
{
    ASSERT_TRUE(startServer());
    // Both lines are expected, because a failed declaration does not keep the copy's own failure
    // from being reported. Without a usable method there is one text only.
    const QStringList notSent = {"Didnt send.", "Didnt send CC."};
    const QStringList noMethod = {"Please select an email Method in Company Information,"};
    const struct {
        const char *name;
        const char *method; // nullptr: no "Method.ini"
        bool serverPort;
        const char *password;
        QStringList words;
        const char *reason;
    } cases[] = {
        {"wrong password", "1", true, "verkeerd", notSent, "authentication failed"},
        {"port not a number", "1", false, "wagwoord-van-die-boer", notSent, "is not a number"},
        {"no method", nullptr, true, "wagwoord-van-die-boer", noMethod, ""},
        {"unknown method", "2", true, "wagwoord-van-die-boer", noMethod, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the "007" kept by the previous case would satisfy the check below even if
        // this case kept nothing.
        QFile::remove(processSettingsPath(fixture.payrollFolder));
        useServer(c.serverPort ? server->port() : QStringLiteral("abc"),
                  QString::fromLatin1(c.password));
        // Has to follow useServer, which has just written method "1" again.
        if (c.method)
            mailSetting(MethodFile, "Method", QString::fromLatin1(c.method));
        else
            QFile::remove(QDir(fixture.programFolder).filePath(MethodFile));
        // The prompt's texts pile up over the cases, so only those after this count belong to the
        // present one.
        const qsizetype before = fixture.prompt.texts().size();
        JournalDialog &shown = openForSend();
        shown.payrollIdBox->setEditText(QStringLiteral("007"));
        shown.sendMailButton->click();

        EXPECT_EQ(ownWords().mid(before), c.words);
        for (const QString &text : fixture.prompt.texts().mid(before))
            EXPECT_TRUE(text.contains(QString::fromLatin1(c.reason))) << text.toStdString();
        EXPECT_TRUE(server->received().isEmpty());
        // A failed send leaves the month unwritten, while the suffix is kept all the same.
        EXPECT_EQ(kept("VORIGEMAAND"), "none");
        EXPECT_EQ(kept("AGTERVOEGSEL"), "007");
        shown.close();
    }
}

TEST_F(UifDeclarationMailTest, EditAndSaveKeepTheRecipientEvenEmpty)
{
    JournalDialog &shown = open();
    EXPECT_EQ(shown.recipientEdit->text(), "uif@labour.test");
    EXPECT_TRUE(shown.recipientEdit->isReadOnly());
    EXPECT_TRUE(shown.uifMailboxEdit->isReadOnly());
    EXPECT_FALSE(shown.saveRecipientButton->isEnabled());

    shown.editRecipientButton->click();
    EXPECT_FALSE(shown.recipientEdit->isReadOnly());
    EXPECT_TRUE(shown.saveRecipientButton->isEnabled());
    EXPECT_FALSE(shown.editRecipientButton->isEnabled());
    // An empty recipient is a valid choice: Save must store it and not fall back to the old
    // address. The stored mailbox and both edit boxes have to agree afterwards.
    shown.recipientEdit->clear();
    shown.saveRecipientButton->click();

    EXPECT_EQ(mail.uifMailbox(), QString());
    EXPECT_EQ(shown.uifMailboxEdit->text(), QString());
    EXPECT_EQ(shown.recipientEdit->text(), QString());
    EXPECT_TRUE(shown.recipientEdit->isReadOnly());
    EXPECT_TRUE(shown.editRecipientButton->isEnabled());
    EXPECT_FALSE(shown.saveRecipientButton->isEnabled());
}

} // namespace
} // namespace velder
