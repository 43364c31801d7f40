// The report designer offscreen: a column added from the field list, renamed
// and moved first heads the preview; columns wider than the page are named
// and not previewed; a design saved from the menu opens again.
#include "employees/reports/custom_report_designer_form.h"
#include "platform/report/report_preview_dialog.h"
#include "support/payroll_fixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace velder {
namespace {

class CustomReportDesignerTest : public ::testing::Test {
protected:
    CustomReportDesignerTest()
    {
        fixture.data->employees.open();
        window.emplace(*fixture.session, *fixture.data);
        window->resize(1000, 700);
        window->show();
    }

    void addField(const QString &name)
    {
        const auto found = window->fieldList->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        window->fieldList->setCurrentItem(found.first());
        window->addButton->click();
    }

    void trigger(const char *name)
    {
        auto *action = window->findChild<QAction *>(QString::fromLatin1(name));
        ASSERT_NE(action, nullptr) << name;
        action->trigger();
    }

    PayrollFixture fixture;
    std::optional<CustomReportDesignerForm> window;
};

TEST_F(CustomReportDesignerTest, RenamedColumnMovedFirstHeadsThePreview)
{
    addField("Nr");
    addField("Full Name");
    addField("Department");
    window->columnGrid->item(2, 1)->setText(QStringLiteral("Dept"));
    window->upButton->click();
    window->upButton->click();
    const QDir shots(QCoreApplication::applicationDirPath());
    EXPECT_TRUE(window->grab().save(shots.filePath(QStringLiteral("report_designer.png"))));

    window->pageTabs->setCurrentWidget(window->previewTab);

    ASSERT_TRUE(window->preparedReport().has_value());
    const ReportDefinition &definition = window->preparedReport()->definition;
    ASSERT_EQ(definition.columns.size(), 3);
    EXPECT_EQ(definition.columns.at(0).caption, "Dept");
    EXPECT_EQ(definition.columns.at(1).caption, "Nr");
    EXPECT_EQ(window->preparedReport()->rows.size(), 3);
    ASSERT_NE(window->previewPages, nullptr);
    EXPECT_TRUE(window->previewPages->isVisible());
    EXPECT_TRUE(fixture.prompt.texts().isEmpty());
    EXPECT_TRUE(window->grab().save(shots.filePath(QStringLiteral("report_preview.png"))));
}

TEST_F(CustomReportDesignerTest, ColumnsWiderThanThePageAreNotPreviewed)
{
    addField("Full Name");
    window->columnGrid->item(0, 2)->setText(QStringLiteral("195"));

    window->pageTabs->setCurrentWidget(window->previewTab);

    EXPECT_EQ(fixture.prompt.texts(),
              QStringList{"The columns are 195 mm wide, but the portrait page has room for "
                          "190 mm: narrow them or turn the page."});
    EXPECT_EQ(window->previewPages, nullptr);
    EXPECT_FALSE(window->preparedReport().has_value());
    EXPECT_EQ(window->pageTabs->currentWidget(), window->designerTab);
}

TEST_F(CustomReportDesignerTest, DesignSavedFromTheMenuOpensAgain)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("list"));
    addField("Nr");
    addField("Tariff");
    window->titleEdit->setText(QStringLiteral("Tariffs"));
    window->landscapeButton->setChecked(true);
    const CustomReportTemplate designed = window->design();
    fixture.prompt.queueFile(path);
    trigger("saveAs");

    trigger("newReport");
    EXPECT_EQ(window->columnGrid->rowCount(), 0);
    fixture.prompt.queueFile(path + TemplateExtension);
    trigger("openDesign");
    EXPECT_EQ(window->design(), designed);
    EXPECT_EQ(fixture.prompt.count(ShownKind::Error) + fixture.prompt.count(ShownKind::Warn), 0);
}

} // namespace
} // namespace velder
