// The search window offscreen: typing into its boxes moves the employee
// master, "Multi Verwyder" removes the marked rows, and closing it puts the
// master back in its normal order on the employee found.
#include "employees/employeefile/employee_search_form.h"

#include "employees/employee_rows.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/record_grid_widget.h"

#include <QAbstractItemModelTester>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace velder {
namespace {

class EmployeeSearchFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fixture.addEmployee({12, QStringLiteral("Jacobs A"), QStringLiteral("Aktief"),
                             QStringLiteral("Boord"), QStringLiteral("200.00")});
        fixture.data->employees.open();
    }

    qint64 current() { return fixture.data->employees.field("Nommer").asInteger(); }

    PayrollFixture fixture;
};

TEST_F(EmployeeSearchFormTest, TypingMovesToTheEmployeeAndClosingKeepsHim)
{
    {
        EmployeeSearchForm form(*fixture.session, *fixture.data);
        EXPECT_EQ(form.windowTitle(), "Zoem name");
        EXPECT_EQ(form.numberLabel->text(), "Soek nommer");
        EXPECT_EQ(form.nameLabel->text(), "Soek naam");
        EXPECT_EQ(form.terugButton->text(), "Terug");
        EXPECT_TRUE(form.terugButton->isDefault());
        EXPECT_EQ(form.removeSelectedButton->text(), "Multi Verwyder");
        EXPECT_EQ(fixture.data->employees.indexName(), "SNumeries");
        QAbstractItemModelTester tester(form.employeesGrid->model());
        EXPECT_EQ(form.employeesGrid->model()->columnCount(), 50);
        EXPECT_EQ(form.employeesGrid->model()->headerData(1, Qt::Horizontal).toString(),
                  "Van & voorletters");

        QTest::keyClicks(form.nommerEdit, QStringLiteral("12"));
        EXPECT_EQ(current(), 12);
        EXPECT_EQ(form.chosenNameLabel->text(), "Jacobs A");
        EXPECT_EQ(form.employeesGrid->currentIndex().row(), fixture.data->employees.recNo());
        QTest::keyClicks(form.nommerEdit, QStringLiteral("3"));
        EXPECT_EQ(current(), 12);

        QTest::keyClicks(form.naamEdit, QStringLiteral("bot"));
        EXPECT_EQ(current(), 2);
        QTest::keyClicks(form.naamEdit, QStringLiteral("x"));
        EXPECT_EQ(current(), 2);
        EXPECT_EQ(form.chosenNameLabel->text(), "Botha P");
        form.terugButton->click();
        EXPECT_EQ(form.result(), QDialog::Accepted);
    }
    EXPECT_EQ(fixture.data->employees.indexName(), "Numeries");
    EXPECT_EQ(current(), 2);
}

TEST_F(EmployeeSearchFormTest, NameColumnShowsWholeNamesInANarrowWindow)
{
    const QString name =
        QStringLiteral("Van der Westhuizen-Oosthuizen JPC (Jan Pieter Christoffel)");
    fixture.addEmployee(
        {13, name, QStringLiteral("Aktief"), QStringLiteral("Boord"), QStringLiteral("200.00")});
    fixture.data->employees.refresh();
    EmployeeSearchForm form(*fixture.session, *fixture.data);
    form.resize(320, 300);
    form.show();
    EXPECT_GE(form.employeesGrid->columnWidth(1),
              form.employeesGrid->fontMetrics().horizontalAdvance(name));
}

TEST_F(EmployeeSearchFormTest, EnglishCaptionsAndFirstTwoColumnTitles)
{
    fixture.session->english = true;
    EmployeeSearchForm form(*fixture.session, *fixture.data);
    EXPECT_EQ(form.windowTitle(), "Zoom Employee");
    EXPECT_EQ(form.numberLabel->text(), "Search number");
    EXPECT_EQ(form.nameLabel->text(), "Search name");
    EXPECT_EQ(form.terugButton->text(), "E&xit");
    const QAbstractItemModel *model = form.employeesGrid->model();
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), "No");
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), "Surname & Initials");
    EXPECT_EQ(model->headerData(2, Qt::Horizontal).toString(), "Werksure");
    EXPECT_TRUE(form.instructionLabel->text().startsWith("Merk eers vooraf die name"));
}

TEST_F(EmployeeSearchFormTest, MultiVerwyderRemovesTheMarkedRows)
{
    for (int number : {1, 2, 5, 12})
        addEmployeeRows(fixture, number);
    const QMap<QString, int> keptBefore = rowsOf(fixture, 2);
    const QMap<QString, int> removedBefore = rowsOf(fixture, 1);
    EmployeeSearchForm form(*fixture.session, *fixture.data);
    // rows in number order: 1, 2, 5, 12
    QItemSelectionModel *selection = form.employeesGrid->selectionModel();
    selection->clearSelection();
    for (int row : {3, 0, 2})
        selection->select(form.employeesGrid->model()->index(row, 0),
                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    fixture.prompt.queueAnswer(Answer::Yes);
    fixture.prompt.queueAnswer(Answer::Yes);
    form.removeSelectedButton->click();

    EXPECT_EQ(fixture.prompt.texts().last(), "Voltooi");
    for (int number : {1, 5, 12})
        EXPECT_EQ(rowsOf(fixture, number), keptOf(removedBefore, removedTables())) << number;
    EXPECT_EQ(rowsOf(fixture, 2), keptBefore);
    EXPECT_EQ(form.employeesGrid->model()->rowCount(), 1);
    EXPECT_FALSE(form.progressLabel->isVisible());
}

} // namespace
} // namespace velder
