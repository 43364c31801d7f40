// The backup and restore runs of the backup wizard.
#include "payrolls/backup/backup_run.h"

#include "core/session.h"
#include "payrolls/backup/backup_generations.h"
#include "payrolls/backup/backup_places.h"
#include "payrolls/backup/payroll_archive.h"
#include "payrolls/backup/restore_rights.h"
#include "payrolls/backup/restored_format.h"
#include "payrolls/send_data.h"
#include "platform/error.h"
#include "platform/i18n/texts.h"
#include "platform/prompt/prompt.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace velder {

namespace {

void showException(Prompt &prompt, const Error &error)
{
    prompt.error(QStringLiteral("Exception: ") + error.message());
}

bool replacingAgreed(Session &session, const QString &payroll, const QString &archivePath)
{
    const QString made =
        QLocale().toString(QFileInfo(archivePath).lastModified(), QLocale::ShortFormat);
    const QString question =
        pick(session.english,
             QStringLiteral("Dit vervang stelsel %1 met die rugsteun van %2; wat sedertdien "
                            "ingevoer is, gaan verlore. Gaan voort?"),
             QStringLiteral("This replaces payroll %1 with the backup of %2; what was entered "
                            "since is lost. Go on?"))
            .arg(payroll, made);
    return session.prompt.ask(question, QuestionKind::Warning, Buttons::YesNo, QString(),
                              Answer::No) == Answer::Yes;
}

// False when the person chose to keep the payroll as it is.  An archive of
// an earlier build is brought to the tables' present format at once
// (restored_format.h).
bool restoreArchive(Session &session, const QString &archivePath)
{
    const QString payroll = archivedPayrollName(archivePath);
    // The name becomes a folder of the data root: "." or a hidden name would
    // put the restore somewhere no payroll lives.
    if (payroll.startsWith(u'.'))
        throw Error(QStringLiteral("%1 holds no payroll.").arg(archivePath));
    if (!replacingAgreed(session, payroll, archivePath))
        return false;
    restorePayrollArchive(session.databases, {session.dataRoot, payroll}, archivePath);
    upgradeRestoredPayroll(session, payroll);
    return true;
}

} // namespace

QStringList backUpPayrolls(Session &session, const QStringList &payrolls, const ArchivePlace &place)
{
    QStringList written;
    for (const QString &payroll : payrolls) {
        if (place.keepsGenerations)
            shiftBackupGenerations(place.folder, payroll);
        const QString archive = place.archivePath(payroll);
        try {
            writeSendData(session.programFolder, QStringLiteral("ZIP"), archive);
            writePayrollArchive(session.databases, {session.dataRoot, payroll}, archive);
            written.append(QDir::toNativeSeparators(QFileInfo(archive).absoluteFilePath()));
        } catch (const Error &error) {
            showException(session.prompt, error);
        }
    }
    return written;
}

bool forwardBackupToSupport(Prompt &prompt, const QStringList &archives)
{
    prompt.inform(QStringLiteral("Backup complete:\n") + archives.join(u'\n'));
    return prompt.ask(QStringLiteral("Do you want to forward the backup to Velder Lone Support?"),
                      QuestionKind::Information, Buttons::YesNo, QString(),
                      Answer::No) == Answer::Yes;
}

void restoreArchives(Session &session, const QStringList &fileNames, const QString &folder)
{
    if (!loginMayRestore(session.databases, session.prompt))
        return;
    bool restored = false;
    bool failed = false;
    for (const QString &fileName : fileNames) {
        try {
            restored |= restoreArchive(session, QDir(folder).filePath(fileName));
        } catch (const Error &error) {
            failed = true;
            showException(session.prompt, error);
        }
    }
    // A failure was said as it happened; "completed" would hide it.
    if (restored && !failed)
        session.prompt.inform(QStringLiteral("Restore completed"));
}

} // namespace velder
