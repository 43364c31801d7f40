// The speed-entry form offscreen: its first tab, the tab keys, the column
// titles, the filter boxes, the day grid's holiday entries, the percentage
// increase of the tariffs and its picture.
#include "capture/registerweeks/day_grid_delegate_gui.h"
#include "capture/speed_entry_support.h"
#include "capture/speedentry/speed_entry_filter.h"
#include "capture/speedentry/speed_entry_form.h"
#include "employees/employeefile/tariff_increase_dialog.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "platform/ini/ini_file.h"
#include "setup/payroll_settings_files.h"
#include "support/recording_document_opener.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace velder {
namespace {

class SpeedEntryFormTest : public testing::Test {
protected:
    SpeedEntryForm &openForm(int page)
    {
        payroll.session.speedEntryPage = page;
        form = std::make_unique<SpeedEntryForm>(payroll.session, payroll.data, opener);
        form->show();
        return *form;
    }

    QAction *entry(QMenu *menu, const QString &caption)
    {
        for (QAction *action : menu->actions())
            if (action->text() == caption)
                return action;
        return nullptr;
    }

    QString title(const QString &grid, int column)
    {
        return form->grid(grid)->model()->headerData(column, Qt::Horizontal).toString();
    }

    SpeedEntryPayroll payroll;
    RecordingDocumentOpener opener;
    std::unique_ptr<SpeedEntryForm> form;
};

TEST_F(SpeedEntryFormTest, OpensOnTheTabOfTheEntryAndTheKeysWalkTheTabsRound)
{
    const std::pair<int, const char *> cases[] = {
        {1, "Aftrekkings"}, {2, "Verlof"}, {0, "Multi-ontslag"}};
    for (const auto &[page, caption] : cases) {
        SpeedEntryForm &shown = openForm(page);
        EXPECT_EQ(shown.tabPages->tabText(shown.tabPages->currentIndex()), caption) << page;
        form.reset();
    }
    SpeedEntryForm &shown = openForm(1);
    shown.tabPages->setCurrentIndex(0);
    QTest::keyClick(shown.grid("weeks1And2Grid"), Qt::Key_F5);
    EXPECT_EQ(shown.tabPages->currentIndex(), 12);
    QTest::keyClick(shown.grid("dismissalGrid"), Qt::Key_F6);
    EXPECT_EQ(shown.tabPages->currentIndex(), 0);
    QTest::keyClick(shown.workGroupCheck, Qt::Key_F4);
    EXPECT_EQ(payroll.stored("Volgnr"), (QList<QString>{"1", "2", "5", "4", "3"}));
    QTest::keyClick(shown.rekList, Qt::Key_F3);
    EXPECT_EQ(payroll.stored("Volgnr"), (QList<QString>{"1", "2", "3", "4", "5"}));
}

TEST_F(SpeedEntryFormTest, FilterBoxesNarrowTheGridsAndClosingRestoresTheSheet)
{
    SpeedEntryForm &shown = openForm(1);
    shown.workGroupList->setCurrentText("O'Brien");
    shown.workGroupCheck->click();
    EXPECT_EQ(shown.grid("deductionsGrid")->model()->rowCount(), 2);
    EXPECT_EQ(payroll.stored("Volgnr"), (QList<QString>{"10", "1", "30", "40", "2"}));
    shown.workGroupCheck->click();
    EXPECT_EQ(shown.grid("deductionsGrid")->model()->rowCount(), 5);

    shown.payStatusCheck->click();
    shown.voltooiButton->click();
    EXPECT_FALSE(shown.payStatusCheck->isChecked());
    EXPECT_EQ(payroll.shownNumbers(), (QList<int>{1, 2, 3, 4, 5}));
    EXPECT_FALSE(payroll.data.paySheetHours.isActive());
}

TEST_F(SpeedEntryFormTest, PieceWorkTabShowsTheActiveEmployeesUntilLeft)
{
    SpeedEntryForm &shown = openForm(1);
    Table &master = payroll.data.employees;
    shown.tabPages->setCurrentIndex(PieceWorkHoursTab);
    EXPECT_EQ(shown.grid("pieceworkHoursGrid")->model()->rowCount(), 4);
    EXPECT_TRUE(master.filtered());
    shown.tabPages->setCurrentIndex(QuantitiesTab);
    EXPECT_FALSE(master.filtered());
    payroll.data.paySheet.findKey({5});
    EXPECT_EQ(master.recordCount(), 1);
    EXPECT_EQ(master.field("Nommer").asInteger(), 5);

    QTest::keyClicks(shown.payGroupEdit, "x");
    EXPECT_EQ(payroll.prompt.texts(), QStringList{NotAWholeNumber});
}

TEST_F(SpeedEntryFormTest, DayGridMarksAHolidayWithoutAsking)
{
    SpeedEntryForm &shown = openForm(1);
    shown.tabPages->setCurrentIndex(2);
    Table &days = payroll.data.paySheetHours;
    const auto holidays = [&days] {
        QStringList marked;
        for (days.first(); !days.eof(); days.next())
            if (days.field("Holiday").asBool())
                marked.append(days.field("Day").asString() + " " + days.field("Nhrs").asString());
        return marked;
    };
    const QStringList publicHolidays = holidays(); // marked by their dates
    ASSERT_FALSE(publicHolidays.contains("1W 9"));
    ASSERT_TRUE(days.locate({"Day"}, {QStringLiteral("1W")}));
    entry(shown.menuOf("daySetupGrid"), "Change to a holiday")->trigger();
    QStringList expected = publicHolidays + QStringList{"1W 9"};
    expected.sort();
    QStringList marked = holidays();
    marked.sort();
    EXPECT_EQ(marked, expected);
    EXPECT_TRUE(payroll.prompt.shown().empty());
}

// The tariff window raises the pay sheet in number order; each employee's
// master takes his row's new tariff.
TEST_F(SpeedEntryFormTest, PercentageIncreaseRaisesThePaySheetAndTheMasterFollows)
{
    payroll.store(2, {{"Tarief1", "100"}});
    SpeedEntryForm &shown = openForm(1);
    payroll.data.paySheet.setIndexName(ByNameOrder);
    QString order;
    QTimer::singleShot(0, [this, &order] {
        if (auto *window =
                dynamic_cast<TariffIncreaseDialog *>(QApplication::activeModalWidget())) {
            order = payroll.data.paySheet.indexName();
            window->everyoneButton->setChecked(true);
            window->processButton->click();
            window->okBtn->click();
        }
    });
    entry(shown.menuOf("tariffsGrid"), "Increase tariff1 - percentage wise")->trigger();
    EXPECT_EQ(order, ByNumberOrder);
    EXPECT_TRUE(payroll.session.increaseFromPaySheet);
    const auto tariff = [this](const char *table, const char *field) {
        auto rows = payroll.payroll.fixture.openTable(QString::fromLatin1(table));
        rows->locate({QStringLiteral("Nommer")}, {2});
        return rows->field(field).asMoney();
    };
    EXPECT_EQ(tariff("BSTAAT", "Tarief1"), Money::fromRands(110));
    EXPECT_EQ(tariff("AANSTEL", "Uurtarief"), Money::fromRands(110));
}

TEST_F(SpeedEntryFormTest, LineColumnsTakeTheCurrentRowsDescriptionsAndTheFormIsPictured)
{
    Table &paySheet = payroll.data.paySheet;
    paySheet.first();
    paySheet.edit();
    paySheet.field("Beskr1").setString("Normale tyd");
    paySheet.field("ABeskr3").setString("Pensioen");
    paySheet.field("Abeskr8").setString("Lening");
    paySheet.field("Hoev1").setFloat(45);
    paySheet.post();
    payroll.session.english = true;
    SpeedEntryForm &shown = openForm(1);
    EXPECT_EQ(shown.tabPages->tabText(9), "Deductions");
    EXPECT_EQ(shown.voltooiButton->text(), "Exit");
    EXPECT_EQ(title("deductionsGrid", 4), "Pensioen");
    EXPECT_EQ(title("deductionsGrid", 9), "Lening");
    shown.tabPages->setCurrentIndex(10);
    EXPECT_EQ(title("summaryGrid", 5), "Normale tyd"); // Bedr1 of the summary
    EXPECT_EQ(title("summaryGrid", 8), "Pensioen");    // Bedrag3
    EXPECT_EQ(title("summaryGrid", 4), "Qty");         // Hoev1 keeps its own
    shown.tabPages->setCurrentIndex(6);
    EXPECT_EQ(title("quantitiesGrid", 2), "Normale tyd");
    EXPECT_EQ(shown.grid("quantitiesGrid")->model()->index(0, 2).data().toString(), "45");
    QCoreApplication::processEvents();
    const QString picture = QCoreApplication::applicationDirPath() + "/speed_entries.png";
    EXPECT_TRUE(shown.grab().save(picture));
}

// The hours columns show two decimals of what is stored.
TEST_F(SpeedEntryFormTest, QuantitiesShowHoursToTwoDecimals)
{
    Table &paySheet = payroll.data.paySheet;
    paySheet.first();
    paySheet.edit();
    paySheet.field("UreGewerk").setFloat(160);
    paySheet.field("TotUreGewerk").setFloat(520.0 / 3);
    paySheet.field("UreOpgehoop").setFloat(7.5);
    paySheet.post();
    SpeedEntryForm &shown = openForm(1);
    shown.tabPages->setCurrentIndex(QuantitiesTab);
    QAbstractItemModel *model = shown.grid("quantitiesGrid")->model();
    QStringList hours;
    for (int column = 0; column < model->columnCount(); ++column)
        if (title("quantitiesGrid", column).contains("Hrs"))
            hours.append(model->index(0, column).data().toString());
    EXPECT_EQ(hours, (QStringList{"160.00", "173.33", "7.50"}));
}

// Opened without the pay sheet, the speed entries still count the leave hours
// of a row by how line 1 is paid: two days of an 8-hour day are 16 hours.
TEST_F(SpeedEntryFormTest, LeaveHoursCountLineOneAsItIsPaidWithoutThePaySheet)
{
    payroll.saveLineOne("Day", 8);
    openForm(1);
    Table &paySheet = payroll.data.paySheet;
    paySheet.first();
    paySheet.edit();
    paySheet.field("Hoev1").setFloat(2);
    paySheet.post();
    EXPECT_DOUBLE_EQ(paySheet.field("LeaveHrs").asFloat(), 16);
}

// A cell shown rounded and passed through with its editor keeps every decimal
// stored: an hour's editor starts from them, an amount's from its cents.
TEST_F(SpeedEntryFormTest, ACellPassedThroughKeepsWhatIsStored)
{
    const struct {
        int tab;
        const char *grid;
        const char *field;
        const char *stored;
        const char *editorText;
    } cases[] = {
        {QuantitiesTab, "quantitiesGrid", "TotUreGewerk", "173.33333333333334", "173.333333333333"},
        {TariffsTab, "tariffsGrid", "Tarief1", "180.1234", "180.12"},
    };
    Table &paySheet = payroll.data.paySheet;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field);
        paySheet.first();
        paySheet.edit();
        paySheet.field(c.field).setString(c.stored);
        paySheet.post();
        const double before = paySheet.field(c.field).asFloat();
        SpeedEntryForm &shown = openForm(1);
        shown.tabPages->setCurrentIndex(c.tab);
        RecordGridWidget *grid = shown.grid(c.grid);
        for (int column = 0; column < grid->model()->columnCount(); ++column)
            if (speedEntryTabs()[c.tab].grids[0].columns[column].column.field == c.field)
                grid->setCurrentIndex(grid->model()->index(0, column));
        QTest::keyClick(grid, Qt::Key_F2);
        auto *editor = qobject_cast<QLineEdit *>(grid->indexWidget(grid->currentIndex()));
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->text(), c.editorText);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();

        paySheet.first();
        EXPECT_EQ(paySheet.field(c.field).asFloat(), before);
    }
}

