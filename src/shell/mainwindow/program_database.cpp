// Opening the program folder's shared database at start-up.
#include "shell/mainwindow/program_database.h"

#include "core/servers/database_server.h"
#include "platform/db/connection/sqlite.h"
#include "platform/db/copies/database_check.h"
#include "platform/db/databases.h"
#include "platform/db/db_errors.h"
#include "platform/prompt/prompt.h"

#include <QDir>
#include <QFileInfo>

namespace velder {

namespace {

const QString DamagedText =
    QStringLiteral("The program's shared database %1 is damaged: %2. Restore it from a backup or "
                   "run the table checker.");
const QString UnreachableText =
    QStringLiteral("%1\nThe payrolls in this computer's folders are opened instead.");
const QString PasswordCaption = QStringLiteral("Database server");
const QString PasswordLabel = QStringLiteral("Password for the database server %1/%2:");
const QString PasswordNotKeptText =
    QStringLiteral("The database server's password could not be kept on this computer: no "
                   "password store is running.");
const QString EmptyText = QStringLiteral(
    "The program's shared database %1 is empty (0 bytes). Make it anew with empty tables? The "
    "declarations it held are then gone; choose No to end the program and restore it from a "
    "backup.");

// True when the file is empty and the person would not have it made anew.
bool emptyFileRefused(Prompt &prompt, const QString &path)
{
    const QFileInfo file(path);
    if (!file.exists() || file.size() > 0)
        return false;
    return prompt.ask(EmptyText.arg(QDir::toNativeSeparators(path)), QuestionKind::Warning,
                      Buttons::YesNo) != Answer::Yes;
}

// The databases on the server.  When the server refuses the kept password
// (or there is none), the person is asked for it, once more after a refused
// one; a typed password is kept once the server took it.  Raises the refusal
// when the person cancels.
std::unique_ptr<Databases> connectToServer(Prompt &prompt, const QString &programFolder,
                                           const SchemaRegistry &registry, ServerAddress server,
                                           SecretStore &secrets)
{
    constexpr int Asks = 2;
    for (int asked = 0;; ++asked) {
        try {
            auto databases = std::make_unique<Databases>(programFolder, registry, server);
            if (asked > 0 && !keepDatabaseServerPassword(secrets, server.password))
                prompt.warn(PasswordNotKeptText);
            return databases;
        } catch (const ServerPasswordRefused &) {
            if (asked == Asks)
                throw;
            const std::optional<QString> password = prompt.inputText(
                PasswordCaption, PasswordLabel.arg(server.host, server.database), {}, true);
            if (!password)
                throw;
            server.password = *password;
        }
    }
}

// The databases on the server, its shared tables made where missing;
// nothing, once the reason is said, when the program got into the server's
// database but cannot work there (the login is no member of the owner's role,
// the database is not set up): the payrolls are the server's, and local files
// in their place would hide what a clerk enters from the office.  Raises
// ServerNotEntered when it did not get in.
std::unique_ptr<Databases> openOnServer(Prompt &prompt, const QString &programFolder,
                                        const SchemaRegistry &registry, const ServerAddress &server,
                                        SecretStore &secrets)
{
    try {
        auto databases = connectToServer(prompt, programFolder, registry, server, secrets);
        databases->requireOwnerRole(QStringLiteral("open the payrolls"));
        databases->createRegisteredTables(programFolder, DatabaseKind::ProgramFolder);
        return databases;
    } catch (const ServerNotEntered &) {
        throw;
    } catch (const Error &error) {
        prompt.error(error.message());
        return nullptr;
    }
}

} // namespace

std::unique_ptr<Databases> openProgramDatabases(Prompt &prompt, const QString &programFolder,
                                                const SchemaRegistry &registry,
                                                const std::optional<ServerAddress> &server,
                                                SecretStore &secrets)
{
    if (server) {
        try {
            return openOnServer(prompt, programFolder, registry, *server, secrets);
        } catch (const ServerNotEntered &error) {
            prompt.error(UnreachableText.arg(error.message()));
        }
    }
    return openProgramDatabases(prompt, programFolder, registry);
}

std::unique_ptr<Databases> openProgramDatabases(Prompt &prompt, const QString &programFolder,
                                                const SchemaRegistry &registry)
{
    const QString path = Databases::databasePath(programFolder);
    if (emptyFileRefused(prompt, path))
        return nullptr;
    const bool holdsNothing = QFileInfo(path).size() == 0; // also when missing
    try {
        auto databases = std::make_unique<Databases>(programFolder, registry);
        // A damaged page in the middle of a table would otherwise show only
        // when a step first reads it, without naming the file.
        const QStringList faults = databaseFaults(databases->connection(), CheckDepth::Quick);
        if (!faults.isEmpty())
            throw DamagedDatabase(faults.join(QStringLiteral("; ")));
        // SQLite leaves a new file empty until its first table; a run that ends
        // early must not leave one that the next start takes for an emptied file.
        if (holdsNothing)
            databases->createRegisteredTables(programFolder, DatabaseKind::ProgramFolder);
        return databases;
    } catch (const DamagedDatabase &damage) {
        prompt.error(DamagedText.arg(QDir::toNativeSeparators(path), damage.message()));
    } catch (const Error &error) {
        prompt.error(error.message());
    }
    return nullptr;
}

} // namespace velder
