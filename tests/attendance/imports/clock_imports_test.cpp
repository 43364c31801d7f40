// Bringing punches in through the clock form's commands: the log downloads
// and their backups, the questions and closing messages, and the coin clock
// through the test driver.
#include "attendance/clock/clock_form.h"
#include "attendance/clock_support.h"
#include "attendance/imports/clock_files_script.h"
#include "attendance/imports/clock_import_hooks_gui.h"
#include "attendance/imports/clock_imports.h"
#include "platform/clockdriver/clock_driver.h"
#include "platform/error.h"
#include "platform/ini/ini_file.h"
#include "platform/text/cp1252.h"
#include "support/recording_document_opener.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace velder {
namespace {

const QDateTime Punched(QDate(2024, 3, 1), QTime(7, 0, 5));

class ClockImportsTest : public testing::Test {
protected:
    ClockImportsTest()
    {
        payroll.session.clock = [] { return QDateTime(QDate(2025, 3, 12), QTime(9, 0)); };
        form = std::make_unique<ClockForm>(payroll.session, data, opener, nullptr, pinnedFormats());
        addClockImportHooks(*form, payroll.session, data);
    }

    QString writeFile(const QString &name, const QStringList &lines)
    {
        const QString path = QDir(payroll.fixture.payrollFolder).filePath(name);
        writeAnsiLines(path, lines);
        return path;
    }

    // The log download of layout 1 over these lines, "Fill in the names?" answered No.
    void downloadLog(const QStringList &lines)
    {
        prompt.queueFile(writeFile("1_attlog.dat", lines));
        prompt.queueAnswer(Answer::No);
        form->runCommand(ClockCommand::DownloadFromFlashDrive);
    }

    QList<QVariantList> punches()
    {
        return form->life().clockDetailsView.valuesOfRows({"Magneetnr", "Datum", "Tyd", "Status"});
    }

    QString backupPath(const QString &name) const
    {
        return QDir(payroll.fixture.dataRoot).filePath(name);
    }

    // The driver of that variant copied into the program folder and named in PKLOK.INI.
    void useDriver(const QString &variant)
    {
        const QString folder = QDir(payroll.fixture.programFolder).filePath(ClockDriverFolder);
        QDir().mkpath(folder);
        const QString name = "clock_" + variant + ".so";
        QFile::copy(QDir(TEST_CLOCK_DRIVERS).filePath(name), QDir(folder).filePath(name));
        IniFile(pklokIni()).writeString("KLOK", "HUIDIGEDLL", name);
    }

    QString pklokIni() const { return QDir(payroll.fixture.programFolder).filePath("PKLOK.INI"); }
    QString recordsDat() const
    {
        return QDir(payroll.fixture.programFolder).filePath("RECORDS.DAT");
    }

    bool saidDone() const
    {
        for (const QString &text : prompt.texts())
            if (text.startsWith("Done"))
                return true;
        return false;
    }

