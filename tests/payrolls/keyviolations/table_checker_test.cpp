// The table checker's logic on real files: the check of a sound payroll and of
// one with an overwritten page, and the rebuild of a table from the rows that
// can still be read.
#include "data/table_catalogue.h"
#include "payrolls/keyviolations/table_checker.h"
#include "payrolls/keyviolations/table_rebuild.h"
#include "payrolls/table_damage.h"
#include "platform/db/schema/schema_registry.h"

#include <QDir>
#include <algorithm>

namespace velder {
namespace {

const QString Transactions = QStringLiteral("Trsaksie");

// Tests change the payroll's database through execute() or damageLeaf(), then judge it with
// check() and mend it with rebuildTable(). The connections in execute() and indexesOf() live only
// for the call, so what fixture.databases still holds is what release() has to let go.
class TableCheckerTest : public ::testing::Test {
protected:
    // Lets go of the payroll so that its file can be changed underneath.
    void release() { fixture.databases->forget(fixture.payrollFolder); }

    QList<TableCheck> check() const
    {
        return checkPayrollTables(fixture.payrollFolder, tableCatalogue());
    }

    // Each call checks the payroll anew, so calls before and after a rebuild compare two states of
    // the file. An empty list also results when nothing was checked at all, which is why the sound
    // payroll's test counts the checks first.
    QStringList unsound() const
    {
        QStringList names;
        for (const TableCheck &table : check())
            if (!table.sound)
                names.append(table.table);
        return names;
    }

    void execute(const QString &sql)
    {
        Connection connection(payrollDatabase(fixture));
        connection.execute(sql);
    }

    // The fixed order lets lists from before and after a rebuild be compared directly. SQLite
    // compares the table name here by case, so it must be spelled as it was when the table was
    // made.
    QStringList indexesOf(const QString &table) const
    {
        Connection connection(payrollDatabase(fixture), true);
        Statement indexes(connection,
                          QStringLiteral("SELECT name FROM sqlite_master WHERE "
                                         "type = 'index' AND tbl_name = ? ORDER BY name"));
        indexes.bind(1, table);
        QStringList names;
        while (indexes.step())
            names.append(indexes.column(0).toString());
        return names;
    }

