// A payroll's archive restores the payroll and only its own declaration rows.
#include "platform/db/query.h"
#include "platform/error.h"
#include "platform/zip/zip_archive.h"
#include "payrolls/payroll_archive.h"
#include "support/payroll_fixture.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace velder;

namespace {

// The tests archive the fixture's payroll, change the installation, restore, and compare what is
// left with what the archive and the other payroll should give. The declaration helpers write to
// and read from tables in the program folder, where rows of several payrolls lie side by side,
// told apart by their Payroll field. For the failure cases the whole installation is turned into
// lines of text before and after, so that one equality covers files, tables and row ids. Tests
// that need the disk to differ from the archive call archiveThenChange first; the one on foreign
// archives writes its own zip instead.
void addDeclaration(PayrollFixture &fixture, const QString &payroll, const char *amount)
{
    auto declarations = fixture.openTable(QStringLiteral("EMP_Detail"), DatabaseKind::ProgramFolder);
    declarations->append();
    declarations->field("Payroll").setString(payroll);
    declarations->field("Amount").setString(QString::fromLatin1(amount));
    declarations->post();
}

QStringList declarations(PayrollFixture &fixture)
{
    auto table = fixture.openTable(QStringLiteral("EMP_Detail"), DatabaseKind::ProgramFolder);
    QStringList rows;
    for (table->first(); !table->eof(); table->next())
        rows.append(table->field("Payroll").asString() + u' ' + table->field("Amount").asString());
    // Sorted, because a restore may put the payroll's rows back after rows that were there all
    // along; the tests compare which rows exist, not where they stand. An amount written as "100"
    // reads back as "100.00".
    rows.sort();
    return rows;
}

// A reconciliation row of a payroll; returns its number.
int addReconciliation(PayrollFixture &fixture, const QString &payroll, const char *year)
{
    auto reconciliations =
        fixture.openTable(QStringLiteral("Recon_Detail"), DatabaseKind::ProgramFolder);
    reconciliations->append();
    reconciliations->field("Payroll").setString(payroll);
    reconciliations->field("FinYear").setString(QString::fromLatin1(year));
    reconciliations->field("Code").setString(QStringLiteral("4141"));
    reconciliations->post();
    // Read after the post, while the table still stands on the new row, so the number is the one
    // that row was stored with.
    return reconciliations->field("Inc").asInteger();
}

void execute(PayrollFixture &fixture, const QString &folder, const QString &sql)
{
    Query statement(*fixture.databases);
    statement.setDatabaseFolder(folder);
    statement.setSql(sql);
    statement.execute();
}

// Every row of a folder's database, row ids and all, table by table.
QStringList databaseRows(PayrollFixture &fixture, const QString &folder)
{
    QStringList lines;
    Query tables(*fixture.databases);
    tables.setDatabaseFolder(folder);
    // The tables come in name order and their rows in rowid order, so two captures of an unchanged
    // database give equal lists.
    tables.setSql(QStringLiteral("SELECT name FROM {db}.sqlite_master WHERE type = 'table' "
                                 "ORDER BY name"));
    tables.open();
    for (; !tables.eof(); tables.next()) {
        const QString table = tables.value(QStringLiteral("name")).toString();
        Query rows(*fixture.databases);
        rows.setDatabaseFolder(folder);
        // A plain * leaves out a hidden rowid, so it is selected by name. A row deleted and put
        // back with the same values under another id then counts as a change.
        rows.setSql(
            QStringLiteral("SELECT rowid AS row_id, * FROM {db}.\"%1\" ORDER BY rowid").arg(table));
        rows.open();
        for (; !rows.eof(); rows.next()) {
            // The table's name opens the line, so equal rows in two tables still give different
            // lines.
            QStringList row{table};
            for (const QString &column : rows.columns())
                row.append(rows.value(column).toString());
            lines.append(row.join(u'|'));
        }
    }
    return lines;
}

// The whole state a restore may touch: the data root's entries, the payroll
// folder's files and tables, and the program folder's rows.
QStringList installationState(PayrollFixture &fixture)
{
    // Hidden entries count too: a working folder or a set-aside copy left in the data root shows
    // up as an extra name.
    QStringList lines = QDir(fixture.dataRoot)
                            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                       QDir::Name);
    const QDir payroll(fixture.payrollFolder);
    for (const QString &name : payroll.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        // The database file and any companion file sharing its name are left out, since their
        // bytes can differ while the rows are the same; databaseRows compares the rows instead.
        if (name.startsWith(Databases::FileName))
            continue;
        QFile file(payroll.filePath(name));
        file.open(QIODevice::ReadOnly);
        // Hex keeps each byte visible, so a changed line ending or an unprintable byte is not lost
        // in the comparison.
        lines.append(name + QStringLiteral(": ") + QString::fromLatin1(file.readAll().toHex()));
    }
    lines += databaseRows(fixture, fixture.payrollFolder);
    lines += databaseRows(fixture, fixture.programFolder);
    return lines;
}

