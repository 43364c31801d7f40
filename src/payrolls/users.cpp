// The default administrator, the access levels and the users window's help.
#include "payrolls/users.h"

#include "core/builtin_logins.h"
#include "platform/db/table/table.h"

namespace velder {

const QList<AccessLevel> &accessLevelNames()
{
    static const QList<AccessLevel> names = {
        {5, QStringLiteral("Program opsteller")}, {4, QStringLiteral("Personeelbestuurder")},
        {3, QStringLiteral("Betaalmeester")},     {2, QStringLiteral("Personeelklerk")},
        {1, QStringLiteral("Betaalklerk")},
    };
    return names;
}

void appendAccessLevels(Table &levels)
{
    const QList<AccessLevel> &names = accessLevelNames();
    for (auto level = names.crbegin(); level != names.crend(); ++level) {
        levels.append();
        levels.field("Toegangsvlak").setInteger(level->level);
        levels.field("Beskrywing").setString(level->description);
        levels.post();
    }
}

QList<AccessLevel> readAccessLevels(Table &levels)
{
    QList<AccessLevel> rows;
    for (levels.first(); !levels.eof(); levels.next())
        rows.append(
            {int(levels.field("Toegangsvlak").asInteger()), levels.field("Beskrywing").asString()});
    return rows;
}

bool ensureAdministrator(Table &users, const BuiltinLogins &builtins)
{
    for (users.first(); !users.eof(); users.next()) {
        if (users.field("Toegang").asInteger() == BuiltinLogins::AdministratorLevel)
            return false;
    }
    users.append();
    users.field("Gebruiker").setString(builtins.administratorName());
    users.field("Wagwoord").setString(builtins.administratorPasswordHash());
    users.field("Toegang").setInteger(BuiltinLogins::AdministratorLevel);
    users.post();
    return true;
}

QString usersHelpText(const QString &administratorName)
{
    QStringList lines{QStringLiteral("Die hoogste toegangsvlak is 5 en die laagste is 1."),
                      QString()};
    for (const AccessLevel &level : accessLevelNames()) {
        QString line = QStringLiteral("Vlak %1: %2").arg(level.level).arg(level.description);
        if (level.level == 5)
            line += QStringLiteral(" (alle toegang)");
        lines.append(line);
    }
    lines += {
        QString(),
        QStringLiteral("Daar is plekke waar die betaalmeester toegang het en die "
                       "personeelbestuurder nie, en ook andersom."),
        QStringLiteral("Die betaalmeester het altyd toegang waar die betaalklerk toegang het, "
                       "en die personeelbestuurder waar die personeelklerk toegang het, maar "
                       "nie andersom nie."),
        QString(),
        QStringLiteral("Ten minste een wagwoord moet toegangsvlak 5 hê. As dit per abuis "
                       "verwyder word, word 'n nuwe gebruiker \"%1\" met die aanvanklike "
                       "wagwoord en toegangsvlak 5 outomaties geskep.")
            .arg(administratorName),
        QString(),
        QStringLiteral("Enige aantal gebruikers kan geskep word, elkeen met sy eie wagwoord en "
                       "naam. Verskeie gebruikers kan dieselfde toegangsvlak hê, maar geen twee "
                       "gebruikers mag dieselfde wagwoord hê nie."),
    };
    return lines.join(u'\n');
}

} // namespace velder
