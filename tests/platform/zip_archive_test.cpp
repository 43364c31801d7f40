// Backup archives: written whole, readable by other programs, extracted only
// when every entry stays inside the target folder.
#include "platform/error.h"
#include "platform/zip/zip_archive.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velder;

namespace {

QString writeFile(const QDir &folder, const QString &name, const QByteArray &bytes)
{
    const QString path = folder.filePath(name);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

} // namespace

TEST(ZipArchive, WritesAnArchiveThatOtherProgramsReadAndThatComesBackWhole)
{
    QTemporaryDir root;
    const QDir folder(root.path());
    QByteArray big(300000, 'x');
    big[12345] = 'y';
    const QString archive = folder.filePath(QStringLiteral("Farm_autobk_10.zip"));
    writeZipArchive(archive, {{writeFile(folder, QStringLiteral("a/velder.db"), big), QStringLiteral("Farm/velder.db")},
                              {writeFile(folder, QStringLiteral("a/RESET.INI"), "[RESET]\r\n"), QStringLiteral("Farm/RESET.INI")}});
    EXPECT_FALSE(QFile::exists(archive + QStringLiteral(".part")));

    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-l"), archive});
    ASSERT_TRUE(unzip.waitForFinished());
    EXPECT_EQ(unzip.exitCode(), 0);
    EXPECT_TRUE(unzip.readAllStandardOutput().contains("Farm/velder.db"));

    EXPECT_EQ(zipEntryNames(archive), (QStringList{QStringLiteral("Farm/velder.db"), QStringLiteral("Farm/RESET.INI")}));
    const QString target = folder.filePath(QStringLiteral("out"));
    extractZipArchive(archive, target);
    EXPECT_EQ(readFile(QDir(target).filePath(QStringLiteral("Farm/velder.db"))), big);
}

TEST(ZipArchive, RefusesAnArchiveWithEntriesLeadingOutOfItsFolder)
{
    QTemporaryDir root;
    const QDir folder(root.path());
    const QString source = writeFile(folder, QStringLiteral("payload"), "evil");
    for (const QString &name : {QStringLiteral("../evil"), QStringLiteral("/tmp/x"), QStringLiteral("Farm/../../evil"),
                                QStringLiteral("C:/evil")}) {
        const QString archive = folder.filePath(QStringLiteral("crafted.zip"));
        writeZipArchive(archive, {{source, QStringLiteral("Farm/ok.txt")}, {source, name}});
        const QString target = folder.filePath(QStringLiteral("restore/inside"));
        try {
            extractZipArchive(archive, target);
            ADD_FAILURE() << "extracted " << qPrintable(name);
        } catch (const Error &error) {
            EXPECT_TRUE(error.message().contains(name)) << qPrintable(error.message());
        }
        EXPECT_FALSE(QFile::exists(QDir(target).filePath(QStringLiteral("Farm/ok.txt")))) << qPrintable(name);
        EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("restore/evil"))));
    }
}

TEST(ZipArchive, AFileThatCannotBeReadLeavesNoArchive)
{
    QTemporaryDir root;
    const QString archive = QDir(root.path()).filePath(QStringLiteral("x.zip"));
    EXPECT_THROW(writeZipArchive(archive, {{QDir(root.path()).filePath(QStringLiteral("missing")), QStringLiteral("m")}}),
                 Error);
    EXPECT_FALSE(QFile::exists(archive));
    EXPECT_FALSE(QFile::exists(archive + QStringLiteral(".part")));
}
