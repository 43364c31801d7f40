// Comma-separated lines: quoting only where a field needs it, reading a
// quoted field as one field, and reading a Windows-1252 file of CR LF or LF
// lines; texts the spreadsheet program would run as formulas marked as text,
// and the mark taken off again when the program reads its own file.
#include "platform/error.h"
#include "platform/workbook/comma_lines.h"
#include "platform/workbook/spreadsheet_csv.h"
#include "support/python_csv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace velder {
namespace {

struct LineCase {
    QStringList fields;
    QString line;
};

TEST(CommaLines, QuoteOnlyFieldsHoldingACommaOrAQuoteAndReadBackWhole)
{
    const LineCase cases[] = {
        {{"5", "Smith J", "", "9123456789"}, "5,Smith J,,9123456789"},
        {{"5", "Smith, J", "x"}, "5,\"Smith, J\",x"},
        {{"Botha \"Piet\" P", "1"}, "\"Botha \"\"Piet\"\" P\",1"},
        {{"a\nb", ""}, "\"a\nb\","},
        {{""}, ""},
    };
    for (const LineCase &c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        EXPECT_EQ(commaLine(c.fields), c.line);
        EXPECT_EQ(commaRecords(c.line + QStringLiteral("\r\n")), QList<QStringList>{c.fields});
    }
}

TEST(CommaLines, AQuotedFieldRunsOverItsLineEnd)
{
    EXPECT_EQ(commaRecords("1,\"first\r\nsecond, still\",3\n\n4,5\" pyp,6\r\"open"),
              (QList<QStringList>{
                  {"1", "first\r\nsecond, still", "3"}, {""}, {"4", "5\" pyp", "6"}, {"open"}}));
}

TEST(CommaLines, ReadAWindows1252FileOfEitherLineEndOrAUtf8One)
{
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath("lines.csv");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Zo\xEB,1\r\n\"2\r\nb\",\"3,4\"\n");
    file.close();

    EXPECT_EQ(readCommaFile(path),
              (QList<QStringList>{{QStringLiteral("Zo\u00EB"), "1"}, {"2\nb", "3,4"}}));

    // Saved as UTF-8 with its byte order mark, as spreadsheet programs save one.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("\xEF\xBB\xBF"
               "1,Zo\xC3\xAB\r\n");
    file.close();
    EXPECT_EQ(readCommaFile(path), (QList<QStringList>{{"1", QStringLiteral("Zo\u00EB")}}));
    EXPECT_THROW(readCommaFile(QDir(folder.path()).filePath("none.csv")), Error);
}

// A name typed as a formula stays text in the spreadsheet, and one holding
// a separator stays one cell; an amount, even a
// negative one, stays a number; the text comes back whole.
TEST(SpreadsheetCsv, TextThatWouldRunAsAFormulaIsMarkedAndReadBackWhole)
{
    const struct {
        SpreadsheetValue value;
        const char *field;    // as the file holds it
        const char *readBack; // as the program's reader gives it
    } cases[] = {
        {QStringLiteral("=HYPERLINK(\"http://example.com\",\"x\")"),
         "\"'=HYPERLINK(\"\"http://example.com\"\",\"\"x\"\")\"",
         "=HYPERLINK(\"http://example.com\",\"x\")"},
        {QStringLiteral("=1+1"), "'=1+1", "=1+1"},
        {QStringLiteral("+27821234567"), "'+27821234567", "+27821234567"},
        {QStringLiteral("-1+cmd|' /C calc'!A0"), "\"'-1+cmd|' /C calc'!A0\"",
         "-1+cmd|' /C calc'!A0"},
        {QStringLiteral("@SUM(A1)"), "'@SUM(A1)", "@SUM(A1)"},
        // blanks and control characters before a formula; a semicolon or a
        // tab, which the spreadsheet program's import may split at
        {QStringLiteral("\t=1"), "\"'\t=1\"", "\t=1"},
        {QStringLiteral("\r=1"), "\"'\r=1\"", "\r=1"},
        {QStringLiteral(" =1"), "\"' =1\"", " =1"},
        {QStringLiteral("\x07\xA0-1+cmd"), "'\x07\xA0-1+cmd", "\x07\xA0-1+cmd"},
        {QStringLiteral("' =1"), "\"'' =1\"", "' =1"},
        {QStringLiteral("\tSmit"), "\"\tSmit\"", "\tSmit"},
        {QStringLiteral("Smit;=1"), "\"Smit;=1\"", "Smit;=1"},
        {QStringLiteral("Smit\t=1"), "\"Smit\t=1\"", "Smit\t=1"},
        {QStringLiteral("a|=17+17"), "\"a|=17+17\"", "a|=17+17"}, // "|" ticked as "Other"
        {QStringLiteral("' x"), "' x", "' x"},
        {QStringLiteral("-12.50"), "'-12.50", "-12.50"}, // a text, though it looks like a number
        {QStringLiteral("'=1"), "''=1", "'=1"},
        {QStringLiteral("'t Hoen"), "'t Hoen", "'t Hoen"},
        {QStringLiteral("''x"), "'''x", "''x"},
        // a blank, which the import's "Space" separator splits at
        {QStringLiteral("Smith = J"), "\"Smith = J\"", "Smith = J"},
        {QStringLiteral("Smit =41+41"), "\"Smit =41+41\"", "Smit =41+41"},
        {QStringLiteral("Smit  @x"), "\"Smit  @x\"", "Smit  @x"},
        {QStringLiteral("Smit - Botha"), "\"Smit - Botha\"", "Smit - Botha"},
        {QStringLiteral("Smit 41-41"), "Smit 41-41", "Smit 41-41"},
        {Money::fromCents(-1250), "-12.5", "-12.5"},
        {qint64(-5), "-5", "-5"},
        {-0.25, "-0.25", "-0.25"},
    };
    const QLocale locale = QLocale::c();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field);
        const QString field = spreadsheetField(spreadsheetValueText(c.value, locale));
        EXPECT_EQ(field, QString::fromLatin1(c.field));
        EXPECT_EQ(commaRecords(commaLine({"1"}) + u',' + field + QStringLiteral("\r\n")),
                  (QList<QStringList>{{"1", QString::fromLatin1(c.readBack)}}));
    }
}

