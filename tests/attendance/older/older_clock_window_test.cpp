// The older clock window driven offscreen: its opening, its settings, the
// clock's name, the flash-drive download, its filters and searches, the clock
// history, the counter and the later commands' hooks.
#include "attendance/clock_support.h"
#include "attendance/hours_per_day_shown.h"
#include "attendance/imports/clock_files_script.h"
#include "attendance/older/older_clock_hooks_gui.h"
#include "attendance/older/older_clock_window.h"
#include "capture/registerweeks/day_grid_delegate_gui.h"
#include "platform/clockdriver/clock_driver.h"
#include "platform/forms/editors/typed_time_edit_gui.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "platform/ini/ini_file.h"
#include "platform/text/cp1252.h"
#include "support/period_moved_elsewhere.h"
#include "support/recording_document_opener.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace velder {
namespace {

class OlderClockWindowTest : public testing::Test {
protected:
    OlderClockWindowTest()
    {
        payroll.session.clock = [] { return QDateTime(QDate(2025, 3, 12), QTime(9, 0)); };
    }

    std::unique_ptr<OlderClockWindow> openWindow()
    {
        auto window = std::make_unique<OlderClockWindow>(payroll.session, data, opener, nullptr,
                                                         pinnedFormats());
        window->show();
        return window;
    }

    static QString currentTab(OlderClockWindow &window)
    {
        return window.tabPages->tabText(window.tabPages->currentIndex());
    }