    ClockPayroll payroll;
    DataModule &data = payroll.data;
    ScriptedPrompt &prompt = payroll.fixture.prompt;
    RecordingDocumentOpener opener;
    std::unique_ptr<ClockForm> form;
};

TEST_F(ClockImportsTest, ADownloadIsBackedUpUnderTheSteppedCounter)
{
    form->values().backupCounter = 7;
    const QStringList punchLines = {logLine(5, 3, "12", Punched, "0"),
                                    logLine(5, 3, "7", Punched, "1")};
    downloadLog({"CH 5000A", punchLines[0], punchLines[1]});
    EXPECT_EQ(readAnsiLines(backupPath("20250312_8.dat")), punchLines);
    EXPECT_EQ(form->editCounter->text(), "8");
    EXPECT_EQ(punches().size(), 2);
    EXPECT_TRUE(prompt.texts().contains("Fill in the names?"));
    EXPECT_TRUE(prompt.texts().contains("Done"));

    form->values().backupCounter = 99;
    downloadLog(punchLines);
    EXPECT_TRUE(QFile::exists(backupPath("20250312_1.dat")));
    EXPECT_EQ(form->editCounter->text(), "1");

    // Loading a backup makes none and leaves the counter.
    prompt.queueFile(backupPath("20250312_8.dat"));
    prompt.queueAnswer(Answer::No);
    form->runCommand(ClockCommand::LoadBackupFromDisk);
    EXPECT_EQ(punches().size(), 6);
    EXPECT_EQ(form->values().backupCounter, 1);
    EXPECT_EQ(QDir(payroll.fixture.dataRoot).entryList({"*.dat"}).size(), 2);
}

TEST_F(ClockImportsTest, TheImportMenuSaysDoneOnlyAfterAnImport)
{
    auto *button = form->findChild<QPushButton *>("ImportClockData");
    auto *menu = form->findChild<QMenu *>(ImportMenu);
    ASSERT_NE(button, nullptr);
    ASSERT_NE(menu, nullptr);
    const auto choose = [menu](std::optional<ClockCommand> command) {
        QTimer::singleShot(0, menu, [menu, command] {
            for (QAction *action : menu->actions())
                if (command && action->objectName() == clockCommandName(*command)) {
                    action->trigger();
                    break;
                }
            menu->hide();
        });
    };
    choose(std::nullopt);
    button->click();
    EXPECT_TRUE(prompt.texts().isEmpty());

    prompt.queueFile(std::nullopt);
    prompt.queueAnswer(Answer::No);
    choose(ClockCommand::DownloadLog2);
    button->click();
    EXPECT_FALSE(prompt.texts().contains("Done!"));

    prompt.queueFile(writeFile("1_attlog.dat", {logLine(9, 3, "12", Punched, "0")}));
    prompt.queueAnswer(Answer::No);
    choose(ClockCommand::DownloadLog2);
    button->click();
    EXPECT_EQ(prompt.texts().mid(prompt.texts().size() - 2), (QStringList{"Done", "Done!"}));
}

TEST_F(ClockImportsTest, TheClockDataMenusDownloadSaysNoDone)
{
    auto *menu = form->findChild<QMenu *>(ClockDataMenu);
    ASSERT_NE(menu, nullptr);
    QAction *download = nullptr;
    for (QAction *action : menu->actions())
        if (action->objectName() == clockCommandName(ClockCommand::DownloadFromFlashDriveQuietly))
            download = action;
    ASSERT_NE(download, nullptr);
    prompt.queueFile(writeFile("1_attlog.dat", {logLine(5, 3, "12", Punched, "0")}));
    prompt.queueAnswer(Answer::No);
    download->trigger();
    EXPECT_EQ(punches().size(), 1);
    EXPECT_FALSE(saidDone());
}

TEST_F(ClockImportsTest, ABackupNameKeepsMonthAndDayApart)
{
    EXPECT_EQ(ClockImports::backupName(QDate(2025, 1, 12), 3), "20250112_3.dat");
    EXPECT_NE(ClockImports::backupName(QDate(2025, 1, 12), 3),
              ClockImports::backupName(QDate(2025, 11, 2), 3));
}

TEST_F(ClockImportsTest, ACancelledChooserLeavesTheCounterAndStillFillsNames)
{
    form->values().backupCounter = 7;
    prompt.queueFile(std::nullopt);
    prompt.queueAnswer(Answer::No);
    form->runCommand(ClockCommand::DownloadFromFlashDrive);
    EXPECT_EQ(form->values().backupCounter, 7);
    EXPECT_TRUE(prompt.texts().contains("Fill in the names?"));
    EXPECT_FALSE(saidDone());
    EXPECT_TRUE(QDir(payroll.fixture.dataRoot).entryList({"*.dat"}).isEmpty());
}

TEST_F(ClockImportsTest, ABlankClockNumberIsSkippedAndCountedInTheMessage)
{
    QStringList lines;
    for (const char *clock : {"1", "2", "", "4", "5"})
        lines.append(logLine(5, 3, clock, Punched, "0"));
    downloadLog(lines);
    const auto rows = punches();
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[3][0].toString(), "5");
    EXPECT_TRUE(
        prompt.texts().contains("Done\n1 line(s) skipped (no clock number, or too short): line 3."))
        << prompt.texts().join("|").toStdString();
}

