// The service record's export and import: the round trip of open, closed and
// unsound periods, the short dates that stand for none, and an import that
// adds nothing when a line is unsound or the code is wrong.
#include "employees/exchange_support.h"
#include "employees/group/exchange_files.h"
#include "employees/service_periods.h"
#include "platform/error.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

const QDate Open;

QString serviceRecordPath(PayrollFixture &fixture)
{
    return QDir(fixture.payrollFolder).filePath("ServiceRecord.csv");
}

void removeAllPeriods(PayrollFixture &fixture)
{
    auto periods = fixture.openTable("Ontslag");
    while (!periods->isEmpty()) {
        periods->first();
        periods->deleteRecord();
    }
}

TEST(ServiceRecordExchange, PeriodsComeBackThroughExportAndImport)
{
    PayrollFixture fixture;
    addPeriods(fixture, {{1, QDate(2010, 1, 4), QDate(2015, 5, 31), "Resigned, moved\nto Durban",
                          "Resignation"},
                         {1, QDate(2016, 2, 1), Open},
                         {2, QDate(2020, 3, 1), QDate(2020, 3, 1), "", "Dismissal"}});
    fixture.data->employees.open();
    fixture.data->employees.last();

    exportServiceRecord(*fixture.session, *fixture.data);

    EXPECT_EQ(fileBytes(serviceRecordPath(fixture)),
              QByteArray("1,2010/01/04,2015/05/31,Resignation,Resigned, moved\r\n"
                         "1,2016/02/01,,,\r\n"
                         "2,2020/03/01,2020/03/01,Dismissal,\r\n"));
    EXPECT_EQ(fixture.data->employees.field("Nommer").asInteger(), 1);

    removeAllPeriods(fixture);
    fixture.prompt.queueInput(TechnicianCode);
    importServiceRecord(*fixture.session, *fixture.data);

    EXPECT_EQ(allPeriods(fixture), (QList<Period>{{1, QDate(2010, 1, 4), QDate(2015, 5, 31),
                                                   "Resigned, moved", "Resignation"},
                                                  {1, QDate(2016, 2, 1), Open},
                                                  {2, QDate(2020, 3, 1), Open, "", "Dismissal"}}));
    EXPECT_EQ(fixture.prompt.count(ShownKind::Input), 1);
    EXPECT_EQ(fixture.prompt.texts(), QStringList{"Enter Pawsword"});
}

// A reason that only a spreadsheet's import would split is written as it
// stands.
TEST(ServiceRecordExchange, ReasonsAreWrittenAsTheyStand)
{
    PayrollFixture fixture;
    addPeriods(fixture,
               {{1, QDate(2010, 1, 4), QDate(2015, 5, 31), "Ontslaan - diefstal; weer", "-"}});
    fixture.data->employees.open();

    exportServiceRecord(*fixture.session, *fixture.data);

    EXPECT_EQ(fileBytes(serviceRecordPath(fixture)),
              QByteArray("1,2010/01/04,2015/05/31,-,Ontslaan - diefstal; weer\r\n"));
}