    void click(OlderClockWindow &window, const QString &name)
    {
        auto *button = window.findChild<QPushButton *>(name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        button->click();
    }

    // The punches, appended in one go through the window's own view.
    static void addPunches(OlderClockWindow &window, const QList<QStringList> &punches)
    {
        Table &table = window.life().clockDetailsView;
        for (const QStringList &punch : punches) {
            table.append();
            table.field("Datum").setDate(QDate(2024, 3, 1));
            table.field("Tyd").setTime(QTime::fromString(punch[0], "HH:mm:ss"));
            table.field("Magneetnr").setString(punch[1]);
            table.field("Naam").setString(punch[2]);
            table.field("Status").setString(punch[3]);
            table.post();
        }
    }

    static QStringList shownClockNumbers(OlderClockWindow &window)
    {
        QStringList numbers;
        for (const QVariantList &row : window.life().clockDetailsView.valuesOfRows({"Magneetnr"}))
            numbers.append(row[0].toString());
        return numbers;
    }

    QString iniPath(const QString &folder, const char *name) const
    {
        return QDir(folder).filePath(name);
    }
    QString resetIni() const { return payroll.resetIni(); }
    QString verwerkIni() const { return iniPath(payroll.fixture.payrollFolder, "verwerk.ini"); }
    QString klokIni() const { return iniPath(payroll.fixture.dataRoot, "klok.ini"); }
    QString pklokIni() const { return iniPath(payroll.fixture.programFolder, "PKLOK.INI"); }

    ClockPayroll payroll;
    DataModule &data = payroll.data;
    ScriptedPrompt &prompt = payroll.fixture.prompt;
    RecordingDocumentOpener opener;
};

TEST_F(OlderClockWindowTest, ThePaySheetsEntryOpensItMaximizedOnAttendance)
{
    QStringList tabs;
    QString shownTab;
    QString lunchThreshold;
    QString shownPeriod;
    bool maximized = false;
    QTimer::singleShot(0, [&] {
        auto *window = dynamic_cast<OlderClockWindow *>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        for (int index = 0; index < window->tabPages->count(); ++index)
            tabs.append(window->tabPages->tabText(index));
        shownTab = currentTab(*window);
        shownPeriod = periodShown(*window);
        lunchThreshold = window->findChild<QLineEdit *>("MINURE")->text();
        maximized = window->isMaximized();
        window->close();
    });
    runOlderClockWindow(payroll.session, data, opener, nullptr);
    EXPECT_EQ(tabs, (QStringList{"Clock Data", "Attendance", "Detail", "Setup"}));
    EXPECT_EQ(shownTab, "Attendance");
    EXPECT_EQ(shownPeriod, "1");
    EXPECT_EQ(lunchThreshold, "5");
    EXPECT_TRUE(maximized);
    EXPECT_EQ(IniFile(resetIni()).readString("KLOK", "MINURE"), "5");
}

TEST_F(OlderClockWindowTest, ClosingWritesOnlyItsOwnSettings)
{
    IniFile(resetIni()).writeString("KLOK", "V_IN3", "6:30:00");
    IniFile(resetIni()).writeString("KLOK", "STARTINGTIME", "07:30:00");
    IniFile(resetIni()).writeString("KLOK", "ETETEE2", "45");
    const auto keysOf = [](const QString &path, const char *section) {
        QStringList keys = IniFile(path).keys(section);
        keys.sort();
        return keys;
    };
    const QStringList otherResetKeys = keysOf(resetIni(), "RESET");
    openWindow().reset();

    EXPECT_EQ(keysOf(resetIni(), "KLOK"),
              (QStringList{"ETETEE", "ETETEE2", "MINURE", "STARTINGTIME", "VOLURE", "V_IN1",
                           "V_IN2", "V_IN3", "V_UIT1", "V_UIT2"}));
    EXPECT_EQ(keysOf(resetIni(), "RESET"), otherResetKeys);
    EXPECT_EQ(keysOf(verwerkIni(), "BIOKLOK"),
              (QStringList{"STUKW1", "STUKW2", "STUKW3", "STUKW4"}));
    EXPECT_EQ(keysOf(klokIni(), "COUNTER"), QStringList{"TELLER"});
    const IniFile reset(resetIni());
    EXPECT_EQ(reset.readString("KLOK", "V_IN3"), "6:30:00");
    EXPECT_EQ(reset.readString("KLOK", "STARTINGTIME"), "07:30:00");
    EXPECT_EQ(reset.readString("KLOK", "ETETEE2"), "45");
    EXPECT_EQ(reset.readString("KLOK", "V_UIT2"), "18:00:00");
}

// The hours per day are Setup > Overtime Calculation's, which checks them:
// the window only shows them and never writes them back.
TEST_F(OlderClockWindowTest, TheHoursPerDayAreShownReadOnlyAndNeverWrittenBack)
{
    expectHoursPerDayOnlyShown(payroll, [this] { return openWindow(); });
}

TEST(OlderWeekdayNames, AreTheRegistersStoredNames)
{
    QStringList names;
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
        names.append(olderWeekdayName(day));
    EXPECT_EQ(names, (QStringList{"Monday", "Tuesday", "Wednesday", "Thursday", "Friday",
                                  "Saterday", "Sunday"}));
    EXPECT_EQ(olderWeekdayName(0), "");
}

TEST_F(OlderClockWindowTest, AnUnreadableWindowBoundIsNamedAndStaysInTheFile)
{
    IniFile(resetIni()).writeString("KLOK", "V_IN1", "7h00");
    IniFile(resetIni()).writeString("KLOK", "ETETEE", "50");
    IniFile(klokIni()).writeString("COUNTER", "TELLER", "4");
    auto window = openWindow();
    ASSERT_EQ(prompt.count(ShownKind::Warn), 1);
    EXPECT_TRUE(prompt.texts().first().contains("V_IN1")) << prompt.texts().first().toStdString();
    EXPECT_EQ(window->findChild<TypedTimeEdit *>("V_IN1")->time(), QTime(7, 0));
    EXPECT_EQ(window->findChild<QLineEdit *>("ETETEE")->text(), "50");
    EXPECT_EQ(window->editCounter->text(), "4");
    EXPECT_EQ(window->values().periodBegin, QDate(2024, 3, 1));
    EXPECT_EQ(window->values().periodEnd, QDate(2024, 3, 31));
    for (const Table *table : std::initializer_list<const Table *>{
             &window->life().clockDetailsView, &window->life().registerView, &data.clockDetails,
             &data.paySheetHours})
        EXPECT_TRUE(table->isActive());
    window.reset();
    EXPECT_EQ(IniFile(resetIni()).readString("KLOK", "V_IN1"), "7h00");
}

TEST_F(OlderClockWindowTest, TheClocksNameComesOnlyFromAnAcceptedDriverOfTheProgramFolder)
{
    qputenv("TEST_CLOCK_HEADER", "Coin clock 2000");
    const QString drivers = QDir(payroll.fixture.programFolder).filePath(ClockDriverFolder);
    QDir().mkpath(drivers);
    for (const char *variant : {"full", "WITHOUT_HEADER"}) {
        const QString name = QStringLiteral("clock_%1.so").arg(variant);
        QFile::copy(QDir(TEST_CLOCK_DRIVERS).filePath(name), QDir(drivers).filePath(name));
    }
    QFile::copy(QDir(TEST_CLOCK_DRIVERS).filePath("clock_full.so"),
                QDir(payroll.fixture.dataRoot).filePath("clock_root.so"));
    const struct {
        const char *setting;
        const char *shown;
    } cases[] = {{"clock_full.so", "Coin clock 2000"},
                 {nullptr, ""},
                 {"../clock_full.so", ""},
                 {"clock_WITHOUT_HEADER.so", ""},
                 {"clock_root.so", ""}};
    for (const auto &entry : cases) {
        if (entry.setting)
            IniFile(pklokIni()).writeString("KLOK", "HUIDIGEDLL", entry.setting);
        else
            QFile::remove(pklokIni());
        auto window = openWindow();
        EXPECT_EQ(window->labelClock->text(), entry.shown)
            << (entry.setting ? entry.setting : "(none)");
    }
    EXPECT_EQ(prompt.count(ShownKind::Error), 0);
}

TEST_F(OlderClockWindowTest, AFlashDriveDownloadTakesTheMarkerLinesAsTheClockFormDoes)
{
    IniFile(klokIni()).writeString("COUNTER", "TELLER", "1");
    auto window = openWindow();
    const QDateTime punched(QDate(2024, 3, 1), QTime(7, 0, 5));
    const QStringList punchLines{logLine(5, 3, "12", punched, "0"),
                                 logLine(5, 3, "7", punched, "1")};
    const QString path = QDir(payroll.fixture.payrollFolder).filePath("1_attlog.dat");
    writeAnsiLines(path, {"CH 5000A", punchLines[0], "SN 0001", punchLines[1]});
    prompt.queueFile(path);
    prompt.queueAnswer(Answer::No);
    click(*window, "flashDriveButton");
    EXPECT_EQ(shownClockNumbers(*window), (QStringList{"12", "7"}));
    EXPECT_EQ(readAnsiLines(QDir(payroll.fixture.dataRoot).filePath("20250312_2.dat")), punchLines);
    EXPECT_EQ(window->editCounter->text(), "2");
    EXPECT_EQ(prompt.texts(), (QStringList{"Get 5000A Datafile", "Fill in the names?"}));

    prompt.queueFile(std::nullopt);
    prompt.queueAnswer(Answer::No);
    click(*window, "flashDriveButton");
    EXPECT_EQ(prompt.texts().mid(2), (QStringList{"Get 5000A Datafile", "Fill in the names?"}));
    EXPECT_EQ(window->values().backupCounter, 2);
}

TEST_F(OlderClockWindowTest, FiltersHoldTheirValuesAndANumberSearchMovesOnlyToANumber)
{
    auto window = openWindow();
    addPunches(*window, {{"07:00:00", "10000", "", "IN"},
                         {"07:01:00", "99999", "", "IN"},
                         {"07:02:00", "12", "", "IN"}});
    window->clockDataFilterCheck->click();
    EXPECT_EQ(shownClockNumbers(*window), (QStringList{"10000", "12"}));

    window->comboBoxWorkgroup->setCurrentText("O'Brien");
    window->workgroupFilterCheck->click();
    EXPECT_EQ(payroll.shownNumbers(), QList<int>{2});
    window->workgroupFilterCheck->click();

    window->editSearchNumber->setText("5");
    EXPECT_EQ(data.paySheet.field("Nommer").asInteger(), 5);
    window->editSearchNumber->setText("1x");
    EXPECT_EQ(data.paySheet.field("Nommer").asInteger(), 5);
    EXPECT_EQ(window->findChild<QLabel *>("LabelNumber")->text(), "5");
    EXPECT_EQ(prompt.count(ShownKind::Error), 0);
}

TEST_F(OlderClockWindowTest, TheClockHistoryHoldsTheFilteredPunchesQuotedAndShowsAllAfterwards)
{
    auto window = openWindow();
    addPunches(*window,
               {{"07:00:05", "12", "Adams, J", "IN"}, {"07:01:00", "99999", "Botha P", "OUT"}});
    window->clockDataFilterCheck->click();
    click(*window, "exportHistoryButton");
    const QString path = QDir(payroll.fixture.payrollFolder).filePath("Klok_geskiedenis.csv");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("Clock Data History\r\n"
                                         "Datum,Tyd,Magneetnr,Naam,Status\r\n"
                                         "2024/03/01,07:00:05,12,\"Adams, J\",IN\r\n"));
    EXPECT_EQ(opener.opened, QStringList{path});
    EXPECT_FALSE(window->clockDataFilterCheck->isChecked());
    EXPECT_EQ(shownClockNumbers(*window), (QStringList{"12", "99999"}));
    EXPECT_EQ(window->punchGrid->model()->rowCount(), 2);
}

TEST_F(OlderClockWindowTest, ATabClickDropsTheFiltersAndDetailOnlyChoosesAPrinter)
{
    auto window = openWindow();
    EXPECT_EQ(window->findChild<QLabel *>("LabelNumber")->text(), "1");
    window->comboBoxWorkgroup->setCurrentText("Boord");
    window->workgroupFilterCheck->click();
    window->comboBoxStatus->setCurrentText("IN");
    window->checkBoxFiltered->click();
    QTabBar *bar = window->tabPages->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
    EXPECT_FALSE(window->workgroupFilterCheck->isChecked());
    EXPECT_FALSE(window->checkBoxFiltered->isChecked());
    EXPECT_EQ(payroll.shownNumbers(), (QList<int>{1, 2, 5}));
    EXPECT_FALSE(data.clockDetails.filtered());

    int asked = 0;
    window->choosePrinter = [&asked] {
        ++asked;
        return true;
    };
    click(*window, "Detail");
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(opener.opened.isEmpty());
}

TEST_F(OlderClockWindowTest, ResettingTheCounterAsksFirst)
{
    IniFile(klokIni()).writeString("COUNTER", "TELLER", "7");
    auto window = openWindow();
    prompt.queueAnswer(Answer::No);
    window->resetCounter();
    EXPECT_EQ(window->editCounter->text(), "7");
    EXPECT_EQ(window->values().backupCounter, 7);
    prompt.queueAnswer(Answer::Yes);
    window->resetCounter();
    EXPECT_EQ(window->editCounter->text(), "1");
    EXPECT_EQ(prompt.texts(),
              (QStringList{"Reset the backup counter?", "Reset the backup counter?"}));
    window.reset();
    EXPECT_EQ(IniFile(klokIni()).readString("COUNTER", "TELLER"), "1");
}

TEST_F(OlderClockWindowTest, ALaterCommandRunsItsHookOrSaysItIsNotAvailableYet)
{
    auto window = openWindow();
    auto *menu = window->mainMenu->findChild<QMenu *>("Clock_data_menu");
    ASSERT_NE(menu, nullptr);
    QAction *process = nullptr;
    for (QAction *action : menu->actions())
        if (action->objectName() == olderClockCommandName(OlderClockCommand::ResetAndProcess))
            process = action;
    ASSERT_NE(process, nullptr);
    process->trigger();
    EXPECT_EQ(prompt.texts(),
              QStringList{"Reset and Process: this function is not available yet."});

    int ran = 0;
    window->hooks[OlderClockCommand::ResetAndProcess] = [&ran] { ++ran; };
    click(*window, olderClockCommandName(OlderClockCommand::ResetAndProcess));
    process->trigger();
    EXPECT_EQ(ran, 2);
}

TEST_F(OlderClockWindowTest, ThePeriodsDaysAreDrawnBoldAndEditTableOpensDayAndDate)
{
    auto window = openWindow();
    QAbstractItemModel *days = window->daysGrid->model();
    auto *delegate = dynamic_cast<DayGridDelegate *>(window->daysGrid->itemDelegate());
    ASSERT_NE(delegate, nullptr);
    EXPECT_EQ(days->data(days->index(0, 1)).toString(), "2024/02/26");
    EXPECT_FALSE(delegate->drawnOption(days->index(0, 2)).font.bold());
    EXPECT_TRUE(delegate->drawnOption(days->index(4, 2)).font.bold());
    EXPECT_EQ(delegate->drawnOption(days->index(4, 2)).text.size(), 6);
    EXPECT_FALSE(days->flags(days->index(0, 0)) & Qt::ItemIsEditable);
    for (QAction *action : window->mainMenu->findChild<QMenu *>("Setup")->actions())
        if (action->text() == "EditTable")
            action->trigger();
    EXPECT_TRUE(days->flags(days->index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_TRUE(days->flags(days->index(0, 1)) & Qt::ItemIsEditable);
}

TEST_F(OlderClockWindowTest, RendersOffscreen)
{
    auto window = openWindow();
    const QDir folder(QCoreApplication::applicationDirPath());
    for (const char *tab : {"Clock Data", "Attendance", "Detail", "Setup"}) {
        window->showTab(QString::fromLatin1(tab));
        EXPECT_TRUE(
            window->grab().save(folder.filePath(QStringLiteral("older_clock_window_%1.png")
                                                    .arg(QString::fromLatin1(tab).remove(' ')))));
    }
}

} // namespace
} // namespace velder
