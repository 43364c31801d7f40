// The company dialog's mail settings: its own defaults, and what it writes is
// what every sender reads, with the passwords in the secret store only.
#include "platform/ini/ini_file.h"
#include "platform/mail/mail_setup.h"
#include "platform/secrets/memory_secret_store.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace velder {
namespace {

class MailSetupTest : public ::testing::Test {
protected:
    QByteArray everyFile() const
    {
        QByteArray text;
        for (const QString &name : QDir(dir.path()).entryList(QDir::Files)) {
            QFile file(dir.filePath(name));
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            text += file.readAll();
        }
        return text;
    }

    QTemporaryDir dir;
    MemorySecretStore secrets;
};

TEST_F(MailSetupTest, NothingStoredGivesTheDialogsDefaults)
{
    MailSetup setup = readMailSetup(dir.path());
    readMailPasswords(secrets, setup);
    EXPECT_EQ(setup.method, NoMailMethod);
    EXPECT_EQ(setup.uifMailbox, MailSettings::DefaultUifMailbox);
    EXPECT_EQ(setup.supportMailbox, MailSettings::DefaultSupportMailbox);
    EXPECT_EQ(setup.tlsChoice, 0);
    for (const QString &text : {setup.gmail.userName, setup.gmail.password, setup.server,
                                setup.port, setup.custom.userName, setup.custom.password})
        EXPECT_EQ(text, QString());
}

TEST_F(MailSetupTest, WrittenSettingsAreWhatSendersReadAndNoFileHoldsAPassword)
{
    // An older installation kept the passwords in the files.
    for (const char *file : {"Gmail.ini", "CoustomEmail.ini"})
        IniFile(dir.filePath(QString::fromLatin1(file)))
            .writeString(QStringLiteral("Email"), QStringLiteral("Password"),
                         QStringLiteral("ou-wagwoord"));
    MailSetup setup;
    setup.method = CustomMethod;
    setup.uifMailbox = QStringLiteral("uif@labour.test");
    setup.supportMailbox = QStringLiteral("help@velder.test");
    setup.gmail = {QStringLiteral("boer@example.org"), QStringLiteral("app-wagwoord")};
    setup.server = QStringLiteral("smtp.velder.test");
    setup.port = QStringLiteral("2525");
    setup.tlsChoice = 2;
    setup.custom = {QStringLiteral("kantoor@example.org"), QStringLiteral("bediener-wagwoord")};
    writeMailSettings(dir.path(), setup);
    EXPECT_TRUE(keepMailPasswords(secrets, setup, MailSetup{}));

    const QByteArray files = everyFile();
    for (const char *password : {"ou-wagwoord", "app-wagwoord", "bediener-wagwoord", "Password"})
        EXPECT_FALSE(files.contains(password)) << password;

    const MailSettings settings(dir.path(), secrets);
    EXPECT_EQ(settings.method(), CustomMethod);
    EXPECT_EQ(settings.supportMailbox(), "help@velder.test");
    EXPECT_EQ(settings.gmailLogin().password, "app-wagwoord");
    const MailServer server = settings.customServer();
    EXPECT_EQ(server.host, "smtp.velder.test");
    EXPECT_EQ(server.port, "2525");
    EXPECT_EQ(server.tlsCode, "3");
    EXPECT_EQ(server.login.userName, "kantoor@example.org");
    EXPECT_EQ(server.login.password, "bediener-wagwoord");

    MailSetup again = readMailSetup(dir.path());
    readMailPasswords(secrets, again);
    EXPECT_EQ(again.uifMailbox, setup.uifMailbox);
    EXPECT_EQ(again.gmail.userName, setup.gmail.userName);
    EXPECT_EQ(again.tlsChoice, setup.tlsChoice);
    EXPECT_EQ(again.custom.password, setup.custom.password);
}

} // namespace
} // namespace velder