// Reasons that would run as formulas where a spreadsheet program opens the
// file, or that hold quotes, commas, apostrophes and line ends: marked and
// quoted only where they must be, the file in the program's own form (its
// first line ",VL", a line end written as "r "n, no record over two lines),
// and back as they were after the import.
TEST(ServiceRecordExchange, AwkwardReasonsComeBackAsTheyWere)
{
    const struct {
        const char *reason;
        const char *equity;
        const char *written; // after the dates
    } cases[] = {
        {"x,=HYPERLINK(\"http://example.com\";\"x\")", "=1+1",
         "'=1+1,x,'=HYPERLINK(\"http://example.com\";'\"x\")"},
        {"\"Fired\", he said; -1+cmd|' /C calc'!A0", "a,b;@SUM(1)",
         "\"a,b;'@SUM(1)\",'\"Fired\", he said; '-1+cmd|' /C calc'!A0"},
        {"'n Boer, 5\" pyp", "'=1+1", "''=1+1,'n Boer, 5\" pyp"},
        {"Smit =41+41", "\"Piet\"", "'\"Piet\",Smit '=41+41"},
        {"'=2+2", "a\r\nb", "\"a\"r\"nb\",''=2+2"},
        {"'-", "'+", "'+,'-"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.written);
        PayrollFixture fixture;
        const QList<Period> periods = {
            {1, QDate(2010, 1, 4), QDate(2015, 5, 31), c.reason, c.equity},
            {2, QDate(2011, 2, 1), Open, "Plain", "Plain"}};
        addPeriods(fixture, periods);
        fixture.data->employees.open();

        exportServiceRecord(*fixture.session, *fixture.data);
        EXPECT_EQ(fileBytes(serviceRecordPath(fixture)).toStdString(),
                  ",VL\r\n1,2010/01/04,2015/05/31," + std::string(c.written) +
                      "\r\n2,2011/02/01,,Plain,Plain\r\n");
        removeAllPeriods(fixture);
        fixture.prompt.queueInput(TechnicianCode);
        importServiceRecord(*fixture.session, *fixture.data);

        EXPECT_EQ(allPeriods(fixture), periods);
    }
}

