// The login: which user a password names, the technician, refusals, and the
// built-in passwords kept hashed in the program's settings.
#include "core/builtin_logins.h"
#include "core/program_settings.h"
#include "payrolls/users.h"
#include "platform/ini/ini_file.h"
#include "shell/login/login.h"
#include "shell/login_support.h"
#include "support/payroll_fixture.h"

#include <QDir>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Hands typed passwords straight to Login, without a dialog, and checks who was matched, what the
// session then holds and which message was shown. Login works on the session and on the users
// table opened here, so rows a test adds or removes count at the next attempt. With SignIn a match
// is written to the session; with Confirm it is only available from user(). Both refuse with the
// same message, whatever the reason. The technician is matched from the program's settings or
// built-in values, so an empty table does not shut him out.
class LoginTest : public ::testing::Test {
protected:
    LoginTest() { users = fixture.openTable(QStringLiteral("WAGWOORD")); }

    // Sets a name and level that no case expects from a sign-in. A refused attempt must leave both
    // alone and an accepted one must replace both.
    void forgetSessionUser()
    {
        fixture.session->Gebruiker = QStringLiteral("vorige");
        fixture.session->accessLevel = 0;
    }

    // Declared before users, so the table is destroyed before the payroll it was opened from.
    PayrollFixture fixture;
    std::unique_ptr<Table> users;
};

TEST_F(LoginTest, SignInTakesTheTechnicianOrTheFirstUserWhosePasswordMatchesExactly)
{
    // Two users with one password: the first in the table wins, Klerk A with level 1, although
    // Klerk B has the higher level.
    addUser(*users, QStringLiteral("Klerk A"), QStringLiteral("gedeel"), 1);
    addUser(*users, QStringLiteral("Klerk B"), QStringLiteral("gedeel"), 2);
    // The refused rows are accepted passwords with the case of letters changed, and an empty one.
    const struct {
        const char *typed;
        const char *user; // nothing: refused
        int level;
    } cases[] = {
        {"Toets-5", "TOETS", 5}, {"gedeel", "Klerk A", 1}, {"varnek", "Velder Lone Technician", 5},
        {"GEDEEL", nullptr, 0},  {"toets-5", nullptr, 0},  {"Varnek", nullptr, 0},
        {"", nullptr, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        // Needed for each case, since an accepted attempt leaves its user in the session for the
        // next.
        forgetSessionUser();
        // The prompt keeps the messages of all cases, so an accepted attempt is judged by the
        // count not having grown.
        const int errorsBefore = fixture.prompt.count(ShownKind::Error);
        Login login(*fixture.session, *users, LoginUse::SignIn);
        EXPECT_EQ(login.attempt(QString::fromLatin1(c.typed)), c.user != nullptr);
        if (c.user) {
            EXPECT_EQ(fixture.session->Gebruiker, c.user);
            EXPECT_EQ(fixture.session->accessLevel, c.level);
            EXPECT_EQ(fixture.prompt.count(ShownKind::Error), errorsBefore);
        } else {
            EXPECT_EQ(fixture.session->Gebruiker, "vorige");
            EXPECT_EQ(fixture.session->accessLevel, 0);
            EXPECT_EQ(fixture.prompt.shown().back().text, "Ongeldige wagwoord");
        }
    }
}

TEST_F(LoginTest, RefusalSpeaksTheProgramsLanguage)
{
    for (const bool eng : {false, true}) {
        // Set before Login is made; the wrong password itself is the same in both rounds.
        fixture.session->english = eng;
        Login login(*fixture.session, *users, LoginUse::SignIn);
        EXPECT_FALSE(login.attempt(QStringLiteral("verkeerd")));
        EXPECT_EQ(fixture.prompt.shown().back().kind, ShownKind::Error);
        EXPECT_EQ(fixture.prompt.shown().back().text,
                  eng ? "Invalid password" : "Ongeldige wagwoord");
    }
}

TEST_F(LoginTest, WithoutUsersOnlyTheTechnicianGetsIn)
{
    // Removes the fixture's user, so even his right password is now refused.
    users->emptyTable();
    Login login(*fixture.session, *users, LoginUse::SignIn);
    EXPECT_FALSE(login.attempt(PayrollFixture::UserPassword));
    // The same Login takes another attempt after a refusal, as the dialog does when it stays open.
    EXPECT_TRUE(login.attempt(QStringLiteral("varnek")));
    EXPECT_EQ(fixture.session->Gebruiker, "Velder Lone Technician");
}

TEST_F(LoginTest, ConfirmationChecksPasswordAndLevelButKeepsTheSessionsUser)
{
    addUser(*users, QStringLiteral("Klerk"), QStringLiteral("klerk1"), 1);
    Login anyLevel(*fixture.session, *users, LoginUse::Confirm);
    // ASSERT, because the next lines look into user(), which needs a match.
    ASSERT_TRUE(anyLevel.attempt(QStringLiteral("klerk1")));
    EXPECT_EQ(anyLevel.user()->name, "Klerk");
    EXPECT_EQ(anyLevel.user()->level, 1);

    Login levelFive(*fixture.session, *users, LoginUse::Confirm, {5});
    // The password is right but its user has level 1, outside the list, and the message does not
    // tell that apart from a wrong password.
    EXPECT_FALSE(levelFive.attempt(QStringLiteral("klerk1")));
    EXPECT_EQ(fixture.prompt.shown().back().text, "Ongeldige wagwoord");
    // The technician counts as level 5 and so passes the list.
    EXPECT_TRUE(levelFive.attempt(QStringLiteral("varnek")));

    EXPECT_EQ(fixture.session->Gebruiker, PayrollFixture::UserName);
    EXPECT_EQ(fixture.session->accessLevel, 5);
}

TEST_F(LoginTest, BuiltInPasswordsAreHashedSettingsOfTheProgramFolder)
{
    // The settings are written before Login and BuiltinLogins are made, and as hashes, the form in
    // which passwords are expected there.
    IniFile settings(QDir(fixture.programFolder).filePath(ProgramSettings::FileName));
    settings.writeString("Logins", "TechnicianPassword", hashPassword(QStringLiteral("nuut")));
    settings.writeString("Logins", "AdministratorName", QStringLiteral("Baas"));
    settings.writeString("Logins", "AdministratorPassword", hashPassword(QStringLiteral("begin")));

    Login login(*fixture.session, *users, LoginUse::SignIn);
    // The stored hash replaces the built-in password instead of adding a second one. The
    // technician's name was not written, so it keeps its built-in value.
    EXPECT_FALSE(login.attempt(QStringLiteral("varnek")));
    EXPECT_TRUE(login.attempt(QStringLiteral("nuut")));
    EXPECT_EQ(fixture.session->Gebruiker, "Velder Lone Technician");

    // ensureAdministrator adds a user only if no level-5 user is left, so the fixture's must go
    // first.
    users->emptyTable();
    ASSERT_TRUE(ensureAdministrator(*users, BuiltinLogins(fixture.programFolder)));
    // The Login made before the row was added finds it, so the table is searched at each attempt.
    EXPECT_TRUE(login.attempt(QStringLiteral("begin")));
    EXPECT_EQ(fixture.session->Gebruiker, "Baas");
    // The level comes from ensureAdministrator; the settings above give only a name and a
    // password.
    EXPECT_EQ(fixture.session->accessLevel, 5);
}

} // namespace
} // namespace velder
