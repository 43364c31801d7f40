// Records the starts asked of a test's launcher.
#include "support/recording_launcher.h"

namespace velder {

void RecordingLauncher::provide(const QString &program, int exitCode)
{
    programs_.insert(program, exitCode);
}

bool RecordingLauncher::exists(const QString &program) const
{
    return isPlainProgramName(program) && programs_.contains(program);
}

void RecordingLauncher::startDetached(const QString &program, const QStringList &arguments)
{
    exitCodeOf(program); // raises for a program that is not there
    calls_.push_back({false, program, arguments, {}});
}

int RecordingLauncher::run(const QString &program, const QStringList &arguments,
                           const QString &workingFolder)
{
    const int exitCode = exitCodeOf(program);
    calls_.push_back({true, program, arguments, workingFolder});
    return exitCode;
}

int RecordingLauncher::exitCodeOf(const QString &program) const
{
    checkProgramName(program);
    const auto found = programs_.constFind(program);
    if (found == programs_.constEnd())
        throw programMissing(program);
    return *found;
}

} // namespace velder
