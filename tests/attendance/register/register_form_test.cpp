// The attendance register's window driven offscreen: opening and closing
// with its settings and help page, and its buttons with their warnings.
#include "attendance/register/register_form.h"
#include "attendance/register/register_steps.h"
#include "core/scoped_open.h"
#include "data/data_module.h"
#include "payrun/pay_sheet_support.h"
#include "payrun/paysheettools/pay_sheet_tools.h"
#include "platform/db/table/table.h"
#include "platform/ini/ini_file.h"
#include "platform/money/money.h"
#include "setup/payroll_settings_files.h"
#include "support/period_rows.h"
#include "support/scripted_prompt.h"
#include "support/typing_gui.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace velder {
namespace {

class RegisterFormTest : public testing::Test {
protected:
    RegisterFormTest() { addCurrentPeriod(3, QDate(2026, 3, 1), QDate(2026, 3, 31)); }

    void addCurrentPeriod(int number, const QDate &begin, const QDate &end)
    {
        appendPeriod(*fixture.openTable(QStringLiteral("PERIODES")), number, begin, end);
        setCurrentPeriod(number);
    }

    DataModule &data() { return *fixture.data; }
    ScriptedPrompt &prompt() { return fixture.prompt; }

    void setCurrentPeriod(int number)
    {
        velder::setCurrentPeriod(*fixture.openTable(QStringLiteral("FIRMA")), number);
    }

