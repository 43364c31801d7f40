// The program folder's database at start-up: a damaged or emptied file is
// reported before anything starts and the program ends without an abort; a
// sound or missing one opens without a word.
#include "data/table_catalogue.h"
#include "payrolls/table_damage.h"
#include "platform/db/databases.h"
#include "shell/program_database.h"
#include "support/scripted_prompt.h"
#include "support/test_databases.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace velder {
namespace {

// Damages, empties or leaves out the SQLite file of a temporary program folder, calls
// openProgramDatabases and checks three things: whether it returned databases or null, what the
// scripted prompt showed, and what became of the file. The small helpers prepare the file and read
// its bytes, so that a refused start can be compared byte for byte with the state before it. The
// last two tests pass a server address as well: one where no server answers, which must fall back
// to the local file, and one of a test server, which must leave no local file behind.
void makeSound(const QString &folder)
{
    // The Databases object is a temporary that ends with this statement, so it no longer exists
    // when a test goes on to write into the file.
    Databases(folder, tableCatalogue()).createRegisteredTables(folder, DatabaseKind::ProgramFolder);
}

void overwrite(const QString &path, qint64 offset, const QByteArray &bytes)
{
    // ReadWrite keeps the rest of the file; WriteOnly alone would cut it to nothing before the
    // seek.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.seek(offset));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

void makeEmpty(const QString &path)
{
    // WriteOnly creates the file or cuts an existing one to zero bytes, and the temporary QFile
    // closes it at once.
    ASSERT_TRUE(QFile(path).open(QIODevice::WriteOnly));
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    // A missing file reads the same as an empty one, so this cannot tell the two apart.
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
    // When shown is empty, shownKind is not looked at. An answer is queued just for the cases
    // where a question is expected.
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
             // An SQLite file begins with a header of 100 bytes, so this wipes the header exactly
             // and leaves the pages' content after it.
             overwrite(path, 0, QByteArray(100, 'x'));
         },
         {},
         ShownKind::Error,
         Damaged,
         false},
        {"page size of 3 bytes",
         [](const QString &folder, const QString &path) {
             makeSound(folder);
             // SQLite keeps its page size at offset 16 as two bytes, high byte first: 00 03 reads
             // as 3, which is no valid size. The length 2 is given because the leading zero byte
             // would otherwise end the string.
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
            // The message names the file with the platform's own separators, so the expected text
            // is filled in the same way.
            EXPECT_EQ(prompt.shown()[0].text, c.shown.arg(QDir::toNativeSeparators(path)));
            if (c.shownKind == ShownKind::Ask) {
                EXPECT_EQ(prompt.shown()[0].question, QuestionKind::Warning);
            }
        }
        // Holds for the missing file too: a start that succeeds must have created and filled it.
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
        // The inner block closes the connection before the file is damaged and its bytes are read.
        Connection connection(path);
        // Writes 400 rows, each with 10 characters of payroll name and a number padded to 40, so
        // at least 20,000 bytes. At 4096 bytes a page that takes several leaves, which gives the
        // table a middle one to damage.
        connection.execute(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
            "INSERT INTO EMP_Detail (Payroll, Reason) SELECT 'Toetsplaas', printf('%040d', i) "
            "FROM n"));
    }
    // A fatal assertion inside a helper leaves just the helper; this macro makes it end the test
    // as well.
    ASSERT_NO_FATAL_FAILURE(damageLeaf(path, QStringLiteral("EMP_Detail"), Leaf::Middle));
    const QByteArray before = contents(path);
    ScriptedPrompt prompt;

    EXPECT_EQ(openProgramDatabases(prompt, folder.path(), tableCatalogue()), nullptr);

    ASSERT_EQ(prompt.shown().size(), 1u);
    const QString shown = prompt.shown()[0].text;
    // The start and the end of the message are checked apart, because the text between them is the
    // finding of the check itself.
    EXPECT_TRUE(shown.startsWith(QStringLiteral("The program's shared database %1 is damaged: ")
                                     .arg(QDir::toNativeSeparators(path))))
        << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(
        QStringLiteral(". Restore it from a backup or run the table checker.")))
        << shown.toStdString();
    EXPECT_EQ(contents(path), before) << "the file is left as it was found";
}


// A server that cannot be reached is named, and the payrolls of this
// computer's folders stay usable.
TEST(ProgramDatabaseTest, AServerThatCannotBeReachedLeavesTheLocalPayrolls)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The first field is a path in the new temporary folder where nothing exists, so the
    // connection fails without depending on the network.
    const ServerAddress nowhere{folder.filePath(QStringLiteral("no-socket")), 5432,
                                QStringLiteral("kantoor"), QStringLiteral("klerk"), QString()};
    ScriptedPrompt prompt;

    const auto databases = openProgramDatabases(prompt, folder.path(), tableCatalogue(), nowhere);

    ASSERT_NE(databases, nullptr);
    // A null server means the connection is the local one; the shared table must still be there,
    // and the failure is shown once.
    EXPECT_EQ(databases->connection().server(), nullptr);
    EXPECT_TRUE(databases->tableExists(folder.path(), QStringLiteral("EMP_Detail")));
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].kind, ShownKind::Error);
    EXPECT_TRUE(prompt.shown()[0].text.contains(nowhere.name()))
        << prompt.shown()[0].text.toStdString();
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

    const auto databases =
        openProgramDatabases(prompt, folder.path(), tableCatalogue(), server.address());

    ASSERT_NE(databases, nullptr);
    EXPECT_NE(databases->connection().server(), nullptr);
    EXPECT_TRUE(databases->tableExists(folder.path(), QStringLiteral("EMP_Detail")));
    EXPECT_TRUE(prompt.shown().empty());
    // With the shared tables on the server, no database file may appear in the program folder.
    EXPECT_FALSE(QFileInfo::exists(Databases::databasePath(folder.path())));
}

} // namespace
} // namespace velder
