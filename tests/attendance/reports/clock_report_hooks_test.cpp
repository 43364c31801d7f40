// The clock form's report and export buttons.
#include "attendance/clock_hooks_support.h"
#include "attendance/reports/clock_history.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace velder {
namespace {

using ClockReportHooksTest = ClockHooksTest;

TEST_F(ClockReportHooksTest, TheClockHistoryIsOpenedAndTheFilterIsOffAfterwards)
{
    prompt.queueAnswer(Answer::No); // "Autocalc on form show"
    auto form = openForm();
    Table &punches = form->life().clockDetailsView;
    for (const char *number : {"12", "7"}) {
        punches.append();
        punches.field("Datum").setDate(QDate(2024, 3, 1));
        punches.field("Tyd").setTime(QTime(7, 0));
        punches.field("Magneetnr").setString(QString::fromLatin1(number));
        punches.post();
    }
    form->editFromClock->setText("10");
    form->editToClock->setText("20");
    form->clockDataFilterCheck->click();
    ASSERT_EQ(punches.recordCount(), 1);

    click(*form, ClockCommand::ExportClockHistory);

    const QString path = QDir(payroll.session.payrollFolder).filePath(ClockHistoryFileName);
    EXPECT_EQ(opener.opened, QStringList{path});
    EXPECT_FALSE(form->clockDataFilterCheck->isChecked());
    EXPECT_EQ(punches.recordCount(), 2);
}

TEST_F(ClockReportHooksTest, SaveClockDataWritesThePdfAndViewClockDetailOpensItsFolder)
{
    payroll.session.programFolder = payroll.fixture.payrollFolder + QStringLiteral("/program/");
    payroll.session.payrollName = QStringLiteral("Wages");
    prompt.queueAnswer(Answer::No);
    auto form = openForm();
    const QString folder =
        payroll.fixture.payrollFolder + QStringLiteral("/program/Wages/PDFKlokDetail");

    form->runCommand(ClockCommand::SaveClockData);
    EXPECT_EQ(prompt.texts().last(), "Done");
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/Clk_20240301_20240331.pdf")));

    click(*form, ClockCommand::ViewClockDetail);
    EXPECT_EQ(opener.opened, QStringList{folder});
}

} // namespace
} // namespace velder
