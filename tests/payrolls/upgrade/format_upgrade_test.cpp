// The table-format upgrade: which payrolls take which steps, what a step does
// to their tables, markers and recorded format, and what a failure leaves.
#include "data/table_catalogue.h"
#include "payrolls/upgrade/format_upgrade.h"
#include "payrolls/upgrade/format_version.h"
#include "payrolls/upgrade/upgrade_progress.h"
#include "platform/db/connection/query.h"
#include "platform/db/schema/schema_registry.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/held_database.h"
#include "platform/db/transactions/payroll_hold.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "platform/ini/ini_file.h"
#include "setup/reference/sars_codes.h"
#include "support/payroll_fixture.h"

#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velder;

namespace {

// The tests wind a payroll's recorded format back, undo by SQL what a later step is to bring, run
// the upgrade and compare tables, markers and format with what is expected. Installation supplies
// the data root and a payroll at the current format, and its run passes the session, the recorder
// and the steps to runFormatUpgrade. The recorder turns the progress calls into short texts, kept
// in the order they arrive. Expected steps and markers are derived from one ordered list of keys,
// so the order of that list matters to nearly every expectation.
class RecordingProgress : public UpgradeProgress {
public:
    void beginStep(int folderCount) override
    {
        calls.append(QStringLiteral("step %1").arg(folderCount));
    }
    void beginFolder(const QString &folderPath) override
    {
        // The last part of the path is enough to tell folders apart and keeps the temporary
        // directory out of the text.
        calls.append(QStringLiteral("folder ") + QDir(folderPath).dirName());
    }
    void beginTable(const QString &label, int rows) override
    {
        calls.append(QStringLiteral("table %1 %2").arg(label).arg(rows));
    }
    void endTable() override { calls.append(QStringLiteral("end table")); }
    void endStep() override { calls.append(QStringLiteral("end step")); }

