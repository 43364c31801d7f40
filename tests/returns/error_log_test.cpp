// The error log FOUTE.TXT: its bytes, and the error that ends a run when a
// line cannot be written.
#include "platform/error.h"
#include "returns/sars/fields/code_value_writers.h"
#include "returns/sars/fields/error_log.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace velder {
namespace {

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

TEST(ErrorLog, StartsEmptyAndHoldsWindows1252LinesEndingInCrLf)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("FOUTE.TXT"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("a finding of the last run\r\n");
    old.close();

    ErrorLog log(folder.path());
    EXPECT_EQ(contents(path), QByteArray());
    log.append(QStringLiteral("3030 - Mandatory field / Cr\u00EApe \u20AC"));
    log.append(QStringLiteral("second"));
    log.close();
    EXPECT_EQ(contents(path), QByteArray("3030 - Mandatory field / Cr\xEApe \x80\r\nsecond\r\n"));
    EXPECT_FALSE(log.declarationRejected());
}

// The error names the log, whatever stopped it.
void expectErrorNamingTheLog(const std::function<void()> &step, const char *what)
{
    try {
        step();
        ADD_FAILURE() << what << ": no error";
    } catch (const Error &error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("FOUTE.TXT")))
            << what << ": " << error.message().toStdString();
    }
}

TEST(ErrorLog, EndsTheRunWithAnErrorWhenALineCannotBeWritten)
{
    QTemporaryDir folder;
    const FieldContext who{QStringLiteral("Smith J"), 12, QStringLiteral("Smith JA"), 7, true};

    // A "folder" that is a file cannot hold the log (file modes do not stop
    // the tests' user, who may be root).
    const QString notAFolder = folder.filePath(QStringLiteral("payroll"));
    QFile file(notAFolder);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    expectErrorNamingTheLog([&] { ErrorLog log(notAFolder); }, "folder that cannot be written");

    // A full disk: the log is created, its first finding cannot be written,
    // at the latest when the log closes.
    const QString full = folder.filePath(QStringLiteral("full"));
    ASSERT_TRUE(QDir().mkdir(full));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), QDir(full).filePath(ErrorLog::FileName)));
    ErrorLog fullLog(full);
    expectErrorNamingTheLog(
        [&] {
            codeAndText(fullLog, who, 10, QStringLiteral("3030"), QString(), true);
            fullLog.close();
        },
        "full disk");

    ErrorLog closed(folder.path());
    closed.close();
    expectErrorNamingTheLog(
        [&] { codeAndNumber(closed, who, 2, QStringLiteral("3210"), QStringLiteral("x"), false); },
        "closed log");
}

} // namespace
} // namespace velder
