// The contracts form offscreen over contract_payroll.h: the grids follow the
// employee, the contract rules show through the prompt, typing is stored on
// closing, and "Print" hands the contract to the preview step.
#include "employees/personnel/service_contracts_form.h"

#include "contract_payroll.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "platform/forms/navigators/navigator_widget.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

namespace velder {
namespace {

class ServiceContractsFormTest : public ContractPayroll {
protected:
    ServiceContractsFormTest()
    {
        for (Table *table :
             {&data.company, &data.employees, &data.dutiesPerformed, &data.contractTypes,
              &data.contractLanguages, &data.contractParagraphs, &data.jobTitles})
            table->close();
    }

    ServiceContractsForm &openForm()
    {
        form = std::make_unique<ServiceContractsForm>(
            *fixture.session, data, [this](const Report &report) { printed.append(report); });
        form->show();
        return *form;
    }

    static QStringList column(QAbstractItemView *grid, int column = 0)
    {
        QStringList texts;
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            texts.append(grid->model()->index(row, column).data().toString());
        return texts;
    }

    static void choose(QAbstractItemView *grid, const QString &text)
    {
        const QStringList texts = column(grid);
        ASSERT_TRUE(texts.contains(text)) << text.toStdString();
        grid->setCurrentIndex(grid->model()->index(int(texts.indexOf(text)), 0));
    }

    static void press(NavigatorWidget *navigator, NavigatorButton which)
    {
        ASSERT_NE(navigator, nullptr);
        navigator->button(which)->click();
    }

    static NavigatorWidget *navigatorOf(QWidget *grid)
    {
        return grid->parentWidget()->findChild<NavigatorWidget *>(grid->objectName() +
                                                                  QStringLiteral("Navigator"));
    }

    static void typeInto(QAbstractItemView *grid, int row, int column, const QString &text)
    {
        ASSERT_TRUE(grid->model()->setData(grid->model()->index(row, column), text, Qt::EditRole));
    }

