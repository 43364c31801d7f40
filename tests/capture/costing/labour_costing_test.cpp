// Labour costing: the ticked earning lines give each pay-sheet row its
// costing amount while the form shows, the choices are kept in
// "LabourCosting.ini", and the amounts go into the farm product's database.
#include "capture/costing/farm_costing_export.h"
#include "capture/costing/labour_costing_form.h"
#include "data/data_module.h"
#include "platform/forms/show_errors.h"
#include "platform/ini/ini_file.h"
#include "support/debian_python.h"
#include "support/payroll_fixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Employee 1 earns 200.00 on line 1; employee 5 1000.00 on line 1, 80.00 on
// line 2 and 250.00 on line 3; employee 2 earns nothing.
class LabourCostingTest : public testing::Test {
protected:
    LabourCostingTest()
    {
        fixture.addStandardPaySheetRows();
        auto sheet = fixture.openTable("BSTAAT");
        const std::tuple<int, int, double> lines[] = {
            {1, 1, 200}, {5, 1, 1000}, {5, 2, 80}, {5, 3, 250}};
        for (const auto &[employee, line, amount] : lines) {
            sheet->locate({"Nommer"}, {employee});
            sheet->edit();
            sheet->field(QStringLiteral("Beskr%1").arg(line))
                .setString(QStringLiteral("Lyn %1").arg(line));
            sheet->field(QStringLiteral("Hoev%1").arg(line)).setFloat(1);
            sheet->field(QStringLiteral("Tarief%1").arg(line)).setFloat(amount);
            sheet->post();
        }
        data.paySheet.open();
    }

    double costing(int employee)
    {
        EXPECT_TRUE(data.paySheet.locate({"Nommer"}, {employee}));
        return data.paySheet.field("CostingAmount").asFloat();
    }

    PayrollFixture fixture;
    Session &session = *fixture.session;
    DataModule &data = *fixture.data;
    ScriptedPrompt &prompt = fixture.prompt;
};

TEST_F(LabourCostingTest, TheTickedLinesAreCostedWhileTheFormShowsAndKeptWhenItCloses)
{
    data.paySheet.locate({"Nommer"}, {5});
    LabourCostingForm form(session, data);
    form.show();
    EXPECT_EQ(form.checkBoxes[0]->text(), "Lyn 1");
    EXPECT_EQ(form.checkBoxes[3]->text(), "");
    EXPECT_EQ(costing(5), 0);
    form.checkBoxes[0]->setChecked(true);
    form.checkBoxes[2]->setChecked(true);
    EXPECT_EQ(costing(5), 1250);
    EXPECT_EQ(costing(1), 200);
    EXPECT_EQ(costing(2), 0);
    form.farmDirectoryEdit->setText(QStringLiteral("/plaas/data"));
    form.close();

    EXPECT_FALSE(session.labourCostingShown);
    data.paySheet.refresh();
    EXPECT_TRUE(data.paySheet.locate({"Nommer"}, {5}));
    EXPECT_TRUE(data.paySheet.field("CostingAmount").isNull());
    const IniFile ini(QDir(fixture.payrollFolder).filePath("LabourCosting.ini"));
    EXPECT_EQ(ini.readString("Registration", "Farm"), "/plaas/data");
    QStringList ticks;
    for (int line = 1; line <= 10; ++line)
        ticks.append(ini.readString("Checked", QStringLiteral("CheckBox%1").arg(line)));
    EXPECT_EQ(ticks.join(u','), "1,0,1,0,0,0,0,0,0,0");

    // The next form starts from the file.
    LabourCostingForm again(session, data);
    EXPECT_EQ(again.farmDirectoryEdit->text(), "/plaas/data");
    EXPECT_TRUE(again.checkBoxes[2]->isChecked());
    EXPECT_FALSE(again.checkBoxes[1]->isChecked());
}

// The farm product's database as its own program makes it: one script of
// Python's sqlite3 module, the rows given as SQL.
QString runPython(const QString &script, const QStringList &arguments)
{
    QProcess python;
    python.start(DebianPython, QStringList{"-c", script} + arguments);
    EXPECT_TRUE(python.waitForFinished());
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    return QString::fromUtf8(python.readAllStandardOutput()).trimmed();
}

const char *const FarmTables = "import sqlite3,sys\n"
                               "db=sqlite3.connect(sys.argv[1])\n"
                               "db.executescript(sys.argv[2])\n"
                               "db.commit()\n";

const char *const WorkersTable =
    "CREATE TABLE Workers (Nr INTEGER PRIMARY KEY AUTOINCREMENT, Payroll INTEGER, "
    "PayrollNo INTEGER, Name VARCHAR(40), HrTariff CURRENCY, WorkGroup VARCHAR(40), "
    "Sync BOOLEAN, CostingAmount CURRENCY);";

const char *const Costs = "import sqlite3,sys\n"
                          "db=sqlite3.connect(sys.argv[1])\n"
                          "print(','.join('%d:%s' % row for row in db.execute("
                          "'SELECT Nr, CostingAmount FROM Workers ORDER BY Nr')))\n";

// Workers of farm payroll 4: Nr 1 and 2 are employee 5, Nr 3 employee 1,
// Nr 4 employee 7 (no pay-sheet row) and Nr 5 employee 2 (outside the pay
// sheet's filter); Nr 6 is employee 5 of farm payroll 3.
const char *const FarmWorkers =
    "INSERT INTO Workers (Payroll, PayrollNo, Name, CostingAmount) VALUES "
    "(4, 5, 'Cloete', 1.5), (4, 5, 'Cloete M', 2.5), (4, 1, 'Adams', 3.5), "
    "(4, 7, 'Nel', 4.5), (4, 2, 'Botha', 5.5), (3, 5, 'Ander', 6.5);";

