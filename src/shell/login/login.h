// The login: a password alone names the user.
//
// The technician's password is tried first; then the payroll's users in the
// table's order, and the first whose stored hash takes the typed password is
// the one logged in, so two users with one password log in as the first.
// A sign-in makes that user the session's user and access level; a
// confirmation (before deleting a payroll, editing history, or leaving the
// users window) only checks the password and the level, and the session keeps
// the user it had.
#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace velder {

class BuiltinLogins;
class Table;
struct Session;

struct LoginUser {
    QString name;
    int level = 0;
};

enum class LoginUse { SignIn, Confirm };

inline const QList<int> EveryLevel{1, 2, 3, 4, 5};

// The user the typed password belongs to, or nothing.  Moves the cursor of `users`.
std::optional<LoginUser> findLogin(Table &users, const QString &typed,
                                   const BuiltinLogins &builtins);

// The attempts of one login dialog.
class Login {
public:
    // `users` is the payroll's "WAGWOORD", open; a password whose user holds
    // none of `levels` is refused like a wrong one.
    Login(Session &session, Table &users, LoginUse use, QList<int> levels = EveryLevel);

    // Accepts or refuses the typed password; a refusal shows "Invalid password"
    // ("Ongeldige wagwoord" in Afrikaans).
    bool attempt(const QString &typed);
    // The user of the accepted password.
    const std::optional<LoginUser> &user() const { return user_; }

private:
    Session &session_;
    Table &users_;
    LoginUse use_;
    QList<int> levels_;
    std::optional<LoginUser> user_;
};

} // namespace velder
