// The EMP hand-over file: its bytes as an independent reader (Python's
// struct) sees them, the read back, and a write that cannot land.
#include "core/emp_handover.h"

#include "core/session.h"
#include "platform/error.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace velder {
namespace {

// The text must be a valid amount, as the parse result is dereferenced without a check.
Money money(const char *text)
{
    return *Money::parse(QString::fromLatin1(text));
}

const EmpHandOverRun March{1, QDate(2025, 3, 1), QDate(2025, 3, 31), true,
                           QStringLiteral("2025-03-31T16:00:00.000 0123abcd")};

// The file's record as `struct.unpack('<qqq')` reads it, or the failure.
QString unpackedByPython(const QString &path)
{
    // '<qqq' means three signed 64-bit integers, little-endian and unpadded, 24 bytes in all. Any
    // other length makes unpack fail, and because standard error is returned as well, the
    // traceback shows up in the failed comparison.
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import struct,sys; d=open(sys.argv[1],'rb').read(); "
                                 "print(len(d), *struct.unpack('<qqq', d))"),
                  path});
    python.waitForFinished();
    return QString::fromUtf8(python.readAllStandardOutput() + python.readAllStandardError())
        .trimmed();
}

TEST(EmpHandOver, BytesAreThreeLittleEndianCountsOfTenThousandths)
{
    // Each amount is stored times 10000: 45.60 becomes 456000 and -1.50 becomes -15000. The
    // refund's -0.0001 becomes -1, the smallest step, which shows that sign and last decimal both
    // survive.
    const struct {
        const char *name;
        const char *sdl, *uif, *paye;
        const char *bytes;
    } cases[] = {
        // UIF 2 x 22.345 rounds to 44.69; PAYE keeps its four decimals.
        {"run", "45.60", "44.69", "1234.5678", "24 456000 446900 12345678"},
        {"empty selection", "0", "0", "0", "24 0 0 0"},
        {"refund", "-1.50", "0", "-0.0001", "24 -15000 0 -1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        writeEmpHandOver(folder.path(), {money(c.sdl), money(c.uif), money(c.paye)}, March);
        EXPECT_EQ(unpackedByPython(QDir(folder.path()).filePath(QStringLiteral("EMP_Detail.dat"))),
                  QString::fromLatin1(c.bytes));
        const auto back = readEmpHandOver(folder.path());
        ASSERT_TRUE(back);
        EXPECT_EQ(back->sdl, money(c.sdl));
        EXPECT_EQ(back->uif, money(c.uif));
        EXPECT_EQ(back->paye, money(c.paye));
    }
}

// 45.6049 lies below the half cent and goes down to 45.60. 44.6850 lies exactly on it and must go
// up to 44.69; rounding halves to the even cent would give 44.68.
TEST(EmpHandOver, RoundsSdlAndUifToCentsButNotPaye)
{
    PeriodTotals totals;
    totals.sdlTotal = money("45.6049");
    totals.uifTotal = money("44.6850");
    totals.payeTotal = money("1234.5678");
    const EmpHandOver amounts = empHandOverOf(totals);
    EXPECT_EQ(amounts.sdl, money("45.60"));
    EXPECT_EQ(amounts.uif, money("44.69"));
    EXPECT_EQ(amounts.paye, money("1234.5678"));
}

TEST(EmpHandOver, ReplacesTheEarlierFile)
{
    QTemporaryDir folder;
    writeEmpHandOver(folder.path(), {money("1"), money("2"), money("3")}, March);
    // Differs from March in every field, down to the flag and the empty text, so anything left of
    // the earlier run would show in the comparison.
    const EmpHandOverRun april{2, QDate(2025, 4, 1), QDate(2025, 4, 30), false, QString()};
    writeEmpHandOver(folder.path(), {money("4"), money("5"), money("6")}, april);
    EXPECT_EQ(readEmpHandOver(folder.path())->paye, money("6"));
    EXPECT_EQ(readEmpHandOverRun(folder.path()), april);
}

TEST(EmpHandOver, AFolderInTheWayIsNamedAndLeavesNoTemporaryFile)
{
    QTemporaryDir folder;
    writeEmpHandOver(folder.path(), {money("1"), money("2"), money("3")}, March);
    // The file has to go first, as mkdir fails while something else has that name. The folder then
    // blocks the write at its final name.
    QFile::remove(QDir(folder.path()).filePath(QStringLiteral("EMP_Detail.dat")));
    QDir(folder.path()).mkdir(QStringLiteral("EMP_Detail.dat"));
    try {
        writeEmpHandOver(folder.path(), {money("1"), money("2"), money("3")}, March);
        FAIL() << "no error";
    } catch (const Error &error) {
        EXPECT_TRUE(QString::fromUtf8(error.what()).contains(QStringLiteral("EMP_Detail.dat")))
            << error.what();
    }
    // The earlier run is gone with the record it named.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("EMP_Detail.dat")});
    // No run may be readable without its record, or it would describe amounts that were never
    // written.
    EXPECT_FALSE(readEmpHandOverRun(folder.path()));
}

TEST(EmpHandOver, TheRunIsReadBackAndRemovedWithTheRecord)
{
    QTemporaryDir folder;
    EXPECT_FALSE(readEmpHandOverRun(folder.path()));
    writeEmpHandOver(folder.path(), {money("1"), money("2"), money("3")}, March);
    EXPECT_EQ(readEmpHandOverRun(folder.path()), March);
    removeEmpHandOver(folder.path());
    EXPECT_TRUE(QDir(folder.path())
                    .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                    .isEmpty());
    // Removing from a folder that is already empty must pass without an error.
    removeEmpHandOver(folder.path());
}

TEST(EmpHandOver, MissingFileIsNothingAndAShortFileIsAnError)
{
    QTemporaryDir folder;
    EXPECT_FALSE(readEmpHandOver(folder.path()));
    QFile shortFile(QDir(folder.path()).filePath(QStringLiteral("EMP_Detail.dat")));
    ASSERT_TRUE(shortFile.open(QIODevice::WriteOnly));
    // 16 bytes hold two of the three counts. A missing file reads as no value, but a cut-off one
    // must raise, so that it is not taken for a folder without a hand-over.
    shortFile.write(QByteArray(16, '\0'));
    shortFile.close();
    EXPECT_THROW(readEmpHandOver(folder.path()), Error);
}

} // namespace
} // namespace velder
