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
    EXPECT_EQ(column(shown.employeesGrid), (QStringList{"Adams J", "Botha P", "Cloete M"}));
    EXPECT_EQ(column(shown.dutiesGrid),
              (QStringList{"Pruning the vines", "Driving the tractor", "Locking the gate"}));

    shown.benefits->setPlainText(QStringLiteral("Housing and transport"));
    choose(shown.employeesGrid, QStringLiteral("Botha P"));
    EXPECT_TRUE(column(shown.dutiesGrid).isEmpty());
    EXPECT_TRUE(shown.benefits->toPlainText().isEmpty());

    choose(shown.employeesGrid, QStringLiteral("Adams J"));
    EXPECT_EQ(column(shown.dutiesGrid).size(), 3);
    EXPECT_EQ(shown.benefits->toPlainText(), "Housing and transport");
    EXPECT_TRUE(fixture.prompt.texts().isEmpty())
        << fixture.prompt.texts().join('\n').toStdString();
}

TEST_F(ServiceContractsFormTest, ADutyAddedIsStoredWhenTheFormCloses)
{
    ServiceContractsForm &shown = openForm();
    choose(shown.employeesGrid, QStringLiteral("Botha P"));
    auto *model = static_cast<GridModel *>(shown.dutiesGrid->model());
    const int row = model->appendRow();
    typeInto(shown.dutiesGrid, row, 0, QStringLiteral("Packing boxes"));

    shown.doneButton->click();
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
    auto *types = static_cast<GridModel *>(shown.typesGrid->model());
    const int row = types->appendRow();
    typeInto(shown.typesGrid, row, 0, QStringLiteral("Seasonal"));
    press(navigatorOf(shown.typesGrid), NavigatorButton::Post);
    choose(shown.typesGrid, QStringLiteral("Seasonal"));
    EXPECT_EQ(column(shown.languagesGrid), (QStringList{"Afrikaans", "Engels", "Tswana"}));

    choose(shown.languagesGrid, QStringLiteral("Engels"));
    typeInto(shown.languagesGrid, 1, 0, QStringLiteral("English"));
    press(navigatorOf(shown.languagesGrid), NavigatorButton::Post);

    EXPECT_EQ(fixture.prompt.texts(),
              QStringList{"Die Engelse dienskontrak se taal kan nie verander word nie"});
}

TEST_F(ServiceContractsFormTest, WithoutALanguageTheParagraphCannotBeTyped)
{
    ServiceContractsForm &shown = openForm();
    choose(shown.typesGrid, QStringLiteral("Casual"));
    for (int language = 0; language < 3; ++language) {
        choose(shown.languagesGrid, column(shown.languagesGrid).value(0));
        press(navigatorOf(shown.languagesGrid), NavigatorButton::Delete);
    }
    ASSERT_TRUE(column(shown.languagesGrid).isEmpty());

    EXPECT_TRUE(shown.paragraph->isReadOnly());
    shown.paragraph->setPlainText(QStringLiteral("Typed without a language"));
    shown.doneButton->click();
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
    choose(shown.typesGrid, QStringLiteral("Permanent"));
    choose(shown.languagesGrid, QStringLiteral("Engels"));
    EXPECT_EQ(column(shown.paragraphsGrid, 1),
              (QStringList{"Termination", "Hours of work", "Leave"}));
    choose(shown.paragraphsGrid, QStringLiteral("1"));
    EXPECT_EQ(shown.paragraph->toPlainText(), "Work starts at seven.");
    EXPECT_EQ(shown.dayEdit->text(), "1ste");
    EXPECT_EQ(shown.monthEdit->text(), "Maart");
    EXPECT_EQ(shown.yearEdit->text(), "2006");
    shown.dayEdit->setText(QStringLiteral("15th"));
    shown.monthEdit->setText(QStringLiteral("June"));
    shown.yearEdit->setText(QStringLiteral("2025"));

    shown.printButton->click();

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
