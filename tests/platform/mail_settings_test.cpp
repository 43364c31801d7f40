// The mail settings files: the senders' defaults, the TLS codes, passwords
// taken from the secret store only, and sending the chosen way.
#include "platform/ini/ini_file.h"
#include "platform/mail/mail_settings.h"
#include "platform/secrets/memory_secret_store.h"
#include "support/absent_secret_store.h"
#include "support/recording_mail_transport.h"
#include "support/scripted_prompt.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace velder {
namespace {

class MailSettingsTest : public ::testing::Test {
protected:
    void write(const char *file, const char *key, const QString &value)
    {
        IniFile(dir.filePath(QString::fromLatin1(file)))
            .writeString(QStringLiteral("Email"), QString::fromLatin1(key), value);
    }

    QTemporaryDir dir;
    MemorySecretStore secrets;
    MailSettings settings{dir.path(), secrets};
};

TEST_F(MailSettingsTest, MissingFilesGiveTheSendersDefaults)
{
    EXPECT_EQ(settings.method(), NoMailMethod);
    EXPECT_EQ(settings.supportMailbox(), MailSettings::DefaultSupportMailbox);
    EXPECT_EQ(settings.gmailLogin().userName, QString());
    EXPECT_EQ(settings.gmailLogin().password, QString());
    const MailServer server = settings.customServer();
    EXPECT_EQ(server.host, "Server");
    EXPECT_EQ(server.port, "PortNumber");
    EXPECT_EQ(server.tlsCode, QString());
    EXPECT_EQ(server.login.userName, "Email");
    EXPECT_EQ(server.login.password, "Password");
    EXPECT_EQ(settings.senderAddress(), QString());
}

TEST_F(MailSettingsTest, StoredTlsChoiceBecomesTheTransportsCode)
{
    const struct {
        const char *stored;
        const char *code;
    } cases[] = {{"0", "1"}, {"1", "2"}, {"2", "3"}, {"3", ""}, {"-1", ""}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        write("CoustomEmail.ini", "Method", QString::fromLatin1(c.stored));
        EXPECT_EQ(settings.customServer().tlsCode, QString::fromLatin1(c.code));
    }
}

TEST_F(MailSettingsTest, PasswordsComeFromTheSecretStoreNeverFromTheFiles)
{
    write("Gmail.ini", "Username", QStringLiteral("boer@example.org"));
    write("Gmail.ini", "Password", QStringLiteral("in-the-file"));
    write("CoustomEmail.ini", "Username", QStringLiteral("kantoor@example.org"));
    write("CoustomEmail.ini", "Password", QStringLiteral("in-the-file"));
    secrets.write(QStringLiteral("Gmail/Password"), QStringLiteral("app-password"));
    secrets.write(QStringLiteral("CoustomEmail/Password"), QStringLiteral("server-password"));

    EXPECT_EQ(settings.gmailLogin().password, "app-password");
    EXPECT_EQ(settings.customServer().login.password, "server-password");

    write("Method.ini", "Method", QStringLiteral("0"));
    EXPECT_EQ(settings.senderAddress(), "boer@example.org");
    write("Method.ini", "Method", QStringLiteral("1"));
    EXPECT_EQ(settings.senderAddress(), "kantoor@example.org");
}

TEST_F(MailSettingsTest, SendMailConfiguredSendsOnlyAKnownWay)
{
    const struct {
        const char *method; // nullptr: no "Method.ini"
        bool sent;
        QStringList shown;
    } cases[] = {
        {nullptr, false, {"Please select an email Method in Company Information,"}},
        {"-1", false, {"Please select an email Method in Company Information,"}},
        {"2", false, {}},
        {"0", true, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.method ? c.method : "none");
        if (c.method)
            write("Method.ini", "Method", QString::fromLatin1(c.method));
        ScriptedPrompt prompt;
        RecordingMailTransport transport;
        const MailMessage message{QStringLiteral("uif@labour.test"), QStringLiteral("Declarations"),
                                  QStringLiteral("Please find UIF file attached"), QString()};
        EXPECT_EQ(sendMailConfigured(prompt, transport, settings, message), c.sent);
        EXPECT_EQ(transport.sends().size(), c.sent ? 1u : 0u);
        EXPECT_EQ(prompt.texts(), c.shown);
    }
}

// Without a password store the sender asks for the password once per
// settings object; a cancelled password sends nothing.
TEST_F(MailSettingsTest, WithoutAPasswordStoreSendingAsksForThePassword)
{
    write("Method.ini", "Method", QStringLiteral("0"));
    write("Gmail.ini", "Username", QStringLiteral("boer@example.org"));
    AbsentSecretStore absent;
    const MailMessage message{QStringLiteral("help@velder.test"), QStringLiteral("Backup Support"),
                              QString(), QString()};
    ScriptedPrompt prompt;
    RecordingMailTransport transport;

    prompt.queueInput(std::nullopt);
    EXPECT_FALSE(sendByChosenMethod(prompt, transport, MailSettings(dir.path(), absent), message));
    EXPECT_TRUE(transport.sends().empty());

    const MailSettings stored(dir.path(), absent);
    prompt.queueInput(QStringLiteral("app-password"));
    EXPECT_TRUE(sendByChosenMethod(prompt, transport, stored, message));
    EXPECT_TRUE(sendByChosenMethod(prompt, transport, stored, message));
    ASSERT_EQ(transport.sends().size(), 2u);
    for (const MailSend &send : transport.sends())
        EXPECT_EQ(send.password, "app-password");
    EXPECT_EQ(prompt.count(ShownKind::Input), 2);
    EXPECT_EQ(prompt.shown().back().text, "Mail password for boer@example.org:");
}

} // namespace
} // namespace velder
