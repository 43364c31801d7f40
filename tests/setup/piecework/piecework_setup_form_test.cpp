// The piecework form offscreen: a refused activity warns and keeps what was
// typed, a good one is stored and clears the panel; deleting asks by name.
#include "setup/piecework/piecework_setup_form.h"
#include "support/payroll_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

namespace velder {
namespace {

TEST(PieceworkSetupForm, AddPanelWarnsThenStoresAndDeleteAsksByName)
{
    PayrollFixture fixture;
    PieceworkSetupForm form(*fixture.session, *fixture.data);
    EXPECT_EQ(form.title->text(), "Activities");
    form.deleteActivityButton->click(); // an empty table asks nothing
    form.show();
    form.addActivityButton->click();
    form.activityEdits[0]->setText("Snoei");
    form.activityEdits[1]->setText("2.5");
    form.activityAddOk->click();
    EXPECT_EQ(form.activityEdits[0]->text(), "Snoei");
    EXPECT_TRUE(form.activityAddPanel->isVisible());
    form.activityAccount->setCurrentIndex(9);
    form.activityScale->setCurrentIndex(0);
    form.activityAddOk->click();
    EXPECT_FALSE(form.activityAddPanel->isVisible());
    EXPECT_TRUE(form.activityEdits[0]->text().isEmpty());
    ASSERT_EQ(form.activityGrid->model()->rowCount(), 1);
    EXPECT_EQ(fixture.data->costingActivities.field("Account").asInteger(), 10);

    fixture.prompt.queueAnswer(Answer::Yes);
    form.deleteActivityButton->click();
    EXPECT_EQ(form.activityGrid->model()->rowCount(), 0);
    EXPECT_EQ(fixture.prompt.texts(), QStringList({"Select an Account to link to the Activity.",
                                                   "Delete Activity : SNOEI"}));
    EXPECT_EQ(fixture.prompt.defaultAnswerOf("Delete Activity : SNOEI"), Answer::No);
}

} // namespace
} // namespace velder
