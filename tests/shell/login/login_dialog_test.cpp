// The login dialog driven offscreen: its texts, Tag after each way out, a
// wrong password that keeps it open, and the main window's "User" entry.
#include "shell/login/login_dialog.h"
#include "shell/login/login_hooks_gui.h"
#include "shell/login/users_window.h"
#include "shell/login_support.h"
#include "shell/mainwindow/main_window.h"
#include "support/payroll_fixture.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Clicks, types and closes the login dialog as a user would, then checks its tag, the session's
// user and what the main window shows. Each test starts from a new payroll whose session is
// already signed in at level 5, so tests of a sign-in must first clear that user or log in as
// somebody else. Where a test opens the dialog itself, open() returns at once and the widgets are
// driven directly. Where a step shows it modally, the test wraps the step in answerLogin, whose
// timer fires while the step waits. The hooks must be installed before a main window button is
// clicked.
class LoginDialogTest : public ::testing::Test {
protected:
    // The data module's own view, the one the login hooks are given too, so a test can see the
    // state in which they leave it.
    Table &users() { return fixture.data->users; }

    PayrollFixture fixture;
};

TEST_F(LoginDialogTest, AlwaysEnglishWithAMaskedTenCharacterPassword)
{
    // Set before the dialog is built, to show that its texts do not follow the session's language.
    fixture.session->english = false;
    LoginDialog dialog(*fixture.session, users());
    EXPECT_EQ(dialog.windowTitle(), "Security");
    EXPECT_EQ(dialog.passwordLabel->text(), "Password:");
    EXPECT_EQ(dialog.okBtn->text(), "OK");
    EXPECT_EQ(dialog.cancelBtn->text(), "Cancel");
    EXPECT_TRUE(dialog.okBtn->isDefault());
    // The users grid cuts a password to the same ten characters before hashing it, so both ends
    // agree.
    EXPECT_EQ(dialog.wagwoord->maxLength(), 10);
    EXPECT_EQ(dialog.wagwoord->echoMode(), QLineEdit::Password);
    EXPECT_EQ(dialog.tag(), 0);
}

TEST_F(LoginDialogTest, WrongPasswordKeepsTheDialogOpenUntilARightOne)
{
    // The fixture's session already names this very user at level 5. Without clearing it, the last
    // two checks would pass even if the dialog signed nobody in.
    fixture.session->Gebruiker.clear();
    fixture.session->accessLevel = 0;
    LoginDialog dialog(*fixture.session, users());
    // open() does not wait for the dialog to close, as exec() would, so the test can go on to
    // type.
    dialog.open();

    dialog.wagwoord->setText(QStringLiteral("verkeerd"));
    dialog.okBtn->click();
    EXPECT_TRUE(dialog.isVisible());
    // A refusal sets the same tag as Cancel although the dialog is still open; a right password
    // later replaces it with 1.
    EXPECT_EQ(dialog.tag(), 2);
    EXPECT_EQ(dialog.wagwoord->text(), "");
    // The message follows the session's language, unlike the dialog's own English texts.
    EXPECT_EQ(fixture.prompt.texts(), QStringList{"Ongeldige wagwoord"});

    dialog.wagwoord->setText(PayrollFixture::UserPassword);
    dialog.okBtn->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.tag(), 1);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(fixture.session->Gebruiker, PayrollFixture::UserName);
    EXPECT_EQ(fixture.session->accessLevel, 5);
}

TEST_F(LoginDialogTest, TagTellsHowTheDialogWasLeft)
{
    // Cancel and Esc set the tag to 2, while closing leaves it as it stood: 0 in a new dialog, 2
    // once a wrong password has set it.
    const struct {
        const char *way;
        bool failFirst;
        std::function<void(LoginDialog &)> leave;
        int tag;
    } cases[] = {
        {"Cancel", false, [](LoginDialog &d) { d.cancelBtn->click(); }, 2},
        {"Esc", false,
         [](LoginDialog &d) {
             // Sent straight to the dialog, so the key needs no focused window and has been
             // handled when sendEvent returns.
             QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(&d, &escape);
         },
         2},
        {"close box", false, [](LoginDialog &d) { d.close(); }, 0},
        {"close box after a wrong password", true, [](LoginDialog &d) { d.close(); }, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.way);
        // A new dialog for each case, because the tag of an earlier attempt would otherwise carry
        // over.
        LoginDialog dialog(*fixture.session, users());
        dialog.open();
        if (c.failFirst) {
            dialog.wagwoord->setText(QStringLiteral("verkeerd"));
            dialog.okBtn->click();
        }
        c.leave(dialog);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.tag(), c.tag);
        // The result is Rejected in all four cases, so the tag alone tells them apart.
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
}