// The deductions grid's export labels its line columns as the grid titles
// them, is handed to the opener and named.
TEST_F(SpeedEntryFormTest, ExportEntryWritesThePageWithTheGridsTitlesAndOpensIt)
{
    Table &paySheet = payroll.data.paySheet;
    paySheet.first();
    paySheet.edit();
    paySheet.field("ABeskr3").setString("Pensioen");
    paySheet.post();
    SpeedEntryForm &shown = openForm(1);
    entry(shown.menuOf("deductionsGrid"), "Export deductions to Excel")->trigger();

    const QString path = QDir(payroll.session.payrollFolder).filePath("Deductions.csv");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines[1].startsWith("Number,Name,")) << lines[1].toStdString();
    EXPECT_EQ(lines[1].split(',').value(4), "Pensioen");
    EXPECT_EQ(opener.opened, QStringList{path});
    EXPECT_EQ(payroll.prompt.texts().last(), "Filename: Deductions.csv");
}

// The register weeks begin on the Monday before the period: the day before
// its first day is drawn plainly, the first day bold with its hours as "  9.00".
TEST_F(SpeedEntryFormTest, DayGridDrawsThePeriodsDaysBold)
{
    Table &company = payroll.data.company;
    company.first();
    company.edit();
    company.field("BPerDatum").setDate(QDate(2024, 2, 28)); // a Wednesday
    company.field("EPerDatum").setDate(QDate(2024, 3, 26));
    company.post();
    SpeedEntryForm &shown = openForm(1);
    shown.tabPages->setCurrentIndex(2);
    RecordGridWidget *grid = shown.grid("daySetupGrid");
    auto *delegate = dynamic_cast<DayGridDelegate *>(grid->itemDelegate());
    ASSERT_NE(delegate, nullptr);
    const auto cell = [&](int row, int column) {
        return delegate->drawnOption(grid->model()->index(row, column));
    };
    ASSERT_EQ(grid->model()->index(1, 1).data().toString(), "2024/02/27");
    const struct {
        int row;
        bool bold;
        QString hours;
    } cases[] = {{1, false, "9"}, {2, true, "  9.00"}};
    for (const auto &each : cases) {
        for (int column = 0; column < 4; ++column)
            EXPECT_EQ(cell(each.row, column).font.bold(), each.bold) << each.row << " " << column;
        EXPECT_EQ(cell(each.row, 3).text, each.hours);
        EXPECT_EQ(cell(each.row, 2).text, "False");
    }
}

