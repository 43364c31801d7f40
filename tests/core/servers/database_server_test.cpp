// "Velder.ini" [Server] names the database server; its password comes from
// the secret store alone.
#include "core/program_settings.h"
#include "core/servers/database_server.h"
#include "platform/error.h"
#include "platform/ini/ini_file.h"
#include "platform/secrets/memory_secret_store.h"
#include "support/absent_secret_store.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velder;

namespace {

class DatabaseServerTest : public ::testing::Test {
protected:
    void writeSection(const QString &host, const QString &port)
    {
        IniFile ini(QDir(folder.path()).filePath(ProgramSettings::FileName));
        ini.writeString(QStringLiteral("Server"), QStringLiteral("Host"), host);
        ini.writeString(QStringLiteral("Server"), QStringLiteral("Port"), port);
        ini.writeString(QStringLiteral("Server"), QStringLiteral("Database"),
                        QStringLiteral("kantoor"));
        ini.writeString(QStringLiteral("Server"), QStringLiteral("User"), QStringLiteral("klerk"));
    }

    QTemporaryDir folder;
    MemorySecretStore secrets;
};

TEST_F(DatabaseServerTest, TheSectionNamesTheServerAndTheStoreKeepsItsPassword)
{
    EXPECT_EQ(databaseServer(folder.path(), secrets), std::nullopt) << "no [Server]: local files";
    writeSection(QStringLiteral(" db.kantoor "), QString());
    ASSERT_TRUE(keepDatabaseServerPassword(secrets, QStringLiteral("geheim")));
    const auto server = databaseServer(folder.path(), secrets);
    ASSERT_TRUE(server);
    EXPECT_EQ(server->name(), QStringLiteral("db.kantoor:5432/kantoor"));
    EXPECT_EQ(server->user, QStringLiteral("klerk"));
    EXPECT_EQ(server->password, QStringLiteral("geheim"));
    QFile ini(QDir(folder.path()).filePath(ProgramSettings::FileName));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_FALSE(ini.readAll().contains("geheim")) << "a password never goes into the INI file";

    AbsentSecretStore none;
    EXPECT_EQ(databaseServer(folder.path(), none)->password, QString());

    writeDatabaseServer(folder.path(),
                        ServerAddress{QStringLiteral("/run/pg"), 6543, QStringLiteral("lone"),
                                      QStringLiteral("baas"), QString()});
    EXPECT_EQ(databaseServer(folder.path(), secrets)->name(), QStringLiteral("/run/pg:6543/lone"));
}

TEST_F(DatabaseServerTest, APortThatIsNoNumberIsRefused)
{
    for (const QString &port :
         {QStringLiteral("vyf"), QStringLiteral("0"), QStringLiteral("70000")}) {
        writeSection(QStringLiteral("db.kantoor"), port);
        EXPECT_THROW(databaseServer(folder.path(), secrets), Error) << port.toStdString();
    }
}

} // namespace
