// The clock form runs the normal-hours, time-slot, manual and reset commands
// from its buttons, and shows the settings they set.
#include "attendance/clock_hooks_support.h"
#include "platform/forms/editors/typed_time_edit_gui.h"

#include <QFile>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace velder {
namespace {

using NormalHoursHooksTest = ClockHooksTest;

TEST_F(NormalHoursHooksTest, TheButtonsRunTheirCommandsAndShowTheSettings)
{
    prompt.queueAnswer(Answer::No); // "Autocalc on form show"
    auto form = openForm();
    EXPECT_EQ(prompt.texts(), QStringList{"Fill normal hours?"});

    click(*form, ClockCommand::NormalHoursForPeriod);
    EXPECT_EQ(form->findChild<QLineEdit *>("VOLURE")->text(), form->settings().text("VOLURE"));
    EXPECT_NE(form->settings().text("VOLURE"), "45");

    prompt.queueAnswer(Answer::Yes);
    click(*form, ClockCommand::DefaultTimeSlots);
    EXPECT_EQ(form->findChild<TypedTimeEdit *>("V_UIT1")->time(), QTime(15, 0));

    click(*form, ClockCommand::OpenMountedScannerManual);
    EXPECT_TRUE(opener.opened.isEmpty());
    const QString manual = QDir(payroll.fixture.dataRoot).filePath("FA7000_FacialScanner.pdf");
    QFile(manual).open(QIODevice::WriteOnly);
    click(*form, ClockCommand::OpenFacialScannerManual);
    EXPECT_EQ(opener.opened, QStringList{manual});
}

} // namespace
} // namespace velder
