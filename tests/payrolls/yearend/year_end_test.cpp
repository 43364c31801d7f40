// The year end: the checks of the new name, what the next tax year's payroll
// holds, and a run that fails late and leaves nothing behind.
#include "payrolls/payroll_folders.h"
#include "payrolls/upgrade/format_version.h"
#include "payrolls/upgrade/upgrade_steps.h"
#include "payrolls/yearend/year_end.h"
#include "platform/db/connection/query.h"
#include "platform/db/databases.h"
#include "platform/ini/ini_file.h"
#include "platform/text/cp1252.h"
#include "support/payroll_fixture.h"
#include "support/period_moved_elsewhere.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Runs the year end against a small payroll whose current period is March 2028, and compares
// folders, tables, files and messages before and after. A run has two halves: confirmYearEnd asks
// the questions and yields the new payroll's first period, and performYearEnd then makes the
// payroll and returns the error list. Answers must be queued before the first half starts. The
// tests cover refused names, a period moved between the halves, a full run and one that fails
// late; the old payroll's contents are the yardstick in the last two.
const QString NextYearName = QStringLiteral("LONE2028");
const QDate YearFirstDay(2028, 3, 1);
const QDate YearLastDay(2028, 3, 31);

using Values = QList<std::pair<QString, QString>>;

// Each test gets a new object of this class, so a payroll made or a table dropped in one test does
// not reach the next.
class YearEndTest : public ::testing::Test {
protected:
    YearEndTest()
    {
        fixture.session->payrollName = PayrollFixture::PayrollName;
        // Two period rows are enough: number 1, posted (JA), and number 13, still open (NEE).
        // Starting from March 2027, 13 is the month after a full year, so it becomes the new
        // payroll's period 1.
        addRow(QStringLiteral("PERIODES"), {{"Periodenr", "1"},
                                            {"Begindatum", "2027-03-01"},
                                            {"Einddatum", "2027-03-31"},
                                            {"Opdateer", "JA"}});
        addRow(QStringLiteral("PERIODES"), {{"Periodenr", "13"},
                                            {"Begindatum", YearFirstDay.toString(Qt::ISODate)},
                                            {"Einddatum", YearLastDay.toString(Qt::ISODate)},
                                            {"Opdateer", "NEE"}});
        auto company = fixture.openTable(QStringLiteral("FIRMA"));
        company->edit();
        // The company record says which period is current; it has to agree with the open row
        // above.
        company->field("Periode").setInteger(13);
        company->post();
    }

    // As the dialog runs it: nothing when it stopped before the last warning,
    // else the error list.
    std::optional<QStringList> run(const QString &name, int yeses)
    {
        // The number of answers decides how far a run gets. Two cover the opening question and the
        // one about the next period, after which a bad name stops it; the third answers the last
        // warning.
        for (int i = 0; i < yeses; ++i)
            fixture.prompt.queueAnswer(Answer::Yes);
        const auto period = confirmYearEnd(*fixture.session, *fixture.data, name);
        // Nothing is returned here, not an empty list: an empty list would mean that the year end
        // ran and had nothing to report.
        if (!period)
            return std::nullopt;
        return performYearEnd(*fixture.session, *fixture.data, name, *period);
    }

    void addRow(const QString &table, const Values &values)
    {
        // Opens a table of its own for the one row, and gives every value as text, dates in ISO
        // form and numbers too.
        auto rows = fixture.openTable(table);
        rows->append();
        for (const auto &[field, text] : values)
            rows->field(field).setString(text);
        rows->post();
    }