class PayrollArchiveTest : public ::testing::Test {
protected:
    // An archive of the payroll with its declarations, then changes since:
    // an employee gone, a settings file gone, the payroll's rows and another's changed.
    void archiveThenChange()
    {
        addDeclaration(fixture, PayrollFixture::PayrollName, "100");
        addDeclaration(fixture, QStringLiteral("Other"), "7");
        archivedReconciliation = addReconciliation(fixture, PayrollFixture::PayrollName, "2027");
        QFile settings(QDir(fixture.payrollFolder).filePath(QStringLiteral("RESET.INI")));
        // A failed assertion here leaves this helper only; the calling test runs on with its next
        // line.
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write("[RESET]\r\nDEELTAL=9\r\n");
        // Closed before the archive is written, so that the bytes are in the file when it is read.
        settings.close();
        // The archive is taken here: it holds three employees, RESET.INI and the declaration of
        // 100. What follows is unknown to it.
        writePayrollArchive(*fixture.databases, place, archive);

        // Deletes the row a newly opened table stands on, which takes the employees from three to
        // two.
        fixture.openTable(QStringLiteral("AANSTEL"))->deleteRecord();
        QFile::remove(settings.fileName());
        addDeclaration(fixture, PayrollFixture::PayrollName, "200");
        addDeclaration(fixture, QStringLiteral("Other"), "8");
    }

    // Members are built in the order they are declared, and the place and the archive path are
    // made from the fixture's folders, so the fixture has to stay first.
    PayrollFixture fixture;
    int archivedReconciliation = 0;
    PayrollPlace place{fixture.dataRoot, PayrollFixture::PayrollName};
    QString archive = QDir(fixture.programFolder).filePath(PayrollFixture::PayrollName + QStringLiteral(".ZIP"));
};

} // namespace

TEST_F(PayrollArchiveTest, RestoreBringsBackThePayrollAndOnlyItsDeclarations)
{
    archiveThenChange();
    const QFile settings(QDir(fixture.payrollFolder).filePath(QStringLiteral("RESET.INI")));

    restorePayrollArchive(*fixture.databases, place, archive);
    EXPECT_EQ(fixture.openTable(QStringLiteral("AANSTEL"))->recordCount(), 3);
    EXPECT_TRUE(QFile::exists(settings.fileName()));
    // Before the restore the table holds 100 and 200 for the payroll and 7 and 8 for Other. The
    // payroll's rows go back to the archived 100, while Other keeps its 8, though that was added
    // after the archive was made.
    EXPECT_EQ(declarations(fixture), (QStringList{QStringLiteral("Other 7.00"), QStringLiteral("Other 8.00"),
                                                  QStringLiteral("Toetsplaas 100.00")}));
    // The payroll's folder has to be the sole folder left, so a working folder that outlives the
    // restore fails the test, hidden or not.
    EXPECT_EQ(QDir(fixture.dataRoot).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{PayrollFixture::PayrollName});
}

TEST_F(PayrollArchiveTest, UnsafeOrForeignArchivesChangeNothing)
{
    const QString payload = QDir(fixture.root.path()).filePath(QStringLiteral("payload"));
    QFile file(payload);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
    file.close();

    // The first entry has an ordinary name; the second climbs two levels from the payroll's
    // folder, which is where the check for "evil" below looks.
    writeZipArchive(archive, {{payload, PayrollFixture::PayrollName + QStringLiteral("/velder.db")},
                              {payload, PayrollFixture::PayrollName + QStringLiteral("/../../evil")}});
    EXPECT_THROW(restorePayrollArchive(*fixture.databases, place, archive), Error);

    // Written over the first archive at the same path. Its entry lies under Other, while the place
    // asks for the fixture's payroll.
    writeZipArchive(archive, {{payload, QStringLiteral("Other/velder.db")}});
    try {
        restorePayrollArchive(*fixture.databases, place, archive);
        // Reached when nothing was thrown; without it a restore that went through would pass
        // unnoticed.
        ADD_FAILURE() << "restored another payroll's archive";
    } catch (const Error &error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("holds the payroll Other")));
    }
    EXPECT_FALSE(QFile::exists(QDir(fixture.root.path()).filePath(QStringLiteral("evil"))));
    EXPECT_EQ(fixture.openTable(QStringLiteral("AANSTEL"))->recordCount(), 3);
}

