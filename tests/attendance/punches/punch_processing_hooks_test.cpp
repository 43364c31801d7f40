// The Procedure tab's processing buttons write the clock-times PDF and end
// with their own message.
#include "attendance/clock_hooks_support.h"
#include "attendance/dayrows/attendance_resets.h"
#include "platform/forms/grid/record_grid_widget.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFileInfo>

namespace velder {
namespace {

using PunchProcessingHooksTest = ClockHooksTest;

TEST_F(PunchProcessingHooksTest, TheFourButtonsProcessAndWriteTheirPdf)
{
    payroll.session.programFolder = payroll.fixture.payrollFolder + QStringLiteral("/program/");
    payroll.session.payrollName = QStringLiteral("Wages");
    prompt.queueAnswer(Answer::No); // "Autocalc on form show"
    auto form = openForm();
    Table &punches = form->life().clockDetailsView;
    for (const QTime &time : {QTime(7, 58), QTime(17, 2)}) {
        punches.append();
        punches.field("Datum").setDate(QDate(2024, 3, 4));
        punches.field("Tyd").setTime(time);
        punches.field("Magneetnr").setString("7");
        punches.field("Status").setString(time.hour() < 12 ? "IN" : "OUT");
        punches.post();
    }
    form->dateFrom->setDate(QDate(2024, 3, 1));
    const QString folder =
        payroll.fixture.payrollFolder + QStringLiteral("/program/Wages/PDFKlokDetail/");
    const struct {
        ClockCommand command;
        bool reset;
        const char *file;
        const char *closing;
    } buttons[] = {
        {ClockCommand::ResetAndProcessShift0, true, "Clk_20240301_20240331_RAW.pdf", "Done"},
        {ClockCommand::ResetAndProcessShifts123, true, "Clk_20240301_20240331_RAW.pdf", "Done"},
        {ClockCommand::ProcessFromDateShift0, false, "Clk_20240301_20240331_RAW2.pdf", "Done!"},
        {ClockCommand::ProcessFromDateShifts123, false, "Clk_20240301_20240331_RAW2.pdf", "Done!"}};
    for (const auto &button : buttons) {
        QFile::remove(folder + QLatin1String(button.file));
        if (!button.reset) {
            prompt.queueAnswer(Answer::Yes);
            resetAll(payroll.data, form->values().bd, form->values().ed, nullptr);
        }
        form->workgroupFilterCheck->setChecked(true);
        for (int question = 0; question < (button.reset ? 2 : 1); ++question)
            prompt.queueAnswer(Answer::Yes);
        click(*form, button.command);
        EXPECT_TRUE(QFileInfo::exists(folder + QLatin1String(button.file))) << button.command;
        EXPECT_EQ(prompt.texts().last(), button.closing) << button.command;
        EXPECT_EQ(form->workgroupFilterCheck->isChecked(), !button.reset) << button.command;
        EXPECT_TRUE(form->punchGrid->updatesEnabled());
        payroll.data.paySheet.locate({QStringLiteral("Nommer")}, {2});
        EXPECT_NEAR(payroll.data.paySheet.field("2M").asFloat(), 9 + 4.0 / 60, 1e-9)
            << button.command;
    }
}

} // namespace
} // namespace velder