TEST_F(ClockImportsTest, AnUnreadableLineAddsNothingOfTheFileAndSaysNoDone)
{
    prompt.queueAnswer(Answer::Yes);
    prompt.queueFile(writeFile("clock.csv", {"2024/03/01,07:00:05,1,1,Adams J,12,A",
                                             "2024/13/45,07:00:05,1,1,Adams J,12,A"}));
    form->runCommand(ClockCommand::ImportCsv);
    EXPECT_TRUE(punches().isEmpty());
    EXPECT_EQ(prompt.count(ShownKind::Error), 1);
    EXPECT_TRUE(
        prompt.texts().last().contains("Line 2: \"2024/13/45\" is not a date (yyyy/MM/dd)."));
    EXPECT_FALSE(saidDone());
}

TEST_F(ClockImportsTest, NoToTheQuestionAddsNothing)
{
    for (ClockCommand handler :
         {ClockCommand::ImportCsv, ClockCommand::ImportFa7000, ClockCommand::ImportFa7000Update,
          ClockCommand::ImportHorusH1, ClockCommand::ImportZkTeco800}) {
        prompt.queueAnswer(Answer::No);
        form->runCommand(handler);
        EXPECT_EQ(prompt.shown().back().text, ImportQuestion) << handler;
    }
    EXPECT_EQ(prompt.count(ShownKind::ChooseFile), 0);
    EXPECT_TRUE(punches().isEmpty());
}

TEST_F(ClockImportsTest, TheCoinClocksPunchesComeFromTheDriver)
{
    useDriver("full");
    qputenv("TEST_CLOCK_RECORDS", writeFile("records.txt", {"12,1/3/24,07:58:00"}).toLocal8Bit());
    prompt.queueAnswer(Answer::No);
    form->runCommand(ClockCommand::DownloadCoinSystem);
    const auto rows = punches();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][0].toString(), "12");
    EXPECT_EQ(rows[0][1].toDate(), QDate(2024, 3, 1));
    EXPECT_EQ(rows[0][2].toTime(), QTime(7, 58));
    EXPECT_EQ(rows[0][3].toString(), "");
    EXPECT_FALSE(QFile::exists(recordsDat()));
    EXPECT_TRUE(saidDone());
}

TEST_F(ClockImportsTest, AMissingExportOrARefusedNameIsSaidWithoutPunchesOrDone)
{
    useDriver("WITHOUT_DOWNLOAD");
    form->runCommand(ClockCommand::DownloadCoinSystem);
    EXPECT_EQ(prompt.texts().last(),
              "Clock driver clock_WITHOUT_DOWNLOAD.so has no Clock_Download.");

    for (const QString &name :
         {QString("../x.so"), QString("/tmp/x.so"), QString("x.dll"), QString("")}) {
        IniFile(pklokIni()).writeString("KLOK", "HUIDIGEDLL", name);
        form->runCommand(ClockCommand::DownloadCoinSystem);
        EXPECT_TRUE(prompt.texts().last().startsWith(name.isEmpty() ? "No clock driver"
                                                                    : "Clock driver " + name))
            << prompt.texts().last().toStdString();
    }
    useDriver("full");
    qunsetenv("TEST_CLOCK_RECORDS");
    form->runCommand(ClockCommand::DownloadCoinSystem);
    EXPECT_EQ(prompt.texts().last(), "Clock driver clock_full.so wrote no RECORDS.DAT.");
    qputenv("TEST_CLOCK_STATUS", "3");
    form->runCommand(ClockCommand::DownloadCoinSystem);
    EXPECT_EQ(prompt.texts().last(),
              "Clock driver clock_full.so: Clock_Download failed with status 3.");
    qunsetenv("TEST_CLOCK_STATUS");
    EXPECT_TRUE(punches().isEmpty());
    EXPECT_FALSE(saidDone());
}

TEST_F(ClockImportsTest, TheHeaderIsCutToItsBuffer)
{
    const QString full = QDir(TEST_CLOCK_DRIVERS).filePath("clock_full.so");
    qputenv("TEST_CLOCK_HEADER", "Coin clock 2000");
    EXPECT_TRUE(clockDllHasHeader(full));
    EXPECT_EQ(getClockDllHeader(full), "Coin clock 2000");
    qputenv("TEST_CLOCK_HEADER", QByteArray(400, 'h'));
    EXPECT_EQ(getClockDllHeader(full), QString(255, 'h'));
    const QString headless = QDir(TEST_CLOCK_DRIVERS).filePath("clock_WITHOUT_HEADER.so");
    EXPECT_FALSE(clockDllHasHeader(headless));
    EXPECT_EQ(getClockDllHeader(headless), "");
    EXPECT_FALSE(clockDllHasHeader(QDir(TEST_CLOCK_DRIVERS).filePath("missing.so")));
}

