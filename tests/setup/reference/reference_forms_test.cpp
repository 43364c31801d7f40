// The reference-table forms driven offscreen: the job titles' panels, the
// general setup's tabs, and leaving with a row still in edit.
#include "platform/db/table/table.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "setup/reference/general_setup_form.h"
#include "setup/reference/job_titles_form.h"
#include "setup/reference/reference_table_widget.h"
#include "support/payroll_fixture.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace velder {
namespace {

void type(QWidget *input, const QString &text)
{
    if (auto *memo = qobject_cast<QPlainTextEdit *>(input))
        memo->setPlainText(text);
    else
        static_cast<QLineEdit *>(input)->setText(text);
}

void fill(const QList<QWidget *> &inputs, const QStringList &texts)
{
    for (int i = 0; i < inputs.size(); ++i)
        type(inputs[i], texts.value(i));
}

QStringList gridColumn(const QTableView *grid, int column)
{
    QStringList texts;
    for (int row = 0; row < grid->model()->rowCount(); ++row)
        texts.append(grid->model()->index(row, column).data().toString());
    return texts;
}

class ReferenceFormsTest : public ::testing::Test {
protected:
    PayrollFixture fixture;
};

TEST_F(ReferenceFormsTest, JobTitleAddedThroughThePanel)
{
    JobTitlesForm form(fixture.prompt, *fixture.data);
    form.show();
    ReferenceTableWidget &editor = *form.editor;
    EXPECT_EQ(form.windowTitle(), "Job Titles");
    editor.addButton->click();
    ASSERT_TRUE(editor.addPanel->isVisible());

    fill(editor.addInputs, {"Packer", "8", "abc", "Packs"});
    editor.addPanelAdd->click();
    EXPECT_EQ(fixture.prompt.texts(),
              QStringList({"Daily or Hourly rate: 'abc' is not a valid amount\nVerify the "
                           "figures in the second and third fields."}));
    EXPECT_TRUE(editor.addPanel->isVisible());
    EXPECT_EQ(static_cast<QLineEdit *>(editor.addInputs[2])->text(), "abc");

    type(editor.addInputs[2], "25.5");
    editor.addPanelAdd->click();
    EXPECT_FALSE(editor.addPanel->isVisible());
    EXPECT_EQ(static_cast<QLineEdit *>(editor.addInputs[0])->text(), "");
    EXPECT_EQ(gridColumn(editor.grid, 0), QStringList({"Packer"}));
    EXPECT_EQ(gridColumn(editor.grid, 2), QStringList({"25.50"}));
}

// Amounts as South Africans type them, in the job title's rate: what the
// field stores, or the message that names it.
TEST_F(ReferenceFormsTest, JobTitleRatesAreTakenAsTyped)
{
    const struct {
        const char *typed;
        const char *stored; // nothing: refused with the message
        const char *message;
    } cases[] = {
        {"45,50", "45.50", nullptr},
        {"45.50", "45.50", nullptr},
        {"1 234,50", "1234.50", nullptr},
        {"1,234.50", "1234.50", nullptr},
        {"12,345", nullptr,
         "Daily or Hourly rate: '12,345' could be 12 345 or 12.345; type it as one of those"},
        {"abc", nullptr, "Daily or Hourly rate: 'abc' is not a valid amount"},
    };
    JobTitlesForm form(fixture.prompt, *fixture.data);
    form.show();
    ReferenceTableWidget &editor = *form.editor;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        const qsizetype shownBefore = fixture.prompt.texts().size();
        editor.addButton->click();
        fill(editor.addInputs, {QString::fromLatin1(c.typed), "8", QString::fromLatin1(c.typed)});
        editor.addPanelAdd->click();
        if (c.stored) {
            EXPECT_EQ(fixture.prompt.texts().size(), shownBefore);
            auto titles = fixture.openTable(QStringLiteral("POSNAAM"));
            ASSERT_TRUE(titles->locate({"Posbenaming"}, {QString::fromLatin1(c.typed)}));
            EXPECT_EQ(titles->field("Uurtarief").asMoney(),
                      *Money::parse(QString::fromLatin1(c.stored)));
        } else {
            EXPECT_EQ(fixture.prompt.texts().mid(shownBefore),
                      QStringList{QString::fromLatin1(c.message) +
                                  "\nVerify the figures in the second and third fields."});
            EXPECT_TRUE(editor.addPanel->isVisible());
            editor.addPanelCancel->click();
        }
    }
    EXPECT_EQ(gridColumn(editor.grid, 2), QStringList({"45.50", "45.50", "1234.50", "1234.50"}));
}

