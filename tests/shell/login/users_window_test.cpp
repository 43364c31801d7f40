// The users window driven offscreen: texts, the help memo, and leaving with
// "OK", which keeps a level-5 user and asks for a password.
#include "platform/forms/grid/grid_model.h"
#include "shell/login/users_grid.h"
#include "shell/login/users_window.h"
#include "shell/login_support.h"
#include "support/payroll_fixture.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Drives the users window through its navigator, grid and level list, and checks what is stored
// and what leaving does. The window edits the data module's users table, while the tests read the
// result through a second table object, which sees a row only once it is posted. OK first makes
// sure that a level-5 user exists and then asks for a login. A right password signs in and calls
// the second callback; a cancelled login calls the first. The fixture counts both calls, so a test
// can tell which way was taken.
class UsersWindowTest : public ::testing::Test {
protected:
    UsersWindowTest()
        : window(
              *fixture.session, fixture.data->users, fixture.data->accessRights,
              [this] { ++payrollClosed; }, [this] { ++userShown; })
    {}

    // Finds the button by its object name, which must therefore match a child of the navigator.
    // The click is handled before it returns, so checks can follow directly.
    void press(const char *navigatorButton)
    {
        window.usersNavigator->findChild<QToolButton *>(QString::fromLatin1(navigatorButton))
            ->click();
    }

    PayrollFixture fixture;
    // The counters stand before the window because its constructor receives callbacks that change
    // them.
    int payrollClosed = 0;
    int userShown = 0;
    UsersWindow window;
};

TEST_F(UsersWindowTest, EnglishTextsAndNoCloseButton)
{
    EXPECT_EQ(window.windowTitle(), "User access levels");
    EXPECT_EQ(window.levelLabel->text(), "Zoom to access levels");
    EXPECT_EQ(window.okButton->text(), "OK");
    // The tool tip and the help are Afrikaans although the labels are English.
    EXPECT_EQ(window.toolTip(), "Die hoogste toegangsvlak is 5 en die laagste is 1.");
    // With no close button in the title bar, the user is led to OK, where the level-5 rule and the
    // login apply.
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    const QHeaderView *header = window.grid->horizontalHeader();
    QStringList titles;
    for (int column = 0; column < header->count(); ++column)
        titles.append(header->model()->headerData(column, Qt::Horizontal).toString());
    EXPECT_EQ(titles, QStringList({"User", "Password", "Access"}));
    EXPECT_EQ(window.levelList->count(), 5);
    EXPECT_EQ(window.levelList->maxVisibleItems(), 5);
    EXPECT_EQ(window.levelList->currentData(), 5); // the fixture's user
}

TEST_F(UsersWindowTest, SpeedButtonTogglesTheHelp)
{
    // A widget in a hidden window is never visible, so without this the help would seem closed
    // even after the click.
    window.show();
    EXPECT_FALSE(window.helpMemo->isVisible());
    window.helpButton->click();
    EXPECT_TRUE(window.helpMemo->isVisible());
    const QString help = window.helpMemo->toPlainText();
    EXPECT_TRUE(help.startsWith("Die hoogste toegangsvlak is 5 en die laagste is 1."));
    for (const char *level :
         {"Vlak 5: Program opsteller (alle toegang)", "Vlak 4: Personeelbestuurder",
          "Vlak 3: Betaalmeester", "Vlak 2: Personeelklerk", "Vlak 1: Betaalklerk",
          "'n nuwe gebruiker \"Gebruiker5\"", "geen twee gebruikers mag dieselfde wagwoord hê"})
        EXPECT_TRUE(help.contains(QString::fromUtf8(level))) << level;
    // The help names the default administrator but must not give away his password.
    EXPECT_FALSE(help.contains("Qox"));
    window.helpButton->click();
    EXPECT_FALSE(window.helpMemo->isVisible());
}