    // Grows over all runs of one Installation; a test that wants the calls of a single run clears
    // it first.
    QStringList calls;
};

// In the order the steps run: a payroll at one key takes the keys after it, and the last key is
// the format an upgraded payroll ends with. A new step needs its key added at the end, or the
// expectations built from this list no longer match.
const QStringList StepKeys = {"2014",  "2014n", "2015h", "2015ii", "2015r", "2015u", "2016g",
                              "2016i", "2019",  "2019d", "2021d",  "2025",  "2025c", "2025d",
                              "2026b", "2026d", "2026e", "2026f",  "2026g", "2026h", "2026i",
                              "2026j", "2026k", "2026l", "2026m",  "2026n", "2026o", "2026p",
                              "2026q", "2026r", "2026s"};

QStringList keysAfter(const QString &key)
{
    // An empty key gives the whole list, "2026q" gives 2026r and 2026s, and the last key gives an
    // empty list. A key that is not in the list also gives the whole list, since indexOf returns
    // -1 and the slice then starts at 0.
    return StepKeys.mid(key.isEmpty() ? 0 : StepKeys.indexOf(key) + 1);
}

// The step "2015ii" leaves the marker of "2015i" too.
QStringList markersOf(const QStringList &keys)
{
    QStringList markers;
    for (const QString &key : keys) {
        // So the keys 2015ii and 2015r give three markers: Ver2015i.txt, Ver2015ii.txt and
        // Ver2015r.txt.
        if (key == QStringLiteral("2015ii"))
            markers.append(QStringLiteral("Ver2015i.txt"));
        markers.append(QStringLiteral("Ver%1.txt").arg(key));
    }
    // Sorted in the same way as markersIn, so that the two lists can be compared directly.
    markers.sort();
    return markers;
}

QStringList described(const UpgradeOutcome &outcome)
{
    QStringList lines;
    // One line for each upgraded payroll, such as "Ouplaas: 2026r 2026s"; a payroll that took no
    // step or failed should have no line.
    for (const UpgradedPayroll &payroll : outcome.upgraded)
        lines.append(payroll.name + QStringLiteral(": ") + payroll.steps.join(u' '));
    return lines;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // On failure this leaves writeFile only, with the test marked as failed; the file is closed
    // when the function returns.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A data root with its template markers and the fixture's payroll at the current format.
struct Installation {
    Installation()
    {
        // The data root gets the marker of every step, as the template files from which payrolls
        // take theirs.
        for (const QString &marker : markersOf(StepKeys))
            writeFile(QDir(fixture.dataRoot).filePath(marker), "Velder Lone");
        // With the current format recorded, the fixture's payroll takes no step until a test
        // records an older one.
        recordCurrentFormat(*fixture.databases, fixture.payrollFolder);
    }

    // Makes a payroll with all its registered tables but records no format for it. Left like that,
    // the upgrade gives it every step from the first; a test that wants a later start calls
    // recordFormat afterwards.
    QString addPayroll(const QString &name)
    {
        const QString folder = QDir(fixture.dataRoot).filePath(name);
        QDir().mkpath(folder);
        // Declared before the transaction, so it is destroyed after it and the database stays held
        // until the transaction has ended.
        const HeldDatabase held(*fixture.databases, folder);
        Transaction transaction(*fixture.databases); // one write to disk, not one per table
        fixture.databases->createRegisteredTables(folder, DatabaseKind::Payroll);
        transaction.commit();
        return folder;
    }

    void execute(const QString &folder, const QString &sql)
    {
        Query statement(*fixture.databases);
        statement.setDatabaseFolder(folder);
        statement.setSql(sql);
        statement.execute();
    }

    // One field of a table's rows, in their order; null shows as "-".
    QStringList column(const QString &folder, const QString &table, const QString &field)
    {
        Query query(*fixture.databases);
        query.setDatabaseFolder(folder);
        // Rowid order makes the values line up with the order of insertion, which lets tests pick
        // a row by its position. The field is quoted, so names with a space work.
        query.setSql(
            QStringLiteral("SELECT \"%1\" AS v FROM {db}.\"%2\" ORDER BY rowid").arg(field, table));
        query.open();
        QStringList values;
        for (; !query.eof(); query.next()) {
            const QVariant value = query.value(QStringLiteral("v"));
            values.append(value.isNull() ? QStringLiteral("-") : value.toString());
        }
        return values;
    }

    bool hasField(const QString &folder, const QString &table, const QString &field)
    {
        // Case is ignored because a database server may give the names back in lower case.
        return fixture.databases->columnNames(folder, table).contains(field, Qt::CaseInsensitive);
    }

    // The payroll at `format`, before `table` took `field`, and the data
    // root's template of it as old.
    void beforeTheField(const QString &format, const QString &table, const QString &field)
    {
        recordFormat(*fixture.databases, fixture.payrollFolder, format);
        // The data root has no such table yet, so it is created from the catalogue in today's
        // shape and then cut back along with the payroll's.
        fixture.databases->createTable(fixture.dataRoot, *tableCatalogue().find(table));
        for (const QString &folder : {fixture.payrollFolder, fixture.dataRoot}) {
            // Indexes go first: SQLite refuses to drop a column that an index still uses.
            for (const QString &index : fieldIndexes(folder, table, field))
                execute(folder, QStringLiteral("DROP INDEX {db}.\"%1\"").arg(index));
            execute(folder, QStringLiteral("ALTER TABLE {db}.%1 DROP COLUMN %2").arg(table, field));
        }
    }

    // The indexes of `table` named after `field`, as the catalogue names them.
    QStringList fieldIndexes(const QString &folder, const QString &table, const QString &field)
    {
        // Keeps the names that contain the field's name anywhere, so a field whose name is part of
        // another's would match that one's indexes as well.
        return fixture.databases->indexNames(folder, table).filter(field, Qt::CaseInsensitive);
    }

    void expectTheFieldInPayrollAndTemplate(const QString &table, const QString &field)
    {
        for (const QString &folder : {fixture.payrollFolder, fixture.dataRoot})
            EXPECT_TRUE(hasField(folder, table, field)) << folder.toStdString();
    }

    QString recordedFormat(const QString &folder)
    {
        // Joined with commas, so a second row left in the table would read "2014,2026s" and fail
        // the comparison; an empty table gives an empty text.
        return column(folder, QStringLiteral("FormatVersion"), QStringLiteral("Version"))
            .join(u',');
    }

    QStringList markersIn(const QString &folder)
    {
        QStringList markers = QDir(folder).entryList({QStringLiteral("Ver*.txt")}, QDir::Files);
        markers.sort();
        return markers;
    }

    // Every file of a folder and every table's shape and rows.
    QStringList contents(const QString &folder)
    {
        QStringList lines;
        for (const QString &name : QDir(folder).entryList(QDir::Files, QDir::Name)) {
            // The database's own files are passed over, as their bytes may change without any
            // change of content; the tables are listed below instead.
            if (name.startsWith(Databases::FileName))
                continue;
            QFile file(QDir(folder).filePath(name));
            file.open(QIODevice::ReadOnly);
            lines.append(name + QStringLiteral(": ") + QString::fromLatin1(file.readAll()));
        }
        Databases &databases = *fixture.databases;
        for (const QString &table : databases.tableNames(folder)) {
            const QStringList columns = databases.columnNames(folder, table);
            // Columns and indexes are part of the line, so a changed structure is noticed even in
            // a table without rows.
            lines.append(table + QStringLiteral(": ") + columns.join(u',') + QStringLiteral("; ") +
                         databases.indexNames(folder, table).join(u','));
            QStringList quoted;
            // Names such as "Belasting nr" hold a space and would break the statement unquoted.
            for (const QString &column : columns)
                quoted.append(quoteIdentifier(column));
            Query rows(databases);
            rows.setDatabaseFolder(folder);
            rows.setSql(QStringLiteral("SELECT %1 FROM {db}.%2 ORDER BY rowid")
                            .arg(quoted.join(u','), quoteIdentifier(table)));
            rows.open();
            for (; !rows.eof(); rows.next()) {
                QStringList row;
                for (const QString &name : rows.columns())
                    row.append(rows.value(name).toString());
                lines.append(row.join(u'|'));
            }
        }
        return lines;
    }

    // Runs the shipped steps unless a test hands in its own list, as the failing-step test does.
    UpgradeOutcome run(const QList<FormatStep> &steps = formatSteps())
    {
        return runFormatUpgrade(*fixture.session, progress, steps);
    }

    PayrollFixture fixture;
    RecordingProgress progress;
};

} // namespace

TEST(FormatUpgrade, OlderPayrollTakesOnlyTheStepsAfterItsFormat)
{
    const struct {
        const char *how;
        bool recorded; // else known by its marker file alone, from before formats were recorded
    } cases[] = {{"recorded", true}, {"marked", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.how);
        Installation setup;
        const QString payroll = setup.fixture.payrollFolder;
        if (c.recorded) {
            recordFormat(*setup.fixture.databases, payroll, QStringLiteral("2014"));
        } else {
            // Without its row in FormatVersion the payroll is known by the marker file written
            // next.
            setup.execute(payroll, QStringLiteral("DELETE FROM {db}.FormatVersion"));
            writeFile(QDir(payroll).filePath(QStringLiteral("Ver2014.txt")), "Velder Lone");
        }
        // Takes away the field that step 2016g is to bring back.
        setup.execute(payroll, QStringLiteral("ALTER TABLE {db}.AANSTEL DROP COLUMN CareOfPerson"));
        // Two companies on top of the fixture's one make three, the count the progress reports for
        // Firma before the surplus is removed.
        setup.execute(
            payroll,
            QStringLiteral("INSERT INTO {db}.FIRMA (FirmaNaam) VALUES ('Tweede'), ('Derde')"));
        setup.execute(payroll,
                      QStringLiteral("INSERT INTO {db}.ETIReport (No, Month) VALUES (1, 3)"));
        // One amount in a field the new month map keeps and one in a field it drops, to show that
        // the first survives and the second comes back as null.
        setup.execute(payroll, QStringLiteral("INSERT INTO {db}.Rekon (Month, Rek11Tot, Rek24Tot) "
                                              "VALUES ('March', 10000, 20000)"));
        // A value the template does not have, so that it can be seen to go when the table is
        // replaced.
        setup.execute(payroll, QStringLiteral("INSERT INTO {db}.BSure (Day) VALUES ('9X')"));
        const QString dataRoot = setup.fixture.dataRoot;
        // The data root's template gets two rows, 1M and 1T, which the payroll should hold after
        // the run.
        setup.fixture.databases->createTable(dataRoot,
                                             *tableCatalogue().find(QStringLiteral("BSure")));
        setup.execute(dataRoot,
                      QStringLiteral("INSERT INTO {db}.BSure (Day) VALUES ('1M'), ('1T')"));

        const UpgradeOutcome outcome = setup.run();

        const QStringList later = keysAfter(QStringLiteral("2014"));
        EXPECT_EQ(described(outcome), QStringList{PayrollFixture::PayrollName +
                                                  QStringLiteral(": ") + later.join(u' ')});
        // One call for each of the 30 steps after 2014, with a single folder in each, since no
        // other payroll needs them.
        EXPECT_EQ(setup.progress.calls.count(QStringLiteral("step 1")), later.size());
        EXPECT_EQ(setup.recordedFormat(payroll), StepKeys.last());
        // The recorded payroll had no marker file, so it gains those of the steps it took. The
        // marked one already had Ver2014.txt and therefore ends up with the full set.
        EXPECT_EQ(setup.markersIn(payroll), markersOf(c.recorded ? later : StepKeys));
        // 2016g gave the employee master its field back, keeping the employees
        EXPECT_TRUE(
            setup.hasField(payroll, QStringLiteral("AANSTEL"), QStringLiteral("CareOfPerson")));
        EXPECT_EQ(setup.column(payroll, QStringLiteral("AANSTEL"), QStringLiteral("Nommer")),
                  (QStringList{"1", "2", "5"}));
        // 2019d kept the first company row; the month map kept its nine fields only
        EXPECT_TRUE(setup.progress.calls.contains(QStringLiteral("table Firma 3")));
        EXPECT_EQ(setup.column(payroll, QStringLiteral("FIRMA"), QStringLiteral("FirmaNaam")),
                  QStringList{QStringLiteral("Toetsplaas Boerdery")});
        EXPECT_EQ(setup.column(payroll, QStringLiteral("Rekon"), QStringLiteral("Rek11Tot")),
                  QStringList{"10000"});
        EXPECT_EQ(setup.column(payroll, QStringLiteral("Rekon"), QStringLiteral("Rek24Tot")),
                  QStringList{"-"});
        // replaced tables hold what their templates hold
        EXPECT_TRUE(
            setup.column(payroll, QStringLiteral("ETIReport"), QStringLiteral("No")).isEmpty());
        EXPECT_EQ(setup.column(payroll, QStringLiteral("BSure"), QStringLiteral("Day")),
                  (QStringList{"1M", "1T"}));
        // A failing step is reported through the prompt and not thrown out of the run, so the
        // absence of errors has to be checked on its own.
        EXPECT_EQ(setup.fixture.prompt.count(ShownKind::Error), 0);
    }
}

TEST(FormatUpgrade, CurrentPayrollIsUntouchedAndASecondRunChangesNothing)
{
    Installation setup;
    const QString current = setup.fixture.payrollFolder;
    // No format is recorded for this one, so it takes all the steps while the current payroll
    // beside it takes none.
    const QString older = setup.addPayroll(QStringLiteral("Ouplaas"));
    const QStringList currentBefore = setup.contents(current);

    const UpgradeOutcome first = setup.run();
    EXPECT_EQ(described(first),
              QStringList{QStringLiteral("Ouplaas: ") + keysAfter({}).join(u' ')});
    EXPECT_EQ(setup.contents(current), currentBefore);

    // The data root is compared too: its own steps must not be repeated or leave anything new on
    // the second run.
    const QStringList folders = {setup.fixture.dataRoot, current, older};
    QList<QStringList> afterFirst;
    for (const QString &folder : folders)
        afterFirst.append(setup.contents(folder));
    // Cleared so that the check below sees the calls of the second run alone.
    setup.progress.calls.clear();

    const UpgradeOutcome second = setup.run();
    EXPECT_TRUE(second.upgraded.isEmpty());
    EXPECT_TRUE(setup.progress.calls.isEmpty());
    for (int i = 0; i < folders.size(); ++i)
        EXPECT_EQ(setup.contents(folders[i]), afterFirst[i]) << folders[i].toStdString();
    EXPECT_EQ(setup.fixture.prompt.count(ShownKind::Error), 0);
}

TEST(FormatUpgrade, FoldersThatAreNoPayrollsAreNeverTouched)
{
    Installation setup;
    QStringList folders;
    // These folders get the full set of payroll tables and no recorded format, so nothing but the
    // name can keep the upgrade away from them.
    for (const char *name : {"opg", "DataFiles", "Dll", "costingmodule", "OnlineReg", "SENDMAIL",
                             "WekeKlok", "HelpFiles", "excelExport", ".Verborge"})
        folders.append(setup.addPayroll(QString::fromLatin1(name)));
    // The opposite case: an ordinary name, but a folder whose database holds the company table and
    // none of the others.
    const QString companyOnly = QDir(setup.fixture.dataRoot).filePath(QStringLiteral("Leeg"));
    QDir().mkpath(companyOnly);
    setup.fixture.databases->createTable(companyOnly,
                                         *tableCatalogue().find(QStringLiteral("FIRMA")));
    folders.append(companyOnly);
    // Taken before the run, in the order of folders, so that the same index fits both lists below.
    QList<QStringList> before;
    for (const QString &folder : folders)
        before.append(setup.contents(folder));

    EXPECT_TRUE(setup.run().upgraded.isEmpty());
    for (int i = 0; i < folders.size(); ++i)
        EXPECT_EQ(setup.contents(folders[i]), before[i]) << folders[i].toStdString();
}

TEST(FormatUpgrade, FailingStepLeavesItsPayrollAtItsFormatAndTheOthersGoOn)
{
    Installation setup;
    const QString failing = setup.addPayroll(QStringLiteral("Eerste"));
    const QString other = setup.addPayroll(QStringLiteral("Tweede"));
    // At 2015u the next step is 2016g, so the step made to fail is the first one either payroll
    // takes.
    for (const QString &folder : {failing, other})
        recordFormat(*setup.fixture.databases, folder, QStringLiteral("2015u"));
    // A completed upgrade empties Kodes and brings CareOfPerson back. This row and the dropped
    // column show whether the failed step's work was undone.
    setup.execute(failing, QStringLiteral("INSERT INTO {db}.Kodes (Grp, Kode) VALUES (1, '3601')"));
    setup.execute(failing, QStringLiteral("ALTER TABLE {db}.AANSTEL DROP COLUMN CareOfPerson"));
    QList<FormatStep> steps = formatSteps();
    for (FormatStep &step : steps) {
        if (step.key != QStringLiteral("2016g"))
            continue;
        // Keeps a copy of the original work, taken before the assignment replaces it. The original
        // runs to its end and then the error is thrown for Eerste, so changes already made have to
        // be rolled back, not merely left out.
        step.work = [done = step.work](const StepTarget &target) {
            done(target);
            if (target.folder.endsWith(QStringLiteral("Eerste")))
                throw Error(QStringLiteral("disk I/O error"));
        };
    }

    const UpgradeOutcome outcome = setup.run(steps);

    const QStringList later = keysAfter(QStringLiteral("2015u"));
    // Eerste is missing from the outcome although it comes first by name: its failure did not stop
    // Tweede from taking all its steps.
    EXPECT_EQ(described(outcome), QStringList{QStringLiteral("Tweede: ") + later.join(u' ')});
    EXPECT_EQ(setup.fixture.prompt.texts(),
              QStringList{QStringLiteral(
                  "Die opgradering van Eerste na tabelformaat 2016g het misluk: disk I/O error\n"
                  "Eerste behou sy vorige formaat; die opgradering word by die volgende begin "
                  "weer probeer.")});
    EXPECT_EQ(setup.recordedFormat(failing), QStringLiteral("2015u"));
    EXPECT_EQ(setup.column(failing, QStringLiteral("Kodes"), QStringLiteral("Kode")),
              QStringList{"3601"});
    EXPECT_FALSE(
        setup.hasField(failing, QStringLiteral("AANSTEL"), QStringLiteral("CareOfPerson")));
    // No marker is left either, so neither the files nor the recorded format claim a step that was
    // undone.
    EXPECT_TRUE(setup.markersIn(failing).isEmpty());
    EXPECT_EQ(setup.recordedFormat(other), StepKeys.last());

    // the next start takes it up where it stopped
    EXPECT_EQ(described(setup.run()), QStringList{QStringLiteral("Eerste: ") + later.join(u' ')});
    EXPECT_TRUE(setup.column(failing, QStringLiteral("Kodes"), QStringLiteral("Kode")).isEmpty());
    EXPECT_TRUE(setup.hasField(failing, QStringLiteral("AANSTEL"), QStringLiteral("CareOfPerson")));
}

// On a server another computer may be posting a payroll while this one starts.
TEST(FormatUpgrade, PayrollAnotherComputerHoldsWaitsForTheNextStart)
{
    Installation setup;
    const auto &server = setup.fixture.server.address();
    // On a local database file there is no such hold to test, so the test is skipped before it
    // builds anything more.
    if (!server)
        GTEST_SKIP() << "a hold counts on a database server only";
    const QString held = setup.addPayroll(QStringLiteral("Eerste"));
    const QString other = setup.addPayroll(QStringLiteral("Tweede"));
    // From 2026k the first step due is 2026l, which is the step the message names.
    for (const QString &folder : {held, other})
        recordFormat(*setup.fixture.databases, folder, QStringLiteral("2026k"));
    // A second Databases object on the same server plays the other computer; the hold has to
    // belong to a different user of the database than the upgrade does.
    Databases otherComputer(setup.fixture.programFolder, tableCatalogue(), *server);
    {
        // Lasts until the end of this block, so the first run meets the hold and the run after the
        // block does not.
        const PayrollHold posting(otherComputer, held);

        EXPECT_EQ(
            described(setup.run()),
            QStringList{QStringLiteral("Tweede: 2026l 2026m 2026n 2026o 2026p 2026q 2026r 2026s")});
        EXPECT_EQ(setup.fixture.prompt.texts(),
                  QStringList{QStringLiteral(
                      "Die opgradering van Eerste na tabelformaat 2026l het misluk: The payroll "
                      "is in use by another program; nothing was saved. Try again.\n"
                      "Eerste behou sy vorige formaat; die opgradering word by die volgende "
                      "begin weer probeer.")});
        EXPECT_EQ(setup.recordedFormat(held), QStringLiteral("2026k"));
        // The held payroll still has no rows in this table, so the refused step wrote nothing
        // there.
        EXPECT_TRUE(
            setup.column(held, QStringLiteral("UreOpstel"), QStringLiteral("Dag")).isEmpty());
    }

    EXPECT_EQ(
        described(setup.run()),
        QStringList{QStringLiteral("Eerste: 2026l 2026m 2026n 2026o 2026p 2026q 2026r 2026s")});
    EXPECT_EQ(setup.recordedFormat(held), StepKeys.last());
}

TEST(FormatUpgrade, DataRootTakesEachStepOnceAndKeepsOneCompanyRow)
{
    Installation setup;
    const QString dataRoot = setup.fixture.dataRoot;
    // The company table is given to the data root without Surname and with two rows, so both the
    // restructuring and the cut to one row have something to do.
    setup.fixture.databases->createTable(dataRoot, *tableCatalogue().find(QStringLiteral("FIRMA")));
    setup.execute(dataRoot, QStringLiteral("ALTER TABLE {db}.FIRMA DROP COLUMN Surname"));
    setup.execute(
        dataRoot,
        QStringLiteral("INSERT INTO {db}.FIRMA (FirmaNaam) VALUES ('Eerste'), ('Tweede')"));

    setup.run();
    // The data root has no recorded format like a payroll's; the steps it has taken stand in
    // reset.ini, under UPGRADE, with a 1 for each key.
    const IniFile reset(QDir(dataRoot).filePath(QStringLiteral("reset.ini")));
    for (const QString &key : StepKeys)
        EXPECT_EQ(reset.readInteger(QStringLiteral("UPGRADE"), key, 0), 1) << key.toStdString();
    EXPECT_TRUE(setup.hasField(dataRoot, QStringLiteral("FIRMA"), QStringLiteral("Surname")));
    EXPECT_EQ(setup.column(dataRoot, QStringLiteral("FIRMA"), QStringLiteral("FirmaNaam")),
              QStringList{"Eerste"});
    // The one payroll is current, so a "step 1" could come only from the data root, whose work is
    // not reported as progress.
    EXPECT_FALSE(setup.progress.calls.contains(QStringLiteral("step 1")));

    // every start cuts the company back to one row, but restructures it only once
    setup.execute(dataRoot, QStringLiteral("ALTER TABLE {db}.FIRMA DROP COLUMN Surname"));
    setup.execute(dataRoot, QStringLiteral("INSERT INTO {db}.FIRMA (FirmaNaam) VALUES ('Derde')"));
    setup.run();
    EXPECT_FALSE(setup.hasField(dataRoot, QStringLiteral("FIRMA"), QStringLiteral("Surname")));
    EXPECT_EQ(setup.column(dataRoot, QStringLiteral("FIRMA"), QStringLiteral("FirmaNaam")),
              QStringList{"Eerste"});
}

TEST(FormatUpgrade, PayeIsCertifiedUnder4102)
{
    Installation setup;
    const QString site = setup.fixture.payrollFolder; // its account 11 carries SITE, 4101
    const QString paye = setup.addPayroll(QStringLiteral("Nuweplaas"));
    for (const QString &folder : {site, paye})
        recordFormat(*setup.fixture.databases, folder, QStringLiteral("2026e"));
    // One pay sheet carries the old code for account 11 and the other carries none; the first is
    // to change and the blank is to stay blank.
    setup.execute(site, QStringLiteral("INSERT INTO {db}.BSTAAT (Nommer, Kode11, Kode12) "
                                       "VALUES (1, '4101', '4141'), (2, '', '4141')"));
    // This payroll already uses 4102, with a description of its own that the step must leave
    // alone.
    setup.execute(paye, QStringLiteral("INSERT INTO {db}.REKENING (No, Kode, KodeBeskrywing) "
                                       "VALUES (11, '4102', 'Eie woorde')"));
    const QString accounts = QStringLiteral("REKENING");
    QStringList codes = setup.column(site, accounts, QStringLiteral("Kode"));
    // Position 10 is account 11, because the positions count from 0. Checked first, so that the
    // test does not pass on a payroll that had the new code already.
    ASSERT_EQ(codes[10], QStringLiteral("4101"));
    // The expected list is the old one with this single entry changed, so it also shows that the
    // other accounts kept their codes.
    codes[10] = QStringLiteral("4102");

    setup.run();

    EXPECT_EQ(setup.column(site, accounts, QStringLiteral("Kode")), codes);
    // The account that changes code also takes the shipped wording for the new code, in place of
    // its former description.
    EXPECT_EQ(setup.column(site, accounts, QStringLiteral("KodeBeskrywing"))[10],
              shippedDescription(QStringLiteral("4102")));
    EXPECT_EQ(setup.column(site, QStringLiteral("BSTAAT"), QStringLiteral("Kode11")),
              (QStringList{"4102", ""}));
    EXPECT_EQ(setup.column(paye, accounts, QStringLiteral("KodeBeskrywing")),
              QStringList{"Eie woorde"});
    EXPECT_EQ(setup.fixture.prompt.count(ShownKind::Error), 0);
}

TEST(FormatUpgrade, EmployeeLookupsGetTheirIndexes)
{
    Installation setup;
    const QString old = setup.fixture.payrollFolder;
    const QString made = setup.addPayroll(QStringLiteral("Nuweplaas"));
    recordFormat(*setup.fixture.databases, old, QStringLiteral("2026f"));
    // Recorded as current, so the upgrade skips it and its indexes can come only from the creation
    // of its tables. The upgraded payroll has to end up with the same ones.
    recordCurrentFormat(*setup.fixture.databases, made);
    // Two of the three indexes are dropped; SKULD1's index on Rekening stays, so the step also has
    // to cope with one that exists.
    setup.execute(old, QStringLiteral("DROP INDEX {db}.\"SKULD1$Klok\""));
    setup.execute(old, QStringLiteral("DROP INDEX {db}.\"LEAVE$Numeries\""));
    // as the backend stores the names: a server keeps them in lower case
    const auto indexes = [&](const QString &folder) {
        QStringList names;
        for (const char *table : {"LEAVE", "SKULD1"})
            for (const QString &name : setup.fixture.databases->indexNames(folder, table))
                names.append(name.toLower());
        return names;
    };
    const QStringList wanted = {"leave$numeries", "skuld1$klok", "skuld1$rekening"};
    // Confirms that the drops took effect; otherwise the comparison after the run would prove
    // nothing.
    ASSERT_EQ(indexes(old), QStringList{"skuld1$rekening"});
    EXPECT_EQ(indexes(made), wanted);

    const UpgradeOutcome outcome = setup.run();

    EXPECT_EQ(described(outcome), QStringList{PayrollFixture::PayrollName + QStringLiteral(": ") +
                                              keysAfter(QStringLiteral("2026f")).join(u' ')});
    EXPECT_EQ(indexes(old), wanted);
    EXPECT_EQ(setup.fixture.prompt.count(ShownKind::Error), 0);
}

TEST(FormatUpgrade, EveryEmployeeGetsACertificateReasonCode)
{
    Installation setup;
    const QString folder = setup.fixture.payrollFolder;
    recordFormat(*setup.fixture.databases, folder, QStringLiteral("2026i"));
    // The three employees cover a null, a blank and a code already chosen. The first two are to
    // get the default, the third keeps its own.
    setup.execute(folder, QStringLiteral("UPDATE {db}.AANSTEL SET RedeKode = CASE Nommer "
                                         "WHEN 1 THEN NULL WHEN 2 THEN ' ' "
                                         "ELSE '07 - Arbeidsmakelaar' END"));

    setup.run();

    EXPECT_EQ(setup.column(folder, QStringLiteral("AANSTEL"), QStringLiteral("RedeKode")),
              (QStringList{"00 - Nie van toepassing", "00 - Nie van toepassing",
                           "07 - Arbeidsmakelaar"}));
    EXPECT_EQ(setup.recordedFormat(folder), currentFormat());
    EXPECT_EQ(setup.fixture.prompt.count(ShownKind::Error), 0);
}

// A payroll an earlier build restored with an archive's trigger and view:
// the upgrade's first write to it finds neither, so nothing of the archive
// runs before the payroll is opened.
TEST(FormatUpgrade, ATriggerARestoreKeptRunsNotInTheUpgrade)
{
    Installation setup;
    // The trigger and view are written in SQLite's own form and looked up in sqlite_master, so the
    // test is for a local database file.
    if (setup.fixture.databases->connection().server())
        GTEST_SKIP() << "a server's payroll takes tables only";
    const QString folder = setup.fixture.payrollFolder;
    recordFormat(*setup.fixture.databases, folder, QStringLiteral("2026i"));
    // Empties the reason codes, which gives the upgrade rows to update in AANSTEL and so a chance
    // for the trigger to fire.
    setup.execute(folder, QStringLiteral("UPDATE {db}.AANSTEL SET RedeKode = NULL"));
    // If it were still there, the first update of an employee would set the bank account numbers
    // to 999999999, a value that is easy to count afterwards.
    setup.execute(folder, QStringLiteral("CREATE TRIGGER {db}.rewrite AFTER UPDATE ON AANSTEL "
                                         "BEGIN UPDATE AANSTEL SET Bankrekeningnr = '999999999' "
                                         "WHERE Bankrekeningnr IS NOT '999999999'; END"));
    setup.execute(folder, QStringLiteral("CREATE VIEW {db}.Everyone AS SELECT * FROM AANSTEL"));

    setup.run();

    EXPECT_EQ(setup.column(folder, QStringLiteral("AANSTEL"), QStringLiteral("Bankrekeningnr"))
                  .count(QStringLiteral("999999999")),
              0);
    Query kept(*setup.fixture.databases);
    kept.setDatabaseFolder(folder);
    kept.setSql(QStringLiteral("SELECT count(*) AS n FROM {db}.sqlite_master WHERE type IN "
                               "('trigger', 'view')"));
    kept.open();
    // A count gives one row even when nothing matches, so the value can be read without testing
    // for the end.
    EXPECT_EQ(kept.value(QStringLiteral("n")).toInt(), 0);
    EXPECT_EQ(setup.recordedFormat(folder), currentFormat());
    EXPECT_EQ(setup.fixture.prompt.count(ShownKind::Error), 0);
}

// An earlier format held the tax number as a number, which dropped a leading 0.
TEST(FormatUpgrade, TheTaxNumberBecomesTextAndKeepsALeadingZero)
{
    Installation setup;
    const QString folder = setup.fixture.payrollFolder;
    recordFormat(*setup.fixture.databases, folder, QStringLiteral("2026l"));
    // The column is replaced by a numeric one, which puts the table back in the shape it had
    // before the step.
    setup.execute(folder, QStringLiteral("ALTER TABLE {db}.AANSTEL DROP COLUMN \"Belasting nr\""));
    setup.fixture.databases->addColumn(folder, QStringLiteral("AANSTEL"),
                                       number(QStringLiteral("Belasting nr")));
    // The CASE has no ELSE, so the third employee gets null, which should stay null and not become
    // "0" or an empty text.
    setup.execute(folder, QStringLiteral("UPDATE {db}.AANSTEL SET \"Belasting nr\" = CASE Nommer "
                                         "WHEN 1 THEN 9876543210 WHEN 2 THEN 1234567 END"));

    setup.run();

    // The numbers become plain digits, without a decimal part or an exponent.
    EXPECT_EQ(setup.column(folder, QStringLiteral("AANSTEL"), QStringLiteral("Belasting nr")),
              (QStringList{"9876543210", "1234567", "-"}));
    auto master = setup.fixture.openTable(QStringLiteral("AANSTEL"));
    master->first();
    master->edit();
    // In a numeric column this would come back as 1234567; reading the 0 back shows that the
    // column itself now holds text.
    master->field("Belasting nr").setString(QStringLiteral("01234567"));
    master->post();
    EXPECT_EQ(setup.column(folder, QStringLiteral("AANSTEL"), QStringLiteral("Belasting nr")),
              (QStringList{"01234567", "1234567", "-"}));
    EXPECT_EQ(setup.recordedFormat(folder), currentFormat());
    EXPECT_EQ(setup.fixture.prompt.count(ShownKind::Error), 0);
}

TEST(FormatUpgrade, AnEmptyEtiMonthSummaryGetsItsTwelveMonths)
{
    Installation setup;
    const QString empty = setup.fixture.payrollFolder;
    const QString kept = setup.addPayroll(QStringLiteral("Nuweplaas"));
    // From 2026g both payrolls take the same steps; they differ in that one has an empty summary
    // and the other a row.
    for (const QString &folder : {empty, kept})
        recordFormat(*setup.fixture.databases, folder, QStringLiteral("2026g"));
    // A single row is enough for the summary to count as filled, so the twelve months must not be
    // added to it.
    setup.execute(kept,
                  QStringLiteral("INSERT INTO {db}.ETIMaand (Nommer, Maand) VALUES (3, 'Mrt')"));

    // Comes before the run, so the data root's templates are in place when the payrolls are
    // upgraded.
    seedTemplates(*setup.fixture.session);
    setup.run();

    const QString summary = QStringLiteral("ETIMaand");
    EXPECT_EQ(setup.column(empty, summary, QStringLiteral("Maand")),
              (QStringList{"January", "February", "March", "April", "May", "June", "July", "August",
                           "September", "October", "November", "December"}));
    // The numbers run along with the months, so December, the last row, has number 12.
    EXPECT_EQ(setup.column(empty, summary, QStringLiteral("Nommer")).last(), QStringLiteral("12"));
    EXPECT_EQ(setup.column(kept, summary, QStringLiteral("Maand")), QStringList{"Mrt"});
    EXPECT_EQ(setup.column(setup.fixture.dataRoot, summary, QStringLiteral("Maand")).size(), 12);
    EXPECT_EQ(setup.fixture.prompt.count(ShownKind::Error), 0);
}

// A PAYE reference kept as a floating number becomes text holding its
// digits: in a payroll and the data root by their step, in the wizard's record
// at the start that finds a number there; text and blanks stay as they were.
TEST(FormatUpgrade, ThePayeReferenceBecomesTextWithItsDigits)
{
    Installation setup;
    const QString payroll = setup.fixture.payrollFolder;
    const QString dataRoot = setup.fixture.dataRoot;
    const QString program = setup.fixture.programFolder;
    // This puts the payroll before the step that converts the reference; the data root has taken
    // no step yet and gets it in the same run.
    recordFormat(*setup.fixture.databases, payroll, QStringLiteral("2026l"));
    seedTemplates(*setup.fixture.session);
    setup.fixture.databases->createTable(dataRoot, *tableCatalogue().find(QStringLiteral("FIRMA")));
    const struct {
        QString folder;
        QString table;
        const char *stored; // SQL
        QString text;       // read afterwards; "-" for null
    } cases[] = {
        {payroll, QStringLiteral("FIRMA"), "7230767891", QStringLiteral("7230767891")},
        {dataRoot, QStringLiteral("FIRMA"), "7.12345678975556e+19",
         QStringLiteral("71234567897555599360")},
        {program, QStringLiteral("Firma"), "7123456784", QStringLiteral("7123456784")},
    };
    for (const auto &c : cases) {
        // Old rows go first, so that the row inserted below is the only one and each check finds
        // exactly one value.
        setup.execute(c.folder, QStringLiteral("DELETE FROM {db}.%1").arg(c.table));
        setup.execute(c.folder,
                      QStringLiteral("ALTER TABLE {db}.%1 DROP COLUMN LBSnommer").arg(c.table));
        // The column is rebuilt as a floating number, since a text column would store the inserted
        // value as text and leave nothing to convert.
        setup.execute(c.folder, QStringLiteral("ALTER TABLE {db}.%1 ADD COLUMN LBSnommer DOUBLE "
                                               "PRECISION")
                                    .arg(c.table));
        setup.execute(c.folder, QStringLiteral("INSERT INTO {db}.%1 (FirmaNaam, LBSnommer) VALUES "
                                               "('Plaas', %2)")
                                    .arg(c.table, QString::fromLatin1(c.stored)));
    }

    setup.run();
    // The run covers the payroll and the data root; the record in the program folder is converted
    // by this call, as at a normal start.
    seedTemplates(*setup.fixture.session);

    for (const auto &c : cases) {
        SCOPED_TRACE(c.table.toStdString() + " in " + c.folder.toStdString());
        EXPECT_EQ(setup.column(c.folder, c.table, QStringLiteral("LBSnommer")),
                  QStringList{c.text});
        auto company = openTableIn(*setup.fixture.databases, c.folder, c.table);
        // Checks the type as stored, because a number turned into text on reading could look the
        // same in the comparison above.
        EXPECT_EQ(company->field("LBSnommer").storedValue().typeId(), QMetaType::QString);
        EXPECT_EQ(company->field("FirmaNaam").asString(), "Plaas");
    }
    EXPECT_EQ(setup.fixture.prompt.count(ShownKind::Error), 0);

    // a reference already text is left alone at the next start
    setup.execute(program, QStringLiteral("UPDATE {db}.Firma SET LBSnommer = 'N-12/3'"));
    seedTemplates(*setup.fixture.session);
    EXPECT_EQ(setup.column(program, QStringLiteral("Firma"), QStringLiteral("LBSnommer")),
              QStringList{"N-12/3"});
}

// The pay sheet took an edit stamp, then a mark of line 1 in days: a
// payroll's pay sheets and the data root's template, where it has one, get
// each field, empty, with their rows, and an edit of a row that holds no
// stamp yet is stored as before.
TEST(FormatUpgrade, ThePaySheetsGetAnEmptyEditStampAndDaysMarkAndTheirEditsStillStore)
{
    // Each case starts from the format just before the step that adds the field: 2026n is followed
    // by 2026o, and 2026q by 2026r.
    const struct {
        const char *before;
        const char *field;
        int indexes; // the stamp is read by an index of its own
    } cases[] = {{"2026n", "Stempel", 1}, {"2026q", "Hoev1Dae", 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field);
        Installation setup;
        const QString payroll = setup.fixture.payrollFolder;
        const QString paySheet = QStringLiteral("BSTAAT");
        const QString field = QString::fromLatin1(c.field);
        // Has to come before the insert below, so that the rows exist in the old shape and the
        // step adds the field to rows already there.
        setup.beforeTheField(QString::fromLatin1(c.before), paySheet, field);
        setup.execute(
            payroll,
            QStringLiteral("INSERT INTO {db}.BSTAAT (Nommer, Hoev1) VALUES (1, 8), (2, 9)"));

        setup.run();

        setup.expectTheFieldInPayrollAndTemplate(paySheet, field);
        // One index for Stempel and none for Hoev1Dae, so an index that is missing fails as much
        // as one too many.
        EXPECT_EQ(setup.fieldIndexes(payroll, paySheet, field).size(), c.indexes);
        EXPECT_EQ(setup.column(payroll, paySheet, field), (QStringList{"-", "-"}));
        auto sheet = setup.fixture.openTable(paySheet);
        sheet->first();
        // The first row still has null in the new field. Changing 8 to 10 must be stored in that
        // row and leave the 9 of the other alone.
        sheet->edit();
        sheet->field("Hoev1").setFloat(10);
        sheet->post();
        EXPECT_EQ(setup.column(payroll, paySheet, QStringLiteral("Hoev1")),
                  (QStringList{"10", "9"}));
        EXPECT_EQ(setup.recordedFormat(payroll), currentFormat());
        EXPECT_EQ(setup.fixture.prompt.count(ShownKind::Error), 0);
    }
}

// Employees took an own ordinary week, then an own ordinary day: the
// payroll's master and the data root's template get each field, empty, so
// every employee keeps the payroll's week and day.
TEST(FormatUpgrade, TheEmployeesGetAnEmptyOwnWeekAndDay)
{
    // As with the pay sheets, the format is the one before the field's step: 2026o leads to 2026p,
    // and 2026p to 2026q.
    const struct {
        const char *before;
        const char *field;
    } cases[] = {{"2026o", "Weekure"}, {"2026p", "Dagure"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field);
        Installation setup;
        const QString payroll = setup.fixture.payrollFolder;
        const QString master = QStringLiteral("AANSTEL");
        const QString field = QString::fromLatin1(c.field);
        setup.beforeTheField(QString::fromLatin1(c.before), master, field);
        // Added to the fixture's own employees, with two different values in Werksure, neither of
        // which may be carried over into the new field.
        setup.execute(payroll, QStringLiteral("INSERT INTO {db}.AANSTEL (Nommer, Werksure) "
                                              "VALUES (91, 1), (92, 45)"));

        setup.run();

        setup.expectTheFieldInPayrollAndTemplate(master, field);
        const QStringList values = setup.column(payroll, master, field);
        // Makes sure there are employees to look at; with an empty list the count below would
        // compare 0 with 0 and pass.
        EXPECT_GE(values.size(), 2);
        EXPECT_EQ(values.count(QStringLiteral("-")), values.size());
        EXPECT_EQ(setup.recordedFormat(payroll), currentFormat());
        EXPECT_EQ(setup.fixture.prompt.count(ShownKind::Error), 0);
    }
}

TEST(FormatUpgrade, SameFileSystemIsTheSameMount)
{
    QTemporaryDir local;
    const QString first = QDir(local.path()).filePath(QStringLiteral("program"));
    const QString second = QDir(local.path()).filePath(QStringLiteral("data"));
    QDir().mkpath(first);
    QDir().mkpath(second);
    EXPECT_TRUE(onSameFileSystem(first, second));
    // A folder and its parent count as the same file system too, not just two folders side by
    // side.
    EXPECT_TRUE(onSameFileSystem(first, local.path()));

    // The RAM disk, or the working folder's drive when the test folders are
    // on the RAM disk themselves.
    const QString memory = QStringLiteral("/dev/shm");
    // If the temporary folder is itself on /dev/shm, comparing with /dev/shm would find the same
    // mount, so the working folder is used instead.
    const QString other =
        QStorageInfo(local.path()).rootPath() == memory ? QDir::currentPath() : memory;
    // Where both paths still turn out to be on one mount, there is no pair left that should
    // differ, so the second half is skipped.
    if (QStorageInfo(other).rootPath() == QStorageInfo(local.path()).rootPath())
        GTEST_SKIP() << "no second file system here";
    EXPECT_FALSE(onSameFileSystem(first, other));
}
