// Checking a typed password against the technician and the payroll's users.
#include "shell/login/login.h"

#include "core/builtin_logins.h"
#include "core/session.h"
#include "platform/db/table/table.h"
#include "platform/i18n/texts.h"
#include "platform/prompt/prompt.h"
#include "platform/secrets/password_hash.h"

namespace velder {

std::optional<LoginUser> findLogin(Table &users, const QString &typed,
                                   const BuiltinLogins &builtins)
{
    if (builtins.isTechnicianPassword(typed))
        return LoginUser{BuiltinLogins::TechnicianName, BuiltinLogins::TechnicianLevel};
    for (users.first(); !users.eof(); users.next()) {
        if (verifyPassword(typed, users.field("Wagwoord").asString()))
            return LoginUser{users.field("Gebruiker").asString(),
                             int(users.field("Toegang").asInteger())};
    }
    return std::nullopt;
}

Login::Login(Session &session, Table &users, LoginUse use, QList<int> levels)
    : session_(session), users_(users), use_(use), levels_(std::move(levels))
{}

bool Login::attempt(const QString &typed)
{
    user_ = findLogin(users_, typed, BuiltinLogins(session_.programFolder));
    if (user_ && !levels_.contains(user_->level))
        user_.reset();
    if (!user_) {
        session_.prompt.error(pick(session_.english, QStringLiteral("Ongeldige wagwoord"),
                                   QStringLiteral("Invalid password")));
        return false;
    }
    if (use_ == LoginUse::SignIn) {
        session_.Gebruiker = user_->name;
        session_.accessLevel = user_->level;
    }
    return true;
}

} // namespace velder
