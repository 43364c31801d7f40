// The clock form's summary buttons, "Change Fridays to double time" and the
// period day grid's drawing.
#include "attendance/clock_hooks_support.h"

#include "capture/registerweeks/day_grid_delegate_gui.h"
#include "platform/forms/grid/record_grid_widget.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QTableWidget>
#include <QTimer>

namespace velder {
namespace {

using HoursSummaryHooksTest = ClockHooksTest;

TEST_F(HoursSummaryHooksTest, SummarizeTakesTheDialogsDateWritesThePdfAndSaysDone)
{
    payroll.session.programFolder = payroll.fixture.payrollFolder + QStringLiteral("/program/");
    payroll.session.payrollName = QStringLiteral("Wages");
    prompt.queueAnswer(Answer::No); // "Autocalc on form show"
    auto form = openForm();
    payroll.data.paySheet.locate({QStringLiteral("Nommer")}, {1});
    Table &rows = payroll.data.attendanceRegister;
    for (int day : {4, 5}) {
        rows.append();
        rows.field("Date").setDate(QDate(2024, 3, day));
        rows.field("Dagno").setString(day == 4 ? "2M" : "2T");
        rows.field("NHrs").setFloat(9);
        rows.field("WHrs").setFloat(3);
        rows.field("In0").setTime(QTime(7, 0));
        rows.field("Out0").setTime(QTime(17, 0));
        rows.post();
    }

    prompt.queueAnswer(Answer::Yes);
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QDateEdit *>("selectedDatePicker")->setDate(QDate(2024, 3, 5));
        dialog->findChild<QPushButton *>("summarizeButton")->click();
    });
    click(*form, ClockCommand::SummarizeHours);

    EXPECT_EQ(prompt.texts().last(), "Done!");
    const QString pdf =
        payroll.fixture.payrollFolder + "/program/Wages/PDFKlokDetail/Clk_20240301_20240331.pdf";
    EXPECT_TRUE(QFileInfo::exists(pdf));
    payroll.data.paySheet.locate({QStringLiteral("Nommer")}, {1});
    EXPECT_EQ(payroll.data.paySheet.field("Hoev1").asFloat(), 3 + 8);
    EXPECT_EQ(payroll.data.paySheet.field("Hoev2").asFloat(), 1);
    EXPECT_EQ(form->weekGrid->item(1, 1)->text(), "9"); // 2T of the first employee, shown
}

TEST_F(HoursSummaryHooksTest, FridaysBecomeTheDoubleTimeDaysUntilTheFormShowsAgain)
{
    prompt.queueAnswer(Answer::No);
    auto form = openForm();
    form->dateFrom->setDate(QDate(2020, 1, 1));
    form->printWeekBox->setCurrentIndex(2);
    Table &days = payroll.data.paySheetHours;
    const auto holidays = [&days](int weekday) {
        QList<bool> flags;
        for (days.first(); !days.eof(); days.next())
            if (days.field("Date").asDate().dayOfWeek() == weekday)
                flags.append(days.field("Holiday").asBool());
        return flags;
    };

    // Asked first, No the default: No changes nothing.
    const QList<bool> sundays = holidays(Qt::Sunday);
    prompt.queueAnswer(Answer::No);
    click(*form, ClockCommand::FridaysToDoubleTime);
    const QString question = prompt.texts().last();
    EXPECT_TRUE(question.startsWith("Change Fridays to double time?")) << question.toStdString();
    EXPECT_EQ(prompt.defaultAnswerOf(question), Answer::No);
    EXPECT_EQ(holidays(Qt::Sunday), sundays);
    EXPECT_EQ(form->printWeekBox->currentIndex(), 2);

    prompt.queueAnswer(Answer::Yes);
    click(*form, ClockCommand::FridaysToDoubleTime);
    EXPECT_EQ(holidays(Qt::Friday), QList<bool>(6, true));
    EXPECT_EQ(holidays(Qt::Sunday), QList<bool>(6, false));
    // Mondays stay as they were, 1 April (Family Day) a public holiday.
    EXPECT_EQ(holidays(Qt::Monday), QList<bool>({false, false, false, false, false, true}));
    EXPECT_EQ(form->dateFrom->date(), payroll.session.now().date());
    EXPECT_EQ(form->printWeekBox->currentIndex(), 0);

    form->life().prepareShowing();
    EXPECT_EQ(holidays(Qt::Sunday), QList<bool>(6, true));
}

TEST_F(HoursSummaryHooksTest, ThePeriodsDaysAreBoldWithTheirHoursInSixCharacters)
{
    prompt.queueAnswer(Answer::No);
    auto form = openForm();
    auto *delegate = dynamic_cast<DayGridDelegate *>(form->daysGrid->itemDelegate());
    ASSERT_NE(delegate, nullptr);
    QAbstractItemModel *model = form->daysGrid->model();
    ASSERT_EQ(model->index(3, 1).data().toString(), "2024/02/29");
    ASSERT_EQ(model->index(4, 1).data().toString(), "2024/03/01");
    for (int column : {2, 3, 4}) {
        EXPECT_FALSE(delegate->drawnOption(model->index(3, column)).font.bold());
        const QStyleOptionViewItem inPeriod = delegate->drawnOption(model->index(4, column));
        EXPECT_TRUE(inPeriod.font.bold());
        EXPECT_EQ(inPeriod.text.size(), 6);
        EXPECT_TRUE(inPeriod.text.endsWith(".00")) << inPeriod.text.toStdString();
    }
}

} // namespace
} // namespace velder
