// The hours window while another computer, in a process of its own, sets the
// current period: a step for a week the window showed of the period before
// stores nothing and says so, and the window then shows the new period's
// weeks, into which the next press stores; a row refused while it moves the
// period is stored when the clerk closes the window.
#include "attendance/hours/week_hours_form.h"
#include "attendance/hours/week_hours_support.h"
#include "platform/db/db_errors.h"
#include "support/period_moved_elsewhere.h"
#include "support/scripted_prompt.h"
#include "support/typing_gui.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace velder {
namespace {

constexpr int ChosenWeek = 1;

// A step's refusal: nothing was typed, so it is run again.
QString stepRefusedForPeriodTwo(const char *week)
{
    return QLatin1String(week) + QStringLiteral(": the current period was set to 2 meanwhile; "
                                                "nothing was stored. Run it again to enter it in "
                                                "period 2.");
}
const Days HoursTyped = {10, 8, 8, 8, 8, 6, 5};

class WeekHoursTwoClerksTest : public WeekHoursTest {
protected:
    // The window open on the time-work page at the second week of period 1
    // while the other computer sets period 2.
    std::unique_ptr<WeekHoursForm> openWhilePeriodTwoIsSet()
    {
        setHours(1, HoursTyped);
        auto form = std::make_unique<WeekHoursForm>(*fixture.session, data());
        form->show();
        QApplication::setActiveWindow(form.get());
        form->tabPages->setCurrentIndex(0);
        form->weekBox->setCurrentIndex(ChosenWeek);
        EXPECT_EQ(another.setPeriodTwo(), 0) << "the other computer's step failed";
        return form;
    }

    // The window's weeks as its box shows them.
    static QStringList weeksShown(const WeekHoursForm &form)
    {
        QStringList weeks;
        for (int week = 0; week < form.weekBox->count(); ++week)
            weeks.append(form.weekBox->itemText(week));
        return weeks;
    }

