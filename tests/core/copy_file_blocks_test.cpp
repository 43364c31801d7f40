// The block copy: what each variant does with a source it cannot open, a
// destination it cannot create and a write that fails, and that the bytes
// arrive whole in the blocks of the variant's size.
#include "core/copy_file_blocks.h"

#include "platform/error.h"
#include "support/scripted_prompt.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Where the variants' boxes, log lines and status texts end up.
struct Sinks {
    // A new Sinks is made for each case, so what a test finds in the box, the log and the status
    // list comes from that one copy alone.
    ScriptedPrompt prompt;
    QStringList log;
    QStringList status;
};

using MakeVariant = std::function<CopyVariant(Sinks &)>;

// The variant is built late, through make, because it keeps references into the Sinks it is given.
// The name labels a failing case and also becomes part of a destination's file name.
struct NamedVariant {
    const char *name;
    MakeVariant make;
};

const QString kPhone = QStringLiteral("012 345 6789");

const NamedVariant kReporting{
    "Reporting", [](Sinks &s) { return CopyVariant::reporting(s.prompt, kPhone, false); }};
const NamedVariant kChecking{"Checking", [](Sinks &) { return CopyVariant::checking(); }};
// The callback holds the Sinks by reference, so the Sinks must outlive the variant; the tests
// declare it first for that reason.
const NamedVariant kLogging{"Logging", [](Sinks &s) {
                                return CopyVariant::logging(
                                    [&s](const QString &line) { s.log.append(line); });
                            }};
// The last argument picks the language of the status text: true gives "Copying ... ", false gives
// "Kopieër ... ".
const NamedVariant kShowing{"Showing", [](Sinks &s) {
                                return CopyVariant::showing(
                                    [&s](const QString &text) { s.status.append(text); }, true);
                            }};
const NamedVariant kQuiet{"Quiet", [](Sinks &) { return CopyVariant::quiet(); }};

// A recognisable run of bytes, so that a shifted or repeated block shows.
QByteArray pattern(int size)
{
    QByteArray bytes(size, '\0');
    // i * 7 alone repeats every 256 bytes, so blocks of 4096 would all look alike. Adding i / 251
    // sets them apart: byte 0 is 0, but byte 4096 is (28672 + 16) & 0xff = 16.
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xff);
    return bytes;
}

