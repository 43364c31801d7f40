// The account setup hub: its buttons, and an editor shown over it.
#include "setup/accountsetup/account_setup_hub_form.h"
#include "setup/accountsetup/uif_setup_form.h"
#include "support/payroll_fixture.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace velder {
namespace {

TEST(AccountSetupHub, ButtonsInOrderWithMethodSetupHidden)
{
    PayrollFixture fixture;
    AccountSetupHubForm hub(*fixture.session, *fixture.data);
    QStringList captions;
    for (QPushButton *button : hub.sectionButtons)
        captions.append(button->text());
    EXPECT_EQ(captions, QStringList({"Account Name Setup", "SDL Setup", "UIF Setup", "PAYE Setup",
                                     "ETI Account Setup", "Method Setup not visible",
                                     "ETI Calc Setup", "New Period Reset", "Account Type Setup"}));
    EXPECT_TRUE(hub.sectionButtons[5]->isHidden());
    EXPECT_EQ(hub.windowTitle(), "Accounts Setup");
}

TEST(AccountSetupHub, StaysVisibleBeneathAnEditorAndOpenAfterwards)
{
    PayrollFixture fixture;
    bool shownMeanwhile = false;
    bool editorOverHub = false;
    bool hubShownAfterwards = false;
    QTimer::singleShot(0, [&] {
        auto *hub = qobject_cast<AccountSetupHubForm *>(QApplication::activeModalWidget());
        ASSERT_NE(hub, nullptr);
        QTimer::singleShot(0, [&, hub] {
            auto *editor = qobject_cast<UifSetupForm *>(QApplication::activeModalWidget());
            shownMeanwhile = editor && hub->isVisible();
            editorOverHub = editor && editor->parentWidget() == hub;
            if (editor)
                editor->cancelButton->click();
            QTimer::singleShot(0, [&, hub] {
                hubShownAfterwards = hub->isVisible();
                hub->closeButton->click();
            });
        });
        hub->sectionButtons[2]->click();
    });
    runAccountSetupHub(*fixture.session, *fixture.data, nullptr);
    EXPECT_TRUE(shownMeanwhile);
    EXPECT_TRUE(editorOverHub);
    EXPECT_TRUE(hubShownAfterwards);
}

} // namespace
} // namespace velder
