// Removing a payroll folder: question, login, PDF folders, files, folder.
#include "payrolls/open/delete_payroll.h"

#include "core/session.h"
#include "payrolls/backup/payroll_files.h"
#include "payrolls/payroll_table_names.h"
#include "platform/db/databases.h"
#include "platform/db/db_errors.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/payroll_hold.h"
#include "platform/error.h"
#include "platform/files/path_lookup.h"
#include "platform/i18n/texts.h"
#include "platform/prompt/default_no.h"
#include "platform/prompt/held_back_prompt.h"
#include "platform/prompt/prompt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <optional>
#include <system_error>

namespace velder {

namespace {

const QString OutputFolderName = QStringLiteral("OPG");

const QString EnglishEraseFailure =
    QStringLiteral("An error accurred while attempting to delete '");
const QString AfrikaansEraseFailure = QStringLiteral("Daar was 'n fout met die uitwis van '");

std::filesystem::path fsPath(const QString &path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

[[noreturn]] void raise(const std::error_code &failure, const QString &path)
{
    throw Error(QStringLiteral("%1: %2").arg(QString::fromStdString(failure.message()), path));
}

// An empty folder; one that is not empty or is in use raises the system's text.
void removeFolder(const QString &path)
{
    std::error_code failure;
    std::filesystem::remove(fsPath(path), failure);
    if (failure)
        raise(failure, path);
}

void removeTree(const QString &path)
{
    std::error_code failure;
    std::filesystem::remove_all(fsPath(path), failure);
    if (failure)
        raise(failure, path);
}

// The names of a folder's entries of the given kinds that do not begin with ".".
QStringList entriesOf(const QString &folder, QDir::Filters kinds)
{
    QStringList names;
    for (const QString &name :
         QDir(folder).entryList(kinds | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted)) {
        if (!name.startsWith(u'.'))
            names.append(name);
    }
    return names;
}

// Erases every entry of the folder as a file, in listing order; a folder
// among them cannot be.  False after showing the first entry that failed.
bool eraseFiles(Prompt &prompt, const QString &folder, const QString &failureText)
{
    const QDir dir(folder);
    for (const QString &name : entriesOf(folder, QDir::AllEntries)) {
        const QString path = dir.filePath(name);
        if (!QFile::remove(path)) {
            prompt.error(failureText + path + u'\'');
            return false;
        }
    }
    return true;
}

// The output folder's sub-folders go first, each emptied of its files.
bool emptyOutputFolder(Prompt &prompt, const QString &folder)
{
    const QDir dir(folder);
    for (const QString &name : entriesOf(folder, QDir::Dirs)) {
        if (!eraseFiles(prompt, dir.filePath(name), EnglishEraseFailure))
            return false;
        removeFolder(dir.filePath(name));
    }
    return true;
}

bool confirmedByUser(Session &session, const QString &folder, const ConfirmLogin &confirm)
{
    // Checked first, so that a folder that is no payroll gets no database made in it.
    if (!Databases::folderHoldsTables(folder, {UsersTable}))
        throw tableMissing(UsersTable, folder);
    Table users(session.databases, UsersTable);
    users.setDatabaseFolder(folder);
    return confirm(users);
}

} // namespace

QStringList deletableFolders(const QString &dataRoot)
{
    return entriesOf(dataRoot, QDir::Dirs);
}

bool deletePayroll(Session &session, const QString &name, const ConfirmLogin &confirm)
{
    Prompt &prompt = session.prompt;
    if (askDefaultNo(prompt, QStringLiteral("Delete '") + name + QStringLiteral("' permanently?"),
                     QuestionKind::Warning) != Answer::Yes)
        return false;
    const QString folder = QDir(session.dataRoot).filePath(name);
    if (name.compare(OutputFolderName, Qt::CaseInsensitive) == 0) {
        if (!emptyOutputFolder(prompt, folder))
            return false;
    } else if (!confirmedByUser(session, folder, confirm)) {
        return false;
    }
    // On a server the tables go with the folder, not from under another
    // computer's step that has the payroll to itself; what is said comes
    // after it let go.
    const MessagesHeldBack messages(session.heldBackPrompt);
    std::optional<PayrollHold> hold;
    if (name.compare(OutputFolderName, Qt::CaseInsensitive) != 0) {
        try {
            hold.emplace(session.databases, folder);
        } catch (const Error &error) {
            prompt.error(error.message());
            return false;
        }
    }
    session.databases.forget(folder);
    for (const QString &pdf : PayrollPdfFolders) {
        const QString path = findCaseInsensitive(folder, pdf);
        if (QFileInfo(path).isDir())
            removeTree(path);
    }
    if (!eraseFiles(prompt, folder,
                    pick(session.english, AfrikaansEraseFailure, EnglishEraseFailure)))
        return false;
    removeFolder(folder);
    session.databases.folderRemoved(folder);
    prompt.inform(u'\'' + name + QStringLiteral("' was successfully deleted"));
    return true;
}

} // namespace velder
