// The speed-entry form's leave tab as a clerk uses it: the grid rearranged
// for opening balances, the custom dates, "Post to Leave File" under the
// "Betaal" filter, and the leave grid's menu.
#include "attendance/register/register_rows.h"
#include "attendance/register/register_steps.h"
#include "capture/speed_entry_support.h"
#include "capture/speedentry/speed_entry_form.h"
#include "capture/speedentry/speed_entry_tabs.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "setup/payroll_settings_files.h"
#include "support/recording_document_opener.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTime>
#include <gtest/gtest.h>

namespace velder {
namespace {

class SpeedEntryLeaveTab : public testing::Test {
protected:
    void SetUp() override
    {
        payroll.session.speedEntryPage = 1;
        form = std::make_unique<SpeedEntryForm>(payroll.session, payroll.data, opener);
        form->show();
        form->tabPages->setCurrentIndex(LeaveTab);
    }

    // The leave grid's visible columns, each as its title.
    QStringList shownTitles()
    {
        RecordGridWidget *grid = form->grid("leaveGrid");
        QStringList titles;
        for (int column = 0; column < grid->model()->columnCount(); ++column)
            if (!grid->isColumnHidden(column))
                titles.append(grid->model()->headerData(column, Qt::Horizontal).toString());
        return titles;
    }

    QAction *leaveEntry(const QString &caption)
    {
        for (QAction *action : form->menuOf("leaveGrid")->actions())
            if (action->text() == caption)
                return action;
        return nullptr;
    }