    void writeHelp(const QByteArray &text)
    {
        QFile file(QDir(fixture.programFolder).filePath(QStringLiteral("Register.hlp")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // A window over a help page, so that opening shows nothing.
    std::unique_ptr<RegisterForm> openForm()
    {
        writeHelp("Hulp by die register");
        return std::make_unique<RegisterForm>(*fixture.session, data());
    }

    // The texts of `titles` in a row of `grid`, joined by '|'.
    static std::string rowTexts(QTableView *grid, int row, const QStringList &titles)
    {
        QStringList texts;
        for (const QString &title : titles)
            texts.append(grid->model()->index(row, columnTitled(grid, title)).data().toString());
        return texts.join(u'|').toStdString();
    }

    int rowsOf(const char *table) { return fixture.openTable(QLatin1String(table))->recordCount(); }

    void answer(std::initializer_list<Answer> answers)
    {
        for (Answer given : answers)
            prompt().queueAnswer(given);
    }

    // The week template has him work `weekdays` (1 Maandag) from `begin` to
    // `end`; the period's setup and the register are then made from it.
    void createRegisterWorking(RegisterForm &form, std::initializer_list<int> weekdays,
                               const QString &begin, const QString &end)
    {
        for (const int weekday : weekdays) {
            typeIntoCell(form.weekGrid, weekday, QStringLiteral("Begin1"), begin);
            typeIntoCell(form.weekGrid, weekday, QStringLiteral("Eind1"), end);
        }
        form.weekGrid->setCurrentIndex(form.weekGrid->model()->index(0, 0));
        answer({Answer::Yes, Answer::Yes, Answer::Yes});
        form.voerInButton->click();
        form.skepButton->click();
    }

    PaySheetPayroll payroll;
    PayrollFixture &fixture = payroll.fixture;
};

TEST_F(RegisterFormTest, AMissingHelpFileIsSaidInEnglishUnderEng)
{
    fixture.session->english = true;
    RegisterForm form(*fixture.session, data());
    EXPECT_EQ(prompt().texts(), QStringList{"Help file not found!"});
}

TEST_F(RegisterFormTest, OpensOnTheRegisterAndKeepsItsSettingsInVerwerkIni)
{
    {
        RegisterForm form(*fixture.session, data());
        EXPECT_EQ(form.windowTitle(), "Bywoningsregister");
        EXPECT_EQ(form.tabPages->tabText(form.tabPages->currentIndex()), "Register");
        EXPECT_EQ(form.periodPanel->text(), "Huidige periode : 3 - 2026/03/01 tot 2026/03/31");
        EXPECT_EQ(prompt().texts(), QStringList{"Hulplêer kan nie gevind word nie!"});
        EXPECT_TRUE(form.helpText->toPlainText().isEmpty());
        EXPECT_EQ(form.urePerDagEdit->text(), "9");
        EXPECT_TRUE(form.omskakelBox->isChecked());
        EXPECT_EQ(form.week().recordCount(), 7);
        form.urePerDagEdit->setText(QStringLiteral("8.5"));
        form.omskakelBox->setChecked(false);
    }
    const IniFile settings = inFolder(fixture.payrollFolder, QStringLiteral("VERWERK.INI"));
    EXPECT_EQ(settings.readString(QStringLiteral("REGISTER"), QStringLiteral("UREPERDAG")), "8.5");
    EXPECT_FALSE(settings.readBool(QStringLiteral("REGISTER"), QStringLiteral("OMSKAKEL"), true));
    auto form = openForm();
    EXPECT_EQ(form->helpText->toPlainText(), "Hulp by die register");
    EXPECT_EQ(form->urePerDagEdit->text(), "8.5");
}

TEST_F(RegisterFormTest, SetsUpThePeriodAndCreatesTheRegisterAfterItsWarnings)
{
    auto form = openForm();
    answer({Answer::No});
    form->voerInButton->click();
    EXPECT_EQ(rowsOf("RegPeriode"), 0);
    answer({Answer::Yes});
    form->voerInButton->click();
    EXPECT_EQ(rowsOf("RegPeriode"), 31);

    answer({Answer::Yes, Answer::No});
    form->skepButton->click();
    EXPECT_EQ(rowsOf("RegInlees"), 0);
    answer({Answer::Yes, Answer::Yes});
    form->skepButton->click();
    EXPECT_EQ(rowsOf("RegInlees"), 3 * 31);
    EXPECT_EQ(prompt().texts().mid(prompt().texts().size() - 2),
              QStringList({"Verwyder huidige register en voer nuwe periode datums in ?",
                           "LAASTE WAARSKUWING. Verwyder huidige register en voer nuwe periode "
                           "datums in ?"}));
    // the shown line's rows only, each worked out as shown
    EXPECT_EQ(form->entries().recordCount(), 31);
    form->entries().first();
    EXPECT_TRUE(form->entries().field("UreGewerk").isNull());
    EXPECT_DOUBLE_EQ(form->entries().field("Normale Ure").asFloat(), -1); // 1 March: a Sunday
    form->entries().edit();
    form->entries().field("Begin1").setTime(QTime(22, 0));
    form->entries().field("Eind1").setTime(QTime(6, 0));
    form->entries().post();
    EXPECT_DOUBLE_EQ(form->entries().field("UreGewerk").asFloat(), 8);
    EXPECT_DOUBLE_EQ(form->entries().field("Oortyd3").asFloat(), 1);
}

// A Saturday 22:00 - Sunday 06:00 typed on the Saturday's row of a worker
// who has no Saturday hours: s 16(5) deems the whole shift worked on the
// Sunday, so the row shows a Sunday's pay (s 16(1)(a): 2 x 8 hours, one double
// day of 8 hours) and "Dra oor na betaalstate" carries what the rows show.
TEST_F(RegisterFormTest, AShiftTypedAcrossMidnightIsCarriedAsTheGridShowsIt)
{
    auto form = openForm();
    form->show();
    form->urePerDagEdit->setText(QStringLiteral("8"));
    answer({Answer::Yes, Answer::Yes, Answer::Yes});
    form->voerInButton->click();
    form->skepButton->click();
    const int saturday = 6;
    ASSERT_EQ(rowTexts(form->registerGrid, saturday, {"Datum", "Norm Ure"}), "2026-03-07|0");
    typeIntoCell(form->registerGrid, saturday, QStringLiteral("Begin1"), QStringLiteral("22:00"));
    typeIntoCell(form->registerGrid, saturday, QStringLiteral("Eind1"), QStringLiteral("06:00"));
    answer({Answer::Yes});
    form->draOorButton->click();
    EXPECT_EQ(
        rowTexts(form->registerGrid, saturday, {"Gewerk", "Uurloon", "Oortyd", "UurX2", "DagX2"}),
        "8||||1");
    EXPECT_EQ(
        rowTexts(form->registerLinesGrid, 0, {"UreGewerk", "Hoev1", "Hoev2", "Hoev3", "Hoev5"}),
        "8|0|0|0|1");
}

// The week typed in its grid has him work Thursdays and Fridays, so Good
// Friday 2026 is marked -1 and its row pays the day unworked (s 18(2)(a)).
// A Thursday 22:00 - Friday 06:00 is deemed worked on the holiday (s 18(5));
// s 18(2)(b) asks at least double the day's wage, 2 x 8 hours: the holiday's
// row pays one day, the shift's row the other, not a double day besides.
TEST_F(RegisterFormTest, ANightShiftIntoAHolidayHeWorksIsPaidTheHolidaysWageOnce)
{
    addCurrentPeriod(4, QDate(2026, 4, 1), QDate(2026, 4, 3));
    auto form = openForm();
    form->show();
    form->urePerDagEdit->setText(QStringLiteral("8"));
    createRegisterWorking(*form, {4, 5}, QStringLiteral("08:00"), QStringLiteral("16:00"));
    const int thursday = 1, goodFriday = 2;
    ASSERT_EQ(rowTexts(form->registerGrid, goodFriday, {"Datum", "Norm Ure"}), "2026-04-03|-1");
    typeIntoCell(form->registerGrid, thursday, QStringLiteral("Begin1"), QStringLiteral("22:00"));
    typeIntoCell(form->registerGrid, thursday, QStringLiteral("Eind1"), QStringLiteral("06:00"));
    answer({Answer::Yes});
    form->draOorButton->click();
    EXPECT_EQ(rowTexts(form->registerGrid, thursday, {"Gewerk", "Uurloon", "DagX2"}), "8|8|");
    EXPECT_EQ(rowTexts(form->registerGrid, goodFriday, {"Gewerk", "Uurloon", "DagX2"}), "|8|");
    EXPECT_EQ(rowTexts(form->registerLinesGrid, 0, {"UreGewerk", "Hoev1", "Hoev5"}), "8|16|0");
}

// Human Rights Day 2025, a Friday, which the period setup marks -1, typed
// over with his 8 normal hours and not worked, is still a public holiday: it
// pays the R240.00-a-day man his day (s 18(2)(a)), as its row shows, and the
// leave carry files no absence on it.
TEST_F(RegisterFormTest, AHolidayTypedOverWithNormalHoursIsPaidAsTheHoliday)
{
    inFolder(fixture.payrollFolder, ResetFile).writeString(ResetSection, DeeltalKey, "8");
    ASSERT_NO_FATAL_FAILURE(setEmployeeLineOne(fixture, 1, QStringLiteral("Day"), 22, 8));
    {
        auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
        ASSERT_TRUE(paySheet->locate({QStringLiteral("Nommer")}, {1}));
        paySheet->edit();
        paySheet->field("Tarief1").setMoney(Money::fromDouble(240));
        paySheet->post();
    }
    addCurrentPeriod(4, QDate(2025, 3, 17), QDate(2025, 3, 21));
    auto form = openForm();
    form->show();
    createRegisterWorking(*form, {1, 2, 3, 4, 5}, QStringLiteral("08:00"), QStringLiteral("16:00"));
    const int humanRightsDay = 4;
    ASSERT_EQ(rowTexts(form->registerGrid, humanRightsDay, {"Datum", "Norm Ure"}), "2025-03-21|-1");
    typeIntoCell(form->registerGrid, humanRightsDay, QStringLiteral("Norm Ure"),
                 QStringLiteral("8"));
    answer({Answer::Yes});
    form->draOorButton->click();
    EXPECT_EQ(prompt().count(ShownKind::Error), 0) << prompt().texts().join(u'\n').toStdString();
    EXPECT_EQ(rowTexts(form->registerGrid, humanRightsDay, {"Norm Ure", "Gewerk", "Uurloon"}),
              "8||8");
    EXPECT_EQ(rowTexts(form->leaveGrid, humanRightsDay, {"Datum", "ASV"}), "2025-03-21|");
    EXPECT_EQ(rowTexts(form->registerLinesGrid, 0, {"Nommer", "Hoev1"}), "1|5");
    answer({Answer::Yes});
    form->spoedButton->click();
    EXPECT_EQ(rowTexts(form->leaveLinesGrid, 0, {"Nommer", "Afwesig"}), "1|0");
    data().paySheet.refresh();
    ASSERT_TRUE(data().paySheet.locate({QStringLiteral("Nommer")}, {1}));
    EXPECT_EQ(data().paySheet.field("TotVerd").asString(), "1200.00");
}

// A payroll paid by the day of 9 hours whose week has everyone work 08:00 -
// 17:00: Adams J's day is the payroll's, Botha P's his own 8 hours, Cloete
// M's his own 4.  With the register's day typed as 8, one carry counts each
// in his own day: three days each, the hours past his day overtime (s 10),
// as Cloete M's rows show them; "Convert Hrs->Days" does not divide them again.
TEST_F(RegisterFormTest, TheDayPaidAreCarriedEachInHisOwnDayWhateverTheRegistersDay)
{
    for (const auto &[number, ownDay] : {std::pair(1, 0.0), std::pair(2, 8.0), std::pair(5, 4.0)})
        ASSERT_NO_FATAL_FAILURE(
            setEmployeeLineOne(fixture, number, QStringLiteral("Day"), 22, ownDay));
    inFolder(fixture.payrollFolder, ResetFile).writeString(ResetSection, DeeltalKey, "9");
    addCurrentPeriod(4, QDate(2026, 3, 2), QDate(2026, 3, 4));
    auto form = openForm();
    form->show();
    createRegisterWorking(*form, {1, 2, 3}, QStringLiteral("08:00"), QStringLiteral("17:00"));
    form->urePerDagEdit->selectAll();
    QTest::keyClicks(form->urePerDagEdit, QStringLiteral("8"));
    answer({Answer::Yes});
    form->draOorButton->click();
    EXPECT_EQ(prompt().count(ShownKind::Error), 0) << prompt().texts().join(u'\n').toStdString();
    const auto carried = [this] {
        auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
        QStringList lines;
        for (int number : {1, 2, 5}) {
            paySheet->locate({QStringLiteral("Nommer")}, {number});
            lines.append(paySheet->field("Hoev1").asString() + u'|' +
                         paySheet->field("Hoev2").asString());
        }
        return lines;
    };
    EXPECT_EQ(carried(), (QStringList{"3|0", "3|3", "3|15"}));
    // "Convert Hrs->Days" then leaves the days carried as they are.
    answer({Answer::Yes});
    convertHoursToDays(*fixture.session, data());
    EXPECT_EQ(carried(), (QStringList{"3|0", "3|3", "3|15"}));
    EXPECT_TRUE(prompt().texts().last().endsWith(
        QStringLiteral("en 3 wie se basiese hoeveelheid reeds dae is.")));
    // His rows, as the register grid shows their figures.
    ASSERT_TRUE(data().paySheet.locate({QStringLiteral("Nommer")}, {5}));
    Table &rows = form->entries();
    rows.first();
    EXPECT_EQ(QStringLiteral("%1|%2|%3")
                  .arg(rows.field("UreGewerk").asFloat())
                  .arg(rows.field("Oortyd0").asFloat())
                  .arg(rows.field("Oortyd 1").asFloat()),
              "9|4|5");
}

// An hourly worker's Sunday of 3 hours pays him his day (s 16(2)), the
// longest normal hours his rows give: typing a longer day into one of his
// rows shows at once in the Sunday's figures, as the carry would count it.
TEST_F(RegisterFormTest, ARowsNormalHoursTypedShowInHisOtherRowsAtOnce)
{
    ASSERT_NO_FATAL_FAILURE(setEmployeeLineOne(fixture, 1, QStringLiteral("Hour"), 0));
    addCurrentPeriod(4, QDate(2026, 3, 1), QDate(2026, 3, 3));
    auto form = openForm();
    form->show();
    createRegisterWorking(*form, {1, 2}, QStringLiteral("08:00"), QStringLiteral("16:00"));
    const int sunday = 0, tuesday = 2;
    for (const auto &[title, text] :
         {std::pair("Norm Ure", "-1"), std::pair("Begin1", "08:00"), std::pair("Eind1", "11:00")})
        typeIntoCell(form->registerGrid, sunday, QLatin1String(title), QLatin1String(text));
    form->registerGrid->setCurrentIndex(form->registerGrid->model()->index(tuesday, 0));
    ASSERT_EQ(rowTexts(form->registerGrid, sunday, {"Gewerk", "Uurloon"}), "3|8");
    typeIntoCell(form->registerGrid, tuesday, QStringLiteral("Norm Ure"), QStringLiteral("9"));
    form->registerGrid->setCurrentIndex(form->registerGrid->model()->index(sunday, 0));
    EXPECT_EQ(rowTexts(form->registerGrid, sunday, {"Gewerk", "Uurloon"}), "3|9");
}

// A month's salary over his own week of 42 hours, which the week template
// spreads over Monday to Saturday: his day is 7 hours, and a sick day of 7
// hours is carried to the speed entries as one day of his, not as 42 / 5.
TEST_F(RegisterFormTest, ASalarysLeaveIsCarriedInTheDayOfHisOwnWeekOverTheTemplatesDays)
{
    ASSERT_NO_FATAL_FAILURE(setEmployeeLineOne(fixture, 1, QStringLiteral("Period"), 1, 0, 42));
    addCurrentPeriod(4, QDate(2026, 3, 2), QDate(2026, 3, 7));
    auto form = openForm();
    form->show();
    createRegisterWorking(*form, {1, 2, 3, 4, 5, 6}, QStringLiteral("08:00"),
                          QStringLiteral("15:00"));
    typeIntoCell(form->leaveGrid, 0, QStringLiteral("SV"), QStringLiteral("7"));
    answer({Answer::Yes});
    form->spoedButton->click();
    EXPECT_EQ(prompt().count(ShownKind::Error), 0) << prompt().texts().join(u'\n').toStdString();
    EXPECT_EQ(rowTexts(form->leaveLinesGrid, 0, {"Nommer", "SV"}), "1|1");
}

// The line the clerk chooses in the top grid of "Verlof" or "Register", by
// click, double-click or arrow key, is the employee whose rows the grid below
// shows and stores what he types into; so too once the pay sheet was moved
// to another employee before the window opened again.
TEST_F(RegisterFormTest, TheLineChosenAboveIsTheEmployeeWhoseRowsTheGridBelowTakes)
{
    const auto click = [](QTableView *grid, int row) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->model()->index(row, 1)).center());
    };
    const auto doubleClick = [](QTableView *grid, int row) {
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {},
                           grid->visualRect(grid->model()->index(row, 1)).center());
    };
    const auto arrowDown = [](QTableView *grid, int row) {
        grid->setFocus();
        for (int key = grid->currentIndex().row(); key < row; ++key)
            QTest::keyClick(grid, Qt::Key_Down);
    };
    const struct {
        const char *how;
        int page; // 0 "Verlof", 1 "Register"
        std::function<void(QTableView *, int)> choose;
        int row;
        const char *title; // the cell typed into below, on the line's third date
        const char *typed;
    } cases[] = {
        {"click on Register", 1, click, 1, "Begin1", "07:00"},
        {"double-click on Register", 1, doubleClick, 2, "Begin1", "06:30"},
        {"arrow on Register", 1, arrowDown, 1, "Eind1", "15:30"},
        {"click on Verlof", 0, click, 2, "SV", "8"},
        {"double-click on Verlof", 0, doubleClick, 1, "OV", "4"},
        {"arrow on Verlof", 0, arrowDown, 2, "BV", "2"},
    };
    {
        auto form = openForm();
        form->show();
        answer({Answer::Yes, Answer::Yes, Answer::Yes});
        form->voerInButton->click();
        form->skepButton->click();
    }
    // The pay sheet's window open beneath, on the employee it shows.
    const ScopedOpen paySheet(data().paySheet);
    for (const bool paySheetMovedBefore : {false, true}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.how) + (paySheetMovedBefore ? " after moving" : ""));
            if (paySheetMovedBefore)
                ASSERT_TRUE(data().paySheet.locate({QStringLiteral("Nommer")}, {5}));
            auto form = openForm();
            form->show();
            QApplication::setActiveWindow(form.get());
            form->tabPages->setCurrentIndex(c.page);
            QTableView *lines = c.page == 0 ? static_cast<QTableView *>(form->leaveLinesGrid)
                                            : form->registerLinesGrid;
            QTableView *rows = c.page == 0 ? form->leaveGrid : form->registerGrid;
            c.choose(lines, c.row);
            const QString chosen =
                QString::fromStdString(rowTexts(lines, c.row, {QStringLiteral("Nommer")}));
            ASSERT_NE(chosen, "1");
            ASSERT_EQ(rows->model()->rowCount(), 31);
            typeIntoCell(rows, 2, QLatin1String(c.title), QLatin1String(c.typed));
            QTest::keyClick(rows, Qt::Key_Down); // the row left is stored
            form.reset();

            auto stored = fixture.openTable(QStringLiteral("RegInlees"));
            QStringList typedOn;
            const QString field = QLatin1String(c.title);
            for (stored->first(); !stored->eof(); stored->next())
                if (stored->field(field).asString().startsWith(QLatin1String(c.typed)))
                    typedOn.append(stored->field("No").asString() + u' ' +
                                   stored->field("Datum").asDate().toString(Qt::ISODate));
            EXPECT_EQ(typedOn, QStringList{chosen + QStringLiteral(" 2026-03-03")});
            EXPECT_EQ(prompt().count(ShownKind::Error), 0)
                << prompt().texts().join(u'\n').toStdString();
            for (stored->first(); !stored->eof(); stored->next()) {
                stored->edit();
                stored->field(field).clear();
                stored->post();
            }
        }
    }
}