TEST_F(UsersWindowTest, LevelListSetsTheCurrentUsersLevel)
{
    // The new row becomes row 1, below the fixture's user, and is the current one that the level
    // list acts on.
    press("Insert");
    GridModel &model = *window.model();
    model.setData(model.index(1, UsersGrid::UserColumn), "Klerk", Qt::EditRole);
    // The list keeps the level as item data, so level 2 is looked up and not taken for a position.
    window.levelList->setCurrentIndex(window.levelList->findData(2));
    // Qt sends activated only when a user picks an item, not for setCurrentIndex, so the test
    // sends it.
    emit window.levelList->activated(window.levelList->currentIndex());
    press("Post");
    // A table object of its own shows what was stored, not what the window still holds as an edit.
    auto users = fixture.openTable(QStringLiteral("WAGWOORD"));
    users->last();
    EXPECT_EQ(users->field("Gebruiker").asString(), "Klerk");
    EXPECT_EQ(users->field("Toegang").asInteger(), 2);
}

TEST_F(UsersWindowTest, OkWithoutALevelFiveUserAddsTheDefaultAdministratorThenAsksTheLogin)
{
    // The only user goes, and with him the last of level 5. OK must add the administrator before
    // it asks for the login, or his password would be refused there.
    press("Delete");
    EXPECT_TRUE(answerLogin(QStringLiteral("Qox"), [&] { window.okButton->click(); }));

    auto users = fixture.openTable(QStringLiteral("WAGWOORD"));
    // ASSERT, because the lines below read the row; exactly one also shows that the deleted user
    // did not return.
    ASSERT_EQ(users->recordCount(), 1);
    EXPECT_EQ(users->field("Gebruiker").asString(), "Gebruiker5");
    EXPECT_EQ(users->field("Toegang").asInteger(), 5);
    EXPECT_TRUE(verifyPassword(QStringLiteral("Qox"), users->field("Wagwoord").asString()));
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(payrollClosed, 0);
    // The login signs in: the password's user becomes the session's and is shown.
    EXPECT_EQ(fixture.session->Gebruiker, "Gebruiker5");
    EXPECT_EQ(fixture.session->accessLevel, 5);
    EXPECT_EQ(userShown, 1);
}

TEST_F(UsersWindowTest, RefusedLoginOnLeavingClosesThePayroll)
{
    // No password means Cancel in the login, which the window answers by closing the payroll.
    EXPECT_TRUE(answerLogin(std::nullopt, [&] { window.okButton->click(); }));
    EXPECT_EQ(payrollClosed, 1);
    EXPECT_EQ(userShown, 0);
    // The fixture's level-5 user was still there, so OK added nobody before asking.
    EXPECT_EQ(fixture.openTable(QStringLiteral("WAGWOORD"))->recordCount(), 1);
}

TEST_F(UsersWindowTest, MovingToAnotherRowPostsTheRowLeft)
{
    press("Insert");
    GridModel &model = *window.model();
    model.setData(model.index(1, UsersGrid::UserColumn), "Nuut", Qt::EditRole);
    model.setData(model.index(1, UsersGrid::PasswordColumn), "nuut1", Qt::EditRole);
    // Moving from row 1 to row 0 posts the row being left, without Post being pressed.
    press("First");
    EXPECT_FALSE(model.editedRow());
    auto users = fixture.openTable(QStringLiteral("WAGWOORD"));
    ASSERT_EQ(users->recordCount(), 2);
    users->last();
    // Posting by moving hashes the password just as Post does.
    EXPECT_TRUE(verifyPassword(QStringLiteral("nuut1"), users->field("Wagwoord").asString()));

    // The edit is in row 0, the current row after First, so Cancel drops it and the stored name
    // shows again.
    model.setData(model.index(0, UsersGrid::UserColumn), "Ander", Qt::EditRole);
    press("Cancel");
    EXPECT_EQ(model.data(model.index(0, UsersGrid::UserColumn)), "TOETS");
}

} // namespace
} // namespace velder
