// A launcher for tests: starts nothing, records every start it is asked for.
//
// A test makes the programs it needs present with provide(); starting any
// other program raises the same error as the real launcher, and a name that
// would leave its folder is refused the same way.
#pragma once

#include "platform/launcher/launcher.h"

#include <QHash>
#include <vector>

namespace velder {

struct LaunchCall {
    bool waited = false; // run() rather than startDetached()
    QString program;
    QStringList arguments;
    QString workingFolder;

    bool operator==(const LaunchCall &) const = default;
};

class RecordingLauncher : public Launcher {
public:
    // Makes the program present; run() of it returns exitCode.
    void provide(const QString &program, int exitCode = 0);

    bool exists(const QString &program) const override;
    void startDetached(const QString &program, const QStringList &arguments) override;
    int run(const QString &program, const QStringList &arguments,
            const QString &workingFolder = {}) override;

    const std::vector<LaunchCall> &calls() const { return calls_; }

private:
    int exitCodeOf(const QString &program) const;

    QHash<QString, int> programs_;
    std::vector<LaunchCall> calls_;
};

} // namespace velder
