// IniFile: Windows profile semantics over a real file, checked byte for byte.
#include "platform/error.h"
#include "platform/files/path_lookup.h"
#include "platform/ini/ini_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>

namespace velder {
namespace {

class IniFileTest : public ::testing::Test {
protected:
    QString path(const QString &name = QStringLiteral("SETUP.INI")) const
    {
        return dir.filePath(name);
    }

    void writeRaw(const QByteArray &bytes, const QString &name = QStringLiteral("SETUP.INI")) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray readRaw(const QString &name = QStringLiteral("SETUP.INI")) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
};

TEST_F(IniFileTest, ReadsValueToEndOfLine)
{
    writeRaw("[Mail]\n"
             "Hosts=smtp.a.com,smtp.b.com\n"
             "  Subject = Pay, March; final  \n"
             "Formula=a=b+c\n"
             "Quote=say \"hi\" now\n"
             "Wrapped=\"a, b\"\n"
             "Single='x'\n"
             "Half=\"open\n"
             "Empty=\n");
    const struct {
        const char *key;
        const char *value;
    } cases[] = {
        {"Hosts", "smtp.a.com,smtp.b.com"},
        {"Subject", "Pay, March; final"},
        {"Formula", "a=b+c"},
        {"Quote", "say \"hi\" now"},
        {"Wrapped", "a, b"}, // Windows drops quotes around the whole value
        {"Single", "x"},
        {"Half", "\"open"},
        {"Empty", ""},
        {"Missing", "default"},
    };
    const IniFile ini(path());
    for (const auto &c : cases)
        EXPECT_EQ(ini.readString("Mail", c.key, "default"), c.value) << c.key;
}

TEST_F(IniFileTest, IgnoresCaseOfNamesAndKeepsTheirFirstSpelling)
{
    writeRaw("[Mail]\r\nSmtpHost = old\r\n");
    IniFile ini(path());
    EXPECT_EQ(ini.readString("MAIL", "smtphost"), "old");
    EXPECT_TRUE(ini.sectionExists("mAiL"));

    ini.writeString("mail", "SMTPHOST", "new");
    EXPECT_EQ(readRaw(), "[Mail]\r\nSmtpHost=new\r\n");
}

TEST_F(IniFileTest, RewriteKeepsWhatItDoesNotKnowAndAddsInPlace)
{
    writeRaw("; written by hand\n"
             "[Lone]\n"
             "; the company's code\n"
             "Kode=1\n"
             "Onbekend = ons hou dit\n"
             "stray text\n"
             "\n"
             "[Ander]\n"
             "X=1\n");
    IniFile ini(path());
    ini.writeString("Lone", "Kode", "2");
    ini.writeString("Lone", "Nuut", "3");
    ini.writeString("Derde", "Y", "4");
    EXPECT_EQ(readRaw(), "; written by hand\r\n"
                         "[Lone]\r\n"
                         "; the company's code\r\n"
                         "Kode=2\r\n"
                         "Onbekend = ons hou dit\r\n"
                         "stray text\r\n"
                         "Nuut=3\r\n"
                         "\r\n"
                         "[Ander]\r\n"
                         "X=1\r\n"
                         "\r\n"
                         "[Derde]\r\n"
                         "Y=4\r\n");
}

TEST_F(IniFileTest, RefusesAValueWithALineBreak)
{
    writeRaw("[Mail]\r\nHost=a\r\n");
    IniFile ini(path());
    for (const char *value : {"b\r\nAdmin=1", "b\nAdmin=1", "b\rAdmin=1", "\n[Other]"}) {
        EXPECT_THROW(ini.writeString("Mail", "Host", value), Error) << value;
        EXPECT_THROW(ini.writeString("Mail", "New", value), Error) << value;
    }
    EXPECT_EQ(readRaw(), "[Mail]\r\nHost=a\r\n");
}

TEST_F(IniFileTest, KeepsTextInWindows1252)
{
    IniFile(path()).writeString("Werker", "Naam", QStringLiteral("Cr\u00EAche"));
    EXPECT_EQ(readRaw(), "[Werker]\r\nNaam=Cr\xEA"
                         "che\r\n");
    EXPECT_EQ(IniFile(path()).readString("Werker", "Naam"), QStringLiteral("Cr\u00EAche"));
}

TEST_F(IniFileTest, WritesBooleansAsOneAndZero)
{
    IniFile ini(path());
    ini.writeBool("S", "On", true);
    ini.writeBool("S", "Off", false);
    EXPECT_EQ(readRaw(), "[S]\r\nOn=1\r\nOff=0\r\n");
    EXPECT_TRUE(ini.readBool("S", "On", false));
    EXPECT_FALSE(ini.readBool("S", "Off", true));
}

TEST_F(IniFileTest, ReadsNumbersByWindowsRules)
{
    const struct {
        const char *value;
        int integer; // read with default -5
    } cases[] = {
        {"42", 42},    {"-12", -12}, {"+3", 3},
        {"12abc", 12}, {"\"8\"", 8}, {"abc", -5},
        {"", -5},      {"-", -5},    {"2147483648", std::numeric_limits<int>::max()},
    };
    QByteArray file = "[N]\r\n";
    for (const auto &c : cases)
        file += QByteArray("K") + c.value + '=' + c.value + "\r\n";
    writeRaw(file);
    const IniFile ini(path());
    for (const auto &c : cases)
        EXPECT_EQ(ini.readInteger("N", QByteArray("K") + c.value, -5), c.integer) << c.value;
    EXPECT_EQ(ini.readInteger("N", "Missing", -5), -5);

    writeRaw("[B]\r\nZero=0\r\nTwo=2\r\nMinus=-1\r\nWord=yes\r\n");
    EXPECT_FALSE(ini.readBool("B", "Zero", true));
    EXPECT_TRUE(ini.readBool("B", "Two", false));
    EXPECT_TRUE(ini.readBool("B", "Minus", false));
    EXPECT_TRUE(ini.readBool("B", "Word", true));
    EXPECT_FALSE(ini.readBool("B", "Word", false));
}

TEST_F(IniFileTest, ListsSectionsAndKeysOnceInFirstSpelling)
{
    writeRaw("[Een]\n"
             "A=1\n"
             "; B=2\n"
             "b=3\n"
             "a=4\n"
             "no equals sign\n"
             "[Twee]\n"
             "[een]\n"
             "C=5\n");
    const IniFile ini(path());
    EXPECT_EQ(ini.sections(), QStringList({"Een", "Twee"}));
    EXPECT_EQ(ini.keys("EEN"), QStringList({"A", "b"}));
    EXPECT_EQ(ini.readString("Een", "A"), "1");
    EXPECT_EQ(ini.readString("Een", "C", "later duplicate unseen"), "later duplicate unseen");
    EXPECT_TRUE(ini.keys("Twee").isEmpty());
    EXPECT_TRUE(ini.keys("Drie").isEmpty());
    EXPECT_FALSE(ini.sectionExists("Drie"));
}

TEST_F(IniFileTest, EraseSectionAndDeleteKeyRemoveOnlyTheirLines)
{
    writeRaw("[A]\r\nX=1\r\nY=2\r\n\r\n[B]\r\nZ=3\r\n; about B\r\n\r\n[C]\r\nW=4\r\n");
    IniFile ini(path());
    ini.deleteKey("a", "x");
    ini.eraseSection("b");
    EXPECT_EQ(readRaw(), "[A]\r\nY=2\r\n\r\n[C]\r\nW=4\r\n");
    EXPECT_EQ(ini.readString("A", "X", "gone"), "gone");
    EXPECT_FALSE(ini.sectionExists("B"));
}

TEST_F(IniFileTest, MissingFileReadsAsDefaultsUntilTheFirstWrite)
{
    IniFile ini(path());
    EXPECT_EQ(ini.readString("S", "K", "default"), "default");
    EXPECT_EQ(ini.readInteger("S", "K", 7), 7);
    EXPECT_TRUE(ini.sections().isEmpty());
    ini.eraseSection("S");
    ini.deleteKey("S", "K");
    EXPECT_FALSE(QFile::exists(path()));

    ini.writeInteger("S", "K", -3);
    EXPECT_EQ(readRaw(), "[S]\r\nK=-3\r\n");
}

TEST_F(IniFileTest, EveryCallSeesTheFileAsItIsNow)
{
    IniFile first(path());
    const IniFile second(path());
    first.writeString("S", "K", "one");
    EXPECT_EQ(second.readString("S", "K"), "one");

    writeRaw("[S]\r\nK=changed by another computer\r\n");
    EXPECT_EQ(first.readString("S", "K"), "changed by another computer");
}

// A file rewritten in place to the same size with its old time looks
// unchanged: that the old value still shows proves the keys are read from the
// lines read before, not from the file again.  A file changed within the
// file system's time grain before it was read is read again every time.
TEST_F(IniFileTest, AnUnchangedFileIsNotReadAgainForEveryKey)
{
    const auto rewrite = [this](const QByteArray &bytes, const QDateTime &modified) {
        writeRaw(bytes);
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
    };
    const QDateTime hourAgo = QDateTime::currentDateTime().addSecs(-3600);
    ASSERT_NO_FATAL_FAILURE(rewrite("[S]\r\nA=1\r\nB=2\r\n", hourAgo));
    const IniFile ini(path());
    EXPECT_EQ(ini.readString("S", "A"), "1");

    ASSERT_NO_FATAL_FAILURE(rewrite("[S]\r\nA=8\r\nB=9\r\n", hourAgo));
    EXPECT_EQ(ini.readString("S", "B"), "2");

    IniFile(path()).writeString("S", "A", "3"); // another object saves it
    EXPECT_EQ(ini.readString("S", "A"), "3");
    writeRaw("[S]\r\nA=4\r\nB=9\r\n"); // again within the grain, size and time alike
    EXPECT_EQ(ini.readString("S", "A"), "4");
}

// A file read once keeps the lines of its first call, a missing file
// included; an object made afterwards reads the file as it is, and so does a
// write, which keeps what others wrote meanwhile.
TEST_F(IniFileTest, AFileReadOnceKeepsItsFirstLinesButWritesOverTheFileAsItIs)
{
    IniFile once(path(), IniFile::Reading::Once);
    EXPECT_EQ(once.readString("S", "A", "none"), "none");
    writeRaw("[S]\r\nA=1\r\nB=2\r\n");
    EXPECT_EQ(once.readString("S", "B", "none"), "none");
    EXPECT_EQ(IniFile(path(), IniFile::Reading::Once).readString("S", "B"), "2");

    once.writeString("S", "C", "3");
    EXPECT_EQ(readRaw(), "[S]\r\nA=1\r\nB=2\r\nC=3\r\n");
    EXPECT_EQ(once.readString("S", "A"), "1");
    writeRaw("[S]\r\nA=4\r\n");
    EXPECT_EQ(once.readString("S", "A"), "1");
}

TEST_F(IniFileTest, UsesAnExistingFileWhateverTheCaseOfItsName)
{
    writeRaw("[S]\r\nK=old\r\n", "reset.ini");
    IniFile ini(path("RESET.INI"));
    EXPECT_EQ(ini.readString("S", "K"), "old");

    ini.writeString("S", "K", "new");
    EXPECT_EQ(readRaw("reset.ini"), "[S]\r\nK=new\r\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"reset.ini"}));
}

TEST_F(IniFileTest, FindCaseInsensitivePrefersExactSpellingThenAnyCase)
{
    writeRaw("", "Reset.ini");
    writeRaw("", "PKLOK.INI");
    writeRaw("", "pklok.ini");
    const struct {
        const char *asked;
        const char *found;
    } cases[] = {
        {"RESET.INI", "Reset.ini"},
        {"pklok.ini", "pklok.ini"},
        {"PKLOK.INI", "PKLOK.INI"},
        {"New.ini", "New.ini"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(findCaseInsensitive(dir.path(), c.asked), path(c.found)) << c.asked;
}

} // namespace
} // namespace velder