// "Hours per day : conversion factor", which the leave tools divide by, shows
// the hours of the payroll's day, never a monthly salary's 195 hours a unit
// of line 1.
TEST_F(SpeedEntryFormTest, TheHoursPerDayShownAreTheHoursOfADay)
{
    IniFile reset = inFolder(payroll.payroll.fixture.payrollFolder, ResetFile);
    reset.writeString(QStringLiteral("OverTimeCalc"), QStringLiteral("TimeWorkPaidPer"), "Period");
    reset.writeString(ResetSection, DeeltalKey, "195");
    reset.writeString(QStringLiteral("REGISTER"), QStringLiteral("UREPERDAG"), "8,5");
    EXPECT_EQ(openForm(1).hoursPerDayEdit->text(), "8,5");
}

// The register grids' menus reach the week commands: a fill of the last day
// of week 5 and both posts, which count days of the payroll's day of line 1
// (9 hours, the shipped day table's); the hours-per-day box only shows it,
// and typing in it changes nothing.
TEST_F(SpeedEntryFormTest, RegisterMenuFillsADayAndPostsDaysOfTheDayOfLineOne)
{
    SpeedEntryForm &shown = openForm(1);
    QMenu *menu = shown.menuOf("week5Grid");
    payroll.prompt.queueAnswer(Answer::Yes);
    payroll.prompt.queueInput(QStringLiteral("3"));
    entry(entry(entry(menu, "Speed entries")->menu(), "Week5")->menu(), "Sunday")->trigger();
    EXPECT_EQ(payroll.prompt.shown().front().text, "Fill Sunday week5?");
    EXPECT_EQ(payroll.stored("5Su"), QList<QString>(5, "3"));

    shown.hoursPerDayEdit->selectAll();
    QTest::keyClicks(shown.hoursPerDayEdit, "0");
    EXPECT_EQ(shown.hoursPerDayEdit->text(), "9");
    payroll.data.paySheet.first();
    payroll.data.paySheet.edit();
    payroll.data.paySheet.field("W1N").setFloat(45);
    payroll.data.paySheet.post();
    setLineOnePaidPer(payroll.payroll.fixture, QStringLiteral("Day"));
    payroll.prompt.queueAnswer(Answer::Yes);
    entry(entry(menu, "Post to paysheet")->menu(), "Post and convert hrs to days")->trigger();
    EXPECT_EQ(payroll.prompt.texts().last(), "Post totals to paysheet and convert hrs to days?");
    EXPECT_EQ(payroll.stored("Hoev1").first(), "5");

    payroll.data.paySheet.first();
    payroll.data.paySheet.edit();
    payroll.data.paySheet.field("W1N").setFloat(36);
    payroll.data.paySheet.post();
    payroll.prompt.queueAnswer(Answer::Yes);
    entry(entry(menu, "Post to paysheet")->menu(), "Special Post")->trigger();
    EXPECT_EQ(payroll.stored("Hoev1").first(), "4");
}

} // namespace
} // namespace velder
