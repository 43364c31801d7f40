// The EMP201 history form offscreen: its caption, the filter boxes as a
// person clicks them, leaving and closing, the printout and the deletion of
// the shown rows.
#include "declaration_fixture.h"
#include "platform/forms/grid_model.h"
#include "platform/forms/record_grid_widget.h"
#include "returns/declaration_page_gui.h"
#include "returns/emp201_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace velder {
namespace {

class Emp201FormTest : public ::testing::Test {
protected:
    Emp201FormTest()
    {
        fixture.databases->createTable(
            fixture.dataRoot, *fixture.databases->registry().find(QStringLiteral("FIRMA")));
        const auto company =
            openTableIn(*fixture.databases, fixture.dataRoot, QStringLiteral("FIRMA"));
        for (const char *name : {"Toetsplaas Boerdery", "Tweede", "Derde"}) {
            company->append();
            company->field("FirmaNaam").setString(QString::fromLatin1(name));
            company->post();
        }
        form =
            std::make_unique<TFormEMP201>(*fixture.session, *fixture.data,
                                          [this](const Report &report) { printed.append(report); });
        form->resize(1200, 700);
        form->show();
    }

    // "payroll year month code" of every row of the grid.
    QStringList gridRows() const
    {
        const QAbstractItemModel *model = form->DBGrid1->model();
        QStringList rows;
        for (int row = 0; row < model->rowCount(); ++row)
            rows.append(QStringLiteral("%1 %2 %3 %4")
                            .arg(model->index(row, 3).data().toString(),
                                 model->index(row, 0).data().toString(),
                                 model->index(row, 1).data().toString(),
                                 model->index(row, 2).data().toString()));
        return rows;
    }

    DeclarationFixture declarations;
    PayrollFixture &fixture = declarations.fixture;
    QList<Report> printed;
    std::unique_ptr<TFormEMP201> form;
};

TEST_F(Emp201FormTest, OpensOnEveryRowUnderTheOnlyCompanyLeftInTheDataRoot)
{
    EXPECT_EQ(form->windowTitle(), "EMP201  Toetsplaas Boerdery");
    EXPECT_EQ(
        openTableIn(*fixture.databases, fixture.dataRoot, QStringLiteral("FIRMA"))->recordCount(),
        1);
    EXPECT_EQ(gridRows().size(), int(std::size(StandardDeclarations)));
    QStringList pages;
    for (int page = 0; page < form->PageControl1->count(); ++page)
        pages.append(form->PageControl1->tabText(page));
    EXPECT_EQ(pages, QStringList({"EMP Detail", "Annual Report", "Annual Summary", "Recon Detail",
                                  "Recon Summary"}));
}

TEST_F(Emp201FormTest, BoxesFilterWhenClickedAndLeavingThePageShowsEveryRowAgain)
{
    form->Edit1->setText(QStringLiteral("2024"));
    form->CheckBox1->click();
    form->ComboBox2->setCurrentText(QStringLiteral("UIF"));
    form->CheckBox3->click();
    EXPECT_EQ(gridRows(), QStringList({"O'Brien 2024 Apr UIF", "Toetsplaas 2024 Mar UIF"}));

    // Typed after the tick: counts only at the next click.
    form->Edit1->setText(QStringLiteral("2025"));
    EXPECT_EQ(gridRows().size(), 2);
    form->CheckBox3->click();
    EXPECT_EQ(gridRows(), QStringList({"Toetsplaas 2025 Mar UIF"}));

    form->CheckBox1->click();
    form->Edit2->setText(QStringLiteral("O'Brien"));
    form->CheckBox4->click();
    EXPECT_EQ(gridRows(), QStringList({"O'Brien 2024 Apr ETI", "O'Brien 2024 Apr UIF"}));

    form->PageControl1->setCurrentWidget(form->TabSheet4);
    form->PageControl1->setCurrentWidget(form->TabSheet1);
    for (QCheckBox *box : {form->CheckBox1, form->CheckBox2, form->CheckBox3, form->CheckBox4})
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    EXPECT_EQ(gridRows().size(), int(std::size(StandardDeclarations)));
}

TEST_F(Emp201FormTest, PrintAndDeleteTakeTheShownRowsAndClosingClearsBothFilters)
{
    form->ComboBox2->setCurrentText(QStringLiteral("ETI"));
    form->CheckBox3->click();
    form->SpeedButton1->click();
    ASSERT_EQ(printed.size(), 1);
    EXPECT_EQ(printed[0].definition.title, "EMP Information");
    EXPECT_EQ(printed[0].definition.subtitle, "Toetsplaas Boerdery");
    EXPECT_EQ(printed[0].rows.size(), 2);

    for (Answer answer : {Answer::Yes, Answer::Yes})
        fixture.prompt.queueAnswer(answer);
    fixture.prompt.queueInput(TechnicianPassword);
    form->SpeedButton12->click();
    EXPECT_EQ(fixture.prompt.texts().last(), "Done");
    EXPECT_EQ(gridRows(), QStringList());
    EXPECT_EQ(declarations.storedRows(), 4);

    form->Edit3->setText(QStringLiteral("2024"));
    form->PageControl1->setCurrentWidget(form->TabSheet4);
    form->CheckBox5->click();
    EXPECT_TRUE(fixture.data->Recon_Detail.filtered());
    form->close();
    EXPECT_FALSE(fixture.data->EMP_Detail.filtered());
    EXPECT_FALSE(fixture.data->Recon_Detail.filtered());
    form.reset();
    EXPECT_FALSE(fixture.data->EMP_Detail.isActive());
}

TEST_F(Emp201FormTest, ComparePanelShowsOverThePage)
{
    EXPECT_FALSE(form->Panel7->isVisible());
    form->SpeedButton13->click();
    EXPECT_TRUE(form->Panel7->isVisible());
    EXPECT_TRUE(form->rect().contains(form->Panel7->geometry()));
    form->BitBtn1->click();
    EXPECT_FALSE(form->Panel7->isVisible());
}

TEST_F(Emp201FormTest, FormWithRowsRendered)
{
    const QDir folder(QCoreApplication::applicationDirPath());
    EXPECT_TRUE(form->grab().save(folder.filePath("emp201_detail.png")));
}

} // namespace
} // namespace velder
