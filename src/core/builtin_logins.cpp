// Reading the built-in logins from the program's settings.
#include "core/builtin_logins.h"

#include "core/program_settings.h"
#include "core/session.h"
#include "platform/prompt/prompt.h"
#include "platform/secrets/password_hash.h"

#include <QDir>

namespace velder {

const QString BuiltinLogins::TechnicianName = QStringLiteral("Velder Lone Technician");

namespace {

const QString Section = QStringLiteral("Logins");

// Hashes of the original passwords and code, so that none is in the program in clear.
const QString DefaultTechnicianHash = QStringLiteral(
    "pbkdf2-sha256$100000$7FyhdYYWWorIBXlGQDMBNg==$66d4aoJ8tIOCoAprA4HQfWOODtZUiiuJGZaEBzq1mEY=");
const QString DefaultAdministratorHash = QStringLiteral(
    "pbkdf2-sha256$100000$BKHFLhuiitv3V1i5GYEWHg==$5/zoFg+9GArZfY9C68po/F4vAht8zHOnkKTLnfxgM0Q=");
const QString DefaultTechnicianCodeHash = QStringLiteral(
    "pbkdf2-sha256$100000$z0ELWdt0Rr4vC1a+Vlw7GQ==$Pdtnx7UZGmulz1RkEZUrmlSJ4g61Z2lOB3wsxxEUGk8=");

} // namespace

BuiltinLogins::BuiltinLogins(const QString &programFolder)
    : ini_(QDir(programFolder).filePath(ProgramSettings::FileName))
{}

QString BuiltinLogins::setting(const QString &key, const QString &defaultValue) const
{
    return ini_.readString(Section, key, defaultValue);
}

bool BuiltinLogins::isTechnicianPassword(const QString &typed) const
{
    return verifyPassword(typed,
                          setting(QStringLiteral("TechnicianPassword"), DefaultTechnicianHash));
}

bool BuiltinLogins::isAdministratorPassword(const QString &typed) const
{
    return verifyPassword(typed, administratorPasswordHash());
}

bool BuiltinLogins::isTechnicianCode(const QString &typed) const
{
    return verifyPassword(typed,
                          setting(QStringLiteral("TechnicianCode"), DefaultTechnicianCodeHash));
}

bool BuiltinLogins::isAuthorizationCode(const QString &typed) const
{
    return verifyPassword(typed,
                          setting(QStringLiteral("AuthorizationCode"), DefaultTechnicianCodeHash));
}

QString BuiltinLogins::administratorName() const
{
    return setting(QStringLiteral("AdministratorName"), QStringLiteral("Gebruiker5"));
}

QString BuiltinLogins::administratorPasswordHash() const
{
    return setting(QStringLiteral("AdministratorPassword"), DefaultAdministratorHash);
}

bool technicianCodeTyped(Session &session)
{
    const auto typed = session.prompt.inputText(QStringLiteral("Input"),
                                                QStringLiteral("Enter Pawsword"), {}, true);
    return typed && BuiltinLogins(session.programFolder).isTechnicianCode(*typed);
}

} // namespace velder
