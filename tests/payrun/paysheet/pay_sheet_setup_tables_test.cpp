// The setup's tables on the pay sheet's "Opstelling": the work groups, job
// titles, departments and gradings in their reference-table editors, and
// "Verpligte opstelling".  What a clerk changes there is stored, and the pay
// sheet's own tools and the forms it opens work with it.
#include "payrun/pay_sheet_form_support.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "setup/payrules/mandatory_setup_widget.h"
#include "setup/payrules/overtime_settings.h"
#include "setup/reference/reference_table_widget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <gtest/gtest.h>

namespace velder {
namespace {

QStringList firstColumn(const QTableView *grid)
{
    QStringList texts;
    for (int row = 0; row < grid->model()->rowCount(); ++row)
        texts.append(grid->model()->index(row, 0).data().toString());
    return texts;
}

class PaySheetSetupTablesTest : public PaySheetFormFixture {
protected:
    ScriptedPrompt &prompt() { return payroll.fixture.prompt; }

    // Adds a row through the page's add panel, a text for each of the first
    // fields (line edits all).
    ReferenceTableWidget &addOn(const char *page, const QStringList &texts)
    {
        auto &editor = *static_cast<ReferenceTableWidget *>(setupPage(page));
        editor.addButton->click();
        for (int field = 0; field < texts.size(); ++field)
            static_cast<QLineEdit *>(editor.addInputs[field])->setText(texts[field]);
        editor.addPanelAdd->click();
        return editor;
    }

    bool storedIn(const char *table, const char *field, const QString &value)
    {
        return payroll.fixture.openTable(QString::fromLatin1(table))
            ->locate({QString::fromLatin1(field)}, {value});
    }

    MandatorySetupWidget &mandatory()
    {
        return *static_cast<MandatorySetupWidget *>(setupPage("Verpligte opstelling"));
    }

    QWidget *panelPage() const
    {
        return form->front->currentWidget() == form->sheetPage
                   ? nullptr
                   : form->functionPanel->currentWidget();
    }
};

TEST_F(PaySheetSetupTablesTest, EachTablePageStoresTheRowItAdds)
{
    const struct {
        const char *page;
        QStringList texts;
        const char *table;
        const char *field;
    } cases[] = {
        {"Werkspanne", {"Pakhuis"}, "WSPAN", "Werkspan"},
        {"Poste", {"Pakker", "8", "25.50"}, "POSNAAM", "Posbenaming"},
        {"Departemente", {"Verpakking"}, "DEPT", "Departement"},
        {"Graderings", {"Geskool", "Matriek"}, "GRAD", "Gradering"},
    };
    openForm();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.page);
        ReferenceTableWidget &editor = addOn(c.page, c.texts);
        EXPECT_EQ(firstColumn(editor.grid), QStringList{c.texts[0]});
        EXPECT_TRUE(storedIn(c.table, c.field, c.texts[0]));
    }
    EXPECT_EQ(prompt().texts(), QStringList());
}

// Employee 1, a man, works in "Pakhuis" and "Verpakking": once both are
// added on their pages the statistics count him there.
TEST_F(PaySheetSetupTablesTest, StatisticsCountTheGroupAndDepartmentAddedOnTheirPages)
{
    auto employees = payroll.fixture.openTable("AANSTEL");
    employees->locate({"Nommer"}, {1});
    employees->edit();
    employees->field("Geslag").setString("Manlik");
    employees->field("Departement").setString("Verpakking");
    employees->post();
    auto paySheet = payroll.fixture.openTable("BSTAAT");
    paySheet->locate({"Nommer"}, {1});
    paySheet->edit();
    paySheet->field("Werkspan").setString("Pakhuis");
    paySheet->post();
    openForm();
    addOn("Werkspanne", {"Pakhuis"});
    addOn("Departemente", {"Verpakking"});

    form->showFunctionPage(QStringLiteral("Statistiek"));
    QWidget *statistics = form->functionPanel->currentWidget();
    statistics->findChild<QPushButton *>("Calculate")->click();

    auto groups = payroll.fixture.openTable("WSPAN");
    ASSERT_TRUE(groups->locate({"Werkspan"}, {"Pakhuis"}));
    EXPECT_EQ(groups->field("Mans").asInteger(), 1);
    const auto *departments = statistics->findChild<QTableView *>("Departments");
    ASSERT_EQ(firstColumn(departments), QStringList{"Verpakking"});
    EXPECT_EQ(departments->model()->index(0, 1).data().toString(), "1");
}

