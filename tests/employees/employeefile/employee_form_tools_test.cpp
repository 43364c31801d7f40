// The employee form's tools over the whole master: the group tools of
// "Grou&p", the tariff window behind "Increase calculation", the two ID
// searches, the country-codes document and "Scale".
#include "employees/employee_file_support.h"
#include "employees/employeefile/employee_file.h"
#include "employees/employeefile/employee_file_gui.h"
#include "employees/employeefile/employee_form.h"
#include "employees/employeefile/tariff_increase_dialog.h"
#include "platform/error.h"
#include "platform/forms/navigators/navigator_widget.h"
#include "support/money_text.h"
#include "support/recording_document_opener.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <optional>

namespace velder {
namespace {

// Each test gets its own payroll fixture, and the form and the checks work on the same data
// module, so a tool run through the form shows in current() and in the stored rows. The tables are
// opened in the constructor, but the form waits for openForm, which lets a test change rows or
// pass hooks first. Members are destroyed in reverse order: the form goes before the tables, and
// both before the data they use.
class EmployeeFormToolsTest : public ::testing::Test {
protected:
    EmployeeFormToolsTest() { tables.emplace(data); }

    // Moves the shared employees table to the given number and leaves it there. A failed locate
    // ends only this helper, not the test that called it.
    void setIdNumber(int number, const QString &id)
    {
        ASSERT_TRUE(data.employees.locate({QStringLiteral("Nommer")}, {number}));
        data.employees.edit();
        data.employees.field("ID nommer").setString(id);
        data.employees.post();
    }

    // A second call would destroy the first form, so the returned reference holds only until then.
    EmployeeForm &openForm(const EmployeeFormHooks &hooks = {})
    {
        form.emplace(*fixture.session, data, hooks);
        form->show();
        return *form;
    }

    void trigger(const char *action)
    {
        auto *found = form->findChild<QAction *>(QString::fromLatin1(action));
        ASSERT_NE(found, nullptr) << action;
        found->trigger();
    }

    qint64 current() { return data.employees.field("Nommer").asInteger(); }

    PayrollFixture fixture;
    DataModule &data = *fixture.data;
    std::optional<EmployeeFileTables> tables;
    std::optional<EmployeeForm> form;
};

TEST_F(EmployeeFormToolsTest, GroupMenuCarriesTheToolsAndATypedValueIsCopied)
{
    EmployeeForm &shown = openForm();
    QMenu *group = nullptr;
    for (QAction *entry : shown.findChild<QMenuBar *>(QStringLiteral("menuBar"))->actions())
        if (entry->text() == u"Grou&p")
            group = entry->menu();
    ASSERT_NE(group, nullptr);
    QStringList subMenus;
    for (QAction *entry : group->actions())
        if (entry->menu())
            subMenus.append(entry->text());
    EXPECT_EQ(subMenus, (QStringList{"Export", "Import", "&Sort", "Copy addresses",
                                     "Copy Banking Details", "Set Certificate to ITREG"}));

    // The value is typed on employee 2, in the middle of the file, so that employees before and
    // after it must both receive it.
    shown.forwardNavigator->button(NavigatorButton::Next)->click();
    ASSERT_EQ(current(), 2);
    // The test does not post this edit itself; the tool has to pick up the value as it stands in
    // the field.
    shown.findChild<QLineEdit *>(QStringLiteral("e3"))->setText(QStringLiteral("250655"));
    fixture.prompt.queueAnswer(Answer::Yes);
    trigger("copyAllBankingDetails");
    for (const int number : {1, 2, 5})
        EXPECT_EQ(storedEmployee(fixture, number)->field("Taknommer").asString(), "250655")
            << number;
    EXPECT_EQ(shown.numberField->text(), "5");
}

TEST_F(EmployeeFormToolsTest, IncreaseCalculationRaisesTheMasterAndThePaySheetRow)
{
    givePaySheetRow(fixture, 1);
    EmployeeForm &shown = openForm();
    fixture.session->increaseFromPaySheet = true;
    // Queued before the click because the click returns only once the modal window has closed; the
    // timer then fires inside that window's own event loop. Process must come before OK.
    QTimer::singleShot(0, [] {
        if (auto *window =
                dynamic_cast<TariffIncreaseDialog *>(QApplication::activeModalWidget())) {
            window->processButton->click();
            window->okBtn->click();
        }
    });
    shown.increaseButton->click();
    // The flag set above is used up by one run. Employee 1 ends at 275 in both the master and the
    // pay sheet, while employee 2, who was given no pay sheet row here, stands at 310.50.
    EXPECT_FALSE(fixture.session->increaseFromPaySheet);
    EXPECT_EQ(storedEmployee(fixture, 1)->field("Uurtarief").asMoney(), rands("275"));
    EXPECT_EQ(storedPaySheetRow(fixture, 1)->field("Tarief1").asMoney(), rands("275"));
    EXPECT_EQ(storedEmployee(fixture, 2)->field("Uurtarief").asMoney(), rands("310.50"));
}

TEST_F(EmployeeFormToolsTest, SearchIdFindsTheWholeIdAndPersonalInfoAnIdHoldingTheText)
{
    setIdNumber(1, QStringLiteral("7505050123083"));
    setIdNumber(2, QStringLiteral("8503155009087"));
    EmployeeForm &shown = openForm();
    shown.nameListIdSearch->setText(QStringLiteral("8503155009087"));
    EXPECT_EQ(current(), 2);
    // Part of an ID matches nothing in this search, and the table ends on employee 5. The other
    // search takes the same "850315" and moves from 5 to 2, whose ID 8503155009087 contains it.
    shown.nameListIdSearch->setText(QStringLiteral("850315"));
    EXPECT_EQ(current(), 5);
    shown.idSearch->setText(QStringLiteral("850315"));
    EXPECT_EQ(current(), 2);
}

TEST_F(EmployeeFormToolsTest, CountryCodesOpensTheDataRootsDocumentOrSaysItIsMissing)
{
    RecordingDocumentOpener opener;
    const QString path =
        QDir::toNativeSeparators(QDir(fixture.dataRoot).filePath("CountryOfIssue.pdf"));
    try {
        openCountryCodes(*fixture.session, opener);
        ADD_FAILURE() << "no error";
    } catch (const Error &error) {
        EXPECT_EQ(error.message(), path + " was not found.");
    }
    EXPECT_TRUE(opener.opened.isEmpty());
    // An empty file is enough, since only its presence decides between the error and the opener.
    QFile document(path);
    ASSERT_TRUE(document.open(QIODevice::WriteOnly));
    document.close();
    openCountryCodes(*fixture.session, opener);
    EXPECT_EQ(opener.opened, QStringList{path});

    int opened = 0;
    EmployeeFormHooks hooks;
    hooks.countryCodes = [&opened](QWidget *) { ++opened; };
    openForm(hooks).findChild<QPushButton *>(QStringLiteral("Country codes"))->click();
    EXPECT_EQ(opened, 1);
}

TEST_F(EmployeeFormToolsTest, ScaleCompoundsOnTheFontAndTheSize)
{
    EmployeeForm &shown = openForm();
    shown.showNormal();
    shown.resize(1000, 700);
    const qreal points = shown.font().pointSizeF();
    trigger("increase");
    trigger("increase");
    trigger("decrease");
    // Each step works on the size reached so far: 1000 becomes 1100, then 1210, and a tenth off
    // gives 1089. Steps taken from the starting size would end at 1100.
    EXPECT_EQ(shown.width(), 1089);
    EXPECT_NEAR(shown.font().pointSizeF(), points * 1.089, 0.001);
}

} // namespace
} // namespace velder
