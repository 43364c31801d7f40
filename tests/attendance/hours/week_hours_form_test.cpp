// The hours window "Ure" driven offscreen: "Reset" from the pay sheet,
// "Verwerk" splitting the week, the three postings into the pay sheet and
// the leave file, the question before posting, and its English captions.
#include "attendance/hours/week_hours.h"
#include "attendance/hours/week_hours_form.h"
#include "attendance/hours/week_hours_support.h"
#include "data/data_module.h"
#include "payrun/pay_sheet_support.h"
#include "platform/db/table/table.h"
#include "platform/error.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/navigators/navigator_widget.h"
#include "platform/money/money.h"
#include "setup/payroll_settings_files.h"
#include "support/scripted_prompt.h"
#include "support/typing_gui.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <array>
#include <gtest/gtest.h>
#include <string>

namespace velder {
namespace {

using WeekHoursFormTest = WeekHoursTest;

// Column names as hoursRows and paySheetLine take them; the values come back joined by "|" in this
// order, so the expected strings below depend on it.
const QStringList Split = {"No", "N", "O1", "O2", "ASV"};
const QStringList Quantities = {"Hoev1", "Hoev2", "Hoev3", "Bedr1"};
// The seven day cells of week 3 on the pay sheet, Monday first, matching the order of a Days
// array.
const QStringList WeekThree = {"3M", "3T", "3W", "3Th", "3F", "3S", "3Su"};
// 3 to 9 March 2025, the period's first whole week: the first runs from Monday
// 24 February, whose days not worked are February's.
constexpr int SecondWeek = 1;

// Ure starts without rows, so the three expected rows come from the click alone: one for each pay
// sheet line, numbered 1, 2 and 5, with the setup's day hours copied in.
TEST_F(WeekHoursFormTest, OpensOnTheSetupAndResetGivesEachPaySheetLineTheSetupHours)
{
    WeekHoursForm form(*fixture.session, data());
    EXPECT_EQ(form.windowTitle(), "Ure");
    EXPECT_EQ(form.tabPages->tabText(form.tabPages->currentIndex()), "Opstel");
    // isHidden and not isVisible: the form is never shown here, so isVisible would be false for
    // every widget and prove nothing.
    EXPECT_TRUE(form.speedLeaveButton->isHidden());
    form.resetButton->click();
    // N ends each row empty because "Reset" fills in only the days; the split waits for "Verwerk".
    EXPECT_EQ(hoursRows({"No", "Naam", "Ma", "Di", "Wo", "Do", "Vr", "Sa", "So", "N"}),
              (QStringList{"1|Adams J|8|8|8|8|8|4|0|", "2|Botha P|8|8|8|8|8|4|0|",
                           "5|Cloete M|8|8|8|8|8|4|0|"}));
    EXPECT_EQ(form.tydwerkGrid->model()->rowCount(), 3);
}

// The box in the focused `Vakansie` cell turns the day over; elsewhere it hides.
TEST_F(WeekHoursFormTest, TheHolidayBoxSitsInTheFocusedCellAndTurnsTheDayOver)
{
    WeekHoursForm form(*fixture.session, data());
    // The form has to be on screen: a child widget reports itself visible only when its parents
    // are, and the cell needs a laid-out rectangle.
    form.show();
    QAbstractItemModel *setup = form.opstelGrid->model();
    form.opstelGrid->setCurrentIndex(setup->index(5, 1));
    ASSERT_TRUE(form.vakansieBox->isVisible());
    EXPECT_FALSE(form.vakansieBox->isChecked());
    const QRect cell = form.opstelGrid->visualRect(setup->index(5, 1));
    // The 13-pixel box is centred on the cell: its corner lies 7 pixels, half of 13 rounded up,
    // left of and above the middle, in whole-number division.
    EXPECT_EQ(form.vakansieBox->geometry(), QRect(cell.left() + cell.width() / 2 - 7,
                                                  cell.top() + cell.height() / 2 - 7, 13, 13));
    form.vakansieBox->click();
    // Read through a table opened afresh, so the tick must have reached the stored row and not
    // just the widget. Record numbers count from 0, as the grid's rows do.
    auto days = fixture.openTable(QStringLiteral("UreOpstel"));
    days->setRecNo(5);
    EXPECT_TRUE(days->field("Vakansie").asBool());
    EXPECT_TRUE(form.vakansieBox->isChecked());
    // Column 2 of the same row: moving sideways is enough to hide the box.
    form.opstelGrid->setCurrentIndex(setup->index(5, 2));
    EXPECT_FALSE(form.vakansieBox->isVisible());
    EXPECT_FALSE(setup->flags(setup->index(5, 0)) & Qt::ItemIsEditable);
    EXPECT_TRUE(setup->flags(setup->index(5, 2)) & Qt::ItemIsEditable);
}

// Each grid takes typing on one row after the other: leaving a row posts it.
TEST_F(WeekHoursFormTest, EachGridTakesTypingOnRowAfterRow)
{
    WeekHoursForm form(*fixture.session, data());
    form.show();
    // The first two grids both work on Ure, which needs its rows from "Reset" before anything can
    // be typed.
    form.resetButton->click();
    // The page number must be that of the tab holding the grid, since typing goes to the visible
    // page. The first two grids share one table but type into different fields, so neither
    // overwrites the other's result.
    const struct {
        int page;
        QTableView *grid;
        NavigatorWidget *navigator;
        const char *table;
        const char *field;
    } grids[] = {{0, form.tydwerkGrid, form.tydwerkNavigator, "Ure", "Ma"},
                 {1, form.afwesigGrid, form.afwesigNavigator, "Ure", "SV"},
                 {2, form.opstelGrid, form.opstelNavigator, "UreOpstel", "Normale"}};
    for (const auto &g : grids) {
        SCOPED_TRACE(g.field);
        form.tabPages->setCurrentIndex(g.page);
        const QString field = QString::fromLatin1(g.field);
        typeIntoCell(g.grid, 0, field, QStringLiteral("3"));
        // Going to row 1 is what posts row 0's 3. No later row follows to post the 5, hence the
        // navigator's Post button below.
        typeIntoCell(g.grid, 1, field, QStringLiteral("5"));
        g.navigator->button(NavigatorButton::Post)->click();
        auto table = fixture.openTable(QLatin1String(g.table));
        QStringList stored;
        for (const int row : {0, 1}) {
            table->setRecNo(row);
            stored.append(table->field(field).asString());
        }
        EXPECT_EQ(stored, (QStringList{"3", "5"}));
    }
    // Posting a row by leaving it must not raise a message or a question.
    EXPECT_TRUE(fixture.prompt.shown().empty());
}

// One form serves all the cases, with setup and hours changed underneath it, so "Verwerk" must
// read both tables at each click and overwrite the split left by the case before.
TEST_F(WeekHoursFormTest, VerwerkSplitsTheWeekIntoNormalOvertimeHolidayAndAbsence)
{
    SetupWeek holidayWednesday = StandardWeek;
    // Days count from Monday as 0, so index 2 is Wednesday.
    holidayWednesday.holiday[2] = true;
    const struct {
        const char *name;
        SetupWeek setup;
        Days hours;
        const char *split; // No|N|O1|O2|ASV
    } cases[] = {
        {"overtime and a Sunday", StandardWeek, {10, 8, 8, 8, 8, 6, 5}, "1|44|4|5|0"},
        {"Friday not worked", StandardWeek, {10, 8, 8, 8, 0, 6, 5}, "1|36|4|5|8"},
        // s 18(2)(a): the day's wage, 8 hours, for a holiday not worked; s 18(2)(b): worked
        // 6 h, at least double it, 16 hours' worth: 2 hours' wage and 7 at double time.
        {"a holiday not worked", holidayWednesday, {8, 8, 0, 8, 8, 4, 0}, "1|44|0|0|0"},
        {"a holiday worked", holidayWednesday, {8, 8, 6, 8, 8, 4, 0}, "1|38|0|7|0"},
        {"long days", StandardWeek, {12, 12, 12, 12, 12, 12, 12}, "1|44|28|12|0"},
        {"nothing worked", StandardWeek, {0, 0, 0, 0, 0, 0, 0}, "1|0|0|0|44"},
    };
    WeekHoursForm form(*fixture.session, data());
    // The first week would not do for the absence cases, because its February days count for
    // nothing when not worked.
    form.weekBox->setCurrentIndex(SecondWeek);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        setSetup(c.setup);
        setHours(1, c.hours);
        form.verwerkButton->click();
        // The one-element list also checks that setting employee 1's hours again leaves a single
        // row for him.
        EXPECT_EQ(hoursRows(Split), QStringList{QString::fromLatin1(c.split)});
    }
    EXPECT_TRUE(fixture.prompt.shown().empty());
}

// A row the setup grid let the clerk append is never read as an eighth day.
TEST_F(WeekHoursFormTest, VerwerkReadsOnlySevenSetupRowsAndSaysTheRestWasIgnored)
{
    // The 1 adds a row after the seven days; the split must equal that of the plain week.
    setSetup(StandardWeek, 1);
    setHours(1, {10, 8, 8, 8, 8, 6, 5});
    WeekHoursForm form(*fixture.session, data());
    form.weekBox->setCurrentIndex(SecondWeek);
    form.verwerkButton->click();
    EXPECT_EQ(hoursRows(Split), QStringList{"1|44|4|5|0"});
    EXPECT_EQ(fixture.prompt.texts(), QStringList{ignoredSetupRowsMessage(1, false)});
    EXPECT_EQ(fixture.prompt.shown().front().kind, ShownKind::Warn);
}

TEST_F(WeekHoursFormTest, PostingReplacesAddsOrFillsTheDaysOfAWeek)
{
    const struct {
        const char *name;
        // A pointer to member, because each case builds its own form; null means the week button
        // is pressed instead, and only then is the week number used.
        QPushButton *WeekHoursForm::*single;
        int week;
        const char *quantities; // Hoev1|Hoev2|Hoev3|Bedr1
        const char *days;       // 3M .. 3Su
    } cases[] = {
        {"replace", &WeekHoursForm::postReplaceButton, 0, "44|4|5|1100.00",
         "7.5|7.5|7.5|7.5|7.5|7.5|7.5"},
        {"add", &WeekHoursForm::postAddButton, 0, "54|5|7|1350.00", "7.5|7.5|7.5|7.5|7.5|7.5|7.5"},
        {"week 3", nullptr, 3, "10|1|2|250.00", "10|8|8|8|8|6|5"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        WeekHoursForm form(*fixture.session, data());
        // "Reset" comes first: it fills the rows from the pay sheet and would overwrite hours
        // typed before it. "Verwerk" comes last, after the hours and the week are set.
        form.resetButton->click();
        setHours(1, {10, 8, 8, 8, 8, 6, 5});
        form.weekBox->setCurrentIndex(SecondWeek);
        form.verwerkButton->click();
        // The answer is queued ahead of the click because the question is asked, and must be
        // answered, while the click is still running.
        fixture.prompt.queueAnswer(Answer::Yes);
        (c.single ? form.*c.single : form.weekButtons[c.week - 1])->click();
        EXPECT_EQ(paySheetLine(1, Quantities), QString::fromLatin1(c.quantities));
        EXPECT_EQ(paySheetLine(1, WeekThree), QString::fromLatin1(c.days));
        EXPECT_EQ(fixture.prompt.count(ShownKind::Warn) + fixture.prompt.count(ShownKind::Error),
                  0);
        // back to the line as it stood for the next case
        auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
        ASSERT_TRUE(paySheet->locate({QStringLiteral("Nommer")}, {1}));
        paySheet->edit();
        // Bedr1 is not put back, yet the week 3 case expects 250.00, so the amount has to follow
        // from Hoev1: 10 x 25.
        paySheet->field("Hoev1").setFloat(10);
        paySheet->field("Hoev2").setFloat(1);
        paySheet->field("Hoev3").setFloat(2);
        for (const QString &cell : WeekThree)
            paySheet->field(cell).setFloat(7.5);
        paySheet->post();
        // The form works through the data module's own table, which must be read again after a
        // change made through another one.
        data().paySheet.refresh();
    }
}

// The week's 44 normal hours go onto line 1 (R25 a unit, 10 before) as it is
// paid: hours, days of the payroll's 8-hour day, or not at all onto a
// month's wage.
TEST_F(WeekHoursFormTest, PostingPutsTheNormalHoursOntoLineOneAsItIsPaid)
{
    // 44 hours stay 44 when paid by the hour; by the day they are 44 / 8 = 5.5 units, R137.50;
    // with a normal quantity of 1 the 10 units stand. Overtime, 4 and 5, is posted in all three.
    const struct {
        const char *paidPer;
        double normalQuantity; // Werksure, 1 for a period's wage
        const char *quantities;
    } cases[] = {
        {"Hour", 45, "44|4|5|1100.00"}, {"Day", 5, "5.5|4|5|137.50"}, {"Hour", 1, "10|4|5|250.00"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.paidPer) + "/" + std::to_string(c.normalQuantity));
        // A fatal failure inside a helper ends only the helper; this macro ends the test too.
        ASSERT_NO_FATAL_FAILURE(
            setEmployeeLineOne(fixture, 1, QLatin1String(c.paidPer), c.normalQuantity));
        {
            auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
            ASSERT_TRUE(paySheet->locate({QStringLiteral("Nommer")}, {1}));
            paySheet->edit();
            // The case before left its own quantity here, and the last case can show an untouched
            // line only from a known 10.
            paySheet->field("Hoev1").setFloat(10);
            paySheet->post();
            data().paySheet.refresh();
        }
        WeekHoursForm form(*fixture.session, data());
        form.resetButton->click();
        setHours(1, {10, 8, 8, 8, 8, 6, 5});
        form.weekBox->setCurrentIndex(SecondWeek);
        form.verwerkButton->click();
        fixture.prompt.queueAnswer(Answer::Yes);
        form.postReplaceButton->click();
        EXPECT_EQ(paySheetLine(1, Quantities), QString::fromLatin1(c.quantities));
    }
}

// The posting asks before it writes, saying each employee is counted in his
// own ordinary day, not one payroll-wide figure; No writes nothing.
TEST_F(WeekHoursFormTest, ThePostingAsksSayingEachIsCountedInHisOrdinaryDay)
{
    setOrdinaryDay("8,5");
    setHours(1, {10, 8, 8, 8, 8, 6, 5}, 16);
    WeekHoursForm form(*fixture.session, data());
    form.verwerkButton->click();
    for (const bool english : {false, true}) {
        // The language changes after the form was built, so the question's wording must be chosen
        // at the click.
        fixture.session->english = english;
        ScriptedPrompt &prompt = fixture.prompt;
        prompt.queueAnswer(Answer::No);
        form.postReplaceButton->click();
        const Shown &box = prompt.shown().back();
        EXPECT_EQ(box.caption, "Velder Lone");
        EXPECT_EQ(box.text,
                  english ? "Post the week's hours and leave? Each employee's leave and absence "
                            "count in days of his ordinary day."
                          : "Pos die week se ure en verlof? Elke werknemer se verlof en "
                            "afwesigheid tel in dae van sy gewone dag.");
        EXPECT_EQ(paySheetLine(1, Quantities), "10|1|2|250.00");
        EXPECT_TRUE(leaveRows().isEmpty());
    }
}

// Hours become days of 8: employee 1's 16 hours are 2 days, and employee 2's unworked Friday is 1
// day absent. Employee 5 worked his full week and gets no row. The dates are the period's, not the
// week's.
TEST_F(WeekHoursFormTest, LeaveIsPostedInDaysForTheCompanysPeriod)
{
    // 60 characters, of which the leave row keeps the first 50, so none of the b's may appear.
    const QString reason = QString(50, u'a') + QString(10, u'b');
    WeekHoursForm form(*fixture.session, data());
    form.resetButton->click();
    setHours(1, {8, 8, 8, 8, 8, 4, 0}, 16, reason);
    setHours(2, {8, 8, 8, 8, 0, 4, 0});
    form.weekBox->setCurrentIndex(SecondWeek);
    form.verwerkButton->click();
    fixture.prompt.queueAnswer(Answer::Yes);
    form.postReplaceButton->click();
    EXPECT_EQ(leaveRows(), (QStringList{"1|0|0|2|0|0|2025-03-01|2025-03-31|" + QString(50, u'a'),
                                        "2|0|0|0|0|1|2025-03-01|2025-03-31|"}));
}

// The pay sheet changed after "Reset": 99 has no line, and the cursor stands on 2.
TEST_F(WeekHoursFormTest, ARowWithoutAPaySheetLineWritesOnlyItsLeaveAndIsNamed)
{
    setHours(99, {8, 8, 8, 8, 8, 4, 0}, 8);
    WeekHoursForm form(*fixture.session, data());
    form.verwerkButton->click();
    ASSERT_TRUE(data().paySheet.locate({QStringLiteral("Nommer")}, {2}));
    const QString lineTwo = paySheetLine(2, Quantities + WeekThree);
    fixture.prompt.queueAnswer(Answer::Yes);
    form.postReplaceButton->click();
    EXPECT_EQ(paySheetLine(2, Quantities + WeekThree), lineTwo);
    EXPECT_EQ(leaveRows(), QStringList{"99|0|0|1|0|0|2025-03-01|2025-03-31|"});
    EXPECT_EQ(fixture.prompt.texts().last(), passedOverMessage({99}, false));
    // The posting must also leave the cursor where it found it.
    EXPECT_EQ(data().paySheet.field("Nommer").asInteger(), 2);
}

// The pay sheet and leave file are written as one unit: a failure on the second line must also
// undo the first, already posted.
TEST_F(WeekHoursFormTest, AFailureAfterTheFirstLineLeavesPaySheetAndLeaveFileAsBefore)
{
    WeekHoursForm form(*fixture.session, data());
    form.resetButton->click();
    // 16 hours of leave, so that a leave row was due and its absence means something.
    setHours(1, {10, 8, 8, 8, 8, 6, 5}, 16);
    form.verwerkButton->click();
    const QStringList before = {paySheetLine(1, Quantities), paySheetLine(2, Quantities)};
    int posts = 0;
    // The hook runs after each pay sheet post and throws on the second, when employee 1's line is
    // already written.
    data().paySheet.setAfterPost([&posts](Table &) {
        if (++posts == 2)
            throw Error(QStringLiteral("The disk is full."));
    });
    fixture.prompt.queueAnswer(Answer::Yes);
    form.postReplaceButton->click();
    // Exactly 2 shows that the failure did occur and that employee 5's line was not tried after
    // it.
    EXPECT_EQ(posts, 2);
    // The error reaches the user as a message; it must not escape from the click.
    EXPECT_EQ(fixture.prompt.texts().last(), "The disk is full.");
    EXPECT_EQ((QStringList{paySheetLine(1, Quantities), paySheetLine(2, Quantities)}), before);
    EXPECT_TRUE(leaveRows().isEmpty());
}

TEST_F(WeekHoursFormTest, EnglishCaptions)
{
    // Set before the form is built, so that the captions can be made in English.
    fixture.session->english = true;
    WeekHoursForm form(*fixture.session, data());
    QStringList texts = {form.windowTitle(), form.voltooiButton->text()};
    for (int page = 0; page < form.tabPages->count(); ++page)
        texts.append(form.tabPages->tabText(page));
    for (QPushButton *button :
         {form.resetButton, form.verwerkButton, form.postReplaceButton, form.postAddButton})
        texts.append(button->text());
    EXPECT_EQ(texts, (QStringList{"Hours", "Done", "Time work", "Absent", "Setup", "Reset",
                                  "Process", "Post - Reset", "Post - Add"}));
    // Titles are read from the model, as the grid shows them, and so follow the language while the
    // field names stay as they are.
    const auto titles = [](QTableView *grid) {
        QStringList shown;
        for (int column = 0; column < grid->model()->columnCount(); ++column)
            shown.append(
                grid->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
        return shown;
    };
    EXPECT_EQ(titles(form.tydwerkGrid), (QStringList{"No", "Name", "Mo", "Tu", "We", "Th", "Fr",
                                                     "Sa", "Su", "N", "O1", "O2"}));
    EXPECT_EQ(titles(form.afwesigGrid),
              (QStringList{"No", "Name", "AWOL", "PL", "UL", "HL", "ML", "Reason"}));
    EXPECT_EQ(titles(form.opstelGrid), (QStringList{"Day", "Vacation", "Normal"}));
    // The week buttons keep their Afrikaans caption in an English session.
    EXPECT_EQ(form.weekButtons.front()->text(), "Pos ure vir elke dag en verlof totale vir week1");
}

} // namespace
} // namespace velder
