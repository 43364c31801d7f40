// The employee records dialog offscreen: its pages and texts, the detail
// grids following the employee chosen, and the leave prints through their
// option windows.
#include "employees/personnel/leave_print_options_dialog.h"
#include "employees/personnel/personnel_records_dialog.h"

#include "platform/forms/editors/typed_date_edit_gui.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "support/payroll_fixture.h"
#include "support/table_rows.h"
#include "support/typing_gui.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <gtest/gtest.h>

namespace velder {
namespace {

class PersonnelRecordsDialogTest : public ::testing::Test {
protected:
    PersonnelRecordsDialogTest()
    {
        fixture.addStandardPaySheetRows();
        auto teams = fixture.openTable(QStringLiteral("WSPAN"));
        auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
        for (const auto &[employee, team] : {std::pair{1, "Boord"}, std::pair{2, "Pakhuis"}}) {
            teams->append();
            teams->field("Werkspan").setString(QString::fromLatin1(team));
            teams->post();
            paySheet->locate({QStringLiteral("Nommer")}, {employee});
            paySheet->edit();
            paySheet->field("Werkspan").setString(QString::fromLatin1(team));
            paySheet->post();
        }
        auto duties = fixture.openTable(QStringLiteral("PLIGTE"));
        for (const auto &[employee, duty] : {std::pair{1, "Sny"}, std::pair{2, "Spuit"}}) {
            duties->append();
            duties->field("KlokNr").setInteger(employee);
            duties->field("Beskrywing").setString(QString::fromLatin1(duty));
            duties->post();
        }
        for (Table *table : {&data.company, &data.employees, &data.duties, &data.promotions,
                             &data.courses, &data.leave, &data.plannedActivities})
            table->open();
    }

    PersonnelRecordsDialog &openDialog()
    {
        PersonnelRecordsSteps steps;
        steps.preview = [this](const Report &report) { previewed.append(report); };
        steps.previewLayout = [this](const PositionedDocument &document) {
            laidOut.append(document.title);
        };
        steps.showDialog = [this](QDialog &dialog) { return answerDialog(dialog); };
        dialog = std::make_unique<PersonnelRecordsDialog>(*fixture.session, data, steps);
        dialog->show();
        return *dialog;
    }

    QStringList tabTitles(QTabWidget *tabs)
    {
        QStringList titles;
        for (int tab = 0; tab < tabs->count(); ++tab)
            titles << tabs->tabText(tab);
        return titles;
    }

