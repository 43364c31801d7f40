// The program folder's database at start-up: a damaged or emptied file is
// reported before anything starts and the program ends without an abort; a
// sound or missing one opens without a word.  A server is used, or named
// before the local payrolls open where the program cannot get in, or said
// before the program ends where it got in but may not work.
#include "core/servers/database_server.h"
#include "data/table_catalogue.h"
#include "payrolls/table_damage.h"
#include "platform/db/connection/server_connection.h"
#include "platform/db/databases.h"
#include "platform/secrets/memory_secret_store.h"
#include "shell/mainwindow/program_database.h"
#include "support/outside_login.h"
#include "support/scripted_prompt.h"
#include "support/test_databases.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace velder {
namespace {

void makeSound(const QString &folder)
{
    Databases(folder, tableCatalogue()).createRegisteredTables(folder, DatabaseKind::ProgramFolder);
}

void overwrite(const QString &path, qint64 offset, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.seek(offset));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

void makeEmpty(const QString &path)
{
    ASSERT_TRUE(QFile(path).open(QIODevice::WriteOnly));
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(ProgramDatabaseTest, DamagedOrEmptyFileIsReportedBeforeAnythingStarts)
{
    const QString Damaged = QStringLiteral(
        "The program's shared database %1 is damaged: file is not a database. Restore it from a "
        "backup or run the table checker.");
    const QString Empty = QStringLiteral(
        "The program's shared database %1 is empty (0 bytes). Make it anew with empty tables? The "
        "declarations it held are then gone; choose No to end the program and restore it from a "
        "backup.");
    const struct {
        const char *file;
        std::function<void(const QString &folder, const QString &path)> prepare;
        std::optional<Answer> answer;
        ShownKind shownKind;
        QString shown; // empty when nothing is shown; %1 stands for the file
        bool opens;
    } cases[] = {
        {"sound",
         [](const QString &folder, const QString &) { makeSound(folder); },
         {},
         ShownKind::Error,
         {},
         true},
        {"missing", [](const QString &, const QString &) {}, {}, ShownKind::Error, {}, true},
        {"header overwritten",
         [](const QString &folder, const QString &path) {
             makeSound(folder);
             overwrite(path, 0, QByteArray(100, 'x'));
         },
         {},
         ShownKind::Error,
         Damaged,
         false},
        {"page size of 3 bytes",
         [](const QString &folder, const QString &path) {
             makeSound(folder);
             overwrite(path, 16, QByteArray("\x00\x03", 2));
         },
         {},
         ShownKind::Error,
         Damaged,
         false},
        {"zero bytes, kept", [](const QString &, const QString &path) { makeEmpty(path); },
         Answer::No, ShownKind::Ask, Empty, false},
        {"zero bytes, made anew", [](const QString &, const QString &path) { makeEmpty(path); },
         Answer::Yes, ShownKind::Ask, Empty, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString path = Databases::databasePath(folder.path());
        c.prepare(folder.path(), path);
        const QByteArray before = contents(path);
        ScriptedPrompt prompt;
        if (c.answer)
            prompt.queueAnswer(*c.answer);

        const auto databases = openProgramDatabases(prompt, folder.path(), tableCatalogue());

        EXPECT_EQ(databases != nullptr, c.opens);
        if (c.shown.isEmpty()) {
            EXPECT_TRUE(prompt.shown().empty());
        } else {
            ASSERT_EQ(prompt.shown().size(), 1u);
            EXPECT_EQ(prompt.shown()[0].kind, c.shownKind);
            EXPECT_EQ(prompt.shown()[0].text, c.shown.arg(QDir::toNativeSeparators(path)));
            if (c.shownKind == ShownKind::Ask) {
                EXPECT_EQ(prompt.shown()[0].question, QuestionKind::Warning);
            }
        }
        if (c.opens) {
            EXPECT_GT(QFile(path).size(), 0) << "a later start would take it for an emptied file";
        } else {
            EXPECT_EQ(contents(path), before) << "the file is left as it was found";
        }
    }
}

// Only SQLite's check of every page finds this damage: the file opens and
// its first pages read.
TEST(ProgramDatabaseTest, ADamagedPageInTheMiddleIsNamedBeforeAnythingStarts)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    makeSound(folder.path());
    const QString path = Databases::databasePath(folder.path());
    {
        Connection connection(path);
        connection.execute(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
            "INSERT INTO EMP_Detail (Payroll, Reason) SELECT 'Toetsplaas', printf('%040d', i) "
            "FROM n"));
    }
    ASSERT_NO_FATAL_FAILURE(damageLeaf(path, QStringLiteral("EMP_Detail"), Leaf::Middle));
    const QByteArray before = contents(path);
    ScriptedPrompt prompt;

    EXPECT_EQ(openProgramDatabases(prompt, folder.path(), tableCatalogue()), nullptr);

    ASSERT_EQ(prompt.shown().size(), 1u);
    const QString shown = prompt.shown()[0].text;
    EXPECT_TRUE(shown.startsWith(QStringLiteral("The program's shared database %1 is damaged: ")
                                     .arg(QDir::toNativeSeparators(path))))
        << shown.toStdString();
    EXPECT_TRUE(
        shown.endsWith(QStringLiteral(". Restore it from a backup or run the table checker.")))
        << shown.toStdString();
    EXPECT_EQ(contents(path), before) << "the file is left as it was found";
}

// A server that answers keeps the program folder's shared tables.
TEST(ProgramDatabaseTest, AServerThatAnswersKeepsTheSharedTables)
{
    ServerTestDatabase server;
    if (!server.address())
        GTEST_SKIP() << "no private database server (VELDER_TEST_SERVER)";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ScriptedPrompt prompt;
    MemorySecretStore secrets;

    const auto databases =
        openProgramDatabases(prompt, folder.path(), tableCatalogue(), server.address(), secrets);

    ASSERT_NE(databases, nullptr);
    EXPECT_NE(databases->connection().server(), nullptr);
    EXPECT_TRUE(databases->tableExists(folder.path(), QStringLiteral("EMP_Detail")));
    EXPECT_TRUE(prompt.shown().empty());
    EXPECT_FALSE(QFileInfo::exists(Databases::databasePath(folder.path())));
}

// A login the server lets in but that is no member of the role owning the
// database, with rights on the tables or without, before the program's first
// start there or after: the start says in words what the office must grant it
// and ends, with no database file of this computer's made in the server's place.
TEST(ProgramDatabaseTest, ALoginOutsideTheOwnersRoleEndsTheStartInWords)
{
    ServerTestDatabase server;
    if (!server.address())
        GTEST_SKIP() << "no private database server (VELDER_TEST_SERVER)";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    MemorySecretStore secrets;
    // What the owner's first connection makes, without the program's tables.
    ServerConnection{*server.address()};
    const struct {
        const char *name;
        bool startedBefore; // once by a login in the owner's role
        bool tableGrants;
        const char *step;
    } cases[] = {
        {"first start", false, false, "make a folder's tables"},
        {"table grants", true, true, "open the payrolls"},
        {"no grant", true, false, "open the payrolls"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.startedBefore) {
            ScriptedPrompt setUp;
            ASSERT_NE(openProgramDatabases(setUp, folder.path(), tableCatalogue(), server.address(),
                                           secrets),
                      nullptr);
        }
        const OutsideLogin clerk(*server.address(), c.tableGrants);
        ScriptedPrompt prompt;

        const auto databases =
            openProgramDatabases(prompt, folder.path(), tableCatalogue(), clerk.address(), secrets);

        EXPECT_EQ(databases, nullptr);
        ASSERT_EQ(prompt.shown().size(), 1u);
        EXPECT_EQ(prompt.shown()[0].kind, ShownKind::Error);
        EXPECT_TRUE(prompt.shown()[0].text.startsWith(
            QStringLiteral("The user %1 may not %2 on the database server %3: ")
                .arg(clerk.address().user, QString::fromLatin1(c.step), clerk.address().name())))
            << prompt.shown()[0].text.toStdString();
        EXPECT_FALSE(QFileInfo::exists(Databases::databasePath(folder.path())));
    }
}

// A user of the private server that must give its password, owning the
// test's database; both go when it does.
class PasswordUser {
public:
    explicit PasswordUser(ServerAddress &address)
        : database_(address.database),
          name_(QStringLiteral("klerk_%1").arg(QCoreApplication::applicationPid()))
    {
        ServerConnection admin(*TestDatabases::privateServer());
        admin.execute(QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2'").arg(name_, Password));
        admin.execute(QStringLiteral("ALTER DATABASE %1 OWNER TO %2").arg(database_, name_));
        address.user = name_;
    }
    ~PasswordUser()
    {
        ServerConnection admin(*TestDatabases::privateServer());
        admin.execute(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(database_));
        admin.execute(QStringLiteral("DROP ROLE IF EXISTS %1").arg(name_));
    }
    PasswordUser(const PasswordUser &) = delete;
    PasswordUser &operator=(const PasswordUser &) = delete;

    static inline const QString Password = QStringLiteral("reg-wagwoord");

private:
    QString database_;
    QString name_;
};

// A server that refuses the kept password (or asks for one where none is
// kept) has the person type it, once more after a refused one; only a
// password the server took is kept, and cancelling leaves the local payrolls.
TEST(ProgramDatabaseTest, AServerThatRefusesThePasswordAsksForIt)
{
    const std::optional<QString> Cancel;
    const QString Wrong = QStringLiteral("verkeerd");
    const struct {
        const char *name;
        std::optional<QString> kept;
        std::vector<std::optional<QString>> typed;
        bool onServer;
        std::optional<QString> keptAfter;
    } cases[] = {
        {"none kept, the right one typed",
         {},
         {PasswordUser::Password},
         true,
         PasswordUser::Password},
        {"a wrong one kept, then the right one",
         Wrong,
         {Wrong, PasswordUser::Password},
         true,
         PasswordUser::Password},
        {"wrong twice", {}, {Wrong, Wrong}, false, {}},
        {"a wrong one kept, cancelled", Wrong, {Cancel}, false, Wrong},
        {"the right one kept", PasswordUser::Password, {}, true, PasswordUser::Password},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ServerTestDatabase database;
        if (!database.address())
            GTEST_SKIP() << "no private database server (VELDER_TEST_SERVER)";
        ServerAddress server = *database.address();
        const PasswordUser user(server);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        MemorySecretStore secrets;
        if (c.kept)
            secrets.write(DatabaseServerPasswordKey, *c.kept);
        server.password = c.kept.value_or(QString());
        ScriptedPrompt prompt;
        for (const auto &typed : c.typed)
            prompt.queueInput(typed);

        const auto databases =
            openProgramDatabases(prompt, folder.path(), tableCatalogue(), server, secrets);

        ASSERT_NE(databases, nullptr);
        EXPECT_EQ(databases->connection().server() != nullptr, c.onServer);
        EXPECT_TRUE(databases->tableExists(folder.path(), QStringLiteral("EMP_Detail")));
        EXPECT_EQ(secrets.read(DatabaseServerPasswordKey), c.keptAfter);
        ASSERT_EQ(prompt.count(ShownKind::Input), int(c.typed.size()));
        for (const Shown &shown : prompt.shown()) {
            if (shown.kind != ShownKind::Input)
                continue;
            EXPECT_EQ(shown.text, QStringLiteral("Password for the database server %1/%2:")
                                      .arg(server.host, server.database));
            EXPECT_TRUE(shown.masked);
        }
        EXPECT_EQ(prompt.count(ShownKind::Error), c.onServer ? 0 : 1);
        EXPECT_EQ(QFileInfo::exists(Databases::databasePath(folder.path())), !c.onServer);
    }
}

// A server that cannot be reached, or that takes the password but has no
// database of the name, is named with the cause, without asking for the
// password, and the payrolls of this computer's folders stay usable.
TEST(ProgramDatabaseTest, AServerThatCannotBeUsedLeavesTheLocalPayrolls)
{
    for (const bool reachable : {false, true}) {
        SCOPED_TRACE(reachable ? "no such database" : "cannot be reached");
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        ServerAddress server{folder.filePath(QStringLiteral("no-socket")), 5432,
                             QStringLiteral("kantoor"), QStringLiteral("klerk"), QString()};
        QString said =
            QStringLiteral("The database server %1 cannot be reached: ").arg(server.name());
        ServerTestDatabase database;
        std::optional<PasswordUser> user;
        if (reachable) {
            if (!database.address())
                GTEST_SKIP() << "no private database server (VELDER_TEST_SERVER)";
            server = *database.address();
            user.emplace(server);
            server.database = QStringLiteral("geen_salarisse");
            server.password = PasswordUser::Password;
            said = QStringLiteral("The database geen_salarisse does not exist on the database "
                                  "server %1:%2.\nThe payrolls in this computer's folders are "
                                  "opened instead.")
                       .arg(server.host)
                       .arg(server.port);
        }
        ScriptedPrompt prompt;
        MemorySecretStore secrets;

        const auto databases =
            openProgramDatabases(prompt, folder.path(), tableCatalogue(), server, secrets);

        ASSERT_NE(databases, nullptr);
        EXPECT_EQ(databases->connection().server(), nullptr);
        EXPECT_TRUE(databases->tableExists(folder.path(), QStringLiteral("EMP_Detail")));
        ASSERT_EQ(prompt.shown().size(), 1u);
        EXPECT_EQ(prompt.shown()[0].kind, ShownKind::Error);
        EXPECT_TRUE(prompt.shown()[0].text.startsWith(said))
            << prompt.shown()[0].text.toStdString();
    }
}

} // namespace
} // namespace velder