// However far a driver writes past its buffer (one character, or a million),
// the program reads none of it and says so.
TEST_F(ClockImportsTest, ADriverWritingPastItsBufferIsReportedNotObeyed)
{
    const QString full = QDir(TEST_CLOCK_DRIVERS).filePath("clock_full.so");
    qputenv("TEST_CLOCK_OVERRUN", "1");
    const std::function<void()> header = [&] { getClockDllHeader(full); };
    const std::function<void()> number = [&] { readClockNumber(full, 20); };
    // The header's buffer holds 256 characters, the number file's path 4096:
    // a text of that length puts its ending zero one past the end.
    const struct {
        const char *what;
        int length;
        const std::function<void()> &call;
    } cases[] = {{"Clock_GetHeader", 256, header},     {"Clock_GetHeader", 70000, header},
                 {"Clock_GetHeader", 1000000, header}, {"Clock_ReadNumber", 4096, number},
                 {"Clock_ReadNumber", 100000, number}, {"Clock_ReadNumber", 1000000, number}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.what << " writing " << c.length << " characters");
        qputenv("TEST_CLOCK_HEADER", QByteArray(c.length, 'h'));
        qputenv("TEST_CLOCK_NUMBER_FILE", QByteArray(c.length, 'n'));
        try {
            c.call();
            ADD_FAILURE() << "obeyed";
        } catch (const Error &error) {
            EXPECT_EQ(
                error.message(),
                QStringLiteral("Clock driver clock_full.so: %1 wrote past the end of its buffer.")
                    .arg(c.what));
        }
    }
    for (const char *name : {"TEST_CLOCK_OVERRUN", "TEST_CLOCK_HEADER", "TEST_CLOCK_NUMBER_FILE"})
        qunsetenv(name);
}

TEST_F(ClockImportsTest, TheCoinNumberReplacesAClockNumberOnlyAfterBothYes)
{
    useDriver("full");
    qputenv("TEST_CLOCK_NUMBER_FILE",
            writeFile("coin.txt", {"123456789012345678901234567890123", "second"}).toLocal8Bit());
    data.paySheet.first();
    const QString before = data.paySheet.field("Magneetnr").asString();
    prompt.queueAnswer(Answer::Yes);
    prompt.queueAnswer(Answer::No);
    form->runCommand(ClockCommand::ReadCoinIntoClockNumber);
    EXPECT_EQ(prompt.texts().last(), "Final warning - Read coin and replace coin number?");
    EXPECT_EQ(data.paySheet.field("Magneetnr").asString(), before);

    for (ClockCommand handler :
         {ClockCommand::ReadCoinIntoClockNumber, ClockCommand::ReadCoinIntoSecondClockNumber}) {
        prompt.queueAnswer(Answer::Yes);
        prompt.queueAnswer(Answer::Yes);
        form->runCommand(handler);
    }
    data.paySheet.refresh();
    EXPECT_EQ(data.paySheet.field("Magneetnr").asString(), "12345678901234567890");
    EXPECT_EQ(data.paySheet.field("Alfanommer").asString(), "123456789012345678901234567890");

    qputenv("TEST_CLOCK_NUMBER_FILE", payroll.fixture.payrollFolder.toLocal8Bit());
    prompt.queueAnswer(Answer::Yes);
    prompt.queueAnswer(Answer::Yes);
    form->runCommand(ClockCommand::ReadCoinIntoClockNumber);
    EXPECT_TRUE(prompt.texts().last().contains("is no file"))
        << prompt.texts().last().toStdString();
}

TEST_F(ClockImportsTest, TheDriversNumberIsCutToTheClockNumbersWidth)
{
    qputenv("TEST_CLOCK_NUMBER_FILE",
            writeFile("coin.txt", {"123456789012345678901234567890"}).toLocal8Bit());
    EXPECT_EQ(readClockNumber(QDir(TEST_CLOCK_DRIVERS).filePath("clock_full.so"), 20),
              "12345678901234567890");
}

} // namespace
} // namespace velder