    PayrollFixture fixture;
};

TEST_F(TableCheckerTest, SoundPayrollPassesEveryTableWithoutWritingTheFile)
{
    // The catalogue does not know this table, so it accounts for the one check expected beyond the
    // catalogue's own count.
    execute(QStringLiteral("CREATE TABLE Ekstra (a INTEGER)"));
    release();
    QFile file(payrollDatabase(fixture));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The bytes are taken after the last deliberate change, so a difference at the end can only
    // come from the two checks run in between.
    const QByteArray before = file.readAll();
    file.close();

    const QList<TableCheck> checks = check();
    EXPECT_EQ(checks.size(), tableCatalogue().tables(DatabaseKind::Payroll).size() + 1);
    EXPECT_TRUE(std::any_of(checks.begin(), checks.end(),
                            [](const TableCheck &table) { return table.table == "Ekstra"; }));
    EXPECT_TRUE(unsound().isEmpty());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

TEST_F(TableCheckerTest, FolderWithoutDatabaseHasNothingToCheck)
{
    const QString empty = QDir(fixture.dataRoot).filePath(QStringLiteral("Leeg"));
    ASSERT_TRUE(QDir().mkpath(empty));
    EXPECT_TRUE(checkPayrollTables(empty, tableCatalogue()).isEmpty());
}

// The parameter says which leaf is damaged; every value listed in the instantiation below gets its
// own run with a fresh fixture.
class DamagedLeafTest : public TableCheckerTest, public ::testing::WithParamInterface<Leaf> {};

TEST_P(DamagedLeafTest, DamagedPageIsAnErrorAndFixKeepsEveryReadableRow)
{
    addTransactions(fixture, 400);
    release();
    // Rows and index names are read while the table is still whole. The ids then tell readableRows
    // which rows to ask for in the damaged table.
    const RowsById original = allRows(payrollDatabase(fixture), Transactions);
    const QStringList indexes = indexesOf(Transactions);
    ASSERT_NO_FATAL_FAILURE(damageLeaf(payrollDatabase(fixture), Transactions, GetParam()));
    const RowsById readable = readableRows(payrollDatabase(fixture), Transactions, original.keys());
    // The damage must cost some rows but not all of them, or the comparisons below would prove
    // nothing about a partial rescue.
    ASSERT_LT(readable.size(), original.size());
    ASSERT_FALSE(readable.isEmpty());

    EXPECT_EQ(unsound(), QStringList{Transactions});

    // Only the last report is kept. With 400 rows before the damage and 380 still readable, it
    // must be {380, 400} and the return value 380: the total counts the lost rows too, so progress
    // may end short of it.
    QList<int> progress;
    const int copied = rebuildTable(fixture.payrollFolder, Transactions, tableCatalogue(),
                                    RebuildMode::AllFields, [&](int done, int total) {
                                        progress = {done, total};
                                    });
    EXPECT_EQ(copied, readable.size());
    EXPECT_EQ(progress, (QList<int>{int(readable.size()), int(original.size())}));
    EXPECT_TRUE(unsound().isEmpty());
    EXPECT_EQ(allRows(payrollDatabase(fixture), Transactions), readable);
    EXPECT_EQ(indexesOf(Transactions), indexes);
    Connection connection(payrollDatabase(fixture), true);
    // SQLite answers with the single row "ok" when it finds nothing wrong in the whole file, so
    // this reaches beyond the rebuilt table to pages that no table uses any more.
    Statement whole(connection, QStringLiteral("PRAGMA integrity_check"));
    ASSERT_TRUE(whole.step());
    EXPECT_EQ(whole.column(0).toString(), "ok") << "the old table's pages are freed";
    EXPECT_EQ(fixture.openTable(QStringLiteral("AANSTEL"))->recordCount(), 3);
}

INSTANTIATE_TEST_SUITE_P(EveryLeaf, DamagedLeafTest,
                         ::testing::Values(Leaf::First, Leaf::Middle, Leaf::Last));

TEST_F(TableCheckerTest, FixAutoIncrementNumbersTheRowsAnewInTheirOrder)
{
    struct Case {
        RebuildMode mode;
        QList<qint64> numbers;
    };
    for (const Case &test : {Case{RebuildMode::AllFields, {1, 2, 5}},
                             Case{RebuildMode::RenumberAutoIncrement, {1, 2, 3}}}) {
        // The second round starts on the rows the first one left, and inserting number 1 again
        // would break the key if they stayed.
        execute(QStringLiteral("DELETE FROM Trsaksie"));
        execute(QStringLiteral("INSERT INTO Trsaksie (Nr, Beskrywing) VALUES (1, 'a'), (2, 'b'), "
                               "(5, 'c')"));
        // Rows 1, 2, 5 keep their numbers with AllFields and become 1, 2, 3 when renumbered: 'c'
        // moves from 5 to 3 and stays last.
        rebuildTable(fixture.payrollFolder, Transactions, tableCatalogue(), test.mode);
        const RowsById rows = allRows(payrollDatabase(fixture), Transactions);
        QList<qint64> numbers;
        QStringList descriptions;
        for (const QVariantList &row : rows) {
            // Values stand in the table's column order, with Nr at 0 and Beskrywing at 6, so a
            // changed table layout shifts these positions.
            numbers.append(row[0].toLongLong());
            descriptions.append(row[6].toString());
        }
        EXPECT_EQ(numbers, test.numbers);
        EXPECT_EQ(descriptions, (QStringList{"a", "b", "c"}));
    }
}

TEST_F(TableCheckerTest, MissingTableIsAnErrorAndFixMakesItAgain)
{
    execute(QStringLiteral("DROP TABLE SKULD1"));
    release();
    // The table is gone from the file, so only the catalogue can tell the check that it is due.
    EXPECT_EQ(unsound(), QStringList{"SKULD1"});
    EXPECT_EQ(rebuildTable(fixture.payrollFolder, QStringLiteral("SKULD1"), tableCatalogue(),
                           RebuildMode::AllFields),
              0);
    EXPECT_TRUE(unsound().isEmpty());
    // Dropping the table took its indexes along, so these names cannot have been copied from the
    // file.
    EXPECT_EQ(indexesOf(QStringLiteral("SKULD1")), (QStringList{"SKULD1$Klok", "SKULD1$Rekening"}));
}

TEST_F(TableCheckerTest, TableUnknownToTheRegistryKeepsItsColumnsAndIndexes)
{
    execute(QStringLiteral("CREATE TABLE Ekstra (a INTEGER, b TEXT, c REAL)"));
    execute(QStringLiteral("CREATE INDEX \"Ekstra$b\" ON Ekstra (b DESC)"));
    execute(QStringLiteral("INSERT INTO Ekstra VALUES (1, 'een', 1.5), (2, 'twee', 2.5)"));
    release();
    const RowsById before = allRows(payrollDatabase(fixture), QStringLiteral("Ekstra"));

    rebuildTable(fixture.payrollFolder, QStringLiteral("Ekstra"), tableCatalogue(),
                 RebuildMode::AllFields);
    EXPECT_EQ(allRows(payrollDatabase(fixture), QStringLiteral("Ekstra")), before);
    EXPECT_EQ(indexesOf(QStringLiteral("Ekstra")), QStringList{"Ekstra$b"});
    EXPECT_TRUE(unsound().isEmpty());
}

TEST_F(TableCheckerTest, FailedFixLeavesTheTableAsItWas)
{
    // Rows that break the key once its index is gone: the key cannot be made again.
    execute(QStringLiteral("DROP INDEX \"Trsaksie$primary\""));
    // With the key index dropped first, both rows numbered 7 are accepted; the rebuild then fails
    // on them.
    execute(QStringLiteral("INSERT INTO Trsaksie (Nr, Beskrywing) VALUES (7, 'a'), (7, 'b')"));
    release();
    const RowsById before = allRows(payrollDatabase(fixture), Transactions);

    EXPECT_THROW(
        rebuildTable(fixture.payrollFolder, Transactions, tableCatalogue(), RebuildMode::AllFields),
        Error);
    EXPECT_EQ(allRows(payrollDatabase(fixture), Transactions), before);
    EXPECT_FALSE(indexesOf(Transactions).contains("Trsaksie$primary"));
    // The name is that of the rebuild's work table: a failed fix must not leave it behind in the
    // payroll.
    EXPECT_FALSE(fixture.databases->tableExists(fixture.payrollFolder, "Trsaksie$rebuild"));
}

} // namespace
} // namespace velder
