// Showing the login dialog and the users window for their callers.
#include "shell/login/login_hooks_gui.h"

#include "core/session.h"
#include "data/data_module.h"
#include "platform/error.h"
#include "platform/prompt/prompt.h"
#include "shell/login/login_dialog.h"
#include "shell/login/users_window.h"
#include "shell/mainwindow/main_window.h"

namespace velder {

namespace {

// The dialog's Tag; a table that cannot be opened is shown and counts as refused.
int showLogin(Session &session, Table &users, LoginUse use, QList<int> levels, QWidget *parent)
{
    try {
        LoginDialog login(session, users, use, std::move(levels), parent);
        login.exec();
        return login.tag();
    } catch (const Error &error) {
        session.prompt.error(error.message());
        return 0;
    }
}

} // namespace

bool signInOver(Session &session, Table &users, QWidget *parent)
{
    return showLogin(session, users, LoginUse::SignIn, EveryLevel, parent) == 1;
}

bool signIn(Session &session, Table &users, MainWindow &mainForm)
{
    if (!signInOver(session, users, &mainForm))
        return false;
    mainForm.setGebruiker(session.Gebruiker);
    return true;
}

bool confirmLogin(Session &session, Table &users, QWidget *parent, QList<int> levels)
{
    return showLogin(session, users, LoginUse::Confirm, std::move(levels), parent) == 1;
}

void installLoginHooks(Session &session, DataModule &data, MainWindow &mainForm)
{
    mainForm.setLoginHook([&] { signIn(session, data.users, mainForm); });
    mainForm.setUsersHook([&] {
        try {
            UsersWindow users(
                session, data.users, data.accessRights, [&] { mainForm.closePayroll(); },
                [&] { mainForm.setGebruiker(session.Gebruiker); }, &mainForm);
            users.exec();
        } catch (const Error &error) {
            session.prompt.error(error.message());
        }
    });
}

} // namespace velder
