// A payroll moves between an SQLite file and a database server by backup and
// restore: every row equal, in the same order, its numbers going on.
#include "platform/db/connection/query.h"
#include "platform/db/databases.h"
#include "platform/db/table/table.h"
#include "platform/error.h"
#include "support/test_databases.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velder;

namespace {

// Fills a payroll in SQLite or on a private server, carries it across by snapshot and load or by
// opening its folder, and compares the rows read on both sides. The schema declared here is shared
// by both sides and gives one table a key and a second index, the other an automatic number. Rows
// are compared as stored values in reading order, so a changed value and a changed order both
// fail. Tests that need the server skip themselves when none is configured; the last one needs
// none.
SchemaRegistry copiedSchema()
{
    SchemaRegistry registry;
    registry.declare(TableDef{
        QStringLiteral("Werker"),
        DatabaseKind::Payroll,
        {shortInt("Nommer"), alpha("Naam", 20), money("Loon"), number("Ure"), date("Begin"),
         logical("Aktief"), blob("Foto"), memo("Nota")},
        {QStringLiteral("Nommer")},
        {IndexDef{QStringLiteral("Alfabeties"), {QStringLiteral("Naam")}, false, true, {}}}});
    registry.declare(TableDef{QStringLiteral("Stuk"),
                              DatabaseKind::Payroll,
                              {autoInc("Nr"), alpha("Teks", 10)},
                              {QStringLiteral("Nr")},
                              {}});
    return registry;
}

// Every row of a table as the record layer reads it, in stored order.
QList<QVariantList> storedRows(Databases &databases, const QString &folder, const QString &table,
                               const QString &index = {})
{
    Table view(databases, table);
    view.setDatabaseFolder(folder);
    view.setIndexName(index);
    view.open();
    QList<QVariantList> rows;
    for (view.first(); !view.eof(); view.next()) {
        QVariantList row;
        // Stored values are taken instead of display text, so a null or a lost decimal is not
        // hidden by formatting.
        for (int i = 0; i < view.fieldCount(); ++i)
            row.append(view.fieldAt(i).storedValue());
        rows.append(row);
    }
    return rows;
}

// The fixture holds the folders and the schema only. Each test opens its own databases on them,
// because which side comes first, and when it is closed, is part of what is tested.
class ServerCopyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(local.isValid());
        ASSERT_TRUE(QDir(local.path()).mkdir(QStringLiteral("payroll")));
        ASSERT_TRUE(files.isValid());
    }

    // The payroll is a subfolder of the root that the databases are opened with, so the root
    // itself holds no payroll tables.
    QString payroll() const { return local.filePath(QStringLiteral("payroll")); }

    void fill(Databases &databases)
    {
        databases.createRegisteredTables(payroll(), DatabaseKind::Payroll);
        Table workers(databases, QStringLiteral("Werker"));
        workers.setDatabaseFolder(payroll());
        workers.open();
        // The rows are chosen to show losses in the copy. Their numbers are out of key order, the
        // names mix upper and lower case and include a quote and an accented letter, the wages use
        // all four decimals, and one photo holds a zero byte, which would cut it short if it were
        // handled as text.
        const struct {
            int number;
            const char *name;
            const char *wage;
            QVariant photo;
        } rows[] = {{7, "botha", "1234.5678", QByteArray("\x00\xff\x10", 3)},
                    {2, "Adams", "-0.0001", QVariant()},
                    {5, "O'Neill \xc3\xa9", "0", QByteArray()}};
        for (const auto &row : rows) {
            workers.append();
            workers.field("Nommer").setInteger(row.number);
            workers.field("Naam").setString(QString::fromUtf8(row.name));
            workers.field("Loon").setString(QString::fromLatin1(row.wage));
            // Thirds such as 7 / 3.0 have no exact binary form, so a copy that passes through
            // shortened decimal text would show up as a different value.
            workers.field("Ure").setFloat(row.number / 3.0);
            workers.field("Begin").setDate(QDate(2026, 3, row.number));
            workers.field("Aktief").setBool(row.number > 3);
            // Adams has no photo value at all, and the field is then left unset instead of being
            // given empty bytes.
            if (!row.photo.isNull())
                workers.field("Foto").setBytes(row.photo.toByteArray());
            workers.post();
        }
        Table pieces(databases, QStringLiteral("Stuk"));
        pieces.setDatabaseFolder(payroll());
        pieces.open();
        // Nothing is set before posting, so the three rows differ only in their automatic numbers,
        // 1 to 3.
        for (int i = 0; i < 3; ++i) {
            pieces.append();
            pieces.post();
        }
        pieces.first();
        pieces.deleteRecord(); // its number is not given again
    }

    QTemporaryDir local;
    QTemporaryDir files;
    SchemaRegistry registry = copiedSchema();
};