    SpeedEntryPayroll payroll;
    RecordingDocumentOpener opener;
    std::unique_ptr<SpeedEntryForm> form;
};

TEST_F(SpeedEntryLeaveTab, OpeningBalancesPostUnderTheBetaalFilterAndDropIt)
{
    EXPECT_EQ(shownTitles(), (QStringList{"Number", "Name", "AWOL", "PL", "UL", "SL", "CL",
                                          "Remarks", "Balance"}));
    EXPECT_FALSE(form->customBeginEdit->isVisible());
    form->openingBalancesCheck->click();
    EXPECT_EQ(shownTitles(), (QStringList{"Number", "Name", "Opening Balance"}));
    form->customDatesCheck->click();
    EXPECT_TRUE(form->customBeginEdit->isVisible());
    EXPECT_EQ(form->customEndEdit->date(), QDate(2025, 3, 15));
    form->customBeginEdit->setDate(QDate(2025, 3, 1));

    payroll.store(1, {{"Verlofink", "12.5"}});
    form->payStatusCheck->click(); // "Betaal": employees 1, 2 and 4
    ASSERT_EQ(payroll.shownNumbers(), (QList<int>{1, 2, 4}));
    payroll.prompt.queueAnswer(Answer::Yes);
    form->findChild<QPushButton *>("postToLeaveFileButton")->click();
    EXPECT_EQ(payroll.prompt.texts(),
              (QStringList{"Post opening balances with coustom dates?", "Done"}));
    auto leave = payroll.payroll.fixture.openTable(QStringLiteral("LEAVE"));
    leave->first();
    EXPECT_EQ(leave->recordCount(), 1);
    EXPECT_EQ(leave->field("KlokNr").asInteger(), 1);
    EXPECT_EQ(leave->field("BDatum").asDate(), QDate(2025, 3, 1));
    EXPECT_EQ(leave->field("EDatum").asDate(), QDate(2025, 3, 15));
    EXPECT_EQ(leave->field("Inkrement").asFloat(), 12.5);
    EXPECT_FALSE(form->payStatusCheck->isChecked());
    EXPECT_EQ(payroll.shownNumbers(), (QList<int>{1, 2, 3, 4, 5}));

    form->openingBalancesCheck->click();
    EXPECT_EQ(shownTitles().size(), 9);
}

TEST_F(SpeedEntryLeaveTab, TheMenuOffersResetAndExportOnly)
{
    EXPECT_TRUE(leaveEntry("Reset page")->isEnabled());
    EXPECT_TRUE(leaveEntry("Export to Excel")->isEnabled());
    EXPECT_FALSE(leaveEntry("Determine absence")->isEnabled());
    EXPECT_FALSE(leaveEntry("Determine leave increment - 1hr for every 17 hrs")->isEnabled());
    payroll.store(2, {{"SV", "1"}});
    payroll.prompt.queueAnswer(Answer::Yes);
    leaveEntry("Reset page")->trigger();
    EXPECT_EQ(payroll.stored("SV"), (QList<QString>{"", "", "", "", ""}));
    leaveEntry("Export to Excel")->trigger();
    EXPECT_EQ(payroll.prompt.texts().last(), "Filename: Verlof.csv");
    EXPECT_EQ(opener.opened.size(), 1);
}

// "Post to Leave File" with the link to account 6 takes 2 sick days off line
// 1 in its own unit and pays them on line 6 as line 1 did, each employee by
// his own day, read when the button is pressed: employee 1 works the
// payroll's 9 hours, 2 his own 8, 4 his own 4, and 5 earns a month's wage.
// Day-paid at R279.00 a day of 20 (the payroll's `DEELTAL` of 9 once took 18
// days for 2 at R2,511.00); hourly at R31.00 an hour of 180.  Each cell is
// "Hoev1 Hoev6 Tarief6" of employees 1, 2, 4 and 5.
TEST_F(SpeedEntryLeaveTab, SickDaysLeaveLineOneInItsOwnUnit)
{
    const struct {
        const char *paidPer;
        bool asDays; // "Convert HOURS leave to DAYS leave"
        QStringList after;
    } cases[] = {
        {"Day", true, {"18 2 279.00", "18 2 279.00", "18 2 279.00", "1  "}},
        {"Day", false, {"18 18 31.00", "18 16 34.8750", "18 8 69.75", "1  "}},
        {"Hour", true, {"162 2 279.00", "164 2 248.00", "172 2 124.00", "1  "}},
        {"Hour", false, {"162 18 31.00", "164 16 31.00", "172 8 31.00", "1  "}},
    };
    form->autoSickLeaveCheck->click();
    form->linkedAccountList->setCurrentIndex(2);
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.paidPer << " " << c.asDays);
        if (form->convertToDaysCheck->isChecked() != c.asDays)
            form->convertToDaysCheck->click();
        const QString paidPer = QString::fromLatin1(c.paidPer);
        const bool byTheDay = paidPer == QLatin1String("Day");
        IniFile reset = inFolder(payroll.session.payrollFolder, QStringLiteral("RESET.INI"));
        reset.writeString(QStringLiteral("RESET"), QStringLiteral("DEELTAL"),
                          byTheDay ? QStringLiteral("9") : QStringLiteral("1"));
        for (const auto &[number, ownDay] : {std::pair(1, 0), std::pair(2, 8), std::pair(4, 4)}) {
            ASSERT_NO_FATAL_FAILURE(setEmployeeLineOne(payroll.payroll.fixture, number, paidPer,
                                                       byTheDay ? 20 : 180, ownDay));
            payroll.store(number, {{"Tarief1", byTheDay ? "279" : "31"},
                                   {"Hoev1", byTheDay ? "20" : "180"},
                                   {"SV", "2"}});
        }
        ASSERT_NO_FATAL_FAILURE(setEmployeeLineOne(payroll.payroll.fixture, 5, paidPer, 1));
        payroll.store(5, {{"Betaal", "Betaal"}, {"Tarief1", "6045"}, {"Hoev1", "1"}, {"SV", "2"}});
        payroll.prompt.queueAnswer(Answer::Yes);
        form->findChild<QPushButton *>("postToLeaveFileButton")->click();
        QStringList after;
        for (int number : {1, 2, 4, 5}) {
            auto paySheet = payroll.payroll.fixture.openTable(QStringLiteral("BSTAAT"));
            paySheet->locate({QStringLiteral("Nommer")}, {number});
            after.append(QStringList{paySheet->field("Hoev1").asString(),
                                     paySheet->field("Hoev6").asString(),
                                     paySheet->field("Tarief6").asString()}
                             .join(u' '));
            paySheet->edit();
            for (const char *field : {"Hoev6", "Tarief6"})
                paySheet->field(QString::fromLatin1(field)).clear();
            paySheet->post();
        }
        EXPECT_EQ(after, c.after);
        EXPECT_EQ(payroll.prompt.texts().last(), "Done");
    }
}

