// The setup hub offscreen: its two modes' captions and pictures, tutorial
// addresses instead of forms, and the forms of other parts.
#include "setup/hub/setup_form.h"
#include "support/payroll_fixture.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace velder {
namespace {

const QStringList NormalCaptions = {"General Setup",        "Job Titles Setup", "Pay Periods Setup",
                                    "Overtime Calculation", "Mandatory Setup",  "Setup Tutorials",
                                    "Piecework Setup",      "Accounts Setup",   "Leave Setup"};

QStringList captions(const SetupForm &hub)
{
    QStringList texts;
    for (const QPushButton *button : hub.sectionButtons)
        texts.append(button->text());
    return texts;
}

QList<bool> pictures(const SetupForm &hub)
{
    QList<bool> shown;
    for (const QPushButton *button : hub.sectionButtons)
        shown.append(!button->icon().isNull());
    return shown;
}

class SetupHubTest : public ::testing::Test {
protected:
    SetupHubTest()
        : hub(*fixture.session, *fixture.data,
              {{{SetupTarget::AccountsSetup,
                 [this](QWidget *parent) {
                     hubShownMeanwhile = hub.isVisible();
                     formParent = parent;
                 }}},
               [this](const QString &address) { opened.append(address); }})
    {
        hub.show();
    }

    PayrollFixture fixture;
    QStringList opened;
    bool hubShownMeanwhile = false;
    QWidget *formParent = nullptr;
    SetupForm hub;
};

TEST_F(SetupHubTest, TogglingTheTutorialsTwiceRestoresTheNormalMode)
{
    const QList<bool> normalPictures = {false, false, false, false, false,
                                        true,  false, false, false};
    EXPECT_EQ(hub.windowTitle(), "Setup");
    EXPECT_EQ(captions(hub), NormalCaptions);
    EXPECT_EQ(pictures(hub), normalPictures);

    hub.sectionButtons[5]->click();
    EXPECT_TRUE(hub.tutorial);
    EXPECT_EQ(captions(hub),
              QStringList({"General Setup Tutorial", "Job Titles Setup Tutorial",
                           "Pay Periods Setup Tutorial", "Overtime Calculation Tutorial",
                           "Mandatory Setup Tutorial", "Setup", "Piecework Setup Tutorial",
                           "Accounts Setup Tutorial", "Leave Setup Tutorial"}));
    QList<bool> tutorialPictures;
    for (bool shown : normalPictures)
        tutorialPictures.append(!shown);
    EXPECT_EQ(pictures(hub), tutorialPictures);

    hub.sectionButtons[5]->click();
    EXPECT_EQ(captions(hub), NormalCaptions);
    EXPECT_EQ(pictures(hub), normalPictures);
}

TEST_F(SetupHubTest, TutorialModeOpensVideosAndTheHomePage)
{
    hub.sectionButtons[5]->click();
    for (int button : {0, 4, 8})
        hub.sectionButtons[button]->click();
    EXPECT_EQ(opened,
              QStringList({"https://www.example.com/setup-tutorial-1",
                           "https://www.example.com/setup-tutorial-5", "https://www.example.com"}));
    EXPECT_TRUE(fixture.prompt.texts().isEmpty());
}

TEST_F(SetupHubTest, FormsOfOtherPartsOpenOverTheHubStillShowing)
{
    hub.sectionButtons[7]->click();
    EXPECT_TRUE(hubShownMeanwhile);
    EXPECT_EQ(formParent, &hub);
    EXPECT_TRUE(hub.isVisible());
    hub.sectionButtons[3]->click();
    EXPECT_EQ(fixture.prompt.texts(),
              QStringList({"Overtime Calculation: this function is not available yet."}));
}

} // namespace
} // namespace velder
