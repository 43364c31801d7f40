// The two warnings and the restores of "&Restore and Replace".
#include "payrolls/backup/restore_replace.h"

#include "core/session.h"
#include "payrolls/backup/payroll_archive.h"
#include "payrolls/backup/restore_rights.h"
#include "payrolls/backup/restored_format.h"
#include "platform/error.h"
#include "platform/prompt/default_no.h"
#include "platform/prompt/prompt.h"

#include <QDir>
#include <QFileInfo>

namespace velder {

namespace {

bool confirmed(Prompt &prompt)
{
    return askDefaultNo(prompt, QStringLiteral("Restore selected company - are you sure?"),
                        QuestionKind::Warning) == Answer::Yes &&
           askDefaultNo(prompt,
                        QStringLiteral("Final warning : The existing company or payroll will be "
                                       "replaced by the selected backup - are you sure?"),
                        QuestionKind::Warning) == Answer::Yes;
}

// False when the restore failed, which has been said.
bool restoreReplacingArchive(Session &session, const QString &fileName)
{
    const QString payroll = QFileInfo(fileName).completeBaseName();
    try {
        restorePayrollArchive(session.databases, {session.dataRoot, payroll},
                              QDir(session.programFolder).filePath(fileName));
        upgradeRestoredPayroll(session, payroll);
        return true;
    } catch (const Error &error) {
        session.prompt.error(QStringLiteral("Exception: ") + error.message());
        return false;
    }
}

} // namespace

bool restoreAndReplace(Session &session, const QStringList &fileNames, const ShowRestore &showing)
{
    if (!loginMayRestore(session.databases, session.prompt) || !confirmed(session.prompt))
        return false;
    bool failed = false;
    for (const QString &fileName : fileNames)
        showing(fileName, [&session, &fileName, &failed] {
            failed |= !restoreReplacingArchive(session, fileName);
        });
    if (!failed)
        session.prompt.inform(QStringLiteral("Restoring of selected payroll complete"));
    return true;
}

} // namespace velder
