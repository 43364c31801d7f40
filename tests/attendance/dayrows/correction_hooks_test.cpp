// The clock form runs the corrections from its menus and buttons.
#include "attendance/clock/clock_command_wiring_gui.h"
#include "attendance/clock/clock_form.h"
#include "attendance/clock_support.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "support/recording_document_opener.h"

#include <QCheckBox>
#include <gtest/gtest.h>

namespace velder {
namespace {

TEST(CorrectionHooksTest, TheCommandsAreAvailableAndRun)
{
    ClockPayroll payroll;
    RecordingDocumentOpener opener;
    payroll.fixture.prompt.queueAnswer(Answer::No); // "Autocalc on form show"
    ClockForm form(payroll.session, payroll.data, opener, nullptr, pinnedFormats());
    addClockCommandHooks(form);
    form.show();
    for (ClockCommand command : {ClockCommand::ApplyStartingTimesShift0Worker,
                                 ClockCommand::FillIncompleteShift0Worker,
                                 ClockCommand::ApplyStartingTimesShift0All,
                                 ClockCommand::FillIncompleteShift0All,
                                 ClockCommand::CorrectNotClockedInWorker,
                                 ClockCommand::ApplyStartingTimesWorker,
                                 ClockCommand::FillIncompleteWorker,
                                 ClockCommand::NextDayClockOutWorker,
                                 ClockCommand::CorrectNotClockedInAll,
                                 ClockCommand::ApplyStartingTimesAll,
                                 ClockCommand::FillIncompleteAll,
                                 ClockCommand::NextDayClockOutAll,
                                 ClockCommand::ShiftDayRight,
                                 ClockCommand::ClockWorkerForDay,
                                 ClockCommand::ApplyStartingTimesDay,
                                 ClockCommand::CorrectNotClockedInDay,
                                 ClockCommand::NextDayClockOutDay,
                                 ClockCommand::AutocreateClockNumbers,
                                 ClockCommand::RemoveRegisterDoubles,
                                 ClockCommand::AllocateClockNumbers,
                                 ClockCommand::EnterStatusChronologically,
                                 ClockCommand::ChangeCurrentStatus,
                                 ClockCommand::ChangeFollowingStatuses,
                                 ClockCommand::SetClockInToStartingTime,
                                 ClockCommand::TrimToPeriod,
                                 ClockCommand::RemoveDoubleClockings})
        EXPECT_TRUE(form.hooks.contains(command)) << command;

    form.workgroupFilterCheck->setChecked(true);
    payroll.fixture.prompt.queueAnswer(Answer::Yes);
    form.runCommand(ClockCommand::AutocreateClockNumbers);
    EXPECT_FALSE(form.workgroupFilterCheck->isChecked());
    EXPECT_EQ(payroll.shownNumbers(), QList<int>({1, 2, 5}));
    for (const QVariantList &row : payroll.data.paySheet.valuesOfRows({"Nommer", "Magneetnr"}))
        EXPECT_EQ(row[1].toString(), row[0].toString());

    Table &punches = form.life().clockDetailsView;
    for (const QTime &time : {QTime(8, 0), QTime(8, 2)}) {
        punches.append();
        punches.field("Datum").setDate(QDate(2024, 3, 4));
        punches.field("Tyd").setTime(time);
        punches.field("Magneetnr").setString("1");
        punches.post();
    }
    form.runCommand(ClockCommand::RemoveDoubleClockings);
    EXPECT_EQ(punches.recordCount(), 1);
    EXPECT_TRUE(form.punchGrid->updatesEnabled());
}

} // namespace
} // namespace velder