TEST_F(ReferenceFormsTest, JobTitlesShowTheirColumnTitlesWhole)
{
    JobTitlesForm form(fixture.prompt, *fixture.data);
    form.show();
    const QHeaderView *titles = form.editor->grid->horizontalHeader();
    ASSERT_EQ(titles->count(), 4);
    for (int column = 0; column < titles->count(); ++column)
        EXPECT_GE(titles->sectionSize(column), titles->sectionSizeHint(column))
            << titles->model()->headerData(column, Qt::Horizontal).toString().toStdString();
}

TEST_F(ReferenceFormsTest, ClosingPostsTheRowInEdit)
{
    {
        JobTitlesForm form(fixture.prompt, *fixture.data);
        ReferenceTableWidget &editor = *form.editor;
        editor.addButton->click();
        fill(editor.addInputs, {"Packer", "8", "25", ""});
        editor.addPanelAdd->click();
        editor.editButton->click();
        EXPECT_EQ(static_cast<QLineEdit *>(editor.editInputs[0])->text(), "Packer");
        type(editor.editInputs[0], "Checker");
        form.closeButton->click();
    }
    EXPECT_FALSE(fixture.data->jobTitles.isActive());
    EXPECT_EQ(fixture.openTable(QStringLiteral("POSNAAM"))->field("Posbenaming").asString(),
              "Checker");
}

TEST_F(ReferenceFormsTest, GeneralSetupHasATabPerTableWithItsNotes)
{
    GeneralSetupForm form(fixture.prompt, *fixture.data);
    EXPECT_EQ(form.windowTitle(), "General Setup");
    const QStringList tabs = {"Work Groups", "Banks", "Grades", "Departments"};
    ASSERT_EQ(form.pageControl->count(), tabs.size());
    for (int tab = 0; tab < tabs.size(); ++tab)
        EXPECT_EQ(form.pageControl->tabText(tab), tabs[tab]);
    QStringList notes;
    for (const QLabel *label :
         form.pageControl->widget(2)->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
        notes.append(label->text());
    EXPECT_EQ(notes, QStringList({"Optional field.", "Grade your Workers. Examples: Schooled, "
                                                     "Unschooled, Half Schooled"}));
    EXPECT_EQ(form.editors[2]->grid->model()->headerData(1, Qt::Horizontal).toString(),
              "Description");
}

TEST_F(ReferenceFormsTest, WorkGroupsShowInAlphabeticalOrderAndDeleteByName)
{
    GeneralSetupForm form(fixture.prompt, *fixture.data);
    ReferenceTableWidget &groups = *form.editors[0];
    for (const char *name : {"Pakhuis", "Boord", "Kantoor"}) {
        groups.addButton->click();
        type(groups.addInputs[0], QString::fromLatin1(name));
        groups.addPanelAdd->click();
    }
    EXPECT_EQ(gridColumn(groups.grid, 0), QStringList({"Boord", "Kantoor", "Pakhuis"}));
    groups.grid->selectRow(1);
    fixture.prompt.queueAnswer(Answer::Yes);
    groups.deleteButton->click();
    EXPECT_EQ(fixture.prompt.texts().back(), "Delete Work Group : KANTOOR");
    EXPECT_EQ(gridColumn(groups.grid, 0), QStringList({"Boord", "Pakhuis"}));
}

// Enter in a panel's line adds or posts the row and leaves the form open.
TEST_F(ReferenceFormsTest, EnterAddsAWorkGroupAndPostsAnEditedOne)
{
    GeneralSetupForm form(fixture.prompt, *fixture.data);
    form.show();
    ReferenceTableWidget &groups = *form.editors[0];
    groups.addButton->click();
    QTest::keyClicks(groups.addInputs[0], "Boord");
    QTest::keyClick(groups.addInputs[0], Qt::Key_Return);
    EXPECT_EQ(gridColumn(groups.grid, 0), QStringList({"Boord"}));
    EXPECT_FALSE(groups.addPanel->isVisible());

    groups.editButton->click();
    type(groups.editInputs[0], "Boorde");
    QTest::keyClick(groups.editInputs[0], Qt::Key_Enter);
    EXPECT_EQ(gridColumn(groups.grid, 0), QStringList({"Boorde"}));
    EXPECT_FALSE(groups.editPanel->isVisible());
    EXPECT_TRUE(form.isVisible());
}

} // namespace
} // namespace velder