    QPushButton *button(const char *name)
    {
        auto *found = dialog->findChild<QPushButton *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Every text of the report's rows, joined.
    static QString rowsOf(const Report &report)
    {
        QStringList texts;
        for (const QStringList &row : report.rows)
            texts << row.join(' ');
        return texts.join('\n');
    }

    PayrollFixture fixture;
    DataModule &data = *fixture.data;
    std::unique_ptr<PersonnelRecordsDialog> dialog;
    QList<Report> previewed;
    QStringList laidOut;
    std::function<int(QDialog &)> answerDialog = [](QDialog &) { return int(QDialog::Rejected); };
};

TEST_F(PersonnelRecordsDialogTest,
       OpensOnLeaveInTheSessionsLanguageAndNamesTheEmployeeOnAPageChange)
{
    const struct {
        bool eng;
        const char *caption;
        QStringList pages;
        QStringList leaveTabs;
        const char *heading;
        const char *done;
    } cases[] = {
        {false,
         "Personeel Rekords",
         {"Werknemer", "Benutting", "Kursusse", "Bevorderings", "Verlof"},
         {"Opsomming", "Detail"},
         "VERLOF OPSOMMING",
         "&Voltooi"},
        {true,
         "Employee records",
         {"Employee", "Utilisation", "Courses", "Promotions", "Leave"},
         {"Summary", "Detail"},
         "LEAVE SUMMARY",
         "Done"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.caption);
        fixture.session->english = c.eng;
        PersonnelRecordsDialog &shown = openDialog();
        EXPECT_EQ(shown.windowTitle(), c.caption);
        EXPECT_EQ(tabTitles(shown.pageTabs), c.pages);
        EXPECT_EQ(shown.pageTabs->currentIndex(), 4);
        EXPECT_EQ(tabTitles(shown.leaveTabs), c.leaveTabs);
        EXPECT_EQ(shown.findChild<QLabel *>(QStringLiteral("SummaryHeading"))->text(), c.heading);
        EXPECT_EQ(shown.doneButton->text(), c.done);
        EXPECT_EQ(shown.leaveGrid->model()->headerData(8, Qt::Horizontal).toString(),
                  c.eng ? "Reason for leave" : "VerlofRede");

        shown.pageTabs->setCurrentIndex(0);
        EXPECT_EQ(shown.windowTitle(), "Adams J");
    }
}

TEST_F(PersonnelRecordsDialogTest, DetailGridsShowAndTakeTheChosenEmployeesRows)
{
    PersonnelRecordsDialog &shown = openDialog();
    shown.pageTabs->setCurrentIndex(1);
    QWidget *navigator = shown.dutiesGrid->parentWidget();
    EXPECT_EQ(navigator->findChild<QToolButton *>(QStringLiteral("Insert"))->toolTip(),
              QStringLiteral("Voeg 'n reël by"));
    EXPECT_EQ(navigator->findChild<QToolButton *>(QStringLiteral("Refresh"))->toolTip(),
              QStringLiteral("Opdateer databasis"));
    QAbstractItemModel *duties = shown.dutiesGrid->model();
    ASSERT_EQ(duties->rowCount(), 1);
    EXPECT_EQ(duties->index(0, 0).data().toString(), "Sny");

    // The second employee, chosen on the employees page.
    shown.employeeGrid->selectRow(1);
    ASSERT_EQ(duties->rowCount(), 1);
    EXPECT_EQ(duties->index(0, 0).data().toString(), "Spuit");

    navigator->findChild<QToolButton *>(QStringLiteral("Insert"))->click();
    const int row = shown.dutiesGrid->currentIndex().row();
    ASSERT_EQ(row, 1);
    EXPECT_TRUE(duties->setData(duties->index(row, 0), QStringLiteral("Dra"), Qt::EditRole));
    EXPECT_TRUE(duties->setData(duties->index(row, 1), QStringLiteral("Weekliks"), Qt::EditRole));
    navigator->findChild<QToolButton *>(QStringLiteral("Post"))->click();

    auto stored = fixture.openTable(QStringLiteral("PLIGTE"));
    ASSERT_TRUE(stored->locate({QStringLiteral("Beskrywing")}, {QStringLiteral("Dra")}));
    EXPECT_EQ(stored->field("KlokNr").asInteger(), 2);
    EXPECT_EQ(stored->field("Roetine").asString(), "Weekliks");
    EXPECT_TRUE(fixture.prompt.texts().isEmpty());
}

TEST_F(PersonnelRecordsDialogTest, LeavePrintsTakeTheirOptionsAndCancelPrintsNothing)
{
    PersonnelRecordsDialog &shown = openDialog();
    answerDialog = [](QDialog &) { return int(QDialog::Rejected); };
    shown.findChild<QPushButton *>(QStringLiteral("StatementButton"))->click();
    shown.findChild<QPushButton *>(QStringLiteral("DetailButton"))->click();
    EXPECT_TRUE(previewed.isEmpty());

    answerDialog = [](QDialog &options) {
        auto &workgroup = dynamic_cast<WorkgroupChoiceDialog &>(options);
        workgroup.werkspan->setCurrentText(QStringLiteral("Pakhuis"));
        workgroup.okBtn->click();
        return options.result();
    };
    shown.findChild<QPushButton *>(QStringLiteral("StatementButton"))->click();
    ASSERT_EQ(previewed.size(), 1);
    EXPECT_TRUE(rowsOf(previewed[0]).contains(QStringLiteral("Botha P")));
    EXPECT_FALSE(rowsOf(previewed[0]).contains(QStringLiteral("Adams J")));
    data.company.first();
    EXPECT_EQ(data.company.field("BWspan").asString(), "Pakhuis");

    answerDialog = [](QDialog &options) {
        auto &range = dynamic_cast<LeavePrintOptionsDialog &>(options);
        range.bKlok->setText(QStringLiteral("1"));
        range.eKlok->setText(QStringLiteral("1"));
        range.printButton->click();
        return options.result();
    };
    shown.findChild<QPushButton *>(QStringLiteral("DetailButton"))->click();
    ASSERT_EQ(previewed.size(), 2);
    EXPECT_TRUE(rowsOf(previewed[1]).contains(QStringLiteral("Adams J")));
    EXPECT_FALSE(rowsOf(previewed[1]).contains(QStringLiteral("Botha P")));

    shown.findChild<QPushButton *>(QStringLiteral("ApplicationButton"))->click();
    EXPECT_EQ(laidOut, QStringList{"LEAVE APPLICATION"});
    EXPECT_TRUE(fixture.prompt.texts().isEmpty()) << fixture.prompt.texts().join('|').toStdString();
}

TEST_F(PersonnelRecordsDialogTest, TheDatesPopUpPutsTodayIntoTheCompanyRecord)
{
    fixture.session->clock = [] { return QDateTime(QDate(2026, 7, 15), QTime(9, 0)); };
    PersonnelRecordsDialog &shown = openDialog();
    shown.setDateToday(LeaveDateEnd::End);
    data.company.first();
    EXPECT_EQ(data.company.field("EPerDatum").asDate(), QDate(2026, 7, 15));
    EXPECT_EQ(shown.endDate->text(), "2026/07/15");
    shown.setDateToday(LeaveDateEnd::Begin);
    data.company.first();
    EXPECT_EQ(data.company.field("BPerDatum").asDate(), QDate(2026, 7, 15));
}

// Leaving a duty's row posts it, so the next row takes typing.
TEST_F(PersonnelRecordsDialogTest, DutiesTakeTypingOnRowAfterRow)
{
    data.duties.append();
    data.duties.field("KlokNr").setInteger(1);
    data.duties.field("Beskrywing").setString(QStringLiteral("Pak"));
    data.duties.post();
    PersonnelRecordsDialog &shown = openDialog();
    shown.pageTabs->setCurrentIndex(1);
    ASSERT_EQ(shown.dutiesGrid->model()->rowCount(), 2);
    typeRowAfterRow(shown.dutiesGrid, QStringLiteral("Beskrywing"), {"Dra", "Laai"});
    // The second employee's duty stays as it was.
    EXPECT_EQ(sortedValuesOf(fixture, QStringLiteral("PLIGTE"), QStringLiteral("Beskrywing")),
              (QStringList{"Dra", "Laai", "Spuit"}));
    EXPECT_TRUE(fixture.prompt.texts().isEmpty());
}

} // namespace
} // namespace velder
