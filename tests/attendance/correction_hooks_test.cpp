// The clock form runs the corrections from its menus and buttons.
#include "attendance/clock_command_wiring_gui.h"
#include "attendance/clock_form.h"
#include "attendance/clock_support.h"
#include "platform/forms/record_grid_widget.h"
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
    for (const char *handler :
         {"ApplyStartingTimesforShift0Currentworker1Click", "FillINCOMPLETEpunchesforShift01Click",
          "ApplyStartingTimesforShift01Click", "FillINCOMPLETEpunchesforShift0Allworkers1Click",
          "CorrenctMissingINCLOCKPunchesforCurrentWorker1Click", "ApplyStartingTimesforCurrentWorker1Click",
          "FillINCOMPLETEpunchesforCurrentWorker1Click", "ApplyShift3NextDayClockOutforCurrentWorker1Click",
          "CorrectMissingINCLOCKpunchesforshifts12and31Click", "ApplyStartingTimes1Click",
          "FillInmissingpunches1Click", "ApplyShift3NextDayClockOutforAllWorkers1Click", "ShiftRight1Click",
          "Clockworkerfortheday1Click", "ApplyStartingTimefortoday1Click", "NoINclockcorrections1Click",
          "ApplyShift3NextDayClockOut1Click", "Autocreateclocknumber1Click", "RemoveDubbleClockings1Click",
          "AllocateClockNumbersClick", "Enterstatuschronologically1Click", "Changecurrentstatus1Click",
          "Changeallfollowingstatuses1Click", "SetCLOCKINtimetostartingtime1Click", "BitBtn10Click",
          "BitBtn13Click"})
        EXPECT_TRUE(form.hooks.contains(handler)) << handler;

    form.workgroupFilterCheck->setChecked(true);
    payroll.fixture.prompt.queueAnswer(Answer::Yes);
    form.runCommand("Autocreateclocknumber1Click");
    EXPECT_FALSE(form.workgroupFilterCheck->isChecked());
    EXPECT_EQ(payroll.shownNumbers(), QList<int>({1, 2, 5}));
    for (const QVariantList &row : payroll.data.paySheet.valuesOfRows({"Nommer", "Magneetnr"}))
        EXPECT_EQ(row[1].toString(), row[0].toString());

    Table &punches = form.life().Tablekdata;
    for (const QTime &time : {QTime(8, 0), QTime(8, 2)}) {
        punches.append();
        punches.field("Datum").setDate(QDate(2024, 3, 4));
        punches.field("Tyd").setTime(time);
        punches.field("Magneetnr").setString("1");
        punches.post();
    }
    form.runCommand("BitBtn13Click");
    EXPECT_EQ(punches.recordCount(), 1);
    EXPECT_TRUE(form.PunchGrid->updatesEnabled());
}

} // namespace
} // namespace velder
