// A data root made only by the program's own start-up and payroll creation,
// not by the test fixture: no template tables of its own beyond what the
// start-up seeds and no format marker files.  The upgrade at the next start
// shows nothing, and a year end carries a payroll without an error line.  A
// first start killed halfway, on SQLite files or a server, leaves no table
// without its keys.
#include "core/session.h"
#include "data/data_module.h"
#include "data/table_catalogue.h"
#include "payrolls/create/create_payroll.h"
#include "payrolls/month_map_rows.h"
#include "payrolls/payroll_folders.h"
#include "payrolls/upgrade/format_upgrade.h"
#include "payrolls/upgrade/format_version.h"
#include "payrolls/upgrade/upgrade_progress.h"
#include "payrolls/upgrade/upgrade_steps.h"
#include "payrolls/yearend/year_end.h"
#include "platform/db/connection/query.h"
#include "platform/db/databases.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/transaction.h"
#include "platform/files/path_lookup.h"
#include "platform/ini/ini_file.h"
#include "platform/text/cp1252.h"
#include "setup/reference/sars_codes.h"
#include "support/declared_indexes.h"
#include "support/payroll_fixture.h"
#include "support/scripted_prompt.h"
#include "support/tax_year_periods.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <memory>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velder {
namespace {

class CountingProgress : public UpgradeProgress {
public:
    void beginStep(int) override { ++steps; }
    void beginFolder(const QString &) override {}
    void beginTable(const QString &, int) override {}
    void endTable() override {}
    void endStep() override {}

    int steps = 0;
};

const QString Farm = QStringLiteral("Plaas26");
const QString Shop = QStringLiteral("Winkel26");

// The program's installation: a program folder and a data root beside it,
// nothing in either until the program makes it.
class ProgramMadeDataRoot : public ::testing::Test {
protected:
    ProgramMadeDataRoot()
    {
        dataRoot = root.filePath(QStringLiteral("data"));
        programFolder = root.filePath(QStringLiteral("program"));
        QDir().mkpath(dataRoot);
        QDir().mkpath(programFolder);
        databases = std::make_unique<Databases>(programFolder, tableCatalogue());
        session = std::make_unique<Session>(prompt, *databases);
        session->dataRoot = dataRoot;
        session->programFolder = programFolder;
    }

    // What the program does when the main window first shows.
    UpgradeOutcome startUp()
    {
        progress.steps = 0;
        return upgradeAtFirstShow(*session, progress);
    }

    // What the new-payroll wizard does when the clerk accepts it.
    void createPayrollAsTheClerk(const QString &name, const QString &companyName)
    {
        Table company(*databases, TemplateCompanyTable, DatabaseKind::ProgramFolder);
        openTemplateCompany(*session, company);
        const NewPayroll payroll{name,
                                 QStringLiteral("Wag-5"),
                                 QStringLiteral("Wag-5"),
                                 QStringLiteral("Klerk"),
                                 QDate(2026, 3, 1),
                                 QDate(2026, 3, 31),
                                 0}; // line 1 paid by the hour
        const CompanyValues values = {
            {QStringLiteral("FirmaNaam"), companyName},
            {QStringLiteral("BetaalPeriode"), QStringLiteral("Maandeliks")}};
        ASSERT_TRUE(createPayroll(
            *session, payroll, company, values, [] {}, [](const QString &) {}));
        company.close();
    }

    QString folderOf(const QString &name) const { return QDir(dataRoot).filePath(name); }

    // What the prompt showed since the mark, one line each.
    void mark() { marked = prompt.shown().size(); }
    QStringList shownSinceMark() const
    {
        QStringList texts;
        for (size_t i = marked; i < prompt.shown().size(); ++i)
            texts.append(prompt.shown()[i].text);
        return texts;
    }

    QString recordedFormat(const QString &folder)
    {
        Query query(*databases);
        query.setDatabaseFolder(folder);
        query.setSql(QStringLiteral("SELECT Version FROM {db}.FormatVersion"));
        query.open();
        return query.eof() ? QString() : query.value(QStringLiteral("Version")).toString();
    }

    int rows(const QString &folder, const QString &table)
    {
        Query query(*databases);
        query.setDatabaseFolder(folder);
        query.setSql(QStringLiteral("SELECT count(*) AS n FROM {db}.\"%1\"").arg(table));
        query.open();
        return query.value(QStringLiteral("n")).toInt();
    }

