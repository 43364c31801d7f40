// The dismissal dialog offscreen: its texts, the lists with nothing chosen,
// today's date, and "&Ontslaan" dismissing the current employee after Yes.
#include "employees/dismissal/dismissal_dialog.h"
#include "platform/forms/editors/typed_date_edit_gui.h"

#include "employees/employee_file_support.h"
#include "employees/service_periods.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace velder {
namespace {

TEST(TFormOntslagTest, OntslaanDismissesTheCurrentEmployeeWithTheChosenReasons)
{
    PayrollFixture fixture;
    addPeriods(fixture, {{2, QDate(2021, 1, 4), {}}});
    {
        auto master = storedEmployee(fixture, 2);
        master->edit();
        master->field("Diensstatus").setString(QStringLiteral("01 = Aktief"));
        master->post();
        auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
        paySheet->append();
        paySheet->field("Nommer").setInteger(2);
        paySheet->post();
    }
    DataModule &data = *fixture.data;
    data.employees.open();
    ASSERT_TRUE(data.employees.locate({QStringLiteral("Nommer")}, {2}));

    DismissalDialog dialog(*fixture.session, data);
    EXPECT_EQ(dialog.windowTitle(), "Ontslag");
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(dialog.diensstatus->text(), "01 = Aktief");
    EXPECT_TRUE(dialog.diensstatus->isReadOnly());
    EXPECT_EQ(dialog.uifReasonList->count(), 17);
    EXPECT_EQ(dialog.uifReasonList->currentIndex(), -1);
    EXPECT_EQ(dialog.equityReasonList->count(), 6);
    EXPECT_EQ(dialog.equityReasonList->currentIndex(), -1);
    EXPECT_EQ(dialog.dismissalDateEdit->date(), QDate::currentDate());
    EXPECT_EQ(dialog.dismissButton->text(), "&Ontslaan");
    EXPECT_EQ(dialog.exitButton->text(), "Uitgang sonder ontslag");

    dialog.uifReasonList->setCurrentText(QStringLiteral("11 = Retrenched/Staff reduction"));
    dialog.equityReasonList->setCurrentText(QStringLiteral("Operational requirement"));
    dialog.dismissalDateEdit->setDate(QDate(2026, 10, 15));
    fixture.prompt.queueAnswer(Answer::Yes);
    dialog.dismissButton->click();

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(fixture.prompt.texts().last(), "Botha P se betaallêer is verwyder");
    EXPECT_EQ(allPeriods(fixture),
              QList<Period>({{2, QDate(2021, 1, 4), QDate(2026, 10, 15),
                              "11 = Retrenched/Staff reduction", "Operational requirement"}}));
    auto master = storedEmployee(fixture, 2);
    EXPECT_EQ(master->field("Aktief").asString(), "Onaktief");
    EXPECT_EQ(master->field("Datum ontslag").asDate(), QDate(2026, 10, 15));
    EXPECT_TRUE(fixture.openTable(QStringLiteral("BSTAAT"))->isEmpty());
}

} // namespace
} // namespace velder
