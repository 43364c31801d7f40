// The program's own start of the fingerprint clocking program: only from the
// program folder, never from the current folder, a shared payroll folder where
// anyone may put a program of that name; a start that fails is said.
#include "payslips/exchange/biometric_clocking.h"
#include "platform/error.h"
#include "platform/launcher/launcher.h"
#include "shell/payrun/pay_sheet_wiring_gui.h"
#include "support/payroll_fixture.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace velder {
namespace {

// A file of that name in `folder`: a shell script, executable or not.
void placeProgram(const QString &folder, bool executable)
{
    QFile program(QDir(folder).filePath(ClockingProgram));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.write("#!/bin/sh\nexit 0\n");
    program.setPermissions(executable ? QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                      : QFile::ReadOwner | QFile::WriteOwner);
}

// The launch's failure, or nothing when it started.
QString clockingFailure(PayrollFixture &fixture)
{
    fixture.prompt.queueAnswer(Answer::Yes);
    try {
        paySheetHooks(*fixture.session, *fixture.data, fixture.secrets).biometricClocking(nullptr);
    } catch (const Error &error) {
        return error.message();
    }
    return {};
}

TEST(PaySheetClocking, TheProgramIsTakenOnlyFromTheProgramFolder)
{
    PayrollFixture fixture;
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(fixture.payrollFolder));
    placeProgram(fixture.payrollFolder, true);
    const QString failure = clockingFailure(fixture);
    QDir::setCurrent(before);
    EXPECT_EQ(failure,
              programMissing(QDir(fixture.programFolder).filePath(ClockingProgram)).message());
}

TEST(PaySheetClocking, AProgramThatCannotStartIsSaid)
{
    PayrollFixture fixture;
    placeProgram(fixture.programFolder, false);
    const QString program = QDir(fixture.programFolder).filePath(ClockingProgram);
    EXPECT_EQ(clockingFailure(fixture),
              QStringLiteral("The program \"%1\" could not be started.").arg(program));
}

} // namespace
} // namespace velder