    PeriodMovedElsewhere another{fixture};
};

const QStringList AprilWeeks = {
    "Week 1: 31/03/2025 - 06/04/2025", "Week 2: 07/04/2025 - 13/04/2025",
    "Week 3: 14/04/2025 - 20/04/2025", "Week 4: 21/04/2025 - 27/04/2025",
    "Week 5: 28/04/2025 - 04/05/2025"};

TEST_F(WeekHoursTwoClerksTest, VerwerkRefusesTheWeekOfThePeriodBeforeAndShowsTheNewWeeks)
{
    const QStringList split = {"No", "N", "O1", "O2", "ASV"};
    const auto form = openWhilePeriodTwoIsSet();
    const QStringList before = hoursRows(split);

    form->verwerkButton->click();
    EXPECT_EQ(hoursRows(split), before) << "nothing split";
    EXPECT_EQ(errorsTold(fixture.prompt), QStringList{stepRefusedForPeriodTwo("Week 2")});
    EXPECT_EQ(weeksShown(*form), AprilWeeks);
    EXPECT_EQ(form->weekBox->currentIndex(), ChosenWeek);

    form->verwerkButton->click();
    EXPECT_EQ(hoursRows(split), QStringList{"1|44|4|5|0"});
    EXPECT_EQ(errorsTold(fixture.prompt).size(), 1);
}

TEST_F(WeekHoursTwoClerksTest, PostingTheDaysOfAWeekIsRefusedAsVerwerkIs)
{
    const QStringList weekThree = {"3M", "3T", "3W", "3Th", "3F", "3S", "3Su"};
    const auto form = openWhilePeriodTwoIsSet();

    form->weekButtons[2]->click();
    EXPECT_EQ(paySheetLine(1, weekThree), "7.5|7.5|7.5|7.5|7.5|7.5|7.5");
    EXPECT_EQ(errorsTold(fixture.prompt), QStringList{stepRefusedForPeriodTwo("Week 3")});
    EXPECT_EQ(weeksShown(*form), AprilWeeks);

    fixture.prompt.queueAnswer(Answer::Yes);
    form->weekButtons[2]->click();
    EXPECT_EQ(paySheetLine(1, weekThree), "10|8|8|8|8|6|5");
    EXPECT_EQ(errorsTold(fixture.prompt).size(), 1);
}

// Totals split by the weeks of period 1 are not posted into period 2 once its
// weeks show: they are split by them first.
TEST_F(WeekHoursTwoClerksTest, TotalsSplitBeforeThePeriodMovedArePostedOnlyOnceSplitAgain)
{
    const QStringList lines = {"Hoev1", "Hoev2", "Hoev3"};
    setHours(1, HoursTyped);
    WeekHoursForm form(*fixture.session, data());
    form.show();
    QApplication::setActiveWindow(&form);
    form.weekBox->setCurrentIndex(ChosenWeek);
    form.verwerkButton->click();
    const QString before = paySheetLine(1, lines);
    ASSERT_EQ(another.setPeriodTwo(), 0) << "the other computer's step failed";

    form.postReplaceButton->click();
    fixture.prompt.queueAnswer(Answer::Yes);
    form.postReplaceButton->click();
    EXPECT_EQ(paySheetLine(1, lines), before);
    EXPECT_EQ(errorsTold(fixture.prompt),
              (QStringList{stepRefusedForPeriodTwo("Week 2"),
                           "Die totale is volgens die weke van die vorige periode verdeel: druk "
                           "\"Verwerk\" om hulle volgens die weke wat nou gewys word te verdeel. "
                           "Niks is gepos nie."}));

    form.verwerkButton->click();
    form.postReplaceButton->click();
    EXPECT_EQ(paySheetLine(1, lines), "44|4|5");
    EXPECT_EQ(errorsTold(fixture.prompt).size(), 2);
}

// Back at the window after the other computer's step, the clerk sees the new
// period's weeks before he presses anything, and Verwerk stores at once.
TEST_F(WeekHoursTwoClerksTest, BackAtTheWindowItShowsTheNewPeriodsWeeks)
{
    const auto form = openWhilePeriodTwoIsSet();
    QWidget elsewhere;
    elsewhere.show();
    QApplication::setActiveWindow(&elsewhere);
    QApplication::setActiveWindow(form.get());
    EXPECT_EQ(weeksShown(*form), AprilWeeks);

    form->verwerkButton->click();
    EXPECT_EQ(hoursRows({"No", "N", "O1", "O2", "ASV"}), QStringList{"1|44|4|5|0"});
    EXPECT_TRUE(errorsTold(fixture.prompt).isEmpty());
}

// Typed while another computer's update holds the payroll: each way the
// clerk closes the window stores the row first, refused while the update
// runs and once more after it, naming the period, the window staying open
// with the typing shown each time; the third time it is stored, and closes.
TEST_F(WeekHoursTwoClerksTest, AWindowClosedOnTypingARefusalKeptStoresItFirst)
{
    const std::function<void(WeekHoursForm &)> closings[] = {
        [](WeekHoursForm &form) { QTest::mouseClick(form.voltooiButton, Qt::LeftButton); },
        [](WeekHoursForm &form) { QTest::keyClick(&form, Qt::Key_Escape); },
        [](WeekHoursForm &form) { form.windowHandle()->close(); }, // the close box
    };
    for (const auto &close : closings) {
        setCurrentPeriod(*fixture.openTable(QStringLiteral("FIRMA")), 1);
        setHours(1, HoursTyped);
        WeekHoursForm form(*fixture.session, data());
        form.show();
        QApplication::setActiveWindow(&form);
        form.tabPages->setCurrentIndex(0);
        typeIntoCell(form.tydwerkGrid, 0, QStringLiteral("Ma"), QStringLiteral("12"));
        const TypedCell cell{[&form] {
                                 return form.tydwerkGrid->model()
                                     ->index(0,
                                             columnTitled(form.tydwerkGrid, QStringLiteral("Ma")))
                                     .data()
                                     .toString();
                             },
                             [this] { return hoursRows({"Ma"}).join(u','); }};
        EXPECT_EQ(closeOnTypingTheUpdateHeld(
                      another, fixture.prompt, form, [&] { close(form); }, cell,
                      QStringLiteral("10"), QStringLiteral("12")),
                  (QStringList{postingRunning().message(), periodUpdatedToTwo("Ure")}));
    }
}

} // namespace
} // namespace velder
