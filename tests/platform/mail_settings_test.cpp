// The mail settings files: the senders' defaults, the TLS codes, and passwords
// taken from the secret store only.
#include "platform/ini/ini_file.h"
#include "platform/mail/mail_settings.h"
#include "platform/secrets/memory_secret_store.h"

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

} // namespace
} // namespace velder
