// The evaluation dialog offscreen: its own tables, the projects and
// qualities following the employee and project chosen, and the calculator.
#include "employees/personnel/staff_evaluation_dialog.h"

#include "platform/forms/grid/record_grid_widget.h"
#include "support/payroll_fixture.h"
#include "support/table_rows.h"
#include "support/typing_gui.h"

#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Employee 1's project "Dak" with a row for each quality named.
void addRoofProject(PayrollFixture &fixture, std::initializer_list<const char *> qualities)
{
    auto projects = fixture.openTable(QStringLiteral("PROJEKTE"));
    projects->append();
    projects->field("Persoon").setInteger(1);
    projects->field("Projek").setString(QStringLiteral("Dak"));
    projects->post();
    auto rows = fixture.openTable(QStringLiteral("EIENSKAP"));
    for (const char *quality : qualities) {
        rows->append();
        rows->field("Persoon").setInteger(1);
        rows->field("Projek").setString(QStringLiteral("Dak"));
        rows->field("Eienskap").setString(QLatin1String(quality));
        rows->post();
    }
}

TEST(StaffEvaluationDialog, FollowsTheEmployeeAndProjectAndMarksEveryone)
{
    PayrollFixture fixture;
    {
        auto projects = fixture.openTable(QStringLiteral("PROJEKTE"));
        auto qualities = fixture.openTable(QStringLiteral("EIENSKAP"));
        for (const auto &[employee, project] : {std::pair{1, "Dak"}, {2, "Vloer"}, {2, "Muur"}}) {
            projects->append();
            projects->field("Persoon").setInteger(employee);
            projects->field("Projek").setString(QString::fromLatin1(project));
            projects->field("Calc").setInteger(1);
            projects->field("Gewig").setFloat(1);
            projects->post();
            qualities->append();
            qualities->field("Persoon").setInteger(employee);
            qualities->field("Projek").setString(QString::fromLatin1(project));
            qualities->field("Eienskap")
                .setString(QStringLiteral("Netheid ") + QString::fromLatin1(project));
            qualities->field("Gewig").setFloat(1);
            qualities->field("Punt").setFloat(employee == 1 ? 8 : 6);
            qualities->post();
        }
    }
    fixture.session->english = true;
    auto dialog = std::make_unique<StaffEvaluationDialog>(*fixture.session);
    dialog->show();

    EXPECT_EQ(dialog->windowTitle(), "Evaluation of employees");
    EXPECT_EQ(dialog->pageTabs->currentIndex(), 0);
    EXPECT_EQ(dialog->pageTabs->tabText(1), "Evaluation");
    EXPECT_EQ(dialog->projectGrid->model()->rowCount(), 1);
    dialog->staff.locate({QStringLiteral("Nommer")}, {2});
    dialog->employeeGrid->selectRow(dialog->staff.recNo());
    dialog->findChild<QPushButton *>(QStringLiteral("CalculatorButton"))->click();

    QAbstractItemModel *projects = dialog->projectGrid->model();
    ASSERT_EQ(projects->rowCount(), 2);
    EXPECT_EQ(projects->index(0, 4).data().toString(), "6.00");
    dialog->projectGrid->setCurrentIndex(projects->index(1, 0));
    EXPECT_EQ(dialog->qualityGrid->model()->index(0, 0).data().toString(),
              "Netheid " + projects->index(1, 0).data().toString());
    QAbstractItemModel *employees = dialog->employeeGrid->model();
    EXPECT_EQ(employees->index(0, 2).data().toString(), "80.00");

    dialog.reset();
    Table master(*fixture.databases, QStringLiteral("AANSTEL"));
    master.setDatabaseFolder(fixture.payrollFolder);
    master.open();
    master.locate({QStringLiteral("Nommer")}, {2});
    EXPECT_DOUBLE_EQ(master.field("Punt").asFloat(), 60);
}

// A project's mark typed and the window closed with its title-bar box.
TEST(StaffEvaluationDialog, WhatIsTypedIsKeptWhenTheWindowCloses)
{
    PayrollFixture fixture;
    addRoofProject(fixture, {});
    {
        StaffEvaluationDialog dialog(*fixture.session);
        dialog.show();
        dialog.pageTabs->setCurrentIndex(1);
        QAbstractItemModel *projects = dialog.projectGrid->model();
        ASSERT_TRUE(projects->setData(projects->index(0, 4), QStringLiteral("6.5")));
        dialog.reject();
    }
    auto projects = fixture.openTable(QStringLiteral("PROJEKTE"));
    EXPECT_DOUBLE_EQ(projects->field("Punt").asFloat(), 6.5);
}

// A project's quality is picked from the qualities the setup page lists.
TEST(StaffEvaluationDialog, AQualityIsPickedFromTheSetupsList)
{
    PayrollFixture fixture;
    {
        auto names = fixture.openTable(QStringLiteral("EIENSLYS"));
        for (const char *name : {"Netheid", "Spoed"}) {
            names->append();
            names->field("Eienskappe").setString(QLatin1String(name));
            names->post();
        }
    }
    addRoofProject(fixture, {""});
    StaffEvaluationDialog dialog(*fixture.session);
    dialog.show();
    dialog.pageTabs->setCurrentIndex(1);
    const QModelIndex cell = dialog.qualityGrid->model()->index(0, 0);
    dialog.qualityGrid->setCurrentIndex(cell);
    QTest::keyClick(dialog.qualityGrid, Qt::Key_F2);
    auto *list = qobject_cast<QComboBox *>(dialog.qualityGrid->indexWidget(cell));
    ASSERT_NE(list, nullptr);
    QStringList names;
    for (int item = 0; item < list->count(); ++item)
        names.append(list->itemText(item));
    EXPECT_EQ(names, (QStringList{"Netheid", "Spoed"}));
}

// Leaving a quality's row posts it, so the next row takes typing.
TEST(StaffEvaluationDialog, QualitiesTakeTypingOnRowAfterRow)
{
    PayrollFixture fixture;
    addRoofProject(fixture, {"Netheid", "Spoed"});
    StaffEvaluationDialog dialog(*fixture.session);
    dialog.show();
    dialog.pageTabs->setCurrentIndex(1);
    ASSERT_EQ(dialog.qualityGrid->model()->rowCount(), 2);
    typeRowAfterRow(dialog.qualityGrid, QStringLiteral("Opmerking"), {"Goed", "Stadig"});
    EXPECT_EQ(sortedValuesOf(fixture, QStringLiteral("EIENSKAP"), QStringLiteral("Opmerking")),
              (QStringList{"Goed", "Stadig"}));
    EXPECT_TRUE(fixture.prompt.shown().empty());
}

} // namespace
} // namespace velder