TEST_F(ServerCopyTest, APayrollRestoredOntoTheServerAndBackKeepsEveryRow)
{
    // GTEST_SKIP leaves the test at once, so nothing below runs without a server.
    if (!TestDatabases::privateServer())
        GTEST_SKIP() << "no private database server (VELDER_TEST_SERVER)";
    Databases sqlite(local.path(), registry, Durability::Off);
    fill(sqlite);
    const QString backup = files.filePath(QStringLiteral("local.db"));
    sqlite.snapshot(payroll(), backup);

    // The server side gets a fresh folder, so the rows found there can only have come from the
    // backup.
    QTemporaryDir office;
    TestDatabases server(office.path(), registry);
    server->load(office.path(), backup);
    // Werker is read twice, in its default order and through its name index, since equal rows
    // could still be sorted differently by the two databases.
    for (const auto &[table, index] : {std::pair{QStringLiteral("Werker"), QString()},
                                       {QStringLiteral("Werker"), QStringLiteral("Alfabeties")},
                                       {QStringLiteral("Stuk"), QString()}})
        EXPECT_EQ(storedRows(*server, office.path(), table, index),
                  storedRows(sqlite, payroll(), table, index))
            << table.toStdString() << " " << index.toStdString();

    const QString back = files.filePath(QStringLiteral("server.db"));
    server->snapshot(office.path(), back);
    QTemporaryDir again;
    // Restoring to SQLite means putting the snapshot under the database's file name in an empty
    // folder. The copy has to be there before the databases are opened on it.
    ASSERT_TRUE(QFile::copy(back, QDir(again.path()).filePath(Databases::FileName)));
    Databases restored(again.path(), registry, Durability::Off);
    EXPECT_EQ(
        storedRows(restored, again.path(), QStringLiteral("Werker"), QStringLiteral("Alfabeties")),
        storedRows(sqlite, payroll(), QStringLiteral("Werker"), QStringLiteral("Alfabeties")));
    EXPECT_EQ(storedRows(restored, again.path(), QStringLiteral("Stuk")),
              storedRows(sqlite, payroll(), QStringLiteral("Stuk")));

    // On either side the next number passes the deleted one and the rows stay unique.
    for (Databases *databases : {&*server, &restored}) {
        const QString folder = databases == &restored ? again.path() : office.path();
        Table pieces(*databases, QStringLiteral("Stuk"));
        pieces.setDatabaseFolder(folder);
        pieces.open();
        // Numbers 1 to 3 were given out before the copy, so both sides must go on with 4 and 5. A
        // counter that was not carried along could hand out a number already used.
        for (const qint64 expected : {4, 5}) {
            pieces.append();
            pieces.post();
            EXPECT_EQ(pieces.field("Nr").asInteger(), expected);
        }
        Table workers(*databases, QStringLiteral("Werker"));
        workers.setDatabaseFolder(folder);
        workers.open();
        workers.append();
        // Number 7 belongs to botha, so posting it again must fail on the key that came along with
        // the table.
        workers.field("Nommer").setInteger(7);
        EXPECT_THROW(workers.post(), Error);
    }
}

// Loaded onto the server, a table takes the key and indexes of its
// declaration: one that had lost them and holds a repeated key (a backup of
// a payroll that lost them) every row and every index its rows allow, one
// of an earlier shape (a backup of an earlier build) every one.
TEST_F(ServerCopyTest, ALoadedTableTakesItsDeclaredIndexesAndKeepsEveryRow)
{
    if (!TestDatabases::privateServer())
        GTEST_SKIP() << "no private database server (VELDER_TEST_SERVER)";
    Databases sqlite(local.path(), registry, Durability::Off);
    fill(sqlite);
    QTemporaryDir office;
    TestDatabases server(office.path(), registry);
    const QString workers = QStringLiteral("Werker");
    // The cases run in this order on one SQLite payroll. The first adds a fourth row with number 7
    // again, so the unique key cannot be built and only the name index is expected. The second
    // deletes that row, which leaves three rows with different numbers, and drops a column; now
    // both indexes are expected, though its own statements create neither.
    const struct {
        const char *source;
        QStringList sql;
        QStringList indexes;
        int rows;
    } cases[] = {
        {"without its indexes, a number twice",
         {"DROP INDEX {db}.\"Werker$primary\"", "DROP INDEX {db}.\"Werker$Alfabeties\"",
          "INSERT INTO {db}.Werker (Nommer, Naam) VALUES (7, 'Tweede')"},
         {"werker$alfabeties"},
         4},
        {"of an earlier shape",
         {"DELETE FROM {db}.Werker WHERE Naam = 'Tweede'",
          "ALTER TABLE {db}.Werker DROP COLUMN Nota"},
         {"werker$alfabeties", "werker$primary"},
         3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.source);
        for (const QString &sql : c.sql) {
            Query change(sqlite);
            change.setDatabaseFolder(payroll());
            change.setSql(sql);
            change.execute();
        }
        // Each case has its own backup file, named after its description.
        const QString backup = files.filePath(QString::fromLatin1(c.source) + ".db");
        sqlite.snapshot(payroll(), backup);

        // Both cases load into the same folder. The second expects 3 rows, not 4 + 3, so a load
        // has to replace what the table held.
        server->load(office.path(), backup);

        QStringList indexes;
        // Names are lowered because the two sides may differ in their letter case. The list
        // comparison still depends on their order.
        for (const QString &name : server->indexNames(office.path(), workers))
            indexes.append(name.toLower());
        EXPECT_EQ(indexes, c.indexes);
        Query count(*server);
        count.setDatabaseFolder(office.path());
        count.setSql(QStringLiteral("SELECT count(*) AS n FROM {db}.Werker"));
        count.open();
        EXPECT_EQ(count.value(QStringLiteral("n")).toInt(), c.rows);
    }
    // This relies on the second case having run last: its load brought the key back, so the 7 held
    // by botha blocks another.
    Query repeat(*server);
    repeat.setDatabaseFolder(office.path());
    repeat.setSql(QStringLiteral("INSERT INTO {db}.Werker (Nommer) VALUES (7)"));
    EXPECT_THROW(repeat.execute(), Error) << "a number held already";
}

