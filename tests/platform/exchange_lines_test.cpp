// The exchange files' lines: a file written elsewhere read line by line as it
// stands, the quoting of CSV writers and of the program's earlier versions,
// and the program's own records back whole, line ends and all.
#include "platform/error.h"
#include "platform/workbook/exchange_lines.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace velder {
namespace {

const ExchangeLayout EveryComma;
const ExchangeLayout FiveFields{5, false};
const ExchangeLayout RestOfLine{5, true};

QList<QStringList> fieldsOf(const ExchangeText &text)
{
    QList<QStringList> fields;
    for (const ExchangeRecord &record : text.records)
        fields.append(record.fields);
    return fields;
}

struct ReadCase {
    const char *name;
    ExchangeLayout layout;
    QString text;
    QList<QStringList> records;
};

void expectRead(const ReadCase &c)
{
    SCOPED_TRACE(c.name);
    const ExchangeText read = exchangeRecords(c.text, c.layout);
    EXPECT_EQ(read.form, ExchangeForm::AsLaidOut);
    EXPECT_EQ(fieldsOf(read), c.records);
}

// Lone and ditto quotes, apostrophes and quotes inside a value: each line
// one record, every character as it stands.
TEST(ExchangeLines, ALineWrittenElsewhereReadsAsItStands)
{
    const ReadCase cases[] = {
        {"a note opening a quote and the next closing one",
         RestOfLine,
         "2026/12/01,10,Piet,Afwesig,\"Siek\r\n2026/12/02,11,Jan,Afwesig,by dokter\"\r\n",
         {{"2026/12/01", "10", "Piet", "Afwesig", "\"Siek"},
          {"2026/12/02", "11", "Jan", "Afwesig", "by dokter\""}}},
        {"ditto marks in two fields of a row",
         FiveFields,
         "1,\",Smit,\",x\n2,\",Botha,\",y\n",
         {{"1", "\"", "Smit", "\"", "x"}, {"2", "\"", "Botha", "\"", "y"}}},
        {"ditto marks before a note of commas",
         RestOfLine,
         "2026/12/01,10,\",\",Siek, by dokter\n",
         {{"2026/12/01", "10", "\"", "\"", "Siek, by dokter"}}},
        {"a quote opened in one field and closed in a later one",
         FiveFields,
         "1,\"Smit,Piet\",x,y\r\n2,\"a,b,c,d\"\r\n",
         {{"1", "\"Smit", "Piet\"", "x", "y"}, {"2", "\"a", "b", "c", "d\""}}},
        {"quotes a writer need not have put, and apostrophes",
         EveryComma,
         "5\" pyp,2,3\n\"Piet\",\"\",'n Boer,'=1+1\n\"a,b\" c,d\n\"open,x\n",
         {{"5\" pyp", "2", "3"},
          {"\"Piet\"", "\"\"", "'n Boer", "'=1+1"},
          {"\"a", "b\" c", "d"},
          {"\"open", "x"}}},
        {"the rest of the line",
         {3, true},
         "1,2,late, sick, again\n1,2,\"a\",b\n",
         {{"1", "2", "late, sick, again"}, {"1", "2", "\"a\",b"}}},
        {"a line too short, and the line after it",
         FiveFields,
         "1,\"Smit\n2,a,b\",c,d\n",
         {{"1", "\"Smit"}, {"2", "a", "b\"", "c", "d"}}},
    };
    for (const ReadCase &c : cases)
        expectRead(c);
}

// A CSV writer's quotes, around every text or where a field holds a comma or
// a line end, and the quotes the program's earlier versions put around a
// field a spreadsheet's import could split.
TEST(ExchangeLines, QuotesAWriterHadToPutComeOff)
{
    const ReadCase cases[] = {
        {"every field quoted",
         FiveFields,
         "\"7501015009010\",\"Smit\",\"\",\"'=1+1\",\"\"\n",
         {{"7501015009010", "Smit", "", "'=1+1", ""}}},
        {"every text quoted, figures bare",
         RestOfLine,
         "1001,\"2020/01/01\",,\"Piet\",\"Resigned, moved\"\n",
         {{"1001", "2020/01/01", "", "Piet", "Resigned, moved"}}},
        {"a comma held in quotes",
         FiveFields,
         "1,\"Smit, Piet\",\"5\"\" pyp\",x,y\n",
         {{"1", "Smit, Piet", "5\" pyp", "x", "y"}}},
        {"a line end held in quotes, the lines after too short alone",
         FiveFields,
         "1,\"Siek, by\r\ndokter\",x,y,z\r\n1,2,3,4,\"a\nb\nc\"\n",
         {{"1", "Siek, by\r\ndokter", "x", "y", "z"}, {"1", "2", "3", "4", "a\nb\nc"}}},
        {"a note's line end as the earlier versions wrote it",
         RestOfLine,
         "2024/03/04,12,\"Smith\nJo\",Absent,\"late\r\nsick\"\r\n2024/03/05,1,A,B,C\r\n",
         {{"2024/03/04", "12", "Smith\nJo", "Absent", "late\r\nsick"},
          {"2024/03/05", "1", "A", "B", "C"}}},
        {"the earlier versions' quotes around a separator or a quote",
         EveryComma,
         "\"Bedrog - herhaaldelik\",\"a; b\",\"a|b\",\"a\tb\"\n"
         "\"a\"\"b\",\"Botha \"\"Piet\"\" P\",c\n",
         {{"Bedrog - herhaaldelik", "a; b", "a|b", "a\tb"}, {"a\"b", "Botha \"Piet\" P", "c"}}},
        {"a comma in quotes before the rest of the line, as the earlier versions wrote it",
         RestOfLine,
         "1,2010/01/04,2012/05/31,\"Bedank, beter aanbod\",Ander werk\n"
         "2024/03/04,12,\"Smit, Jan\",\"Laat; weer\",Siek, by dokter\n"
         "2024/03/05,13,\"Smit, Jan\",Afwesig,\"Siek, \"\"by\"\" dokter\"\n",
         {{"1", "2010/01/04", "2012/05/31", "Bedank, beter aanbod", "Ander werk"},
          {"2024/03/04", "12", "Smit, Jan", "Laat; weer", "Siek, by dokter"},
          {"2024/03/05", "13", "Smit, Jan", "Afwesig", "Siek, \"by\" dokter"}}},
        {"the earlier versions' quotes in the rest of the line",
         RestOfLine,
         "1,2010/01/04,2015/05/31,\"Ontslaan - diefstal\",\"Resigned, moved\"\n"
         "2024/03/04,12,\"Smith \"\"Jo\"\"\",Absent,\"Sick - see doctor\"\n",
         {{"1", "2010/01/04", "2015/05/31", "Ontslaan - diefstal", "Resigned, moved"},
          {"2024/03/04", "12", "Smith \"Jo\"", "Absent", "Sick - see doctor"}}},
        {"a byte order mark before the first value",
         FiveFields,
         QString(QChar::ByteOrderMark) + "1,2,3,4,5\n",
         {{"1", "2", "3", "4", "5"}}},
    };
    for (const ReadCase &c : cases)
        expectRead(c);
}

// The program's own records: as laid out where every one reads back so,
// else in its own form, named by its first line; either way no record spans
// two lines and every value comes back.
TEST(ExchangeLines, TheProgramsOwnRecordsComeBackWhole)
{
    const struct {
        const char *name;
        ExchangeLayout layout;
        QList<QStringList> records;
        bool marked;
        QStringList lines;
    } cases[] = {
        {"plain values, quotes and apostrophes",
         EveryComma,
         {{"Bedrog - herhaaldelik", "-1+cmd", "=1+1", "a; b", "a\tb", "a|b", "'n Boer", "'=1+1"},
          {"5\" pyp", "Botha \"Piet\" P", "x\"", "\"\"", ""}},
         false,
         {"Bedrog - herhaaldelik,-1+cmd,=1+1,a; b,a\tb,a|b,'n Boer,'=1+1",
          "5\" pyp,Botha \"Piet\" P,x\",\"\","}},
        {"a comma the layout splits at",
         FiveFields,
         {{"5", "Smith, J", "\"Piet\"", "\"a;b\"", ""}},
         false,
         {"5,\"Smith, J\",\"\"\"Piet\"\"\",\"\"\"a;b\"\"\","}},
        {"the rest of the line",
         RestOfLine,
         {{"1", "", "", "", "late, sick, \"again\""}, {"2", "", "", "", "\"Fired\", he said"}},
         false,
         {"1,,,,late, sick, \"again\"", "2,,,,\"Fired\", he said"}},
        {"line ends",
         RestOfLine,
         {{"1", "a\r\nb", "c\nd", "", "e\rf,\"g\"\r\n"}, {"2", "", "", "", "x"}},
         false,
         {OwnFormMark, "1,\"a\"r\"nb\",\"c\"nd\",,\"e\"rf,\"\"g\"\"\"r\"n\"", "2,,,,x"}},
        {"a comma in a field before the rest",
         RestOfLine,
         {{"2024/03/04", "12", "Smith, J", "Absent", "\""}},
         false,
         {"2024/03/04,12,\"Smith, J\",Absent,\"\"\"\""}},
        {"values the caller marked",
         FiveFields,
         {{"1", "''=1", "a", "b", "c"}},
         true,
         {OwnFormMark, "1,''=1,a,b,c"}},
        {"a line that would read as the mark",
         {2, false},
         {{"", "VL"}, {"1", "2"}},
         false,
         {OwnFormMark, ",VL", "1,2"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList lines = exchangeFileLines(c.records, c.layout, c.marked);
        EXPECT_EQ(lines, c.lines);
        const ExchangeText read =
            exchangeRecords(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), c.layout);
        EXPECT_EQ(fieldsOf(read), c.records);
        EXPECT_EQ(read.form,
                  lines.first() == OwnFormMark ? ExchangeForm::Own : ExchangeForm::AsLaidOut);
        ASSERT_EQ(read.records.size(), c.records.size());
        const int firstLine = read.form == ExchangeForm::Own ? 2 : 1;
        for (qsizetype at = 0; at < read.records.size(); ++at)
            EXPECT_EQ(read.records[at].line, firstLine + at);
    }
}

QString awkwardValue(QRandomGenerator &random, const QString &characters, int longest)
{
    QString value;
    for (int length = random.bounded(longest + 1); length > 0; --length)
        value += characters[random.bounded(int(characters.size()))];
    return value;
}

// Random values of every awkward kind through the writer and back, and random
// files laid out by hand, quotes and apostrophes anywhere but around a whole
// value (a writer's quotes): nothing lost, no row swallowed.
TEST(ExchangeLines, RandomFilesKeepEveryRecord)
{
    QRandomGenerator random(191);
    for (const ExchangeLayout &layout : {FiveFields, RestOfLine}) {
        QList<QStringList> own;
        QStringList byHand;
        for (int record = 0; record < 400; ++record) {
            QStringList values;
            QStringList typed;
            for (int field = 0; field < layout.fields; ++field) {
                values.append(awkwardValue(random, QStringLiteral("a \",;'=|\t\r\n"), 6));
                QString value = awkwardValue(random, QStringLiteral("ab \"'"), 5);
                if (value.size() > 1 && value.startsWith(u'"') && value.endsWith(u'"'))
                    value += u'b';
                typed.append(value);
            }
            own.append(values);
            byHand.append(typed.join(u','));
        }
        const QStringList ownLines = exchangeFileLines(own, layout);
        EXPECT_EQ(fieldsOf(exchangeRecords(ownLines.join(u'\n'), layout)), own);

        const ExchangeText read = exchangeRecords(byHand.join(QStringLiteral("\r\n")), layout);
        ASSERT_EQ(read.records.size(), byHand.size());
        for (qsizetype at = 0; at < byHand.size(); ++at) {
            EXPECT_EQ(read.records[at].line, at + 1);
            EXPECT_EQ(read.records[at].fields.join(u','), byHand[at]);
        }
    }
}

TEST(ExchangeLines, AFileReadsAsWindows1252OrAsUtf8AfterItsByteOrderMark)
{
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath("lines.csv");
    const auto written = [&path](const QByteArray &bytes) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    written("Zo\xEB,1\r\n2,b\n");
    EXPECT_EQ(fieldsOf(readExchangeRecords(path, EveryComma)),
              (QList<QStringList>{{QStringLiteral("Zo\u00EB"), "1"}, {"2", "b"}}));
    written("\xEF\xBB\xBF"
            "1,Zo\xC3\xAB\r\n");
    EXPECT_EQ(fieldsOf(readExchangeRecords(path, EveryComma)),
              (QList<QStringList>{{"1", QStringLiteral("Zo\u00EB")}}));
    EXPECT_THROW(readExchangeRecords(QDir(folder.path()).filePath("none.csv"), EveryComma), Error);
}

} // namespace
} // namespace velder