// Times typed for one employee and another line chosen before the row is
// left: they are stored on his rows, and the grid below then shows the other's.
TEST_F(RegisterFormTest, TypingIsStoredOnItsEmployeeBeforeAnotherLineShows)
{
    auto form = openForm();
    form->show();
    QApplication::setActiveWindow(form.get());
    answer({Answer::Yes, Answer::Yes, Answer::Yes});
    form->voerInButton->click();
    form->skepButton->click();
    const auto click = [&form](int row) {
        QTableView *lines = form->registerLinesGrid;
        QTest::mouseClick(lines->viewport(), Qt::LeftButton, {},
                          lines->visualRect(lines->model()->index(row, 1)).center());
    };
    click(1);
    typeIntoCell(form->registerGrid, 2, QStringLiteral("Begin1"), QStringLiteral("07:00"));
    click(2);
    EXPECT_EQ(rowTexts(form->registerGrid, 2, {"Datum", "Begin1"}), "2026-03-03|");
    auto stored = fixture.openTable(QStringLiteral("RegInlees"));
    ASSERT_TRUE(stored->locate(
        {QStringLiteral("No"), QStringLiteral("Datum")},
        {QString::fromStdString(rowTexts(form->registerLinesGrid, 1, {"Nommer"})).toInt(),
         QDate(2026, 3, 3)}));
    EXPECT_EQ(stored->field("Begin1").asTime(), QTime(7, 0));
}