// A R240.00-a-day man of the payroll's 8-hour day, his register carried:
// Monday worked, Tuesday sick, Human Rights Day worked 3 hours (line 5, 1
// "DagX2" at R480.00), the sick day carried to the leave file.  Linked to
// account 5, replacing, the post names the double day it would replace and
// writes nothing; linked to account 6, it moves the sick day the carry paid
// on line 1 there, leaving line 1 his worked day, his leave earned kept for
// the update.
TEST_F(SpeedEntryLeaveTab, TheRegistersSickDayIsPaidBesideWhatTheCarryWrote)
{
    PayrollFixture &fixture = payroll.payroll.fixture;
    payroll.saveLineOne("Day", 8);
    ASSERT_NO_FATAL_FAILURE(setEmployeeLineOne(fixture, 1, QStringLiteral("Day"), 20));
    payroll.store(1,
                  {{"Tarief1", "240"}, {"Vas5", "0"}, {"Tarief5", "480"}, {"Verlofink", "1.25"}});
    auto entries = fixture.openTable(QStringLiteral("RegInlees"));
    const struct {
        QDate date;
        double normal;
        std::optional<QTime> end; // worked from 08:00
        double sick;
    } rows[] = {{QDate(2025, 3, 17), 8, QTime(16, 0), 0},
                {QDate(2025, 3, 18), 8, std::nullopt, 8},
                {QDate(2025, 3, 21), SpecialDay, QTime(11, 0), 0}};
    for (const auto &row : rows) {
        entries->append();
        entries->field("No").setInteger(1);
        entries->field("Datum").setDate(row.date);
        entries->field("Normale Ure").setFloat(row.normal);
        if (row.end) {
            entries->field("Begin1").setTime(QTime(8, 0));
            entries->field("Eind1").setTime(*row.end);
        }
        entries->field("SV").setFloat(row.sick);
        entries->post();
    }
    const WorkedWeekdays mondayToFriday{true, true, true, true, true, false, false};
    carryQuantities(payroll.data, *entries, QStringLiteral("8"), mondayToFriday);
    IniFile settings = inFolder(fixture.payrollFolder, QStringLiteral("VERWERK.INI"));
    ASSERT_EQ(
        carryLeave(payroll.data, *entries, QStringLiteral("8"), true, mondayToFriday, settings),
        QString());
    const auto lines = [this] {
        return QStringList{payroll.stored("Hoev1")[0],    payroll.stored("SV")[0],
                           payroll.stored("Beskr5")[0],   payroll.stored("Hoev5")[0],
                           payroll.stored("Hoev6")[0],    payroll.stored("Tarief6")[0],
                           payroll.stored("Verlofink")[0]};
    };
    ASSERT_EQ(lines(), (QStringList{"2", "1", "DagX2", "1", "", "", "1.25"}));

    form->autoSickLeaveCheck->click();
    form->linkedAccountList->setCurrentIndex(1); // account 5
    form->findChild<QPushButton *>("postToLeaveFileButton")->click();
    EXPECT_EQ(payroll.prompt.texts(),
              QStringList{"The sick days would replace a line that pays something else: 1 "
                          "Adams J: line 5 DagX2, 1. Link another account and post again. "
                          "Nothing was written."});
    EXPECT_EQ(lines(), (QStringList{"2", "1", "DagX2", "1", "", "", "1.25"}));

    form->linkedAccountList->setCurrentIndex(2); // account 6
    payroll.prompt.queueAnswer(Answer::Yes);
    form->findChild<QPushButton *>("postToLeaveFileButton")->click();
    EXPECT_EQ(payroll.prompt.texts().last(), "Done");
    EXPECT_EQ(lines(), (QStringList{"1", "", "DagX2", "1", "1", "240.00", "1.25"}));
}

// The link ticked with no account chosen is refused before the question:
// the sick days stay on the pay sheet, line 1 keeps them and the leave file
// gains no row.
TEST_F(SpeedEntryLeaveTab, TheSickLeaveLinkWithoutAnAccountIsRefused)
{
    form->autoSickLeaveCheck->click();
    ASSERT_EQ(form->linkedAccountList->currentIndex(), -1);
    payroll.store(1, {{"Tarief1", "50"}, {"Hoev1", "180"}, {"SV", "2"}});
    form->findChild<QPushButton *>("postToLeaveFileButton")->click();
    EXPECT_EQ(payroll.prompt.texts(),
              QStringList{"\"Auto Sick Leave Ajust\" is ticked, but no account is chosen to pay "
                          "the sick days: choose account 4 to 10 under \"Link account\", or "
                          "untick it. Nothing was written."});
    EXPECT_EQ(payroll.stored("SV").first(), "2");
    EXPECT_EQ(payroll.stored("Hoev1").first(), "180");
    EXPECT_EQ(payroll.payroll.fixture.openTable(QStringLiteral("LEAVE"))->recordCount(), 0);
}

} // namespace
} // namespace velder
