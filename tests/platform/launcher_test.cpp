// The launcher starts only programs inside its folder, by absolute path and
// without a shell, and raises a clear error for a program that is not there.
#include "platform/launcher/launcher.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace velder {
namespace {

void writeScript(const QString &path, const QByteArray &body)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n" + body);
    file.close();
    ASSERT_TRUE(file.setPermissions(file.permissions() | QFileDevice::ExeOwner));
}

QString readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

class LauncherTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir(root.path()).mkdir(QStringLiteral("programs")));
    }

    QString programs() const { return root.filePath(QStringLiteral("programs")); }
    QString program(const QString &name) const { return QDir(programs()).filePath(name); }

    QTemporaryDir root;
};

TEST_F(LauncherTest, RefusesNamesThatLeaveTheFolder)
{
    // A real program just outside the folder, which "../outside" would reach.
    writeScript(root.filePath(QStringLiteral("outside")), "exit 0\n");
    ProcessLauncher launcher(programs());
    const QStringList names = {QStringLiteral("../outside"),
                               QStringLiteral(".."),
                               QStringLiteral("sub/outside"),
                               QStringLiteral("sub\\outside"),
                               root.filePath(QStringLiteral("outside")),
                               QString()};
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(launcher.exists(name));
        EXPECT_THROW(launcher.run(name, {}), Error);
        EXPECT_THROW(launcher.startDetached(name, {}), Error);
    }
}

TEST_F(LauncherTest, MissingProgramRaisesErrorNamingIt)
{
    ProcessLauncher launcher(programs());
    EXPECT_FALSE(launcher.exists(QStringLiteral("repair")));
    const std::vector<std::function<void()>> starts = {
        [&] { launcher.startDetached(QStringLiteral("repair"), {}); },
        [&] { launcher.run(QStringLiteral("repair"), {}); },
    };
    for (const auto &start : starts) {
        try {
            start();
            ADD_FAILURE() << "a missing program started";
        } catch (const Error &error) {
            EXPECT_TRUE(error.message().contains(program(QStringLiteral("repair"))))
                << error.message().toStdString();
        }
    }
}

TEST_F(LauncherTest, RunPassesArgumentsUnchangedAndReturnsExitCode)
{
    writeScript(program(QStringLiteral("echo-args")),
                "for argument in \"$@\"; do printf '%s\\n' \"$argument\"; done > arguments.txt\n"
                "exit 3\n");
    QTemporaryDir work;
    // A shell would split, expand or cut any of these.
    const QStringList arguments = {
        QStringLiteral("plain"), QStringLiteral("with space"), QStringLiteral("it's \"quoted\""),
        QStringLiteral("$HOME"), QStringLiteral("*"),          QStringLiteral("a;b")};
    ProcessLauncher launcher(programs());

    EXPECT_EQ(launcher.run(QStringLiteral("echo-args"), arguments, work.path()), 3);
    EXPECT_EQ(readFile(QDir(work.path()).filePath(QStringLiteral("arguments.txt"))).toStdString(),
              (arguments.join(u'\n') + u'\n').toStdString());
}

TEST_F(LauncherTest, FindsProgramWhateverTheCaseOfItsName)
{
    writeScript(program(QStringLiteral("Repair.sh")), "exit 7\n");
    ProcessLauncher launcher(programs());

    EXPECT_TRUE(launcher.exists(QStringLiteral("REPAIR.SH")));
    EXPECT_EQ(launcher.run(QStringLiteral("REPAIR.SH"), {}), 7);
}

TEST_F(LauncherTest, StartDetachedRunsProgramInItsFolder)
{
    writeScript(program(QStringLiteral("enrol")),
                "printf '%s' \"$1\" > started.tmp && mv started.tmp started.txt\n");
    ProcessLauncher launcher(programs());

    launcher.startDetached(QStringLiteral("enrol"), {QStringLiteral("finger 1")});

    const QString started = program(QStringLiteral("started.txt"));
    QDeadlineTimer deadline(10000);
    while (!QFile::exists(started) && !deadline.hasExpired())
        QThread::msleep(20);
    EXPECT_EQ(readFile(started).toStdString(), "finger 1");
}

} // namespace
} // namespace velder