    // Every row of every table of a folder's database and every file beside
    // it but the error list, leaving out the columns named.
    QStringList contents(const QString &folder, const QStringList &ignored = {})
    {
        // Each line starts with the table's or file's name and a bar, as in "SKULD1|2|13|300" if
        // those were all its columns. Two folders or two moments can then be compared as plain
        // lists.
        QStringList lines;
        for (const QString &table : fixture.databases->tableNames(folder)) {
            QStringList columns;
            for (const QString &column : fixture.databases->columnNames(folder, table))
                if (!ignored.contains(column, Qt::CaseInsensitive))
                    columns.append(quoteIdentifier(column));
            Query rows(*fixture.databases);
            rows.setDatabaseFolder(folder);
            // Ordering by rowid keeps the lines in a fixed order, so that two readings of
            // unchanged rows compare equal.
            rows.setSql(QStringLiteral("SELECT %1 FROM {db}.%2 ORDER BY rowid")
                            .arg(columns.join(u','), quoteIdentifier(table)));
            for (rows.open(); !rows.eof(); rows.next()) {
                QStringList values{table};
                for (const QString &column : rows.columns())
                    values.append(rows.value(column).toString());
                lines.append(values.join(u'|'));
            }
        }
        // The error list is left out because a run rewrites it in the old payroll's folder, and
        // the database file because its rows were read above. The other files are taken as hex, so
        // that any changed byte shows.
        for (const QString &file : QDir(folder).entryList(QDir::Files, QDir::Name))
            if (file != ErrorListName &&
                !file.startsWith(Databases::FileName)) // and its companions
                lines.append(file + u'|' + QString::fromLatin1(readFile(folder, file).toHex()));
        return lines;
    }

    QStringList rows(const QString &folder, const QString &table)
    {
        // The bar after the name matters: without it, asking for BSTAAT would also bring the rows
        // of Bstaat1. Case is ignored because the tests and the database may spell a table's name
        // differently.
        QStringList lines;
        for (const QString &line : contents(folder))
            if (line.startsWith(table + u'|', Qt::CaseInsensitive))
                lines.append(line);
        return lines;
    }