    std::unique_ptr<ServiceContractsForm> form;
    QList<Report> printed;
};

TEST_F(ServiceContractsFormTest, DutiesAndBenefitsFollowTheChosenEmployee)
{
    ServiceContractsForm &shown = openForm();
    EXPECT_EQ(shown.windowTitle(), "Service contracts");
    EXPECT_EQ(shown.pageTabs->tabText(0), "Duties and responsibilities");
    EXPECT_EQ(shown.pageTabs->tabText(1), "Service contracts");
    EXPECT_EQ(column(shown.EmployeesGrid), (QStringList{"Adams J", "Botha P", "Cloete M"}));
    EXPECT_EQ(column(shown.DutiesGrid),
              (QStringList{"Pruning the vines", "Driving the tractor", "Locking the gate"}));

    shown.Benefits->setPlainText(QStringLiteral("Housing and transport"));
    choose(shown.EmployeesGrid, QStringLiteral("Botha P"));
    EXPECT_TRUE(column(shown.DutiesGrid).isEmpty());
    EXPECT_TRUE(shown.Benefits->toPlainText().isEmpty());

    choose(shown.EmployeesGrid, QStringLiteral("Adams J"));
    EXPECT_EQ(column(shown.DutiesGrid).size(), 3);
    EXPECT_EQ(shown.Benefits->toPlainText(), "Housing and transport");
    EXPECT_TRUE(fixture.prompt.texts().isEmpty())
        << fixture.prompt.texts().join('\n').toStdString();
}

TEST_F(ServiceContractsFormTest, ADutyAddedIsStoredWhenTheFormCloses)
{
    ServiceContractsForm &shown = openForm();
    choose(shown.EmployeesGrid, QStringLiteral("Botha P"));
    auto *model = static_cast<GridModel *>(shown.DutiesGrid->model());
    const int row = model->appendRow();
    typeInto(shown.DutiesGrid, row, 0, QStringLiteral("Packing boxes"));

    shown.DoneButton->click();
    form.reset();

    data.dutiesPerformed.open();
    data.dutiesPerformed.setFilter({});
    int found = 0;
    for (data.dutiesPerformed.first(); !data.dutiesPerformed.eof(); data.dutiesPerformed.next())
        if (data.dutiesPerformed.field("Plig").asString() == u"Packing boxes") {
            EXPECT_EQ(data.dutiesPerformed.field("No").asInteger(), 2);
            ++found;
        }
    EXPECT_EQ(found, 1);
}

TEST_F(ServiceContractsFormTest, ANewTypeGetsTheStandardLanguagesWhichStayAsTheyAre)
{
    ServiceContractsForm &shown = openForm();
    shown.pageTabs->setCurrentIndex(1);
    auto *types = static_cast<GridModel *>(shown.TypesGrid->model());
    const int row = types->appendRow();
    typeInto(shown.TypesGrid, row, 0, QStringLiteral("Seasonal"));
    press(navigatorOf(shown.TypesGrid), NavigatorButton::Post);
    choose(shown.TypesGrid, QStringLiteral("Seasonal"));
    EXPECT_EQ(column(shown.LanguagesGrid), (QStringList{"Afrikaans", "Engels", "Tswana"}));

    choose(shown.LanguagesGrid, QStringLiteral("Engels"));
    typeInto(shown.LanguagesGrid, 1, 0, QStringLiteral("English"));
    press(navigatorOf(shown.LanguagesGrid), NavigatorButton::Post);

    EXPECT_EQ(fixture.prompt.texts(),
              QStringList{"Die Engelse dienskontrak se taal kan nie verander word nie"});
}

TEST_F(ServiceContractsFormTest, WithoutALanguageTheParagraphCannotBeTyped)
{
    ServiceContractsForm &shown = openForm();
    choose(shown.TypesGrid, QStringLiteral("Casual"));
    for (int language = 0; language < 3; ++language) {
        choose(shown.LanguagesGrid, column(shown.LanguagesGrid).value(0));
        press(navigatorOf(shown.LanguagesGrid), NavigatorButton::Delete);
    }
    ASSERT_TRUE(column(shown.LanguagesGrid).isEmpty());

    EXPECT_TRUE(shown.Paragraph->isReadOnly());
    shown.Paragraph->setPlainText(QStringLiteral("Typed without a language"));
    shown.DoneButton->click();
    form.reset();
    data.contractParagraphs.open();
    data.contractParagraphs.clearMasterSource();
    data.contractParagraphs.first();
    for (; !data.contractParagraphs.eof(); data.contractParagraphs.next())
        EXPECT_NE(data.contractParagraphs.field("Paragraaf").asString(),
                  "Typed without a language");
}

TEST_F(ServiceContractsFormTest, PrintTakesTheTypedDateAndTheChosenLanguage)
{
    ServiceContractsForm &shown = openForm();
    shown.pageTabs->setCurrentIndex(1);
    choose(shown.TypesGrid, QStringLiteral("Permanent"));
    choose(shown.LanguagesGrid, QStringLiteral("Engels"));
    EXPECT_EQ(column(shown.ParagraphsGrid, 1),
              (QStringList{"Termination", "Hours of work", "Leave"}));
    choose(shown.ParagraphsGrid, QStringLiteral("1"));
    EXPECT_EQ(shown.Paragraph->toPlainText(), "Work starts at seven.");
    EXPECT_EQ(shown.DayEdit->text(), "1ste");
    EXPECT_EQ(shown.MonthEdit->text(), "Maart");
    EXPECT_EQ(shown.YearEdit->text(), "2006");
    shown.DayEdit->setText(QStringLiteral("15th"));
    shown.MonthEdit->setText(QStringLiteral("June"));
    shown.YearEdit->setText(QStringLiteral("2025"));

    shown.PrintButton->click();

    ASSERT_EQ(printed.size(), 1);
    QStringList texts;
    for (const TextBlock &block : printed[0].blocks)
        texts.append(block.text);
    EXPECT_TRUE(texts.contains("Commencing on the 15th day of June in the year 2025."));
    EXPECT_TRUE(texts.contains("1   Hours of work"));
    EXPECT_FALSE(texts.contains("9   Werksure"));
    QTemporaryDir folder;
    const QString png = folder.filePath(QStringLiteral("contracts.png"));
    EXPECT_TRUE(shown.grab().save(png));
    EXPECT_FALSE(QImage(png).isNull());
}

} // namespace
} // namespace velder