class CopyFileBlocksTest : public ::testing::Test {
protected:
    QString path(const QString &name) const { return dir.filePath(name); }
    // Creates or truncates the file and returns its full path. The QFile closes on return, so the
    // bytes are on disk before a copy reads them.
    QString write(const QString &name, const QByteArray &bytes) const
    {
        QFile file(path(name));
        // EXPECT rather than ASSERT, because a fatal assertion can only stand in a function that
        // returns void.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    static QByteArray read(const QString &file)
    {
        QFile in(file);
        EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << file.toStdString();
        return in.readAll();
    }

    // Each test gets its own folder, deleted with the fixture, so files left by one test cannot
    // reach another.
    QTemporaryDir dir;
};

// What a variant is expected to do with one failure.
enum class Outcome { Box, Raise, Log, Nothing };

struct FailureCase {
    NamedVariant variant;
    Outcome outcome;
};

// The cases can share one destination without tidying up between them, as each one checks that it
// was not created. Variants that do not raise report the failure by returning 0 blocks.
TEST_F(CopyFileBlocksTest, SourceThatCannotBeOpenedNeverCreatesTheDestination)
{
    const FailureCase cases[] = {
        {kReporting, Outcome::Box}, {kChecking, Outcome::Nothing}, {kLogging, Outcome::Log},
        {kShowing, Outcome::Raise}, {kQuiet, Outcome::Nothing},
    };
    const QString source = path("missing.db");
    const QString destination = path("copy.db");
    for (const FailureCase &c : cases) {
        SCOPED_TRACE(c.variant.name);
        Sinks sinks;
        const CopyVariant variant = c.variant.make(sinks);
        if (c.outcome == Outcome::Raise)
            EXPECT_THROW(copyFileBlocks(source, destination, variant), Error);
        else
            EXPECT_EQ(copyFileBlocks(source, destination, variant), 0);

        EXPECT_FALSE(QFile::exists(destination));
        if (c.outcome == Outcome::Box) {
            // Fatal, since the lines below index the first box.
            ASSERT_EQ(sinks.prompt.shown().size(), 1u);
            EXPECT_EQ(sinks.prompt.shown()[0].kind, ShownKind::Error);
            // The reason in the middle comes from the system and varies, so the pattern asks only
            // for some text on a single line. The path is escaped because its dots would otherwise
            // match any character.
            EXPECT_TRUE(
                QRegularExpression("^READ: [^\n\r]+\n\r" + QRegularExpression::escape(source) + "$")
                    .match(sinks.prompt.texts()[0])
                    .hasMatch())
                << sinks.prompt.texts()[0].toStdString();
        } else {
            EXPECT_TRUE(sinks.prompt.shown().empty());
        }
        // Logging writes the bare source path and nothing else; for the other variants the log has
        // to stay empty.
        EXPECT_EQ(sinks.log, c.outcome == Outcome::Log ? QStringList{source} : QStringList{});
    }
}

TEST_F(CopyFileBlocksTest, CheckingRaisesForASourceThatExistsButCannotBeRead)
{
    // A folder under the source's name exists but cannot be opened as a file, whatever rights the
    // tests run with. Checking returns 0 for a missing source, so this is the case that tells
    // absent from unreadable.
    ASSERT_TRUE(QDir(dir.path()).mkdir("table.db"));
    Sinks sinks;
    EXPECT_THROW(copyFileBlocks(path("table.db"), path("copy.db"), kChecking.make(sinks)), Error);
    EXPECT_FALSE(QFile::exists(path("copy.db")));
}

TEST_F(CopyFileBlocksTest, DestinationThatCannotBeCreatedIsShownOnlyByReporting)
{
    const FailureCase cases[] = {
        {kReporting, Outcome::Box}, {kChecking, Outcome::Raise}, {kLogging, Outcome::Raise},
        {kShowing, Outcome::Raise}, {kQuiet, Outcome::Raise},
    };
    const QString source = write("table.db", pattern(100));
    // Opening a file for writing does not create its parent folder, so this path fails for every
    // variant.
    const QString destination = path("no such folder/table.db");
    for (const FailureCase &c : cases) {
        SCOPED_TRACE(c.variant.name);
        Sinks sinks;
        const CopyVariant variant = c.variant.make(sinks);
        if (c.outcome == Outcome::Raise) {
            // Caught by hand instead of with EXPECT_THROW, because the message must also name the
            // destination. A missing error is recorded without ending the loop, so the remaining
            // variants still run.
            try {
                copyFileBlocks(source, destination, variant);
                ADD_FAILURE() << "nothing raised";
            } catch (const Error &e) {
                EXPECT_TRUE(e.message().contains(destination)) << e.what();
            }
            EXPECT_TRUE(sinks.prompt.shown().empty());
        } else {
            EXPECT_EQ(copyFileBlocks(source, destination, variant), 0);
            ASSERT_EQ(sinks.prompt.texts().size(), 1);
            EXPECT_TRUE(QRegularExpression("^WRITE: [^\n\r]+\n\r" +
                                           QRegularExpression::escape(destination) + "$")
                            .match(sinks.prompt.texts()[0])
                            .hasMatch())
                << sinks.prompt.texts()[0].toStdString();
        }
        EXPECT_TRUE(sinks.log.isEmpty());
    }
}

TEST_F(CopyFileBlocksTest, FailedWriteGivesTheTransferBoxOnceOrIsRaised)
{
    // On Linux this device opens normally but fails writes as a full disk does, which gets the
    // copy past creating its destination. Where it does not exist the test is skipped.
    QFile full("/dev/full");
    if (!full.open(QIODevice::WriteOnly))
        GTEST_SKIP() << "no /dev/full to fail a write on";
    full.close();

    const FailureCase cases[] = {
        {kReporting, Outcome::Box}, {kChecking, Outcome::Raise}, {kLogging, Outcome::Raise},
        {kShowing, Outcome::Raise}, {kQuiet, Outcome::Raise},
    };
    // Long enough for Reporting to need several blocks: at 4096 bytes or fewer each, 20000 bytes
    // take at least five. A copy that went on after the first failed write would therefore show
    // more than one box.
    const QString source = write("table.db", pattern(20000));
    for (const FailureCase &c : cases) {
        SCOPED_TRACE(c.variant.name);
        Sinks sinks;
        const CopyVariant variant = c.variant.make(sinks);
        if (c.outcome == Outcome::Raise) {
            EXPECT_THROW(copyFileBlocks(source, full.fileName(), variant), Error);
        } else {
            EXPECT_EQ(copyFileBlocks(source, full.fileName(), variant), 0) << "went on writing";
            EXPECT_EQ(sinks.prompt.texts(),
                      QStringList{"Daar is 'n fout met die oordra van leêrs.\n\rSkakel asb " +
                                  kPhone + " !"});
        }
    }
}

// 8194 is 2 * 4096 + 2, so blocks of 4096 bytes give 4096, 4096 and a last short block of 2, which
// counts too. A single block means that the variant's block holds at least 8194 bytes.
TEST_F(CopyFileBlocksTest, FileOf8194BytesTakesOneBlockOrThreeByVariant)
{
    const struct {
        NamedVariant variant;
        int blocks;
    } cases[] = {
        {kReporting, 3}, {kChecking, 3}, {kLogging, 1}, {kShowing, 1}, {kQuiet, 1},
    };
    const QByteArray bytes = pattern(8194);
    const QString source = write("table.db", bytes);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.variant.name);
        Sinks sinks;
        // Each variant writes to its own file, so a copy left by an earlier one cannot pass for
        // its result.
        const QString destination = path("copy-" + QString::fromLatin1(c.variant.name) + ".db");
        EXPECT_EQ(copyFileBlocks(source, destination, c.variant.make(sinks)), c.blocks);
        EXPECT_EQ(read(destination), bytes);
        EXPECT_TRUE(sinks.prompt.shown().empty());
    }
}

