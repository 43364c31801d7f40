// "Velder Boer": the three files for the farm product, their messages, a file
// that cannot be written and one whose rows cannot be read.
#include "payslips/exchange/farm_product_export.h"

#include "platform/db/connection/query.h"
#include "platform/money/money.h"
#include "support/payroll_fixture.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace velder {
namespace {

class FarmProductExportTest : public testing::Test {
protected:
    FarmProductExportTest()
    {
        fixture.addStandardPaySheetRows();
        auto periods = fixture.openTable(QStringLiteral("PERIODES"));
        while (!periods->isEmpty()) {
            periods->first();
            periods->deleteRecord();
        }
    }

    void addPeriod(int number, const QDate &begin, const QDate &end, const char *posted)
    {
        auto periods = fixture.openTable(QStringLiteral("PERIODES"));
        periods->append();
        periods->field("Periodenr").setInteger(number);
        periods->field("Begindatum").setDate(begin);
        periods->field("Einddatum").setDate(end);
        periods->field("Opdateer").setString(QString::fromLatin1(posted));
        periods->post();
    }

    // The pay-sheet row of `number`: its work team, rate of line 1 and pay mark.
    void setWorker(int number, const char *team, const char *rate, const char *paid)
    {
        auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
        ASSERT_TRUE(paySheet->locate({QStringLiteral("Nommer")}, {number}));
        paySheet->edit();
        paySheet->field("Werkspan").setString(QString::fromLatin1(team));
        paySheet->field("Tarief1").setMoney(*Money::parse(QString::fromLatin1(rate)));
        paySheet->field("Betaal").setString(QString::fromLatin1(paid));
        paySheet->post();
    }

    void addWorkTeams(const QStringList &teams)
    {
        auto workTeams = fixture.openTable(QStringLiteral("WSPAN"));
        for (const QString &team : teams) {
            workTeams->append();
            workTeams->field("Werkspan").setString(team);
            workTeams->post();
        }
    }

    void exportFiles(Answer answer = Answer::Ok)
    {
        fixture.prompt.queueAnswer(answer);
        exportFarmProductFiles(fixture.prompt, *fixture.data, fixture.payrollFolder);
    }

    QString path(const QString &file) const { return QDir(fixture.payrollFolder).filePath(file); }

    QByteArray bytesOf(const QString &file) const
    {
        QFile read(path(file));
        return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray("(none)");
    }

    PayrollFixture fixture;
};

TEST_F(FarmProductExportTest, CancelWritesNothing)
{
    exportFiles(Answer::Cancel);
    EXPECT_EQ(fixture.prompt.texts(), QStringList{FarmFilesQuestion});
    EXPECT_EQ(fixture.prompt.shown().front().buttons, Buttons::OkCancel);
    EXPECT_TRUE(QDir(fixture.payrollFolder).entryList({QStringLiteral("*.vb2")}).isEmpty());
}

// Under a locale that writes decimals with a comma, a rate still takes "."
// so that it stays one field of its line.
TEST_F(FarmProductExportTest, OkWritesTheThreeFilesWholeWithTheirMessagesInOrder)
{
    QLocale::setDefault(QLocale(QLocale::Afrikaans, QLocale::SouthAfrica));
    addPeriod(3, QDate(2025, 3, 1), QDate(2025, 3, 31), "JA");
    addPeriod(4, QDate(2025, 4, 1), QDate(2025, 4, 30), "NEE");
    setWorker(1, "Boord", "25.50", "Betaal");
    setWorker(2, "Pakhuis", "30.00", "Nie");
    setWorker(5, "Boord", "0.1250", "");
    addWorkTeams({QStringLiteral("Pakhuis"), QStringLiteral("Aanplant"), QStringLiteral("Boord")});
    exportFiles();
    QLocale::setDefault(QLocale::c());

    EXPECT_EQ(fixture.prompt.texts(),
              (QStringList{FarmFilesQuestion, "Exported Periods.vb2", "Exported Workers.vb2",
                           "Exported Workgroups.vb2", "Done"}));
    EXPECT_EQ(bytesOf(FarmPeriodsFile),
              "3,2025/03/01,2025/03/31,True\r\n4,2025/04/01,2025/04/30,False\r\n");
    EXPECT_EQ(bytesOf(FarmWorkersFile),
              "1,Adams J,Boord,25.5\r\n2,Botha P,Pakhuis,30\r\n5,Cloete M,Boord,0.125\r\n");
    EXPECT_EQ(bytesOf(FarmWorkGroupsFile), "Aanplant\r\nBoord\r\nPakhuis\r\n");
}

TEST_F(FarmProductExportTest, AnEmptyPeriodTableGivesAnEmptyFile)
{
    exportFiles();
    EXPECT_EQ(fixture.prompt.texts().at(1), "Exported Periods.vb2");
    EXPECT_TRUE(QFileInfo(path(FarmPeriodsFile)).isFile());
    EXPECT_EQ(bytesOf(FarmPeriodsFile), "");
}

TEST_F(FarmProductExportTest, AFileThatCannotBeWrittenIsSaidAndTheNextIsStillWritten)
{
    addPeriod(1, QDate(2025, 3, 1), QDate(2025, 3, 31), "NEE");
    addWorkTeams({QStringLiteral("Boord")});
    ASSERT_TRUE(QDir(fixture.payrollFolder).mkdir(FarmWorkersFile));
    exportFiles();
    EXPECT_EQ(fixture.prompt.texts(), (QStringList{FarmFilesQuestion, "Exported Periods.vb2",
                                                   "Error while exporting Workers.vb2",
                                                   "Exported Workgroups.vb2", "Done"}));
    EXPECT_EQ(fixture.prompt.shown().at(2).kind, ShownKind::Error);
    EXPECT_EQ(bytesOf(FarmPeriodsFile), "1,2025/03/01,2025/03/31,False\r\n");
    EXPECT_EQ(bytesOf(FarmWorkGroupsFile), "Boord\r\n");
}

// The periods cannot be read: the earlier file stays whole instead of being
// cut at the failure.
TEST_F(FarmProductExportTest, AFailedFileKeepsItsEarlierCopy)
{
    {
        QFile earlier(path(FarmPeriodsFile));
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("1,2025/02/01,2025/02/28,True\r\n");
    }
    Query rename(fixture.session->databases);
    rename.setDatabaseFolder(fixture.payrollFolder);
    rename.setSql(QStringLiteral("ALTER TABLE {db}.PERIODES RENAME TO Weg"));
    rename.execute();
    exportFiles();
    EXPECT_EQ(fixture.prompt.texts().at(1), "Error while exporting Periods.vb2");
    EXPECT_EQ(fixture.prompt.texts().at(2), "Exported Workers.vb2");
    EXPECT_EQ(bytesOf(FarmPeriodsFile), "1,2025/02/01,2025/02/28,True\r\n");
}

} // namespace
} // namespace velder
