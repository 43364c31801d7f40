// Both clock windows show the hours per day read only: they are Setup >
// Overtime Calculation's, which checks them.
#pragma once

#include "attendance/clock_support.h"
#include "platform/ini/ini_file.h"
#include "setup/payrules/overtime_settings.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace velder {

// The window `open()` gives shows a monthly payroll's day of 8.5 hours read
// only, not the 195 hours a unit of its line 1 counts, a 9 typed changes
// nothing, and what Overtime Calculation saves while it is open survives its
// close.
template <typename Open> void expectHoursPerDayOnlyShown(ClockPayroll &payroll, const Open &open)
{
    const OvertimeSettings period{2, QStringLiteral("8.5"), QStringLiteral("195"), {}};
    saveOvertimeSettingsFile(payroll.fixture.payrollFolder, period);
    auto window = open();
    auto *box = window->template findChild<QLineEdit *>("DEELTAL");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isReadOnly());
    EXPECT_EQ(box->text(), "8.5");
    box->selectAll();
    QTest::keyClicks(box, "9");
    EXPECT_EQ(box->text(), "8.5");

    const OvertimeSettings day{1, QStringLiteral("8"), QStringLiteral("195"), {}};
    saveOvertimeSettingsFile(payroll.fixture.payrollFolder, day);
    window->close();
    window.reset();
    EXPECT_EQ(IniFile(payroll.resetIni()).readString("RESET", "DEELTAL"), "8");
}

} // namespace velder