// The employee file opened from the sheet picks from the job titles and
// gradings added on the pages and may add a department of its own; the pages
// go on editing afterwards and show that department.
TEST_F(PaySheetSetupTablesTest, PagesGoOnAfterTheEmployeeFileUsedTheirTables)
{
    openForm();
    addOn("Poste", {"Pakker", "8", "25.50"});
    addOn("Graderings", {"Geskool"});
    form->aroundEmployeeFile([this] {
        EXPECT_TRUE(data.jobTitles.locate({"Posbenaming"}, {"Pakker"}));
        EXPECT_TRUE(data.grades.locate({"Gradering"}, {"Geskool"}));
        data.departments.append();
        data.departments.field("Departement").setString("Kantoor");
        data.departments.post();
    });

    EXPECT_EQ(firstColumn(static_cast<ReferenceTableWidget *>(setupPage("Departemente"))->grid),
              QStringList{"Kantoor"});
    ReferenceTableWidget &titles = addOn("Poste", {"Drywer", "9", "30.00"});
    EXPECT_EQ(firstColumn(titles.grid), QStringList({"Pakker", "Drywer"}));
    EXPECT_TRUE(storedIn("POSNAAM", "Posbenaming", "Drywer"));
    EXPECT_EQ(prompt().texts(), QStringList());
}

// The page's choices are stored when it is left; its time card and the
// sheet's "Klokkaart word gebruik" are one setting, which closing keeps.
TEST_F(PaySheetSetupTablesTest, MandatorySetupIsStoredOnLeavingAndTheTimeCardKeptByClosing)
{
    saveTimeCardUsed(session.payrollFolder, false);
    openForm();
    MandatorySetupWidget &page = mandatory();
    page.roundingOff->setCurrentText("05c");
    page.timeCardUsed->setChecked(true);
    EXPECT_TRUE(form->clockingBox->isChecked());
    setupPage("Periodes");

    auto company = payroll.fixture.openTable("FIRMA");
    EXPECT_EQ(company->field("Afronding").asString(), "05c");
    EXPECT_EQ(data.company.field("Afronding").asString(), "05c");

    form->clockingBox->setChecked(false);
    EXPECT_FALSE(page.timeCardUsed->isChecked());
    mandatory().timeCardUsed->setChecked(true);
    form->close();
    EXPECT_TRUE(readTimeCardUsed(session.payrollFolder));
    EXPECT_EQ(prompt().texts(), QStringList());
}

// A tax year that is no number is refused however the page is left, and the
// clerk is brought back to it with what he typed.
TEST_F(PaySheetSetupTablesTest, ARefusedTaxYearKeepsTheClerkOnTheMandatoryPage)
{
    openForm();
    mandatory().taxYear->setCurrentText("2O26");
    const auto leaveBy = {
        +[](PaySheetForm &shown) { shown.findChild<QPushButton *>("PanelBack")->click(); },
        +[](PaySheetForm &shown) { shown.showFunctionPage(QStringLiteral("Evaluering")); },
        +[](PaySheetForm &shown) {
            shown.functionPanel->findChild<QTabWidget *>("Opstelling")->setCurrentIndex(0);
        },
        +[](PaySheetForm &shown) { shown.close(); },
    };
    for (const auto leave : leaveBy) {
        const qsizetype shownBefore = prompt().texts().size();
        leave(*form);
        EXPECT_EQ(prompt().texts().mid(shownBefore),
                  QStringList{"'2O26' is not a valid floating point value"});
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(panelPage(), form->functionPanel->findChild<QTabWidget *>("Opstelling"));
        EXPECT_TRUE(form->mandatorySetup->isVisible());
        EXPECT_EQ(form->mandatorySetup->taxYear->currentText(), "2O26");
    }

    form->mandatorySetup->taxYear->setCurrentText("2026");
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(payroll.fixture.openTable("FIRMA")->field("Belastingjaar").asInteger(), 2026);
}

} // namespace
} // namespace velder