    QTemporaryDir root;
    QString dataRoot;
    QString programFolder;
    ScriptedPrompt prompt;
    std::unique_ptr<Databases> databases;
    std::unique_ptr<Session> session;
    CountingProgress progress;
    size_t marked = 0;
};

// The authorizer that ends the process as the first index of the table
// `killedTable` names is about to be made, after its CREATE TABLE ran.
int killAtFirstIndex(void *killedTable, int action, const char *, const char *table, const char *,
                     const char *)
{
    if (action == SQLITE_CREATE_INDEX && table &&
        qstricmp(table, static_cast<const char *>(killedTable)) == 0)
        raise(SIGKILL);
    return SQLITE_OK;
}

// The program's start on an installation, in its own process when
// `killedTable` is set, ended there as that table's first index is made
// (a power cut, a program ended as not responding).
void startProgram(const QString &dataRoot, const QString &programFolder,
                  const char *killedTable = nullptr)
{
    Databases databases(programFolder, tableCatalogue());
    if (killedTable)
        sqlite3_set_authorizer(databases.connection().handle(), killAtFirstIndex,
                               const_cast<char *>(killedTable));
    ScriptedPrompt prompt;
    Session session(prompt, databases);
    session.dataRoot = dataRoot;
    session.programFolder = programFolder;
    CountingProgress progress;
    upgradeAtFirstShow(session, progress);
}

// A first start killed between making a shipped table and its keys: the
// next start finds the table whole, with every key and index its
// declaration names, in the data root and the program folder alike.
TEST(FirstStartKilled, LeavesNoTableWithoutItsKeys)
{
    for (const char *table : {"REKENING", "ETIMaand", "Kodes"}) {
        SCOPED_TRACE(table);
        QTemporaryDir root;
        const QString dataRoot = root.filePath(QStringLiteral("data"));
        const QString programFolder = root.filePath(QStringLiteral("program"));
        ASSERT_TRUE(QDir().mkpath(dataRoot) && QDir().mkpath(programFolder));
        const pid_t child = fork();
        if (child == 0) {
            alarm(60);
            try {
                startProgram(dataRoot, programFolder, table);
            } catch (...) {
            }
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the start ended before the table";

        startProgram(dataRoot, programFolder);
        Databases databases(programFolder, tableCatalogue());
        EXPECT_EQ(declaredIndexesMissing(databases, dataRoot, DatabaseKind::DataRoot),
                  QStringList());
        EXPECT_EQ(declaredIndexesMissing(databases, programFolder, DatabaseKind::ProgramFolder),
                  QStringList());
        EXPECT_TRUE(databases.tableExists(dataRoot, QString::fromLatin1(table)));
    }
}

// The same on a server: the first start's other process is ended while it
// waits to make REKENING's key (a relation of that name another step has
// made and not yet committed keeps it waiting).
TEST(FirstStartKilled, OnAServerLeavesNoTableWithoutItsKeys)
{
    PayrollFixture fixture;
    if (!fixture.server.address())
        GTEST_SKIP() << "on SQLite files the test above ends the start";
    {
        Transaction blocking(*fixture.databases);
        Query name(*fixture.databases);
        name.setDatabaseFolder(fixture.dataRoot);
        name.setSql(QStringLiteral("CREATE TABLE {db}.\"REKENING$primary\" (Taken INTEGER)"));
        name.execute();
        const pid_t child = fork();
        if (child == 0) {
            alarm(60);
            try {
                const auto own = fixture.openDatabases();
                ScriptedPrompt prompt;
                Session session(prompt, *own);
                session.dataRoot = fixture.dataRoot;
                session.programFolder = fixture.programFolder;
                CountingProgress progress;
                upgradeAtFirstShow(session, progress);
            } catch (...) {
            }
            _exit(0);
        }
        Query waiting(*fixture.databases);
        waiting.setSql(QStringLiteral("SELECT count(*) AS n FROM pg_locks WHERE NOT granted"));
        bool waits = false;
        for (int tries = 0; tries < 400 && !waits; ++tries) {
            waiting.open();
            waits = waiting.value(QStringLiteral("n")).toInt() > 0;
            waiting.close();
            if (!waits)
                usleep(50000);
        }
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(waits) << "the start never reached REKENING's key";
    } // the relation in the key's way goes

    CountingProgress progress;
    upgradeAtFirstShow(*fixture.session, progress);
    EXPECT_TRUE(fixture.databases->tableExists(fixture.dataRoot, QStringLiteral("REKENING")));
    EXPECT_EQ(declaredIndexesMissing(*fixture.databases, fixture.dataRoot, DatabaseKind::DataRoot),
              QStringList());
}

TEST_F(ProgramMadeDataRoot, UpgradeRunsWithoutAnyMessage)
{
    startUp();
    createPayrollAsTheClerk(Farm, QStringLiteral("Plaas Boerdery"));
    createPayrollAsTheClerk(Shop, QStringLiteral("Winkel Bk"));
    EXPECT_EQ(payrollFolders(dataRoot), (QStringList{Farm, Shop}));
    EXPECT_TRUE(QDir(dataRoot).entryList({QStringLiteral("Ver*.txt")}, QDir::Files).isEmpty());
    mark();

    // The next start: both payrolls are at the current format already.
    EXPECT_TRUE(startUp().upgraded.isEmpty());
    EXPECT_EQ(progress.steps, 0);
    EXPECT_EQ(shownSinceMark(), QStringList());

    // A payroll left at an earlier format (as an older program made it) goes
    // through every later step; the data root ships no marker to copy.
    recordFormat(*databases, folderOf(Shop), QStringLiteral("2014"));
    const UpgradeOutcome outcome = startUp();
    ASSERT_EQ(outcome.upgraded.size(), 1);
    EXPECT_EQ(outcome.upgraded[0].name, Shop);
    EXPECT_EQ(outcome.upgraded[0].steps.size(), formatSteps().size() - 1);
    EXPECT_EQ(shownSinceMark(), QStringList());
    for (const QString &name : {Farm, Shop})
        EXPECT_EQ(recordedFormat(folderOf(name)), currentFormat()) << name.toStdString();
    // the markers are left as a courtesy, written afresh
    EXPECT_TRUE(QFileInfo::exists(QDir(folderOf(Shop)).filePath(QStringLiteral("Ver2026e.txt"))));
    EXPECT_TRUE(QFileInfo::exists(QDir(folderOf(Shop)).filePath(QStringLiteral("Ver2015i.txt"))));
    // and so is the data root's "reset.ini"
    const QString resetFile = QDir(dataRoot).filePath(QStringLiteral("reset.ini"));
    const IniFile reset(resetFile);
    for (const FormatStep &step : formatSteps())
        EXPECT_EQ(reset.readInteger(QStringLiteral("UPGRADE"), step.key, 0), 1)
            << step.key.toStdString();

    // the courtesy files are not the record: without them nothing runs again
    QFile::remove(resetFile);
    for (const QString &marker :
         QDir(folderOf(Shop)).entryList({QStringLiteral("Ver*.txt")}, QDir::Files))
        QFile::remove(QDir(folderOf(Shop)).filePath(marker));
    EXPECT_TRUE(startUp().upgraded.isEmpty());
    EXPECT_EQ(progress.steps, 0);
    EXPECT_EQ(shownSinceMark(), QStringList());
}

// A new payroll takes the month map's twelve months from the template; one
// whose map was made empty gets them from the upgrade, and a map holding rows
// keeps them.
TEST_F(ProgramMadeDataRoot, NewAndUpgradedPayrollsHoldTheTwelveMonths)
{
    const auto months = [this](const QString &folder) {
        QStringList texts;
        auto map = openTableIn(*databases, folder, MonthMapTable);
        for (map->first(); !map->eof(); map->next())
            texts.append(map->field("Month").asString() + u' ' + map->field("StartPer").asString());
        return texts;
    };
    QStringList twelve;
    for (const QString &month : monthMapMonths())
        twelve.append(month + u' ');
    ASSERT_EQ(twelve.size(), 12);
    EXPECT_EQ(twelve.first(), "Mar / Mrt ");
    EXPECT_EQ(twelve.last(), "Feb ");

    startUp();
    createPayrollAsTheClerk(Farm, QStringLiteral("Plaas Boerdery"));
    createPayrollAsTheClerk(Shop, QStringLiteral("Winkel Bk"));
    EXPECT_EQ(months(folderOf(Farm)), twelve);
    openTableIn(*databases, folderOf(Shop), MonthMapTable)->emptyTable();
    {
        auto map = openTableIn(*databases, folderOf(Farm), MonthMapTable);
        map->edit();
        map->field("StartPer").setInteger(1);
        map->post();
    }
    for (const QString &name : {Farm, Shop})
        recordFormat(*databases, folderOf(name), QStringLiteral("2026g"));
    startUp();

    EXPECT_EQ(months(folderOf(Shop)), twelve);
    QStringList kept = twelve;
    kept.first() += u'1';
    EXPECT_EQ(months(folderOf(Farm)), kept);
}

// The day table's 42 days come with the data root's template, so a new
// payroll has them and an older one gets them from its step "2026e".
TEST_F(ProgramMadeDataRoot, NewAndUpgradedPayrollsHoldTheDayTable)
{
    const auto days = [this](const QString &folder) {
        QStringList texts;
        auto table = openTableIn(*databases, folder, QStringLiteral("BSure"));
        for (table->first(); !table->eof(); table->next())
            texts.append(table->field("Day").asString() + u' ' + table->field("Nhrs").asString());
        return texts;
    };
    startUp();
    createPayrollAsTheClerk(Farm, QStringLiteral("Plaas Boerdery"));
    createPayrollAsTheClerk(Shop, QStringLiteral("Winkel Bk"));
    const QStringList farm = days(folderOf(Farm));
    ASSERT_EQ(farm.size(), 42);
    EXPECT_EQ(farm.mid(4, 4), (QStringList{"1F 9", "1S 0", "1Su 0", "2M 9"}));
    EXPECT_EQ(farm.last(), "6Su 0");
    EXPECT_EQ(days(dataRoot), farm);

    openTableIn(*databases, folderOf(Shop), QStringLiteral("BSure"))->emptyTable();
    recordFormat(*databases, folderOf(Shop), QStringLiteral("2026d"));
    startUp();
    EXPECT_EQ(days(folderOf(Shop)), farm);
}

// The hours window's week setup comes with its seven days, Monday first, so
// a new payroll has them and an older one with an empty setup gets them from
// its step "2026l".
TEST_F(ProgramMadeDataRoot, NewAndUpgradedPayrollsHoldTheWeekSetup)
{
    const auto days = [this](const QString &folder) {
        QStringList texts;
        auto table = openTableIn(*databases, folder, QStringLiteral("UreOpstel"));
        for (table->first(); !table->eof(); table->next())
            texts.append(table->field("Dag").asString() + u' ' +
                         table->field("Normale").asString() + u' ' +
                         table->field("Vakansie").asString());
        return texts;
    };
    const QStringList seven = {"Ma 0 False", "Di 0 False", "Wo 0 False", "Do 0 False",
                               "Vr 0 False", "Sa 0 False", "So 0 False"};
    startUp();
    createPayrollAsTheClerk(Farm, QStringLiteral("Plaas Boerdery"));
    createPayrollAsTheClerk(Shop, QStringLiteral("Winkel Bk"));
    EXPECT_EQ(days(folderOf(Farm)), seven);

    openTableIn(*databases, folderOf(Shop), QStringLiteral("UreOpstel"))->emptyTable();
    recordFormat(*databases, folderOf(Shop), QStringLiteral("2026k"));
    startUp();
    EXPECT_EQ(days(folderOf(Shop)), seven);
}

// An older installation's account template still holds SITE (4101) on the
// PAYE account, and a payroll made from it was stamped with the format of its
// day.  The next start changes the template and that payroll, so every
// payroll, made before or after, certifies PAYE under 4102.
TEST_F(ProgramMadeDataRoot, PayrollsFromAnOlderAccountTemplateCertifyPayeAs4102)
{
    const auto payeCode = [this](const QString &folder) {
        auto accounts = openTableIn(*databases, folder, QStringLiteral("REKENING"));
        EXPECT_TRUE(accounts->locate({QStringLiteral("No")}, {11}));
        return accounts->field("Kode").asString() + u' ' +
               accounts->field("KodeBeskrywing").asString();
    };
    const QString paye = QStringLiteral("4102 ") + shippedDescription(QStringLiteral("4102"));
    startUp();
    {
        auto accounts = openTableIn(*databases, dataRoot, QStringLiteral("REKENING"));
        ASSERT_TRUE(accounts->locate({QStringLiteral("No")}, {11}));
        accounts->edit();
        accounts->field("Kode").setString(QStringLiteral("4101"));
        accounts->field("KodeBeskrywing").setString(QStringLiteral("SITE"));
        accounts->post();
    }
    createPayrollAsTheClerk(Shop, QStringLiteral("Winkel Bk"));
    ASSERT_EQ(payeCode(folderOf(Shop)), QStringLiteral("4101 SITE"));
    for (const QString &folder : {dataRoot, folderOf(Shop)})
        recordFormat(*databases, folder, QStringLiteral("2026i"));

    startUp();
    createPayrollAsTheClerk(Farm, QStringLiteral("Plaas Boerdery"));

    EXPECT_EQ(payeCode(dataRoot), paye);
    EXPECT_EQ(payeCode(folderOf(Farm)), paye);
    EXPECT_EQ(payeCode(folderOf(Shop)), paye);
    EXPECT_EQ(prompt.count(ShownKind::Error), 0);
}

// Every step that changes the pay accounts changes the data root's account
// template alike: an installation from before the first format step (no
// account ETI flag, PAYE under SITE) upgraded, a payroll made afterwards has
// the accounts of the upgraded one.
TEST_F(ProgramMadeDataRoot, TheAccountTemplateTakesTheStepsThePayrollsAccountsTake)
{
    const auto execute = [this](const QString &folder, const QString &sql) {
        Query statement(*databases);
        statement.setDatabaseFolder(folder);
        statement.setSql(sql);
        statement.execute();
    };
    const auto accounts = [this](const QString &folder) {
        Query query(*databases);
        query.setDatabaseFolder(folder);
        query.setSql(QStringLiteral("SELECT * FROM {db}.REKENING WHERE No = 11"));
        query.open();
        QStringList fields;
        for (const QString &column : query.columns())
            fields.append(column + u'=' + query.value(column).toString());
        fields.sort(); // a field the upgrade added stands last
        return fields;
    };
    startUp();
    createPayrollAsTheClerk(Shop, QStringLiteral("Winkel Bk"));
    for (const QString &folder : {dataRoot, folderOf(Shop)}) {
        execute(folder, QStringLiteral("ALTER TABLE {db}.REKENING DROP COLUMN ETI"));
        execute(folder, QStringLiteral("UPDATE {db}.REKENING SET Kode = '4101', "
                                       "KodeBeskrywing = 'SITE' WHERE No = 11"));
        execute(folder, QStringLiteral("DELETE FROM {db}.FormatVersion"));
    }
    QFile::remove(QDir(dataRoot).filePath(QStringLiteral("reset.ini")));

    startUp();
    createPayrollAsTheClerk(Farm, QStringLiteral("Plaas Boerdery"));

    const QStringList upgraded = accounts(folderOf(Shop));
    EXPECT_TRUE(upgraded.contains(QStringLiteral("ETI=")));
    EXPECT_TRUE(upgraded.contains(QStringLiteral("Kode=4102")));
    EXPECT_EQ(accounts(dataRoot), upgraded);
    EXPECT_EQ(accounts(folderOf(Farm)), upgraded);
    EXPECT_EQ(prompt.count(ShownKind::Error), 0);
}

TEST_F(ProgramMadeDataRoot, YearEndListsNothingMissing)
{
    startUp();
    createPayrollAsTheClerk(Farm, QStringLiteral("Plaas Boerdery"));
    createPayrollAsTheClerk(Shop, QStringLiteral("Winkel Bk"));
    startUp();
    mark();

    // The farm is open, as after opening it.
    const QString farm = folderOf(Farm);
    session->payrollFolder = farm;
    session->payrollName = Farm;
    session->accessLevel = 5;
    DataModule data(*session);
    data.pointAtFolder(farm);
    {
        auto history = openTableIn(*databases, farm, QStringLiteral("Trsaksie"));
        history->append();
        history->field("Klok").setInteger(1);
        history->field("Rekening").setInteger(1);
        history->post();
    }
    makeNextYearsFirstCurrent(*databases, farm);

    for (int i = 0; i < 3; ++i)
        prompt.queueAnswer(Answer::Yes);
    const auto period = confirmYearEnd(*session, data, QStringLiteral("Plaas27"));
    ASSERT_TRUE(period.has_value());
    const QStringList errors = performYearEnd(*session, data, QStringLiteral("Plaas27"), *period);

    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    const QString errorList = findCaseInsensitive(farm, ErrorListName);
    ASSERT_TRUE(QFileInfo::exists(errorList));
    EXPECT_EQ(QFileInfo(errorList).size(), 0);
    EXPECT_EQ(prompt.count(ShownKind::Error), 0) << shownSinceMark().join(u'\n').toStdString();

    const QString next = folderOf(QStringLiteral("Plaas27"));
    ASSERT_TRUE(payrollFolders(dataRoot).contains(QStringLiteral("Plaas27")));
    // the tables the new year starts empty stand there in their registered shape
    for (const char *table : {"Bstaat1", "Trsaksie", "SKULD2", "MToedeel"}) {
        EXPECT_TRUE(databases->tableExists(next, QString::fromLatin1(table))) << table;
        EXPECT_EQ(rows(next, QString::fromLatin1(table)), 0) << table;
    }
    EXPECT_EQ(rows(next, QStringLiteral("PERIODES")), 1);
    EXPECT_EQ(recordedFormat(next), currentFormat());
    data.closeAll();
}

} // namespace
} // namespace velder
