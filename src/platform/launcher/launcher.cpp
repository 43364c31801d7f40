// Starts outside programs with QProcess by absolute path from one folder.
#include "platform/launcher/launcher.h"

#include "platform/files/path_lookup.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace velder {

bool isPlainProgramName(const QString &program)
{
    return !program.isEmpty() && !program.contains(u'/') && !program.contains(u'\\') &&
           !program.contains(QStringLiteral(".."));
}

void checkProgramName(const QString &program)
{
    if (!isPlainProgramName(program))
        throw Error(QStringLiteral("\"%1\" is not a program name: it may not name another folder.")
                        .arg(program));
}

Error programMissing(const QString &program)
{
    return Error(QStringLiteral("The program \"%1\" was not found.").arg(program));
}

ProcessLauncher::ProcessLauncher(const QString &folder)
    : folder_(QFileInfo(folder).absoluteFilePath())
{}

bool ProcessLauncher::exists(const QString &program) const
{
    return isPlainProgramName(program) && !pathOf(program).isEmpty();
}

void ProcessLauncher::startDetached(const QString &program, const QStringList &arguments)
{
    const QString path = existingPathOf(program);
    if (!QProcess::startDetached(path, arguments, QFileInfo(path).absolutePath()))
        throw Error(QStringLiteral("The program \"%1\" could not be started.").arg(path));
}

int ProcessLauncher::run(const QString &program, const QStringList &arguments,
                         const QString &workingFolder)
{
    const QString path = existingPathOf(program);
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setWorkingDirectory(workingFolder.isEmpty() ? QFileInfo(path).absolutePath()
                                                        : workingFolder);
    process.start(path, arguments);
    if (!process.waitForStarted(-1))
        throw Error(QStringLiteral("The program \"%1\" could not be started: %2")
                        .arg(path, process.errorString()));
    process.waitForFinished(-1);
    if (process.exitStatus() != QProcess::NormalExit)
        throw Error(QStringLiteral("The program \"%1\" stopped abnormally.").arg(path));
    return process.exitCode();
}

// The program's absolute path, or nothing when it is not there.  Names from
// the original program may differ in case from the file on disk.
QString ProcessLauncher::pathOf(const QString &program) const
{
    const QString path = findCaseInsensitive(folder_, program);
    return QFileInfo(path).isFile() ? path : QString();
}

QString ProcessLauncher::existingPathOf(const QString &program) const
{
    checkProgramName(program);
    const QString path = pathOf(program);
    if (path.isEmpty())
        throw programMissing(QDir(folder_).filePath(program));
    return path;
}

} // namespace velder
