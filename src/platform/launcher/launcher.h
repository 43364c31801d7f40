// Starting outside programs (fingerprint programs, the table repair program).
//
// Logic names a program by its bare file name; the launcher finds it in one
// folder (the program folder or a folder from a path setting) and starts it by
// its absolute path with an argument list, never through a shell, so no
// argument is ever re-read as a command.  Tests put a RecordingLauncher in its
// place.
#pragma once

#include "platform/error.h"

#include <QString>
#include <QStringList>

namespace velder {

class Launcher {
public:
    virtual ~Launcher() = default;

    // Whether the program is there to start; false for a name that is refused.
    virtual bool exists(const QString &program) const = 0;
    // Starts the program and returns at once.
    virtual void startDetached(const QString &program, const QStringList &arguments) = 0;
    // Starts the program, waits for it to end and returns its exit code.  An
    // empty working folder means the program's own folder.
    virtual int run(const QString &program, const QStringList &arguments,
                    const QString &workingFolder = {}) = 0;
};

// A program name may come from a setting or a file, so it must not reach out
// of its folder: refuses an empty name and one holding a separator or "..".
bool isPlainProgramName(const QString &program);
void checkProgramName(const QString &program);

// The error for a program that is not there, the same from every launcher.
Error programMissing(const QString &program);

class ProcessLauncher : public Launcher {
public:
    explicit ProcessLauncher(const QString &folder);

    bool exists(const QString &program) const override;
    void startDetached(const QString &program, const QStringList &arguments) override;
    int run(const QString &program, const QStringList &arguments,
            const QString &workingFolder = {}) override;

private:
    QString pathOf(const QString &program) const;
    QString existingPathOf(const QString &program) const;

    QString folder_;
};

} // namespace velder