TEST_F(CopyFileBlocksTest, CopyReplacesALongerDestinationByteForByte)
{
    const QByteArray bytes = pattern(100003);
    const QString source = write("table.db", bytes);
    for (const NamedVariant &v : {kReporting, kChecking, kLogging, kShowing, kQuiet}) {
        SCOPED_TRACE(v.name);
        // Written afresh for each variant, since the copy before left it at 100003 bytes. If the
        // destination were not cut to length, the last 49997 bytes would still be 'x'.
        const QString destination = write("copy.db", QByteArray(150000, 'x'));
        Sinks sinks;
        copyFileBlocks(source, destination, v.make(sinks));
        EXPECT_EQ(read(destination), bytes);
    }
}

TEST_F(CopyFileBlocksTest, ShowingNamesTheDestinationBeforeCopyingInTheChosenLanguage)
{
    const QString source = write("table.db", pattern(10));
    const QString destination = path("copy.db");
    for (const bool eng : {false, true}) {
        QStringList status;
        copyFileBlocks(source, destination,
                       CopyVariant::showing(
                           [&](const QString &text) {
                               // Checked inside the callback, the only moment that shows the text
                               // comes before the destination is created.
                               status.append(text);
                               EXPECT_FALSE(QFile::exists(destination)) << "shown after copying";
                           },
                           eng));
        // Without this the second language's callback would find the first one's copy and fail.
        QFile::remove(destination);
        EXPECT_EQ(status, QStringList{(eng ? "Copying ... " : "Kopieër ... ") + destination});
    }
}

} // namespace
} // namespace velder