const QString Untouched = QStringLiteral("1:1.5,2:2.5,3:3.5,4:4.5,5:5.5,6:6.5");

TEST_F(LabourCostingTest, TheAmountsGoToTheWorkersOfThisPayrollInTheFarmDatabase)
{
    session.payrollFolder = fixture.payrollFolder;
    const QString key = QDir::cleanPath(fixture.payrollFolder) + u'/';
    const QString found = QStringLiteral("1:1250,2:1250,3:200,4:4.5,5:5.5,6:6.5");
    const struct {
        const char *name;
        QString payrolls; // SQL that makes and fills "Payrolls"
        QString workers;  // SQL that makes and fills "Workers"
        QString said;
        QString costs;
    } cases[] = {
        {"exact folder, the last of two rows",
         QStringLiteral("CREATE TABLE Payrolls (No INTEGER PRIMARY KEY, Payroll_Folder "
                        "VARCHAR(200)); INSERT INTO Payrolls VALUES (2, '%1'), (4, '%1');")
             .arg(key),
         QString::fromLatin1(WorkersTable) + FarmWorkers, FarmExportDone, found},
        {"other letter case",
         QStringLiteral("CREATE TABLE Payrolls (No INTEGER, Payroll_Folder TEXT); "
                        "INSERT INTO Payrolls VALUES (4, '%1');")
             .arg(key.toUpper()),
         QString::fromLatin1(WorkersTable) + FarmWorkers, FarmPayrollMissing, Untouched},
        {"no closing separator",
         QStringLiteral("CREATE TABLE Payrolls (No INTEGER, Payroll_Folder TEXT); "
                        "INSERT INTO Payrolls VALUES (4, '%1');")
             .arg(key.chopped(1)),
         QString::fromLatin1(WorkersTable) + FarmWorkers, FarmPayrollMissing, Untouched},
        {"no worker of the payroll",
         QStringLiteral("CREATE TABLE Payrolls (No INTEGER, Payroll_Folder TEXT); "
                        "INSERT INTO Payrolls VALUES (9, '%1');")
             .arg(key),
         QString::fromLatin1(WorkersTable) + FarmWorkers, FarmWorkersMissing, Untouched},
        {"a worker's row refused half-way",
         QStringLiteral("CREATE TABLE Payrolls (No INTEGER, Payroll_Folder TEXT); "
                        "INSERT INTO Payrolls VALUES (4, '%1');")
             .arg(key),
         QString::fromLatin1(WorkersTable) + FarmWorkers +
             "CREATE TRIGGER refused BEFORE UPDATE ON Workers WHEN OLD.Nr = 2 "
             "BEGIN SELECT RAISE(ABORT, 'Workers is locked'); END;",
         QStringLiteral("Workers is locked"), Untouched},
    };
    data.paySheet.setFilter(Filter::where("Nommer", Filter::NotEqual, 2));
    data.paySheet.setFiltered(true);
    session.labourCostingShown = true;
    session.labourCostingAccounts = {true, false, true};
    for (const auto &each : cases) {
        SCOPED_TRACE(each.name);
        QTemporaryDir farm;
        const QString path = QDir(farm.path()).filePath("FarmDataFiles.db");
        runPython(FarmTables, {path, each.payrolls + each.workers});
        prompt.queueAnswer(Answer::Yes);
        showingErrors(prompt, [&] { exportLabourCosting(session, data.paySheet, farm.path()); });
        EXPECT_TRUE(prompt.shown().back().text.endsWith(each.said))
            << prompt.shown().back().text.toStdString();
        EXPECT_EQ(runPython(Costs, {path}).toStdString(), each.costs.toStdString());
    }
}

// A file the export cannot use is named, and nothing is written or made.
TEST_F(LabourCostingTest, AFarmFileThatCannotBeUsedIsNamedAndLeftAsItWas)
{
    session.payrollFolder = fixture.payrollFolder;
    QTemporaryDir farm;
    const QString path = QDir(farm.path()).filePath("FarmDataFiles.db");
    const struct {
        const char *name;
        std::function<void()> make;
        const char *reason;
    } cases[] = {
        {"no file", [] {}, "Cannot open"},
        {"not a database",
         [&] {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write(QByteArray(4096, 'x'));
         },
         "file is not a database"},
        {"no costing column",
         [&] {
             QFile::remove(path);
             runPython(
                 FarmTables,
                 {path, QStringLiteral("CREATE TABLE Payrolls (No INTEGER, Payroll_Folder TEXT); "
                                       "INSERT INTO Payrolls VALUES (4, '%1'); "
                                       "CREATE TABLE Workers (Nr INTEGER PRIMARY KEY, Payroll "
                                       "INTEGER, PayrollNo INTEGER, Name TEXT, HrTariff REAL, "
                                       "WorkGroup TEXT, Sync INTEGER);")
                            .arg(QDir::cleanPath(fixture.payrollFolder) + u'/')});
         },
         "Workers: Field 'CostingAmount' not found"},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.name);
        each.make();
        const QByteArray before = QFile::exists(path) ? [&] {
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            return file.readAll();
        }() : QByteArray();
        prompt.queueAnswer(Answer::Yes);
        EXPECT_FALSE(showingErrors(
            prompt, [&] { exportLabourCosting(session, data.paySheet, farm.path()); }));
        const QString said = prompt.shown().back().text;
        EXPECT_TRUE(said.contains(path)) << said.toStdString();
        EXPECT_TRUE(said.contains(QString::fromLatin1(each.reason))) << said.toStdString();
        QFile after(path);
        EXPECT_EQ(after.open(QIODevice::ReadOnly) ? after.readAll() : QByteArray(), before);
    }
}

} // namespace
} // namespace velder