    static QByteArray readFile(const QString &folder, const QString &name)
    {
        // A file that cannot be opened gives the same empty bytes as an empty one, so whether a
        // file exists has to be checked by its name.
        QFile file(QDir(folder).filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void writeFile(const QString &name, const QByteArray &bytes)
    {
        // Writes into the old payroll's folder and replaces what the file held. A failed ASSERT
        // leaves only this helper; the calling test goes on.
        QFile file(QDir(fixture.payrollFolder).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QStringList dataRootEntries() const
    {
        // Hidden entries are listed too, so a working folder left behind by a run would show up as
        // a difference.
        return QDir(fixture.dataRoot)
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    // Where the tables live on a server, the folders hold no database file of their own, and the
    // expected file names differ.
    bool onServer() const { return fixture.server.address().has_value(); }

    QString newFolder() const { return QDir(fixture.dataRoot).filePath(NextYearName); }

    std::unique_ptr<Table> openNew(const QString &tableName)
    {
        // The folder is set before the table is opened, so that the rows come from the new payroll
        // and not from the one in the session.
        auto table = std::make_unique<Table>(*fixture.databases, tableName);
        table->setDatabaseFolder(newFolder());
        table->open();
        return table;
    }

    QStringList errorListLines() const
    {
        // The list is read from the old payroll's folder, which is there even when no new payroll
        // was made.
        return readAnsiLines(QDir(fixture.payrollFolder).filePath(ErrorListName));
    }

    PayrollFixture fixture;
};

TEST_F(YearEndTest, NameChecksStopTheRunWithTheirTexts)
{
    const QString done = QStringLiteral("You can now clear balances on payslips and transactions "
                                        "of debt accounts - See \"Wages/Special functions/Consol/"
                                        "Accounts page/Remove and Consolidate button\" - TO BE "
                                        "DONE ON LONE2028 .You are currently in Toetsplaas.");
    const QString invalid = QStringLiteral("The name of the new company is invalid");
    // Two answers go with names refused before the last warning, three with names that get past
    // it. Length is checked before characters: "LONE,2028" has nine and is called too long, while
    // "LONE 28" has seven and fails for its space. "LONE*28" passes both checks and is refused
    // only after the warning. The good name stands last because it makes a payroll, which the
    // cases before it must not find.
    const struct {
        QString name;
        bool eng;
        int yeses;
        ShownKind kind;
        QString text;
        bool pastLastWarning;
    } cases[] = {
        {"", false, 2, ShownKind::Inform,
         "Vul eers die naam van die firma in vir die volgende jaar. ", false},
        {"", true, 2, ShownKind::Inform, "The company name for the new year is not completed. ",
         false},
        {"LONE20289", false, 2, ShownKind::Inform,
         "The company name is too long - 8 characters max.", false},
        {"LONE,2028", false, 2, ShownKind::Inform,
         "The company name is too long - 8 characters max.", false},
        {"LONE 28", false, 2, ShownKind::Inform,
         "The company name is incorrect. Do not include special characters.", false},
        {"2027-28", false, 2, ShownKind::Inform,
         "The company name is incorrect. Do not include special characters.", false},
        {"lone2026", false, 3, ShownKind::Error, invalid, true},
        {"LONE*28", false, 3, ShownKind::Error, invalid, true},
        {"Sendmail", false, 3, ShownKind::Error, invalid, true}, // a folder the upgrade passes by
        {NextYearName, false, 3, ShownKind::Inform, done, true},
    };
    // Makes "lone2026" a name already taken, although the folder is spelled in capitals.
    QDir(fixture.dataRoot).mkdir(QStringLiteral("LONE2026"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        fixture.session->english = c.eng;
        // A marker written afresh for each case: whether it survives tells if the run got as far
        // as replacing the error list.
        writeFile(ErrorListName, "stale line\r\n");
        const QStringList before = dataRootEntries();

        // A value means only that the last warning was passed, so a name refused after it still
        // gives one.
        EXPECT_EQ(run(c.name, c.yeses).has_value(), c.pastLastWarning);

        ASSERT_FALSE(fixture.prompt.shown().empty());
        EXPECT_EQ(fixture.prompt.shown().back().kind, c.kind);
        EXPECT_EQ(fixture.prompt.shown().back().text, c.text);
        // Only the good name may add a folder to the data root.
        if (c.name != NextYearName) {
            EXPECT_EQ(dataRootEntries(), before);
        }
        if (c.pastLastWarning)
            EXPECT_NE(errorListLines(), QStringList{"stale line"});
        else
            EXPECT_EQ(errorListLines(), QStringList{"stale line"});
    }
    EXPECT_TRUE(payrollFolders(fixture.dataRoot).contains(NextYearName));
}

// Another computer, in a process of its own, sets the current period while
// the year end asks its last warning: answered, the year end makes nothing
// and says what happened.
TEST_F(YearEndTest, APeriodSetElsewhereWhileItAskedStopsTheRun)
{
    addRow(QStringLiteral("BSTAAT"), {{"Nommer", "1"}});
    PeriodMovedElsewhere another(fixture);
    for (int i = 0; i < 3; ++i)
        fixture.prompt.queueAnswer(Answer::Yes);
    // The two halves are called apart here, not through run(), so that the other process can step
    // in between them.
    const auto period = confirmYearEnd(*fixture.session, *fixture.data, NextYearName);
    ASSERT_TRUE(period);
    ASSERT_EQ(another.setPeriodTwo(), 0) << "the other computer's step failed";
    // Taken after the other process is done, so that only what the year end itself makes could
    // count as a difference.
    const QStringList before = dataRootEntries();

    performYearEnd(*fixture.session, *fixture.data, NextYearName, *period);

    EXPECT_EQ(fixture.prompt.texts().last(),
              "Another computer set the current period to 2 meanwhile; the year end did not "
              "start. Start it again for the period now current.");
    EXPECT_EQ(dataRootEntries(), before);
}

TEST_F(YearEndTest, NewPayrollStartsTheYearWithWhatItCarries)
{
    for (const char *table : {"Bstaat1", "PERIODES", "Trsaksie", "SKULD2"})
        fixture.databases->createTable(fixture.dataRoot,
                                       *fixture.databases->registry().find(table));
    // One row in each table that must start empty, so that finding no rows later proves they were
    // left behind.
    addRow("Trsaksie", {{"Periode", "1"}, {"Klok", "1"}, {"Rekening", "1"}, {"Debiet", "250"}});
    addRow("Bstaat1", {{"Periode", "1"}, {"Nommer", "1"}});
    addRow("PWMain", {{"No", "1"}, {"Activity", "Pluk"}});
    addRow("MToedeel", {{"Per", "1"}, {"Bedrag", "10"}});
    addRow("BSTAAT", {{"Nommer", "1"}, {"Naam", "Adams J"}});
    addRow("LEAVE", {{"KlokNr", "1"}, {"BV", "12.5"}});
    addRow("SKULD1", {{"Klok", "2"}, {"Rekening", "13"}, {"Balans", "300"}});
    // The two amounts, 500 and -200, add up to the balance of 300 given to the same account in
    // SKULD1.
    for (const char *amount : {"500", "-200"})
        addRow("SKULD2", {{"Klok", "2"}, {"Rekening", "13"}, {"Debiet", amount}});
    // the old payroll's own, in place of the fixture's "RESET.INI"
    ASSERT_TRUE(QFile::remove(QDir(fixture.payrollFolder).filePath(QStringLiteral("RESET.INI"))));
    // Written in small letters, while the new payroll is expected to hold it as "Reset.ini": the
    // old file is found whatever its case.
    writeFile(QStringLiteral("reset.ini"), "[UPGRADE]\r\nVer2014=1\r\n");
    writeFile(QStringLiteral("Ver2014.txt"), "");
    writeFile(QStringLiteral("Notes.txt"), "not carried");
    // a table the old payroll has lost is listed; the data root's missing
    // template of "MToedeel" is not: its registered shape stands in
    {
        Query drop(*fixture.databases);
        drop.setDatabaseFolder(fixture.payrollFolder);
        drop.setSql(QStringLiteral("DROP TABLE {db}.KLEING"));
        drop.execute();
    }
    // The year end writes the next period's dates into the old company record as well, so these
    // two columns are left out when the old payroll is compared.
    const QStringList dates = {QStringLiteral("BPerDatum"), QStringLiteral("EPerDatum")};
    const QStringList oldBefore = contents(fixture.payrollFolder, dates);

    const auto errors = run(NextYearName, 3);

    const QString missingTable = Databases::databasePath(fixture.payrollFolder) + "/KLEING";
    EXPECT_EQ(errors, QStringList{missingTable});
    EXPECT_EQ(errorListLines(), QStringList{missingTable});
    EXPECT_TRUE(fixture.databases->tableExists(newFolder(), QStringLiteral("MToedeel")));
    EXPECT_TRUE(fixture.databases->tableExists(newFolder(), QStringLiteral("KLEING")));
    // Three questions, the message that it is done, and the closing note that the name checks test
    // spells out.
    ASSERT_EQ(fixture.prompt.texts().size(), 5);
    EXPECT_EQ(fixture.prompt.texts().mid(0, 4),
              QStringList({"Proceed with year end?",
                           "Your next pay period will be from " +
                               QLocale().toString(YearFirstDay, QLocale::ShortFormat) + " to " +
                               QLocale().toString(YearLastDay, QLocale::ShortFormat) +
                               ". If not so, first correct or update the last period. Proceed "
                               "with Year End?",
                           "LAST WARNING - Year End procedure will start - are you sure?",
                           "Year End Done - In the future you must work on LONE2028"}));
    EXPECT_EQ(fixture.prompt.questionsNotDefaultingToNo(), QStringList());
    // on a server the new payroll's tables are there, and the data root's file was moved there
    EXPECT_EQ(dataRootEntries(), QStringList({NextYearName, PayrollFixture::PayrollName,
                                              onServer() ? "velder.db.on-server" : "velder.db"}));
    EXPECT_TRUE(payrollFolders(fixture.dataRoot).contains(NextYearName));

    const QString folder = newFolder();
    {
        auto company = openNew("FIRMA");
        EXPECT_EQ(company->recordCount(), 1);
        EXPECT_EQ(company->field("Periode").asInteger(), 1);
        EXPECT_EQ(company->field("BPerDatum").asDate(), YearFirstDay);
        EXPECT_EQ(company->field("EPerDatum").asDate(), YearLastDay);
        // the tax year of its first period, March 2028's
        EXPECT_EQ(company->field("Belastingjaar").asInteger(), 2029);
        EXPECT_EQ(company->field("FirmaNaam").asString(), "Toetsplaas Boerdery");
        // Only the open period goes over, renumbered from 13 to 1 with its dates kept; the posted
        // one stays behind.
        auto periods = openNew("PERIODES");
        EXPECT_EQ(periods->recordCount(), 1);
        EXPECT_EQ(periods->field("Periodenr").asInteger(), 1);
        EXPECT_EQ(periods->field("Begindatum").asDate(), YearFirstDay);
        EXPECT_EQ(periods->field("Einddatum").asDate(), YearLastDay);
        EXPECT_EQ(periods->field("Opdateer").asString(), "NEE");
    }
    for (const char *emptied : {"Trsaksie", "Bstaat1", "PWMain", "MToedeel"})
        EXPECT_EQ(rows(folder, emptied), QStringList()) << emptied;
    for (const char *carried :
         {"AANSTEL", "REKENING", "BSTAAT", "SKULD1", "SKULD2", "LEAVE", "WAGWOORD", "TOEGANG"}) {
        // Two empty lists would compare equal, so the rows must first be shown to exist.
        EXPECT_FALSE(rows(folder, carried).isEmpty()) << carried;
        EXPECT_EQ(rows(folder, carried), rows(fixture.payrollFolder, carried)) << carried;
    }
    QStringList newFiles = {"ETIini.ini", "Reset.ini", "Ver2014.txt"};
    if (!onServer())
        newFiles.append(Databases::FileName);
    // The whole list is compared, which also shows that "Notes.txt" stayed behind.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name), newFiles);
    EXPECT_EQ(readFile(folder, "Reset.ini"), "[UPGRADE]\r\nVer2014=1\r\n");
    const IniFile eti(QDir(folder).filePath("ETIini.ini"));
    EXPECT_EQ(eti.sections(), QStringList{"ETI"});
    EXPECT_EQ(eti.keys("ETI"), QStringList{"FileNr"});
    EXPECT_EQ(eti.readString("ETI", "FileNr"), "1");
    // The new payroll counts as having had every format step, so none is left to run on it.
    EXPECT_EQ(stepsHad(*fixture.databases, folder, formatSteps()), formatSteps().size());

    EXPECT_EQ(contents(fixture.payrollFolder, dates), oldBefore);
    auto oldCompany = fixture.openTable(QStringLiteral("FIRMA"));
    EXPECT_EQ(oldCompany->field("Periode").asInteger(), 13);
    EXPECT_EQ(oldCompany->field("BPerDatum").asDate(), YearFirstDay);
    EXPECT_TRUE(fixture.data->company.isActive());
    // The shared data tables must still point at the old payroll, which stays the open one after
    // the run.
    EXPECT_EQ(fixture.data->company.databaseFolder(), fixture.payrollFolder);
    EXPECT_EQ(fixture.data->periods.databaseFolder(), fixture.payrollFolder);
}

TEST_F(YearEndTest, RunThatFailsLateLeavesNoPayrollAndTheOldOneAsItWas)
{
    // The debt transactions, carried last, cannot be read in this shape.
    Query drop(*fixture.databases);
    drop.setDatabaseFolder(fixture.payrollFolder);
    drop.setSql(QStringLiteral("DROP TABLE {db}.SKULD2"));
    drop.execute();
    fixture.databases->createTable(
        fixture.payrollFolder,
        TableDef{QStringLiteral("SKULD2"), DatabaseKind::Payroll, {alpha("Iets")}, {}, {}});
    writeFile(QStringLiteral("Reset.ini"), "[UPGRADE]\r\n");
    auto company = fixture.openTable(QStringLiteral("FIRMA"));
    company->edit();
    // These are the dates the year end writes into the old record anyway. Set beforehand, they let
    // the comparison below take in every column.
    company->field("BPerDatum").setDate(YearFirstDay);
    company->field("EPerDatum").setDate(YearLastDay);
    company->post();
    const QStringList entries = dataRootEntries();
    const QStringList oldBefore = contents(fixture.payrollFolder);

    // The second round also shows that the first left the name free: a leftover LONE2028 would get
    // it refused with another message.
    for (const bool eng : {false, true}) {
        fixture.session->english = eng;
        // The failure comes after the last warning, so the run still returns a value; the error
        // message is what reports it.
        EXPECT_TRUE(run(NextYearName, 3).has_value());

        const Shown &last = fixture.prompt.shown().back();
        EXPECT_EQ(last.kind, ShownKind::Error);
        EXPECT_TRUE(last.text.startsWith(eng ? "The year end did not complete: "
                                             : "Die jaareinde is nie voltooi nie: "))
            << last.text.toStdString();
        // Whatever was already made for the new payroll has to be gone again, in the data root as
        // well as in the list of payrolls.
        EXPECT_EQ(dataRootEntries(), entries);
        EXPECT_EQ(payrollFolders(fixture.dataRoot), QStringList{PayrollFixture::PayrollName});
        EXPECT_EQ(contents(fixture.payrollFolder), oldBefore);
        EXPECT_EQ(fixture.data->periods.databaseFolder(), fixture.payrollFolder);
        EXPECT_EQ(fixture.data->transactions.databaseFolder(), fixture.payrollFolder);
    }
}

} // namespace
} // namespace velder
