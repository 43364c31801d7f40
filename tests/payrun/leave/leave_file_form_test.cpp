// The leave file form offscreen: finding an employee, closing, the reports
// read back from their PDF, and the summarised report's dates.
#include "data/data_module.h"
#include "payrun/leave/leave_file_form.h"
#include "payrun/leave/leave_options_dialog.h"
#include "payrun/leave/leave_report_commands.h"
#include "payrun/leave/leave_reports.h"
#include "payrun/pay_sheet_support.h"
#include "payrun/paysheet/pay_sheet_life.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "platform/report/report_gui.h"
#include "support/pdf_reader.h"
#include "support/period_rows.h"
#include "support/table_rows.h"
#include "support/typing_gui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace velder {
namespace {

class LeaveFileFormTest : public testing::Test {
protected:
    LeaveFileFormTest()
    {
        appendPeriod(*payroll.fixture.openTable(QStringLiteral("PERIODES")), 1, QDate(2025, 3, 1),
                     QDate(2025, 3, 31));
        auto teams = payroll.fixture.openTable(QStringLiteral("WSPAN"));
        for (const char *team : {"Boord", "O'Brien"}) {
            teams->append();
            teams->field("Werkspan").setString(QString::fromLatin1(team));
            teams->post();
        }
        auto paySheet = payroll.fixture.openTable(QStringLiteral("BSTAAT"));
        for (const auto &[employee, team] : {std::pair{1, "Boord"}, std::pair{2, "O'Brien"}}) {
            paySheet->locate({QStringLiteral("Nommer")}, {employee});
            paySheet->edit();
            paySheet->field("Werkspan").setString(QString::fromLatin1(team));
            paySheet->post();
        }
        for (Table *table : {&data.company, &data.periods, &data.paySheet, &data.employees})
            table->open();
        data.periods.first();
        linkEmployeeMasterToPaySheet(data);
        setWorkingDates(QDate(2024, 1, 1), QDate(2024, 12, 31));
    }

    void setWorkingDates(const QDate &first, const QDate &last)
    {
        data.company.first();
        data.company.edit();
        data.company.field("BPerDatum").setDate(first);
        data.company.field("EPerDatum").setDate(last);
        data.company.post();
    }

    std::pair<QDate, QDate> companyDates()
    {
        data.company.first();
        return {data.company.field("BPerDatum").asDate(), data.company.field("EPerDatum").asDate()};
    }

    LeaveFileForm &openForm(const QString &employee)
    {
        LeaveFileSteps steps;
        steps.preview = [this](const Report &report) { previewed.append(report); };
        steps.showDialog = [this](QDialog &dialog) { return answerDialog(dialog); };
        form = std::make_unique<LeaveFileForm>(session, data, steps);
        form->employeeNumber = employee;
        form->show();
        return *form;
    }

    int shownEmployee() { return int(data.paySheet.field("Nommer").asInteger()); }

    QString pdfOf(const Report &report)
    {
        const QString path = folder.filePath(QStringLiteral("report.pdf"));
        writeReportPdf(report, path);
        return pdfText(path);
    }

