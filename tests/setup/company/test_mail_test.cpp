// The company dialog's test mails: from the typed account to itself, through
// a real SMTP server, with the one TLS mapping every send uses.
#include "platform/ini/ini_file.h"
#include "platform/mail/curl_mail_transport.h"
#include "platform/mail/mail_settings.h"
#include "platform/secrets/memory_secret_store.h"
#include "setup/company/test_mail.h"
#include "support/recording_mail_transport.h"
#include "support/scripted_prompt.h"
#include "support/smtp_test_server.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace velder {
namespace {

const MailLogin Account{SmtpTestUser, SmtpTestPassword};

TEST(TestMail, ArrivesFromTheTypedAccountAtItselfOnlyWhenTheServerIsTrusted)
{
    QTemporaryDir dir;
    ASSERT_EQ(makeTestCertificates(dir.path()), QString());
    SmtpTestServer server(dir.path(), dir.filePath(QStringLiteral("messages.jsonl")), true);
    ASSERT_TRUE(server.started());

    ScriptedPrompt prompt;
    CurlMailTransport untrusting;
    sendCustomTestMail(prompt, untrusting, QStringLiteral("localhost"), server.port(), 2, Account);
    EXPECT_TRUE(server.received().isEmpty());
    CurlMailTransport trusting(testCaPath(dir.path()));
    sendCustomTestMail(prompt, trusting, QStringLiteral("localhost"), server.port(), 2, Account);
    ASSERT_EQ(prompt.texts().size(), 2);
    // the dialog's own words, and below them why
    EXPECT_TRUE(prompt.texts()[0].startsWith("Didnt send.\n")) << prompt.texts()[0].toStdString();
    EXPECT_TRUE(prompt.texts()[0].contains("certificate is not trusted"))
        << prompt.texts()[0].toStdString();
    EXPECT_EQ(prompt.texts()[1], "Sent Test Email.");

    ASSERT_EQ(server.received().size(), 1);
    const QJsonObject mail = server.received()[0].toObject();
    EXPECT_EQ(mail["sender"].toString(), SmtpTestUser);
    EXPECT_EQ(mail["recipients"].toArray(), QJsonArray({SmtpTestUser}));
    EXPECT_EQ(mail["subject"].toString(), "Test Email from Velder Lone");
    EXPECT_EQ(mail["body"].toString().trimmed(), "This is a Test Email sent from Velder Lone");
    EXPECT_TRUE(mail["attachments"].toArray().isEmpty());
}

TEST(TestMail, TlsListMapsAsTheStoredSettingDoes)
{
    QTemporaryDir programFolder;
    MemorySecretStore secrets;
    const MailSettings stored(programFolder.path(), secrets);
    for (int choice : {0, 1, 2, -1}) {
        SCOPED_TRACE(choice);
        IniFile(programFolder.filePath(QStringLiteral("CoustomEmail.ini")))
            .writeInteger(QStringLiteral("Email"), QStringLiteral("Method"), choice);
        ScriptedPrompt prompt;
        RecordingMailTransport transport;
        sendCustomTestMail(prompt, transport, QStringLiteral("smtp.velder.test"),
                           QStringLiteral("587"), choice, Account);
        ASSERT_EQ(transport.sends().size(), 1u);
        EXPECT_EQ(transport.sends()[0].tlsCode, stored.customServer().tlsCode);
        EXPECT_EQ(transport.sends()[0].host, "smtp.velder.test");
    }
}

TEST(TestMail, GmailSendsWithTheTypedLoginAndSaysWhenItFailed)
{
    ScriptedPrompt prompt;
    RecordingMailTransport transport;
    sendGmailTestMail(prompt, transport, Account);
    transport.failSendsTo(SmtpTestUser);
    sendGmailTestMail(prompt, transport, Account);

    ASSERT_EQ(transport.sends().size(), 2u);
    const MailSend &sent = transport.sends()[0];
    EXPECT_TRUE(sent.gmail);
    EXPECT_EQ(sent.userName, SmtpTestUser);
    EXPECT_EQ(sent.password, SmtpTestPassword);
    EXPECT_EQ(sent.message.recipients, SmtpTestUser);
    EXPECT_EQ(sent.message.subject, "Test Email from Velder Lone");
    EXPECT_EQ(sent.message.body, "This is a Test Email sent from Velder Lone");
    EXPECT_EQ(sent.message.attachmentPath, QString());
    EXPECT_EQ(prompt.texts(),
              QStringList({"Sent Test Email.",
                           "Didnt send.\nThe server refused the message to " + SmtpTestUser}));
}

TEST(TestMail, ServerWithoutStartTlsIsNamedAsTheReason)
{
    QTemporaryDir dir;
    ASSERT_EQ(makeTestCertificates(dir.path()), QString());
    SmtpTestServer server(dir.path(), dir.filePath(QStringLiteral("messages.jsonl")), false);
    ASSERT_TRUE(server.started());

    ScriptedPrompt prompt;
    CurlMailTransport transport(testCaPath(dir.path()));
    sendCustomTestMail(prompt, transport, QStringLiteral("localhost"), server.port(), 2, Account);

    EXPECT_TRUE(server.received().isEmpty());
    ASSERT_EQ(prompt.texts().size(), 1);
    const QString shown = prompt.texts()[0];
    EXPECT_EQ(shown.section(u'\n', 0, 0), "Didnt send.");
    EXPECT_TRUE(shown.section(u'\n', 1).contains("does not offer STARTTLS")) << shown.toStdString();
    EXPECT_FALSE(shown.contains(SmtpTestPassword)) << shown.toStdString();
}

} // namespace
} // namespace velder
