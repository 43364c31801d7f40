// The older clock window's commands run from its menus and buttons.
#include "attendance/clock_support.h"
#include "attendance/older/older_clock_commands.h"
#include "attendance/older/older_clock_hooks_gui.h"
#include "attendance/older/older_clock_window.h"
#include "support/recording_document_opener.h"

#include <QCheckBox>
#include <QComboBox>
#include <gtest/gtest.h>

namespace velder {
namespace {

// The window shown with its commands hooked.
class OlderCommandHooks : public testing::Test {
protected:
    OlderCommandHooks()
    {
        window.show();
        addOlderClockHooks(window);
    }

    ClockPayroll payroll;
    RecordingDocumentOpener opener;
    OlderClockWindow window{payroll.session, payroll.data, opener, nullptr, pinnedFormats()};
};

TEST_F(OlderCommandHooks, TheCommandsRunOverTheWindowsTablesAndSettings)
{
    Table &punches = window.life().clockDetailsView;
    for (const auto &[time, status] : {std::pair{QTime(7, 58), "IN"}, {QTime(17, 2), "OUT"}}) {
        punches.append();
        punches.field("Datum").setDate(QDate(2024, 3, 4));
        punches.field("Tyd").setTime(time);
        punches.field("Magneetnr").setString("7");
        punches.field("Status").setString(status);
        punches.post();
    }
    const int group = window.comboBoxWorkgroup->findText("Pakhuis");
    ASSERT_GE(group, 0);
    window.comboBoxWorkgroup->setCurrentIndex(group);
    window.workgroupFilterCheck->click();
    ASSERT_TRUE(payroll.data.paySheet.filtered());

    for (Answer answer : {Answer::Yes, Answer::No, Answer::Yes})
        payroll.fixture.prompt.queueAnswer(answer);
    window.runCommand(OlderClockCommand::ResetAndProcess);
    EXPECT_FALSE(window.workgroupFilterCheck->isChecked());
    EXPECT_EQ(payroll.fixture.openTable("register2")->recordCount(), 3 * 31);
    payroll.data.paySheet.locate({QStringLiteral("Nommer")}, {2});
    EXPECT_NEAR(payroll.data.paySheet.field("2M").asFloat(), 9.0667, 0.00005);

    Table &sheet = payroll.data.weekOneHours;
    window.choosePrinter = [] { return false; };
    window.runCommand(OlderClockCommand::FillWeeklyPrint);
    EXPECT_TRUE(sheet.isEmpty());
    window.choosePrinter = [] { return true; };
    window.runCommand(OlderClockCommand::FillWeeklyPrint);
    sheet.refresh();
    EXPECT_EQ(sheet.recordCount(), 3);
}

// The punch table is shared by the payrolls of the data root: "Reset to date"
// deletes the earlier punches of this pay sheet's clock numbers (7, and 12 as
// one row's first and another's second), never those of another payroll's (99).
TEST_F(OlderCommandHooks, ResetToDateKeepsTheOtherPayrollsPunches)
{
    Table &punches = window.life().clockDetailsView;
    for (const auto &[day, clock] :
         {std::pair{4, "7"}, {4, "99"}, {5, "12"}, {9, "99"}, {10, "7"}, {11, "12"}, {12, "99"}}) {
        punches.append();
        punches.field("Datum").setDate(QDate(2024, 3, day));
        punches.field("Tyd").setTime(QTime(8, 0));
        punches.field("Magneetnr").setString(QString::fromLatin1(clock));
        punches.field("Status").setString("IN");
        punches.post();
    }
    window.dateTo->setDateTime(QDateTime(QDate(2024, 3, 10), QTime(14, 0)));
    payroll.fixture.prompt.queueAnswer(Answer::Yes);
    window.runCommand(OlderClockCommand::TrimToDate);

    EXPECT_EQ(payroll.fixture.prompt.texts().last(),
              "Delete this payroll's clock data to date above?\n"
              "The punches of other payrolls' clock numbers stay.");
    QStringList left;
    auto stored = payroll.fixture.openTable("Data", DatabaseKind::DataRoot);
    for (stored->first(); !stored->eof(); stored->next())
        left.append(stored->field("Datum").asDate().toString("dd") + ' ' +
                    stored->field("Magneetnr").asString());
    left.sort();
    EXPECT_EQ(left, (QStringList{"04 99", "09 99", "10 7", "11 12", "12 99"}));
}

} // namespace
} // namespace velder