TEST_F(LoginDialogTest, ConfirmationLeavesTheSessionsUserAndLevel)
{
    addUser(*fixture.openTable(QStringLiteral("WAGWOORD")), QStringLiteral("Klerk"),
            QStringLiteral("klerk1"), 1);
    // Without a list of levels a level-1 password is enough. The outer check proves that the
    // dialog was really shown.
    EXPECT_TRUE(answerLogin(QStringLiteral("klerk1"), [&] {
        EXPECT_TRUE(confirmLogin(*fixture.session, users(), nullptr));
    }));
    // The same password now fails on its level: 1 is not in the list. The dialog stays open,
    // answerLogin presses Cancel, and so confirmLogin returns false.
    EXPECT_TRUE(answerLogin(QStringLiteral("klerk1"), [&] {
        EXPECT_FALSE(confirmLogin(*fixture.session, users(), nullptr, {5}));
    }));
    EXPECT_EQ(fixture.session->Gebruiker, PayrollFixture::UserName);
    EXPECT_EQ(fixture.session->accessLevel, 5);
}

TEST_F(LoginDialogTest, UserEntrySignsInAndShowsTheUserOnTheMainWindow)
{
    addUser(*fixture.openTable(QStringLiteral("WAGWOORD")), QStringLiteral("Klerk"),
            QStringLiteral("klerk1"), 1);
    MainWindow mainForm(*fixture.session);
    installLoginHooks(*fixture.session, *fixture.data, mainForm);
    auto *userButton = mainForm.findChild<QPushButton *>(QStringLiteral("UserButton"));
    // ASSERT, because the button is used through this pointer below.
    ASSERT_NE(userButton, nullptr);

    EXPECT_TRUE(answerLogin(QStringLiteral("klerk1"), [&] { userButton->click(); }));
    EXPECT_EQ(fixture.session->Gebruiker, "Klerk");
    EXPECT_EQ(fixture.session->accessLevel, 1);
    EXPECT_EQ(mainForm.statusPanel(1)->text(), "Klerk");

    // No password means Cancel: the user who signed in before stays on the status bar.
    EXPECT_TRUE(answerLogin(std::nullopt, [&] { userButton->click(); }));
    EXPECT_EQ(mainForm.statusPanel(1)->text(), "Klerk");
    EXPECT_FALSE(users().isActive());
}

// "&Change Passwords" ends with a login that signs in: the status bar shows
// whoever logged in there.
TEST_F(LoginDialogTest, ChangePasswordsLoginShowsTheNewUserOnTheMainWindow)
{
    addUser(*fixture.openTable(QStringLiteral("WAGWOORD")), QStringLiteral("Klerk"),
            QStringLiteral("klerk1"), 1);
    MainWindow mainForm(*fixture.session);
    installLoginHooks(*fixture.session, *fixture.data, mainForm);
    // Puts the old name on the status bar first, so the new name at the end can only come from the
    // login.
    mainForm.setGebruiker(fixture.session->Gebruiker);

    bool loginShown = false;
    // The click below waits until the users window is closed, so the answer must be queued
    // beforehand. This timer fires while that window is open and presses its OK; answerLogin then
    // queues a second timer for the login dialog that OK brings up.
    QTimer::singleShot(0, &mainForm, [&] {
        // If no visible users window is found, loginShown stays false and the check after the
        // click reports it.
        for (QWidget *window : QApplication::topLevelWidgets())
            if (auto *users = qobject_cast<UsersWindow *>(window); users && users->isVisible())
                loginShown =
                    answerLogin(QStringLiteral("klerk1"), [users] { users->okButton->click(); });
    });
    mainForm.findChild<QPushButton *>(QStringLiteral("WagwoordButton"))->click();

    EXPECT_TRUE(loginShown);
    EXPECT_EQ(fixture.session->Gebruiker, "Klerk");
    EXPECT_EQ(fixture.session->accessLevel, 1);
    EXPECT_EQ(mainForm.statusPanel(1)->text(), "Klerk");
}

} // namespace
} // namespace velder