TEST_F(RegisterFormTest, AMissingCurrentPeriodLeavesThePanelEmptyAndTheSetupAsItWas)
{
    setCurrentPeriod(7);
    auto form = openForm();
    EXPECT_EQ(form->periodPanel->text(), QString());
    answer({Answer::Yes});
    form->voerInButton->click();
    EXPECT_EQ(rowsOf("RegPeriode"), 0);
}

TEST_F(RegisterFormTest, ResetClearsTheLeaveOnlyAfterTheLastWarning)
{
    auto entries = fixture.openTable(QStringLiteral("RegInlees"));
    for (int number : {1, 2}) {
        entries->append();
        entries->field("No").setInteger(number);
        entries->field("Datum").setDate(QDate(2026, 3, 2));
        entries->field("SV").setFloat(8);
        entries->field("Opmerking").setString(QStringLiteral("siek"));
        entries->post();
    }
    auto form = openForm();
    answer({Answer::Yes, Answer::No});
    form->resetButton->click();
    entries->refresh();
    entries->first();
    EXPECT_DOUBLE_EQ(entries->field("SV").asFloat(), 8);
    answer({Answer::Yes, Answer::Yes});
    form->resetButton->click();
    EXPECT_EQ(prompt().texts().last(), "LAASTE WAARSKUWING. Maak verlof syfers skoon ?");
    entries->refresh();
    for (entries->first(); !entries->eof(); entries->next()) {
        EXPECT_TRUE(entries->field("SV").isNull());
        EXPECT_EQ(entries->field("Opmerking").asString(), QString());
    }
    EXPECT_EQ(prompt().questionsNotDefaultingToNo(), QStringList());
}

TEST_F(RegisterFormTest, ALeaveCarryWithoutHoursPerDaySaysSoAndWritesNothing)
{
    auto form = openForm();
    form->urePerDagEdit->setText(QStringLiteral("x"));
    answer({Answer::Yes});
    form->spoedButton->click();
    EXPECT_EQ(prompt().texts().last(),
              "\"Week Opstelling > Gemiddelde Normale werksure per dag\" holds \"x\", which is no "
              "hours of a day: type a number above 0 and at most 24. Nothing was written.");
    const IniFile settings = inFolder(fixture.payrollFolder, QStringLiteral("VERWERK.INI"));
    EXPECT_FALSE(
        settings.readBool(QStringLiteral("SPOEDINSKRYWINGS"), QStringLiteral("ASV"), false));
}

} // namespace
} // namespace velder
