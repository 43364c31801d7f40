// The backup and restore runs of the backup wizard.
#include "payrolls/backup_run.h"

#include "platform/error.h"
#include "platform/prompt/prompt.h"
#include "payrolls/backup_generations.h"
#include "payrolls/backup_places.h"
#include "payrolls/payroll_archive.h"
#include "payrolls/send_data.h"
#include "core/session.h"

#include <QDir>

namespace velder {

namespace {

void showException(Prompt &prompt, const Error &error)
{
    prompt.error(QStringLiteral("Exception: ") + error.message());
}

void restoreArchive(Session &session, const QString &archivePath)
{
    const QString payroll = archivedPayrollName(archivePath);
    // The name becomes a folder of the data root: "." or a hidden name would
    // put the restore somewhere no payroll lives.
    if (payroll.startsWith(u'.'))
        throw Error(QStringLiteral("%1 holds no payroll.").arg(archivePath));
    restorePayrollArchive(session.databases, {session.DataRoot, payroll}, archivePath);
}

} // namespace

void backUpPayrolls(Session &session, const QStringList &payrolls, const ArchivePlace &place)
{
    for (const QString &payroll : payrolls) {
        if (place.keepsGenerations)
            shiftBackupGenerations(place.folder, payroll);
        const QString archive = place.archivePath(payroll);
        try {
            writeSendData(session.ProgramFolder, QStringLiteral("ZIP"), archive);
            writePayrollArchive(session.databases, {session.DataRoot, payroll}, archive);
        } catch (const Error &error) {
            showException(session.prompt, error);
        }
    }
}

bool forwardBackupToSupport(Prompt &prompt)
{
    prompt.inform(QStringLiteral("Backup complete"));
    return prompt.ask(QStringLiteral("Do you want to forward the backup to Velder Lone Support?"),
                      QuestionKind::Information, Buttons::YesNo) == Answer::Yes;
}

void restoreArchives(Session &session, const QStringList &fileNames, const QString &folder)
{
    for (const QString &fileName : fileNames) {
        try {
            restoreArchive(session, QDir(folder).filePath(fileName));
        } catch (const Error &error) {
            showException(session.prompt, error);
        }
    }
    session.prompt.inform(QStringLiteral("Restore completed"));
}

} // namespace velder