TEST(ServiceRecordExchange, AnImportAddsEveryLineOrNone)
{
    const Period kept{5, QDate(2001, 1, 1), Open};
    const struct {
        const char *name;
        QStringList lines;
        std::optional<QString> code;
        QList<Period> added;
        QString said;
    } cases[] = {
        {"a short engagement stands for 1 January 1900",
         {"5,1/1,,,", "5,2002/02/02,2003/03/03,,a,b"},
         TechnicianCode,
         {{5, QDate(1900, 1, 1), Open}, {5, QDate(2002, 2, 2), QDate(2003, 3, 3), "a,b"}},
         {}},
        {"a file written elsewhere, quotes and apostrophes as they stand",
         {"5,2002/02/02,,\"Piet\",'n Boer \"5\" pyp, \"x\"", "5,2004/04/04,,5\" pyp,\"a\",b"},
         TechnicianCode,
         {{5, QDate(2002, 2, 2), Open, "'n Boer \"5\" pyp, \"x\"", "\"Piet\""},
          {5, QDate(2004, 4, 4), Open, "\"a\",b", "5\" pyp"}},
         {}},
        // As the earlier versions wrote them (a text marked as text before a
        // formula's first character, or where a spreadsheet's import begins a
        // cell; a value holding a comma or a separator quoted): the quotes
        // and marks come off, a full-width value fits its field again.
        {"the file of the build before",
         {"1,2010/01/04,2012/05/31,\"Bedank, beter aanbod\",Ander werk",
          "1,2012/06/01,,'-,'+ kontrak verstryk",
          "2,2015/03/02,2016/01/31,'=SUM(1),\"Ontslaan - diefstal, weer\"",
          "2,2016/02/01,,'+" + QString(99, u'E') + ",x"},
         TechnicianCode,
         {{1, QDate(2010, 1, 4), QDate(2012, 5, 31), "Ander werk", "Bedank, beter aanbod"},
          {1, QDate(2012, 6, 1), Open, "+ kontrak verstryk", "-"},
          {2, QDate(2015, 3, 2), QDate(2016, 1, 31), "Ontslaan - diefstal, weer", "=SUM(1)"},
          {2, QDate(2016, 2, 1), Open, "x", "+" + QString(99, u'E')}},
         {}},
        {"the files of the builds before it",
         {"5,2002/02/02,2003/03/03,'=1+1,\"Resigned, moved\"",
          "5,2004/04/04,,\"a; b\",\"Ontslaan - diefstal\"",
          "5,2005/05/05,,\"Bedank, '=weer\",Smit '=41+41, ''=2"},
         TechnicianCode,
         {{5, QDate(2002, 2, 2), QDate(2003, 3, 3), "Resigned, moved", "=1+1"},
          {5, QDate(2004, 4, 4), Open, "Ontslaan - diefstal", "a; b"},
          {5, QDate(2005, 5, 5), Open, "Smit =41+41, '=2", "Bedank, =weer"}},
         {}},
        {"the program's own form: the marks it put come off",
         {",VL", "5,2002/02/02,,'=1+1,a '-x", "5,2004/04/04,,\"a,b\"r\"nc\",''=2"},
         TechnicianCode,
         {{5, QDate(2002, 2, 2), Open, "a -x", "=1+1"},
          {5, QDate(2004, 4, 4), Open, "'=2", "a,b\r\nc"}},
         {}},
        {"a quote opening one line's field and closing the next line's",
         {"5,2002/02/02,,\"Ontslaan,a", "5,2004/04/04,,b\",x"},
         TechnicianCode,
         {{5, QDate(2002, 2, 2), Open, "a", "\"Ontslaan"},
          {5, QDate(2004, 4, 4), Open, "x", "b\""}},
         {}},
        {"every text quoted, as a CSV writer may",
         {"\"5\",\"2002/02/02\",\"\",\"Piet\",\"a, b\""},
         TechnicianCode,
         {{5, QDate(2002, 2, 2), Open, "a, b", "Piet"}},
         {}},
        {"a bad date on line 3",
         {"1,2010/01/04,,,", "2,2011/01/01,,,", "5,2012/13/45,,,"},
         TechnicianCode,
         {},
         "Line 3 of ServiceRecord.csv, Indiensdatum: '2012/13/45' is not a date"},
        {"a number that is none",
         {"1,2010/01/04,,,", "x,2011/01/01,,,"},
         TechnicianCode,
         {},
         "Line 2 of ServiceRecord.csv, Nommer: 'x' is not an employee number"},
        {"too few fields",
         {"1,2010/01/04,,,", "2,2011/01/01,,"},
         TechnicianCode,
         {},
         "Line 2 of ServiceRecord.csv: '2,2011/01/01,,' has 4 of the 5 fields"},
        {"an equity reason longer than its field",
         {"1,2010/01/04,," + QString(101, u'E') + ",x"},
         TechnicianCode,
         {},
         "Line 1 of ServiceRecord.csv, EquityReason: '" + QString(60, u'E') +
             "...' is longer than the 100 characters of EquityReason"},
        {"a wrong code", {"1,2010/01/04,,,"}, QStringLiteral("1358"), {}, {}},
        {"no code", {"1,2010/01/04,,,"}, std::nullopt, {}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PayrollFixture fixture;
        addPeriods(fixture, {kept});
        writeLines(serviceRecordPath(fixture), c.lines);
        fixture.prompt.queueInput(c.code);

        QString said;
        try {
            importServiceRecord(*fixture.session, *fixture.data);
        } catch (const Error &error) {
            said = error.message();
        }

        EXPECT_EQ(said, c.said);
        EXPECT_EQ(allPeriods(fixture), QList<Period>{kept} + c.added);
        EXPECT_EQ(fixture.prompt.texts(), QStringList{"Enter Pawsword"});
    }
}

// Saved by an editor or a spreadsheet program as UTF-8 with its byte order
// mark: the mark is no part of the first number.
TEST(ServiceRecordExchange, AFileSavedAsUtf8ReadsWhole)
{
    PayrollFixture fixture;
    writeFileBytes(serviceRecordPath(fixture), "\xEF\xBB\xBF"
                                               "1,2010/01/04,,Z\xC3\xAB,r\xC3\xA9"
                                               "den\r\n");
    fixture.prompt.queueInput(TechnicianCode);

    importServiceRecord(*fixture.session, *fixture.data);

    EXPECT_EQ(allPeriods(fixture),
              (QList<Period>{{1, QDate(2010, 1, 4), Open, QStringLiteral("r\u00E9den"),
                              QStringLiteral("Z\u00EB")}}));
}

TEST(ServiceRecordExchange, AnImportWithoutItsFileSaysSo)
{
    PayrollFixture fixture;
    fixture.prompt.queueInput(TechnicianCode);

    importServiceRecord(*fixture.session, *fixture.data);

    EXPECT_EQ(fixture.prompt.texts(), QStringList({"Enter Pawsword", "Import File not found!"}));
    EXPECT_TRUE(allPeriods(fixture).isEmpty());
}

} // namespace
} // namespace velder