TEST_F(ServerCopyTest, AFolderFirstReachedOnTheServerMovesItsFileThere)
{
    if (!TestDatabases::privateServer())
        GTEST_SKIP() << "no private database server (VELDER_TEST_SERVER)";
    QList<QVariantList> rows;
    {
        // The block closes the SQLite databases before the server is opened on the same root, so
        // the file is no longer in use when it is moved.
        Databases sqlite(local.path(), registry, Durability::Off);
        fill(sqlite);
        rows = storedRows(sqlite, payroll(), QStringLiteral("Werker"));
    }
    const QStringList payrollTables = {QStringLiteral("Werker"), QStringLiteral("Stuk")};
    TestDatabases server(local.path(), registry);
    // This has to come before any table is read through the server, as the first read is what
    // moves the file.
    EXPECT_TRUE(Databases::folderHoldsTables(payroll(), payrollTables)) << "listed before its move";

    // Opening the table here reaches the folder for the first time, and the rows must already be
    // complete in this very read.
    EXPECT_EQ(storedRows(*server, payroll(), QStringLiteral("Werker")), rows);
    const QString file = Databases::databasePath(payroll());
    EXPECT_FALSE(QFileInfo::exists(file));
    // The old file stays beside its former place under a longer name, so it is no longer taken for
    // the live database.
    EXPECT_TRUE(QFileInfo::exists(file + QStringLiteral(".on-server"))) << "the file is kept";
    EXPECT_TRUE(Databases::folderHoldsTables(payroll(), payrollTables)) << "listed from the server";
    // The parent folder must not be credited with the tables of the payroll below it.
    EXPECT_FALSE(Databases::folderHoldsTables(local.path(), payrollTables));
}

TEST_F(ServerCopyTest, ARenamedOrRemovedFolderTakesItsTablesAlong)
{
    if (!TestDatabases::privateServer())
        GTEST_SKIP() << "no private database server (VELDER_TEST_SERVER)";
    TestDatabases server(local.path(), registry);
    fill(*server);
    const QList<QVariantList> rows = storedRows(*server, payroll(), QStringLiteral("Werker"));
    const QString renamed = local.filePath(QStringLiteral("renamed"));
    // The sequence is to let go of the folder, announce the new name, and then rename it on disk.
    // The rows are afterwards read under the new name only.
    server->forget(payroll());
    server->folderMoved(payroll(), renamed);
    ASSERT_TRUE(QDir().rename(payroll(), renamed));
    EXPECT_EQ(storedRows(*server, renamed, QStringLiteral("Werker")), rows);

    // Removal goes the other way round from renaming: the folder is deleted from disk first and
    // reported as removed after that.
    server->forget(renamed);
    ASSERT_TRUE(QDir(renamed).removeRecursively());
    server->folderRemoved(renamed);
    EXPECT_FALSE(Databases::folderHoldsTables(renamed, {QStringLiteral("Werker")}));
    // The same name is used again on purpose. Tables left on the server under it would turn up in
    // the new folder as if they were its own.
    ASSERT_TRUE(QDir().mkdir(renamed));
    EXPECT_FALSE(server->tableExists(renamed, QStringLiteral("Werker")))
        << "a new folder of the name starts empty";
}

TEST_F(ServerCopyTest, AServerThatCannotBeReachedIsNamed)
{
    // The host is a temporary folder in which no server has put a socket, so connecting fails
    // without any network or configured server.
    ServerAddress nowhere{files.path(), 5432, QStringLiteral("kantoor"), QStringLiteral("klerk"),
                          QString()};
    try {
        Databases databases(local.path(), registry, nowhere);
        FAIL() << "a server without a socket was reached";
    } catch (const Error &error) {
        // The error has to carry the server's name, so that the person reading it can tell which
        // address failed.
        EXPECT_TRUE(error.message().contains(nowhere.name())) << error.message().toStdString();
    }
}

} // namespace