// A text of a file that is read back but opens in the spreadsheet program
// too, unquoted: marked wherever the import may begin a cell that would run,
// and given back as it was.
TEST(SpreadsheetCsv, EveryCellStartThatWouldRunIsMarkedAndTheMarksComeOffExactly)
{
    const struct {
        const char *text;
        const char *marked;
    } cases[] = {
        {"Ontslaan - diefstal; weer", "Ontslaan - diefstal; weer"},
        {"a -", "a -"},
        {"5\" pyp", "5\" pyp"},
        {"'n Boer", "'n Boer"},
        {"-", "-"},
        {"-x", "'-x"},
        {"=1+1", "'=1+1"},
        {"a,=1", "a,'=1"},
        {"a;-1+1|@x", "a;'-1+1|'@x"},
        {"a;- 1+1", "a;'- 1+1"},
        {"a =HYPERLINK(\"x\")", "a '=HYPERLINK(\"x\")"},
        {"a  -1", "a  '-1"},
        {"\t=1", "\t'=1"},
        {"a;\"=1\"", "a;'\"=1\""},
        {"'=1", "''=1"},
        {"a;'=1", "a;''=1"},
        {"a, '=1", "a, ''=1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(cellStartsMarked(text), QString::fromLatin1(c.marked));
        EXPECT_EQ(withoutCellStartMarks(cellStartsMarked(text)), text);
    }
}

// A text of a file the earlier versions marked either way reads as it was:
// each mark they put comes off, whether spreadsheetText put it (a formula's
// first character alone too) or cellStartsMarked, and nothing else does.
TEST(SpreadsheetCsv, TheMarksOfEitherEarlierWayComeOff)
{
    const struct {
        const char *written;
        const char *text;
    } cases[] = {
        {"'-", "-"},
        {"'+27 82 555 1234", "+27 82 555 1234"},
        {"''=1", "'=1"},
        {"'  @x", "  @x"},
        {"'\"Piet\"", "\"Piet\""},
        {"a;'-1+1|'@x", "a;-1+1|@x"},
        {"a, ''=1", "a, '=1"},
        {"'n Boer", "'n Boer"},
        {"O'Neil '-", "O'Neil '-"},
        {"a'=1", "a'=1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.written);
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(withoutEarlierMarks(QString::fromLatin1(c.written)), text);
    }
    // Texts both ways give back; a text's own apostrophe before a formula's
    // first character alone ("'-") or inside it ("a, '=1") is what the ways
    // read apart, which the service record writes in its own form.
    for (const char *text : {"-", "-x", "a;\"=1\"", "'=1", "'n Boer"}) {
        SCOPED_TRACE(text);
        const QString plain = QString::fromLatin1(text);
        EXPECT_EQ(withoutEarlierMarks(spreadsheetText(plain)), plain);
        EXPECT_EQ(withoutEarlierMarks(cellStartsMarked(plain)), plain);
    }
}

// The title and the labels are texts too: a company named as a formula.
TEST(SpreadsheetCsv, TitleAndLabelsAreMarkedAndTheSpreadsheetReadsTheCellsAsWritten)
{
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath("sheet.csv");
    writeSpreadsheetText(path,
                         {QStringLiteral("=1+1"),
                          {QStringLiteral("Name"), QStringLiteral("-Amount")},
                          {{QStringLiteral("@x"), Money::fromCents(-310)}}},
                         QLocale::c());

    const QJsonArray rows = pythonCsvRows(path);
    EXPECT_EQ(rows, (QJsonArray{QJsonArray{"'=1+1"}, QJsonArray{"Name", "'-Amount"},
                                QJsonArray{"'@x", "-3.1"}}));
    EXPECT_EQ(readCommaFile(path),
              (QList<QStringList>{{"=1+1"}, {"Name", "-Amount"}, {"@x", "-3.1"}}));
}

} // namespace
} // namespace velder
