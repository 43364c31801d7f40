// The hours-worked column of the speed entries: one typed number, or the sum
// of the chosen earning lines and the piecework hours ("Select Accounts").
#include "capture/bulkcommands/hours_worked_choice_dialog.h"
#include "capture/bulkcommands/speed_entry_hours.h"
#include "capture/bulkcommands/speed_entry_leave_tools.h"
#include "capture/speed_entry_support.h"
#include "capture/speedentry/speed_entry_filter.h"
#include "capture/speedentry/speed_entry_form.h"
#include "setup/accounts/account_settings_files.h"
#include "support/recording_document_opener.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace velder {
namespace {

const QString FillQuestion = "Maak die \"Uregewerk\" kolom gelyk aan die 9.00 ?";

TEST(HoursWorkedNumber, TypedWithEitherDecimalMarkFillsTheFilteredRows)
{
    const struct {
        const char *name;
        // The question repeats the text as typed, "8,50", while the column stores the number it
        // stands for, 8.5.
        std::optional<QString> typed;
        QStringList shown; // after the input box
        QList<QString> hours;
    } cases[] = {
        {"a point", "9.00", {FillQuestion}, {"9", "", "9", "", ""}},
        {"a comma",
         "8,50",
         {"Maak die \"Uregewerk\" kolom gelyk aan die 8,50 ?"},
         {"8.5", "", "8.5", "", ""}},
        {"no number", "abc", {NotAValidValue}, {"", "", "", "", ""}},
        {"Cancel", std::nullopt, {}, {"", "", "", "", ""}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SpeedEntryPayroll payroll;
        applySpeedEntryFilter(payroll.data, {.workGroup = "A"}, payroll.prompt, nullptr);
        payroll.prompt.queueInput(c.typed);
        // Text that is no number is refused before the question and Cancel ends without one, so
        // those cases need no answer.
        if (!c.hours.first().isEmpty()) // filled: the question was answered Yes
            payroll.prompt.queueAnswer(Answer::Yes);
        fillHoursWorkedWithNumber(payroll.data, nullptr);
        EXPECT_EQ(payroll.prompt.texts().mid(1), c.shown);
        EXPECT_EQ(payroll.stored("UreGewerk"), c.hours);
    }
}

TEST(HoursWorkedFromAccounts, SumsTheTickedLinesAndThePieceworkHours)
{
    // The index is the line number less one, and index 10 stands for the piecework hours. The
    // braces start all ticks as false.
    CountedLines lines1And2{};
    lines1And2[0] = lines1And2[1] = true;
    CountedLines withPiecework = lines1And2;
    withPiecework[10] = true;
    const struct {
        const char *name;
        CountedLines counted;
        QList<QString> hours;
    } cases[] = {
        {"lines 1 and 2", lines1And2, {"25.5", "", "0", "", ""}},
        {"and the piecework hours", withPiecework, {"29.5", "", "0", "", ""}},
        {"no box", {}, {"0", "", "0", "", ""}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SpeedEntryPayroll payroll;
        payroll.saveLineOne("Day");
        payroll.store(1, {{"Hoev1", "2.5"}, {"Hoev2", "3"}, {"Hoev3", "7"}, {"UreGewerk", "1"}});
        // The piecework hours come from the employee's master record, field Verlofbegin, and not
        // from the pay sheet, so they are posted there before the sum runs.
        auto master = payroll.payroll.fixture.openTable(QStringLiteral("AANSTEL"));
        master->locate({QStringLiteral("Nommer")}, {1});
        master->edit();
        master->field("Verlofbegin").setFloat(4);
        master->post();
        applySpeedEntryFilter(payroll.data, {.workGroup = "A"}, payroll.prompt, nullptr);
        payroll.prompt.queueAnswer(Answer::Yes);
        EXPECT_TRUE(summariseHoursWorked(payroll.data, c.counted, nullptr));
        EXPECT_EQ(payroll.stored("UreGewerk"), c.hours);
        EXPECT_EQ(payroll.prompt.texts(), QStringList{"Combine the total hours?"});
    }
}

TEST(HoursWorkedFromLines, DaysTimesHoursPerDayPlusOvertimeAndSundayHours)
{
    SpeedEntryPayroll payroll;
    payroll.saveLineOne("Day");
    payroll.store(1, {{"Hoev1", "2.5"}, {"Hoev2", "3"}, {"Hoev3", "7"}, {"Hoev4", "100"}});
    applySpeedEntryFilter(payroll.data, {.workGroup = "A"}, payroll.prompt, nullptr);
    payroll.prompt.queueAnswer(Answer::Yes);
    fillHoursWorkedFromLines(payroll.data, nullptr);
    EXPECT_EQ(payroll.stored("UreGewerk"), (QList<QString>{"32.5", "", "0", "", ""}));
}

// Line 1 counts as the employee's line 1 is paid: 160 hours by the hour stay
// 160, 20 days of 9 hours are 180, a month's salary (normal quantity 1) the
// 173.33 normal hours of a period, never 9.  Each of the three fills that
// count line 1: "normal working hours plus overtime", "Summarise" with line
// 1 ticked, and the leave page's "normal working hours".
TEST(HoursWorkedFromLines, LineOneCountsAsTheEmployeesLineOneIsPaid)
{
    const struct {
        const char *payroll;
        double normalQuantity;
        const char *quantity;
        const char *hours;
    } cases[] = {{"Hour", 180, "160", "160"},
                 {"Day", 22, "20", "180"},
                 {"Day", 1, "1", "173.33"},
                 {"Period", 1, "1", "173.33"}};
    CountedLines lineOne{};
    lineOne[0] = true;
    const std::function<void(DataModule &)> fills[] = {
        [](DataModule &data) { fillHoursWorkedFromLines(data, nullptr); },
        [&lineOne](DataModule &data) { summariseHoursWorked(data, lineOne, nullptr); },
        [](DataModule &data) { fillNormalWorkingHours(data); }};
    for (const auto &c : cases) {
        for (const auto &fill : fills) {
            SCOPED_TRACE(c.hours);
            SpeedEntryPayroll payroll;
            payroll.saveLineOne(c.payroll, 9, "173.33");
            auto master = payroll.payroll.fixture.openTable(QStringLiteral("AANSTEL"));
            master->locate({QStringLiteral("Nommer")}, {1});
            master->edit();
            // Werksure holds the normal quantity. At 1 it marks a "Day" employee as earning a
            // month's salary, so his quantity of 1 gives 173.33 hours rather than one day of 9.
            master->field("Werksure").setFloat(c.normalQuantity);
            master->post();
            payroll.store(1, {{"Hoev1", c.quantity}});
            applySpeedEntryFilter(payroll.data, {.workGroup = "A"}, payroll.prompt, nullptr);
            payroll.prompt.queueAnswer(Answer::Yes);
            fill(payroll.data);
            EXPECT_EQ(payroll.stored("UreGewerk").value(0), c.hours);
        }
    }
}

TEST(HoursWorkedChoice, ShowsAndKeepsTheTicksOfEarningAccountsEvenAfterCancel)
{
    SpeedEntryPayroll payroll;
    payroll.store(1, {{"Beskr2", "Oortyd"}});
    CountedLines saved{};
    saved[1] = true;
    // The ticks must be saved before the dialog is built, since it is expected to open with them
    // already set.
    saveEtiAccounts(payroll.session, saved);
    HoursWorkedChoiceDialog form(payroll.data);
    // The caption is the line's description from the pay sheet, here Beskr2.
    EXPECT_EQ(form.boxes[1]->text(), "Oortyd");
    EXPECT_EQ(form.boxes[10]->text(), "PieceWHrs");
    EXPECT_TRUE(form.boxes[1]->isChecked());
    EXPECT_FALSE(form.boxes[0]->isChecked());
    form.boxes[0]->setChecked(true);
    form.boxes[10]->setChecked(true);
    // Rejecting still saves the ticks, added to the one already kept, but sums nothing: the column
    // stays blank.
    form.reject();
    CountedLines kept = saved;
    kept[0] = kept[10] = true;
    EXPECT_EQ(readEtiAccounts(payroll.session), kept);
    EXPECT_EQ(payroll.stored("UreGewerk"), (QList<QString>{"", "", "", "", ""}));
}

TEST(HoursWorkedChoice, TheSpeedEntriesMenuOpensItModallyAndItsSumIsStored)
{
    SpeedEntryPayroll payroll;
    payroll.saveLineOne("Day");
    payroll.store(1, {{"Hoev1", "2.5"}, {"Hoev2", "3"}});
    RecordingDocumentOpener opener;
    SpeedEntryForm form(payroll.session, payroll.data, opener);
    form.show();
    QAction *fill = nullptr;
    // The entry sits in a submenu of the grid's menu, so the nested menus are searched by caption.
    for (QMenu *menu : form.menuOf(QStringLiteral("quantitiesGrid"))->findChildren<QMenu *>())
        for (QAction *action : menu->actions())
            if (action->text() == QStringLiteral("Fill column with specific account hours"))
                fill = action;
    ASSERT_NE(fill, nullptr);

    QString title;
    // Triggering the entry blocks until the modal dialog closes, so the clicks are scheduled
    // beforehand and run inside the dialog's own event loop. If another window is active the
    // callback returns and the title stays empty, which fails the check below.
    QTimer::singleShot(0, [&] {
        auto *choice = dynamic_cast<HoursWorkedChoiceDialog *>(QApplication::activeModalWidget());
        if (!choice)
            return;
        title = choice->windowTitle();
        choice->boxes[0]->setChecked(true);
        payroll.prompt.queueAnswer(Answer::Yes);
        choice->summariseButton->click();
    });
    fill->trigger();
    EXPECT_EQ(title, "Select Accounts");
    EXPECT_EQ(payroll.prompt.texts(), QStringList{"Combine the total hours?"});
    EXPECT_EQ(payroll.stored("UreGewerk").first(), "22.5");
    EXPECT_TRUE(form.isVisible());
}

} // namespace
} // namespace velder
