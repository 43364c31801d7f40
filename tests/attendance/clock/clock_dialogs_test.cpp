// The clock form's small dialogs: "Select Date" and the attendance options.
#include "attendance/clock/clock_form_life.h"
#include "attendance/clock/date_select_dialog.h"
#include "attendance/clock/import_format_dialog.h"
#include "attendance/clock_support.h"
#include "attendance/reports/attendance_options_dialog.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPlainTextEdit>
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
    values.selectedDate = values.bd;
    {
        DateSelectDialog dialog(values);
        EXPECT_EQ(dialog.selectedDatePicker->date(), QDate(2024, 3, 1));
        dialog.selectedDatePicker->setDate(QDate(2024, 3, 11));
        buttonOf(dialog, "Summarize")->click();
        EXPECT_EQ(values.selectedDate, QDate(2024, 3, 11));
        EXPECT_FALSE(values.dateCancelled);
    }
    {
        DateSelectDialog dialog(values);
        dialog.selectedDatePicker->setDate(QDate(2024, 3, 20));
        buttonOf(dialog, "Cancel")->click();
        EXPECT_TRUE(values.dateCancelled);
        EXPECT_EQ(values.selectedDate, QDate(2024, 3, 11));
    }
    values.dateCancelled = false;
    DateSelectDialog dialog(values);
    dialog.selectedDatePicker->setDate(QDate(2024, 3, 20));
    dialog.close();
    EXPECT_FALSE(values.dateCancelled);
    EXPECT_EQ(values.selectedDate, QDate(2024, 3, 11));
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

// The CSV format marks no punch IN or OUT: its help says what comes before the processing.
TEST(ImportFormat, SaysToSetInAndOutBeforeProcessing)
{
    ImportFormatDialog dialog;
    const QString text = dialog.findChild<QPlainTextEdit *>("formatText")->toPlainText();
    EXPECT_TRUE(text.endsWith("The file marks no punch IN or OUT. After the import, run \"Set IN / "
                              "OUT status according to the Time "
                              "Slots Setup\" (Procedure tab) first, with TIME SLOTS (Clock Data "
                              "tab) that hold the times your people "
                              "clock in and out: \"Reset and Process - Shift 0\" places only "
                              "punches marked IN or OUT, and counts the "
                              "others it leaves out.\n"))
        << text.toStdString();
}

} // namespace
} // namespace velder
