// The clock form's small dialogs: "Select Date" and the attendance options.
#include "attendance/attendance_options_dialog.h"
#include "attendance/clock_form_life.h"
#include "attendance/clock_support.h"
#include "attendance/date_select_dialog.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace velder {
namespace {

QPushButton *buttonOf(QWidget &dialog, const QString &text)
{
    for (QPushButton *button : dialog.findChildren<QPushButton *>())
        if (button->text() == text)
            return button;
    return nullptr;
}

TEST(DateSelect, SummarizeTakesThePickedDateCancelSaysSoTheCloseBoxNeither)
{
    ClockFormValues values;
    values.bd = QDate(2024, 3, 1);
    values.SelectedDate = values.bd;
    {
        DateSelectDialog dialog(values);
        EXPECT_EQ(dialog.selectedDatePicker->date(), QDate(2024, 3, 1));
        dialog.selectedDatePicker->setDate(QDate(2024, 3, 11));
        buttonOf(dialog, "Summarize")->click();
        EXPECT_EQ(values.SelectedDate, QDate(2024, 3, 11));
        EXPECT_FALSE(values.CancelDate);
    }
    {
        DateSelectDialog dialog(values);
        dialog.selectedDatePicker->setDate(QDate(2024, 3, 20));
        buttonOf(dialog, "Cancel")->click();
        EXPECT_TRUE(values.CancelDate);
        EXPECT_EQ(values.SelectedDate, QDate(2024, 3, 11));
    }
    values.CancelDate = false;
    DateSelectDialog dialog(values);
    dialog.selectedDatePicker->setDate(QDate(2024, 3, 20));
    dialog.close();
    EXPECT_FALSE(values.CancelDate);
    EXPECT_EQ(values.SelectedDate, QDate(2024, 3, 11));
}

TEST(AttendanceOptions, TheRangeOfThePaySheetsEmployeesIsSavedOnOk)
{
    ClockPayroll payroll;
    AttendanceOptionsDialog dialog(payroll.data, payroll.fixture.prompt);
    ASSERT_EQ(dialog.fromEmployeeList->count(), 3);
    EXPECT_EQ(dialog.fromEmployeeList->itemText(1), "2 Botha P");
    dialog.fromEmployeeList->setCurrentIndex(1);
    dialog.toEmployeeList->setCurrentIndex(2);
    buttonOf(dialog, "OK")->click();
    auto company = payroll.fixture.openTable("FIRMA");
    EXPECT_EQ(company->field("BKlok").asInteger(), 2);
    EXPECT_EQ(company->field("EKlok").asInteger(), 5);
}

} // namespace
} // namespace velder
