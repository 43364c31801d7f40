// The planning dialog offscreen over one plan (planning_payroll.h): its
// calculators fill the total boxes, a refusal is shown and writes nothing,
// and the look-ups set the current activity's job title and department.
#include "employees/personnel/workforce_planning_dialog.h"

#include "planning_payroll.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "support/table_rows.h"
#include "support/typing_gui.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

namespace velder {
namespace {

class WorkforcePlanningDialogTest : public PlanningPayroll {
protected:
    WorkforcePlanningDialog &openDialog()
    {
        dialog = std::make_unique<WorkforcePlanningDialog>(*fixture.session, data);
        dialog->show();
        return *dialog;
    }

    void press(const char *name)
    {
        auto *button = dialog->findChild<QPushButton *>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        button->click();
    }

    std::unique_ptr<WorkforcePlanningDialog> dialog;
};

TEST_F(WorkforcePlanningDialogTest, CalculatorsFillTheTotalBoxesAndTheGrids)
{
    WorkforcePlanningDialog &shown = openDialog();
    EXPECT_EQ(shown.windowTitle(), "Mannekrag Beplanning");

    press("ActivitiesCalculator");
    EXPECT_EQ(shown.plannedHours->text(), "    65.0");
    EXPECT_EQ(shown.activitiesGrid->model()->index(0, 7).data().toString(), "30.77");

    press("JobTitlesCalculator");
    EXPECT_EQ(shown.plannedCost->text(), "     1732.50");
    EXPECT_EQ(shown.costInService->text(), "     3465.00");
    EXPECT_EQ(shown.plannedMembers->text(), "    1.00");
    EXPECT_EQ(shown.membersInService->text(), "    2.00");

    press("DepartmentsCalculator");
    EXPECT_EQ(shown.departmentPlannedCost->text(), "     2932.50");
    EXPECT_EQ(shown.departmentCostInService->text(), "     3465.00");
    EXPECT_EQ(shown.departmentsGrid->model()->index(0, 5).data().toString(), "1");
    EXPECT_TRUE(fixture.prompt.texts().isEmpty());
}

TEST_F(WorkforcePlanningDialogTest, ATitleWithoutHoursIsShownAndTheBoxesStayEmpty)
{
    ASSERT_TRUE(
        data.jobTitles.locate({QStringLiteral("Posbenaming")}, {QStringLiteral("Foreman")}));
    data.jobTitles.edit();
    data.jobTitles.field("Ure").setFloat(0);
    data.jobTitles.post();
    WorkforcePlanningDialog &shown = openDialog();

    press("DepartmentsCalculator");

    EXPECT_EQ(fixture.prompt.texts(),
              QStringList{"Job title 'Foreman' has no hours per period - planned members cannot "
                          "be worked out"});
    EXPECT_TRUE(shown.departmentPlannedCost->text().isEmpty());
}

TEST_F(WorkforcePlanningDialogTest, LookUpsSetTheCurrentActivitysJobAndDepartment)
{
    WorkforcePlanningDialog &shown = openDialog();
    shown.activitiesGrid->setCurrentIndex(shown.activitiesGrid->model()->index(0, 0));
    EXPECT_EQ(shown.posnaam->currentText(), "Foreman");
    EXPECT_EQ(shown.departement->currentText(), "Field");

    shown.posnaam->setCurrentIndex(shown.posnaam->findText(QStringLiteral("Labourer")));
    emit shown.posnaam->activated(shown.posnaam->currentIndex());
    shown.departement->setCurrentIndex(shown.departement->findText(QStringLiteral("Office")));
    emit shown.departement->activated(shown.departement->currentIndex());
    shown.activitiesGrid->parentWidget()->findChild<QToolButton *>(QStringLiteral("Post"))->click();

    auto activities = fixture.openTable(QStringLiteral("AKTIWIT"));
    ASSERT_TRUE(activities->locate({QStringLiteral("Aktiwiteit")}, {QStringLiteral("Plant")}));
    EXPECT_EQ(activities->field("Pos").asString(), "Labourer");
    EXPECT_EQ(activities->field("Dept").asString(), "Office");
}

TEST_F(WorkforcePlanningDialogTest, EnglishTextsAndTheDepartmentsHelp)
{
    fixture.session->english = true;
    WorkforcePlanningDialog &shown = openDialog();
    EXPECT_EQ(shown.windowTitle(), "Work Force Planning");
    QStringList tabs;
    for (int tab = 0; tab < shown.pageTabs->count(); ++tab)
        tabs << shown.pageTabs->tabText(tab);
    EXPECT_EQ(tabs, (QStringList{"Activities", "Job Description", "Departments"}));

    QWidget *departments = shown.pageTabs->widget(2);
    auto *help = departments->findChild<QPlainTextEdit *>(QStringLiteral("HelpMemo"));
    ASSERT_NE(help, nullptr);
    EXPECT_FALSE(help->isVisible());
    shown.pageTabs->setCurrentIndex(2);
    departments->findChild<QToolButton *>(QStringLiteral("HelpButton"))->click();
    EXPECT_TRUE(help->isVisible());
    const QStringList lines = help->toPlainText().split('\n');
    ASSERT_EQ(lines.size(), 35);
    EXPECT_EQ(lines.first(), "DEPARTEMENTE HULPSKERM");
    EXPECT_EQ(lines.last(), "             soos indiens geneem.");
}

// Leaving an activity's row posts it, so the next row takes typing.
TEST_F(WorkforcePlanningDialogTest, ActivitiesTakeTypingOnRowAfterRow)
{
    WorkforcePlanningDialog &shown = openDialog();
    ASSERT_GE(shown.activitiesGrid->model()->rowCount(), 2);
    typeRowAfterRow(shown.activitiesGrid, QStringLiteral("Beskrywing"), {"Grawe", "Plant"});
    QStringList details =
        sortedValuesOf(fixture, QStringLiteral("AKTIWIT"), QStringLiteral("Posbeskrywing"));
    details.removeAll(QString());
    EXPECT_EQ(details, (QStringList{"Grawe", "Plant"}));
}

} // namespace
} // namespace velder