    PaySheetPayroll payroll;
    Session &session = *payroll.fixture.session;
    DataModule &data = *payroll.fixture.data;
    std::unique_ptr<LeaveFileForm> form;
    QList<Report> previewed;
    std::function<int(QDialog &)> answerDialog = [](QDialog &) { return int(QDialog::Rejected); };
    QTemporaryDir folder;
};

TEST_F(LeaveFileFormTest, SearchMovesOnlyOnANumberAndClosingPutsBackThePeriodDates)
{
    auto leave = payroll.fixture.openTable(QStringLiteral("LEAVE"));
    leave->append();
    leave->field("KlokNr").setInteger(5);
    leave->field("BDatum").setDate(QDate(2024, 3, 5));
    leave->post();
    LeaveFileForm &shown = openForm(QStringLiteral("2"));
    EXPECT_EQ(shownEmployee(), 2);
    EXPECT_EQ(shown.leaveGrid->model()->rowCount(), 0);
    QTest::keyClicks(shown.searchEdit, QStringLiteral("abc"));
    EXPECT_EQ(shownEmployee(), 2);
    shown.searchEdit->clear();
    QTest::keyClicks(shown.searchEdit, QStringLiteral("5"));
    EXPECT_EQ(shownEmployee(), 5);
    // The grid shows the employee's own rows, read-only until "Redigeer".
    ASSERT_EQ(shown.leaveGrid->model()->rowCount(), 1);
    EXPECT_EQ(shown.leaveGrid->model()->index(0, 0).data().toString(), "2024/03/05");
    EXPECT_EQ(shown.leaveGrid->model()->headerData(3, Qt::Horizontal).toString(), "PL");
    EXPECT_FALSE(shown.leaveGrid->model()->flags(shown.leaveGrid->model()->index(0, 0)) &
                 Qt::ItemIsEditable);
    shown.editLeave();
    EXPECT_TRUE(shown.leaveGrid->model()->flags(shown.leaveGrid->model()->index(0, 0)) &
                Qt::ItemIsEditable);
    EXPECT_EQ(shown.payoutAccountBox->count(), 7);
    EXPECT_TRUE(shown.payoutAccountBox->itemText(0).startsWith(QStringLiteral("Acc 4: ")));
    EXPECT_TRUE(shown.grab().save(folder.filePath(QStringLiteral("leave_file.png"))));

    shown.closeButton->click();
    EXPECT_EQ(companyDates(), std::pair(QDate(2025, 3, 1), QDate(2025, 3, 31)));
    EXPECT_TRUE(payroll.fixture.prompt.texts().isEmpty());
}

// Once "Redigeer" unlocks the grid, leaving a row posts it, so the next row
// takes typing.
TEST_F(LeaveFileFormTest, LeaveTakesTypingOnRowAfterRow)
{
    auto leave = payroll.fixture.openTable(QStringLiteral("LEAVE"));
    for (const QDate &start : {QDate(2024, 3, 5), QDate(2024, 6, 3)}) {
        leave->append();
        leave->field("KlokNr").setInteger(1);
        leave->field("BDatum").setDate(start);
        leave->post();
    }
    LeaveFileForm &shown = openForm(QStringLiteral("1"));
    ASSERT_EQ(shown.leaveGrid->model()->rowCount(), 2);
    shown.editLeave();
    typeRowAfterRow(shown.leaveGrid, QStringLiteral("Reason for leave"), {"Griep", "Begrafnis"});
    EXPECT_EQ(
        sortedValuesOf(payroll.fixture, QStringLiteral("LEAVE"), QStringLiteral("VerlofRede")),
        (QStringList{"Begrafnis", "Griep"}));
    EXPECT_TRUE(payroll.fixture.prompt.texts().isEmpty());
}

TEST_F(LeaveFileFormTest, SummaryOfAWorkGroupPrintsOnlyItsEmployeesAndTheLegend)
{
    LeaveFileForm &shown = openForm(QStringLiteral("1"));
    shown.perWorkgroup->setChecked(true);
    shown.workgroupList->setCurrentText(QStringLiteral("O'Brien"));
    shown.findChild<QPushButton *>(QStringLiteral("printSummaryButton"))->click();

    ASSERT_EQ(previewed.size(), 1);
    const QString text = pdfOf(previewed.first());
    for (const char *expected : {"LEAVE REPORT", "Workgroup :", "O'Brien", "Botha P",
                                 "PL = Paid Leave ; UL = Unpaid Leave"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected;
    EXPECT_FALSE(text.contains(QStringLiteral("Adams J")));
    // The pay sheet shows every row again, on the same employee.
    EXPECT_FALSE(data.paySheet.filtered());
    EXPECT_EQ(data.paySheet.recordCount(), 3);
    EXPECT_EQ(shownEmployee(), 1);
}

TEST_F(LeaveFileFormTest, SummarisedTotalsForAllDatesLeaveTheWorkingDatesAsTheyWere)
{
    auto leave = payroll.fixture.openTable(QStringLiteral("LEAVE"));
    for (const QDate &day : {QDate(1990, 1, 1), QDate(2024, 6, 1)}) {
        leave->append();
        leave->field("KlokNr").setInteger(1);
        leave->field("BDatum").setDate(day);
        leave->field("EDatum").setDate(day);
        leave->field("Inkrement").setFloat(1.25);
        leave->post();
    }
    answerDialog = [](QDialog &dialog) {
        auto &options = dynamic_cast<LeaveOptionsDialog &>(dialog);
        options.allDates->setChecked(true);
        options.allWorkgroups->setChecked(true);
        options.okBtn->click();
        return dialog.result();
    };
    LeaveFileForm &shown = openForm(QStringLiteral("1"));
    shown.findChild<QPushButton *>(QStringLiteral("printSummarisedButton"))->click();

    ASSERT_EQ(previewed.size(), 1);
    const Report &report = previewed.first();
    EXPECT_TRUE(report.definition.titleLines.isEmpty()); // FR_LeaveRep2
    ASSERT_EQ(report.rows.size(), 3);
    EXPECT_EQ(report.rows[0].mid(0, 3), (QStringList{"1", "Adams J", "2.50"}));
    EXPECT_EQ(companyDates(), std::pair(QDate(2024, 1, 1), QDate(2024, 12, 31)));
}

TEST_F(LeaveFileFormTest, DetailHeadsEachEmployeeWithHisAvailableLeaveAndColumnHeads)
{
    auto leave = payroll.fixture.openTable(QStringLiteral("LEAVE"));
    leave->append();
    leave->field("KlokNr").setInteger(2);
    leave->field("BDatum").setDate(QDate(2024, 3, 5));
    leave->field("EDatum").setDate(QDate(2024, 3, 9));
    leave->field("BV").setFloat(2);
    leave->field("VerlofRede").setString(QStringLiteral("Family"));
    leave->post();
    const Report report = printLeaveDetail(data, {true, QStringLiteral("O'Brien")});

    const QString text = pdfOf(report);
    for (const char *expected : {"LEAVE DETAIL", "Available Leave :", "Begin Date", "Reason",
                                 "2024/03/05", "Family", "Page : 1"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected;
    EXPECT_EQ(report.groupCaptions.size(), 1);
    EXPECT_EQ(report.rows.size(), 2);
    EXPECT_FALSE(data.paySheet.filtered());

    data.paySheet.findKey({2});
    const QStringList application =
        leaveApplication(data, QDateTime(QDate(2025, 3, 15), QTime(10, 0)))
            .blocks.first()
            .visibleTexts();
    for (const char *expected :
         {"LEAVE APPLICATION", "Botha P", "Department :", "Humanity leave", "Rejection reason"})
        EXPECT_TRUE(application.contains(QString::fromLatin1(expected))) << expected;
    EXPECT_TRUE(application.last().startsWith(QStringLiteral("Printed : ")));
}

} // namespace
} // namespace velder
