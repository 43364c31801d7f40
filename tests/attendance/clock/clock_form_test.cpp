// The clock form on the screen: tabs, menus, filters, the holiday column, the
// counter, the later commands and its picture.
#include "attendance/clock/clock_form.h"
#include "attendance/clock/notifications.h"
#include "attendance/clock_filters.h"
#include "attendance/clock_support.h"
#include "attendance/hours_per_day_shown.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "platform/ini/ini_file.h"
#include "platform/text/cp1252.h"
#include "support/recording_document_opener.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace velder {
namespace {

class ClockFormTest : public testing::Test {
protected:
    std::unique_ptr<ClockForm> openForm()
    {
        auto form =
            std::make_unique<ClockForm>(payroll.session, data, opener, nullptr, pinnedFormats());
        form->show();
        return form;
    }

    QString currentTab(ClockForm &form)
    {
        return form.tabPages->tabText(form.tabPages->currentIndex());
    }

    void clickTab(ClockForm &form, const QString &caption)
    {
        QTabBar *bar = form.tabPages->tabBar();
        for (int index = 0; index < bar->count(); ++index)
            if (bar->tabText(index) == caption)
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }

    ClockPayroll payroll;
    DataModule &data = payroll.data;
    ScriptedPrompt &prompt = payroll.fixture.prompt;
    RecordingDocumentOpener opener;
};

TEST_F(ClockFormTest, TenTabsOpeningOnProcedureWithTheSettingsOfTheLastClose)
{
    QStringList tabs;
    {
        auto form = openForm();
        for (int index = 0; index < form->tabPages->count(); ++index)
            tabs.append(form->tabPages->tabText(index));
        EXPECT_EQ(form->windowTitle(), "5000A BIOMETRIC CLOCK DOWNLOAD");
        EXPECT_EQ(currentTab(*form), "Procedure");
        EXPECT_EQ(form->values().bd, QDate(2024, 3, 1));
        // The processing starts from the period's first day, not from today.
        EXPECT_EQ(form->dateFrom->date(), QDate(2024, 3, 1));
        auto *lunch = form->findChild<QLineEdit *>("ETETEE2");
        ASSERT_NE(lunch, nullptr);
        QTest::keyClicks(lunch, "5");
        EXPECT_EQ(form->settings().text("ETETEE2"), "605");
        form->showTab("Attendance");
        form->close();
    }
    EXPECT_EQ(tabs, (QStringList{"Procedure", "Clock Data", "Notifications", "Pay Period",
                                 "Attendance", "Detail", "General Setup", "Mobile Setup",
                                 "Piecework", "Clock Manuals"}));
    auto again = openForm();
    EXPECT_EQ(currentTab(*again), "Procedure");
    EXPECT_EQ(again->findChild<QLineEdit *>("ETETEE2")->text(), "605");
    // "Autocalc on form show" runs "Fill Normal Hours", which is still to come.
    EXPECT_EQ(prompt.count(ShownKind::Inform), 2);
    EXPECT_TRUE(prompt.texts().last().startsWith("Fill Normal Hours"))
        << prompt.texts().last().toStdString();
}

// The hours per day are Setup > Overtime Calculation's, which checks them:
// the window only shows them and never writes them back.
TEST_F(ClockFormTest, TheHoursPerDayAreShownReadOnlyAndNeverWrittenBack)
{
    expectHoursPerDayOnlyShown(payroll, [this] { return openForm(); });
}

TEST_F(ClockFormTest, ClickingATabDropsTheFiltersAMenuThatShowsOneDoesNot)
{
    auto form = openForm();
    clickTab(*form, "Attendance");
    form->comboBoxWorkgroup->setCurrentText("O'Brien");
    form->workgroupFilterCheck->click();
    EXPECT_EQ(payroll.shownNumbers(), QList<int>{2});
    form->checkBoxFiltered->click();
    EXPECT_TRUE(data.clockDetails.filtered());

    form->mainMenu->findChild<QMenu *>("Clock_data_menu")->aboutToShow();
    EXPECT_EQ(currentTab(*form), "Clock Data");
    EXPECT_TRUE(form->workgroupFilterCheck->isChecked());
    EXPECT_TRUE(form->checkBoxFiltered->isChecked());

    clickTab(*form, "Detail");
    EXPECT_EQ(currentTab(*form), "Detail");
    EXPECT_FALSE(form->workgroupFilterCheck->isChecked());
    EXPECT_FALSE(form->checkBoxFiltered->isChecked());
    EXPECT_FALSE(data.clockDetails.filtered());
    EXPECT_EQ(payroll.shownNumbers(), (QList<int>{1, 2, 5}));
}

TEST_F(ClockFormTest, TheSearchesMoveThePaySheet)
{
    auto paySheet = payroll.fixture.openTable("BSTAAT");
    paySheet->locate({"Nommer"}, {5});
    paySheet->edit();
    paySheet->field("Naam").setString("SMITH J");
    paySheet->post();
    data.paySheet.refresh();
    auto form = openForm();
    Table &sheet = data.paySheet;
    QTest::keyClicks(form->editSearchNo, "2");
    EXPECT_EQ(sheet.field("Nommer").asInteger(), 2);
    QTest::keyClicks(form->editSearchNo, "x");
    EXPECT_EQ(sheet.field("Nommer").asInteger(), 2);
    QTest::keyClicks(form->editSearchName, "smith");
    EXPECT_EQ(sheet.field("Nommer").asInteger(), 5);
    form->editSearchName->clear();
    EXPECT_EQ(sheet.field("Nommer").asInteger(), 1);
}

TEST_F(ClockFormTest, TheHolidayAccountsColumnAndTheWarningForAccount3)
{
    auto form = openForm();
    const auto shownAccounts = [&form] {
        QStringList shown;
        const QAbstractItemModel *model = form->paySheetGrid->model();
        for (int column = 0; column < model->columnCount(); ++column) {
            const QString title =
                model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
            if (holidayAccountColumns().contains(title) &&
                !form->paySheetGrid->isColumnHidden(column))
                shown.append(title);
        }
        return shown;
    };
    EXPECT_TRUE(shownAccounts().isEmpty());
    EXPECT_TRUE(form->holidayAccountBox->isHidden());
    form->separateHolidayCheck->click();
    EXPECT_FALSE(form->holidayAccountBox->isHidden());
    const int informed = prompt.count(ShownKind::Inform);
    form->holidayAccountBox->setCurrentIndex(1);
    emit form->holidayAccountBox->activated(1);
    EXPECT_EQ(prompt.count(ShownKind::Inform), informed + 1);
    EXPECT_EQ(prompt.texts().last(),
              "There must be no Sunday hours worked when choosing account 3.");
    EXPECT_TRUE(shownAccounts().isEmpty());
    form->holidayAccountBox->setCurrentIndex(3);
    emit form->holidayAccountBox->activated(3);
    EXPECT_EQ(shownAccounts(), QStringList{"Acc5"});
    EXPECT_EQ(form->settings().item("HOLIDAYACC"), 3);
    form->separateHolidayCheck->click();
    EXPECT_TRUE(shownAccounts().isEmpty());
    EXPECT_FALSE(form->settings().ticked("HOLIDAY"));
}

// A time slot takes a time typed whole wherever the click left the cursor,
// as the clerk types it; a text that is no time is refused where it was
// typed and the slot keeps its time.
TEST_F(ClockFormTest, ATimeSlotTakesATimeTypedWhole)
{
    auto form = openForm();
    form->showTab("Clock Data");
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    auto *box = form->findChild<QWidget *>("V_UIT1");
    ASSERT_NE(box, nullptr);
    const struct {
        const char *typed;
        QTime taken;
    } cases[] = {{"06:30", QTime(6, 30)},   {"6:30", QTime(6, 30)}, {"0630", QTime(6, 30)},
                 {"11:00", QTime(11, 0)},   {"9", QTime(9, 0)},     {"16:00:15", QTime(16, 0, 15)},
                 {"6:75", QTime(16, 0, 15)}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        // A click towards the end of the text, where a clerk's often lands;
        // Tab leaves the box.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 8, box->height() / 2));
        QCoreApplication::processEvents();
        QTest::keyClicks(box, QLatin1String(c.typed));
        QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_EQ(form->settings().time("V_UIT1"), c.taken);
    }
    EXPECT_EQ(prompt.texts().filter("not a time"), QStringList{"6:75 is not a time"});
    EXPECT_EQ(QApplication::focusWidget(), box);
}

TEST_F(ClockFormTest, TheBackupCounterIsResetOnlyOnYes)
{
    IniFile(QDir(payroll.fixture.dataRoot).filePath("klok.ini"))
        .writeString("COUNTER", "TELLER", "17");
    auto form = openForm();
    EXPECT_EQ(form->editCounter->text(), "17");
    prompt.queueAnswer(Answer::No);
    form->resetCounterButton->click();
    EXPECT_EQ(form->values().backupCounter, 17);
    prompt.queueAnswer(Answer::Yes);
    form->resetCounterButton->click();
    EXPECT_EQ(form->values().backupCounter, 1);
    EXPECT_EQ(form->editCounter->text(), "1");
    EXPECT_EQ(prompt.texts().last(), "Reset the backup counter?");
    EXPECT_EQ(prompt.questionsNotDefaultingToNo(), QStringList());
}

TEST_F(ClockFormTest, ALaterCommandSaysSoUntilItsHookIsFilled)
{
    auto form = openForm();
    auto *summarize =
        form->findChild<QPushButton *>(clockCommandName(ClockCommand::SummarizeHours));
    ASSERT_NE(summarize, nullptr);
    summarize->click();
    EXPECT_EQ(prompt.texts().last(), "Summarize: this function is not available yet.");
    int ran = 0;
    form->hooks[ClockCommand::SummarizeHours] = [&ran] { ++ran; };
    summarize->click();
    EXPECT_EQ(ran, 1);
    // Every menu item of a command is one action of the form.
    for (const ClockCommandItem &item : clockCommandItems()) {
        if (isMenuPlace(item.place)) {
            EXPECT_NE(form->findChild<QAction *>(clockCommandName(item.command)), nullptr)
                << item.command;
        }
    }
}

TEST_F(ClockFormTest, TheHelpButtonsOpenTheirVideosAndTheGroupsToggle)
{
    auto form = openForm();
    form->findChild<QPushButton *>("ClockStep6b")->click();
    ASSERT_EQ(opener.addresses.size(), 1);
    EXPECT_TRUE(opener.addresses[0].endsWith("clockstep6b")) << opener.addresses[0].toStdString();
    EXPECT_TRUE(form->step9Instructions->isHidden());
    for (QPushButton *button : form->findChildren<QPushButton *>())
        if (button->text() == "Step 9 instructions")
            button->click();
    EXPECT_FALSE(form->step9Instructions->isHidden());
}

TEST_F(ClockFormTest, NotificationsAreSavedWholeAndClearedAtTheNextSave)
{
    writeAnsiLines(payroll.attenTxt(),
                   {"2024/03/04,1,Adams J,Absent,", "2024/03/05,2,Botha P,Late,"});
    auto form = openForm();
    ASSERT_EQ(form->notificationsGrid->rowCount(), 2);
    EXPECT_EQ(form->notificationsGrid->item(1, 1)->text(), "2");
    form->notificationsGrid->item(0, 4)->setText("late, sick");
    form->findChild<QPushButton *>("SaveNotifications")->click();
    EXPECT_EQ(
        readAnsiLines(payroll.attenTxt()),
        (QStringList{"2024/03/04,1,Adams J,Absent,late, sick", "2024/03/05,2,Botha P,Late,"}));
    // A note of two lines: the file in the program's own form, a notification a line.
    form->notificationsGrid->item(1, 4)->setText("Siek\nby dokter");
    form->findChild<QPushButton *>("SaveNotifications")->click();
    EXPECT_EQ(readAnsiLines(payroll.attenTxt()),
              (QStringList{",VL", "2024/03/04,1,Adams J,Absent,late, sick",
                           "2024/03/05,2,Botha P,Late,\"Siek\"nby dokter\""}));
    EXPECT_EQ(readNotifications(payroll.attenTxt(), SystemFormats()).notifications[1].notes,
              "Siek\nby dokter");
    form->findChild<QPushButton *>("ClearNotifications")->click();
    EXPECT_EQ(form->notificationsGrid->rowCount(), 0);
    EXPECT_EQ(readAnsiLines(payroll.attenTxt()).size(), 3);
    form->close();
    EXPECT_TRUE(readAnsiLines(payroll.attenTxt()).isEmpty());
}

TEST_F(ClockFormTest, EditTableOpensTheDayAndDateOfThePeriodDays)
{
    auto form = openForm();
    QAbstractItemModel *days = form->daysGrid->model();
    EXPECT_FALSE(days->flags(days->index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_TRUE(days->flags(days->index(0, 2)) & Qt::ItemIsEditable);
    EXPECT_EQ(days->data(days->index(0, 1)).toString(), "2024/02/26");
    for (QAction *action : form->mainMenu->findChild<QMenu *>("Setup")->actions())
        if (action->text() == "EditTable")
            action->trigger();
    EXPECT_TRUE(days->flags(days->index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_TRUE(days->flags(days->index(0, 1)) & Qt::ItemIsEditable);
}

// The current cell's editor, opened by the grid itself, takes `text` in place
// of what it shows (or after it) and is closed with Enter.
void typeIntoEditor(QAbstractItemView *grid, const QString &text, bool keepShown = false)
{
    auto *editor = qobject_cast<QLineEdit *>(grid->indexWidget(grid->currentIndex()));
    ASSERT_NE(editor, nullptr) << "no editor open";
    if (!keepShown)
        editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the grid takes the text after the key
}

// A mouse's double-click: a click, then the second press.
void doubleClick(QAbstractItemView *grid, const QModelIndex &cell)
{
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
}

void clickCheckBox(QAbstractItemView *grid, const QModelIndex &cell)
{
    QStyleOptionViewItem option;
    option.initFrom(grid);
    option.rect = grid->visualRect(cell);
    option.features = QStyleOptionViewItem::HasCheckIndicator;
    const QRect box =
        grid->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, grid);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, box.center());
}

// Every typable cell of the Pay Period days and of the worker's register days
// takes a clerk's double-click, F2 or typing, and a holiday mark a click or
// the space bar; a fixed cell takes none.
TEST_F(ClockFormTest, TheDayGridsTakeEditsByTheGridsOwnKeysAndClicks)
{
    auto form = openForm();
    form->showTab("Pay Period");
    RecordGridWidget *days = form->daysGrid;
    QAbstractItemModel *model = days->model();
    const QModelIndex hours = model->index(4, 2);
    ASSERT_EQ(model->index(4, 1).data().toString(), "2024/03/01");
    const auto dayField = [&](const char *field) {
        Table &rows = data.paySheetHours;
        EXPECT_TRUE(rows.locate({"Date"}, {QDate(2024, 3, 1)}));
        return rows.field(QLatin1String(field)).asString().toStdString();
    };

    days->setCurrentIndex(hours);
    doubleClick(days, hours);
    typeIntoEditor(days, "7.5");
    EXPECT_EQ(dayField("Nhrs"), "7.5");
    QTest::keyClick(days, Qt::Key_F2);
    typeIntoEditor(days, "6");
    EXPECT_EQ(dayField("Nhrs"), "6");
    QTest::keyClick(days, Qt::Key_8);
    typeIntoEditor(days, ".25", true);
    EXPECT_EQ(dayField("Nhrs"), "8.25");

    const QModelIndex holiday = model->index(4, 5);
    EXPECT_EQ(holiday.data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    clickCheckBox(days, holiday);
    EXPECT_EQ(dayField("Holiday"), "True");
    EXPECT_EQ(model->index(4, 5).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    days->setCurrentIndex(model->index(4, 5));
    QTest::keyClick(days, Qt::Key_Space);
    EXPECT_EQ(dayField("Holiday"), "False");

    const QModelIndex date = model->index(4, 1);
    days->setCurrentIndex(date);
    QTest::keyClick(days, Qt::Key_F2);
    doubleClick(days, date);
    EXPECT_EQ(days->indexWidget(date), nullptr);

    data.paySheet.locate({"Nommer"}, {1});
    Table &register_ = data.attendanceRegister;
    register_.append();
    register_.field("Date").setDate(QDate(2024, 3, 6));
    register_.field("Dagno").setString("2W");
    register_.field("NHrs").setFloat(8);
    register_.post();
    form->showTab("Attendance");
    RecordGridWidget *registerGrid = form->registerGrid;
    registerGrid->showCurrent();
    QAbstractItemModel *registerRows = registerGrid->model();
    ASSERT_EQ(registerRows->rowCount(), 1);
    const auto registerColumn = [&](const QString &title) {
        for (int column = 0; column < registerRows->columnCount(); ++column)
            if (registerRows->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString() ==
                title)
                return registerRows->index(0, column);
        return QModelIndex();
    };
    clickCheckBox(registerGrid, registerColumn("Holiday"));
    registerGrid->setCurrentIndex(registerColumn("WHrs"));
    QTest::keyClick(registerGrid, Qt::Key_F2);
    typeIntoEditor(registerGrid, "5");
    register_.first();
    EXPECT_TRUE(register_.field("Holiday").asBool());
    EXPECT_EQ(register_.field("WHrs").asFloat(), 5);
    registerGrid->setCurrentIndex(registerColumn("Dagno"));
    QTest::keyClick(registerGrid, Qt::Key_F2);
    EXPECT_EQ(registerGrid->indexWidget(registerGrid->currentIndex()), nullptr);
}

TEST_F(ClockFormTest, RendersOffscreen)
{
    auto form = openForm();
    const QDir folder(QCoreApplication::applicationDirPath());
    for (const char *tab : {"Procedure", "Clock Data", "Pay Period", "Attendance"}) {
        form->showTab(QString::fromLatin1(tab));
        EXPECT_TRUE(form->grab().save(folder.filePath(
            QStringLiteral("clock_form_%1.png").arg(QString::fromLatin1(tab).remove(' ')))));
    }
}

} // namespace
} // namespace velder
