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

TEST(OlderCommandHooks, TheCommandsRunOverTheWindowsTablesAndSettings)
{
    ClockPayroll payroll;
    RecordingDocumentOpener opener;
    OlderClockWindow window(payroll.session, payroll.data, opener, nullptr, pinnedFormats());
    window.show();
    addOlderClockHooks(window);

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

} // namespace
} // namespace velder
