// The users grid's columns and what each takes.
#include "shell/login/users_grid.h"

#include "platform/secrets/password_hash.h"

namespace velder::UsersGrid {

namespace {

std::optional<QString> passwordHash(const QString &typed)
{
    if (typed.isEmpty())
        return std::nullopt;
    return hashPassword(typed.left(PasswordLength));
}

std::optional<QString> accessLevel(const QString &typed)
{
    bool isNumber = false;
    const int level = typed.toInt(&isNumber);
    if (!isNumber || level < 1 || level > 5)
        return std::nullopt;
    return QString::number(level);
}

} // namespace

QList<GridColumn> columns()
{
    return {{.field = QStringLiteral("Gebruiker"), .title = QStringLiteral("User")},
            {.field = QStringLiteral("Wagwoord"),
             .title = QStringLiteral("Password"),
             .shown = GridColumn::Shown::Hidden,
             .parse = passwordHash},
            {.field = QStringLiteral("Toegang"),
             .title = QStringLiteral("Access"),
             .parse = accessLevel}};
}

} // namespace velder::UsersGrid