TEST_F(PayrollArchiveTest, FailedDeclarationRowsLeaveThePayrollAndItsRowsAsTheyWere)
{
    archiveThenChange();
    // Another payroll's reconciliation has taken the number of the archived
    // one, so the second declaration table cannot take the archive's rows
    // after the first one has.
    execute(fixture, fixture.programFolder,
            QStringLiteral("DELETE FROM {db}.Recon_Detail WHERE Payroll = 'Toetsplaas'"));
    addReconciliation(fixture, QStringLiteral("Other"), "2026");
    execute(fixture, fixture.programFolder,
            QStringLiteral("UPDATE {db}.Recon_Detail SET Inc = %1 WHERE Payroll = 'Other'")
                .arg(archivedReconciliation));
    // Captured after the clash has been set up, so that the comparison covers the restore alone.
    const QStringList before = installationState(fixture);

    try {
        restorePayrollArchive(*fixture.databases, place, archive);
        ADD_FAILURE() << "restored";
    } catch (const Error &error) {
        // The text shows that the restore failed on the clashing number and not earlier for
        // another reason.
        EXPECT_TRUE(error.message().contains(QStringLiteral("Key violation")))
            << error.message().toStdString();
    }

    EXPECT_EQ(installationState(fixture), before);
    // The archive holds three employees, so two shows that the changed payroll is still in place.
    EXPECT_EQ(fixture.openTable(QStringLiteral("AANSTEL"))->recordCount(), 2);
}

TEST_F(PayrollArchiveTest, RowsCommitBeforeTheSwapAndAFailedSwapPutsThemBack)
{
    archiveThenChange();
    const QStringList before = installationState(fixture);
    const QStringList archivedDeclarations = {QStringLiteral("Other 7.00"),
                                              QStringLiteral("Other 8.00"),
                                              QStringLiteral("Toetsplaas 100.00")};
    bool swapTried = false;
    // Stands in for the folder swap, checks the state at that moment and then fails, after the
    // rows are already committed.
    const FolderSwap failingSwap = [&](const QString &, const QString &) {
        // the archive's rows are committed when the folder is to be swapped in
        EXPECT_FALSE(fixture.databases->inTransaction());
        EXPECT_EQ(declarations(fixture), archivedDeclarations);
        swapTried = true;
        throw Error(QStringLiteral("The folder could not be renamed."));
    };

    try {
        restorePayrollArchive(*fixture.databases, place, archive, failingSwap);
        ADD_FAILURE() << "restored";
    } catch (const Error &error) {
        EXPECT_EQ(error.message(), QStringLiteral("The folder could not be renamed."));
    }

    EXPECT_TRUE(swapTried);
    // A rollback could no longer undo the committed rows, so the restore has to put the former
    // ones back: the payroll has 100 and 200 again, under their old row ids.
    EXPECT_EQ(installationState(fixture), before);

    // A swap that the file system refuses: the old folder cannot be moved
    // aside, because a file stands where it would go.
    QFile blocker(QDir(fixture.dataRoot).filePath(QStringLiteral(".replaced-Toetsplaas")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Captured anew, because the blocking file is itself an entry of the data root and would
    // differ from the earlier state.
    const QStringList blocked = installationState(fixture);
    EXPECT_THROW(restorePayrollArchive(*fixture.databases, place, archive), Error);
    EXPECT_EQ(installationState(fixture), blocked);

    // with the way clear, the same archive restores
    QFile::remove(blocker.fileName());
    restorePayrollArchive(*fixture.databases, place, archive);
    EXPECT_EQ(declarations(fixture), archivedDeclarations);
    EXPECT_EQ(fixture.openTable(QStringLiteral("AANSTEL"))->recordCount(), 3);
}
