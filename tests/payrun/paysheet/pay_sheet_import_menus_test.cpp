// The pay sheet's entries into the farm piecework import and the import
// formats' help.
#include "payrun/pay_sheet_form_support.h"

#include <QMenu>
#include <gtest/gtest.h>

namespace velder {
namespace {

class PaySheetImportMenus : public PaySheetFormFixture {};

TEST_F(PaySheetImportMenus, TheEntriesOpenTheirFormsOrSayNotAvailable)
{
    QStringList ran;
    hooks.farmPieceworkImport = [&ran](QWidget *) { ran.append(QStringLiteral("farm")); };
    TFormbstaat &shown = openForm();
    QAction *cloud = shown.AfrikaansProcedures->findChild<QAction *>("ImportFromCloud1");
    QAction *formats = shown.findChild<QAction *>("ekslerFormat1");
    ASSERT_TRUE(cloud && formats);
    EXPECT_EQ(cloud->text(), "Import From Cloud");
    EXPECT_EQ(formats->text(), "Format of Imports");
    cloud->trigger();
    formats->trigger();
    EXPECT_EQ(ran, QStringList{QStringLiteral("farm")});
    EXPECT_EQ(payroll.fixture.prompt.texts().last(),
              "Format of Imports: this function is not available yet.");
}

} // namespace
} // namespace velder
