// The clock history file of the Clock Data tab.
#include "attendance/clock_filters.h"
#include "attendance/open_clock_support.h"
#include "attendance/reports/clock_history.h"
#include "support/python_csv.h"
#include "support/recording_document_opener.h"

#include <QFile>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Adds punches to the clock details view, exports that view to a CSV file in the payroll folder
// and checks the result. The file is compared byte by byte for encoding and line ends, and parsed
// by Python's CSV reader to show that another program finds the same columns. The export reads the
// view the punches were added to, so a filter set on it between addPunch and run decides what is
// written.
class ClockHistory : public ::testing::Test {
protected:
    void addPunch(const QDate &day, const QTime &time, const QString &clockNumber,
                  const QString &name, const QString &status)
    {
        Table &punches = form.life.clockDetailsView;
        punches.append();
        punches.field("Datum").setDate(day);
        punches.field("Tyd").setTime(time);
        punches.field("Magneetnr").setString(clockNumber);
        punches.field("Naam").setString(name);
        punches.field("Status").setString(status);
        punches.post();
    }
    bool run()
    {
        return exportClockHistory(form.life.clockDetailsView, pinnedFormats(), folder(),
                                  form.prompt, opener);
    }
    QString folder() const { return form.payroll.fixture.payrollFolder; }
    QString path() const { return QDir(folder()).filePath(ClockHistoryFileName); }

    OpenClock form;
    RecordingDocumentOpener opener;
};

TEST_F(ClockHistory, WritesThePunchesInDateOrderAsWindows1252WithCrLf)
{
    // Entered out of order on purpose: the latest day comes first, and on 1 March 16:30:05 comes
    // before 07:05.
    addPunch(QDate(2024, 3, 2), QTime(7, 0), "12", QString::fromUtf8("Zoë"), "IN");
    addPunch(QDate(2024, 3, 1), QTime(16, 30, 5), "7", "Smith, J", "OUT");
    addPunch(QDate(2024, 3, 1), QTime(7, 5), "+27821234567", "=HYPERLINK(1)", "-x");

    ASSERT_TRUE(run());

    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // In Windows-1252 ë is the single byte EB. The \xEB escape ends at the comma; a letter from a
    // to f or a digit right after it would be read as part of the escape.
    EXPECT_EQ(file.readAll(), QByteArray("Clock Data History\r\n"
                                         "Date,Time,ClockNr,Name,Status\r\n"
                                         "2024/03/01,07:05:00,'+27821234567,'=HYPERLINK(1),'-x\r\n"
                                         "2024/03/01,16:30:05,7,\"Smith, J\",OUT\r\n"
                                         "2024/03/02,07:00:00,12,Zo\xEB,IN\r\n"));
    const QJsonArray rows = pythonCsvRows(path());
    // The title, the headings and three punches. The quoted comma in "Smith, J" must leave that
    // row with five columns.
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[3].toArray().size(), 5);
    EXPECT_EQ(rows[3].toArray()[3].toString(), "Smith, J");
    EXPECT_EQ(rows[2].toArray()[3].toString(), "'=HYPERLINK(1)");
    EXPECT_EQ(rows[4].toArray()[3].toString(), QString::fromUtf8("Zoë"));
    EXPECT_EQ(opener.opened, QStringList{path()});
}

TEST_F(ClockHistory, KeepsTextThatASpreadsheetWouldTakeAsAFormulaAsText)
{
    // An apostrophe goes before text that starts with =, +, - or @, numbers such as -5 included; a
    // sign further on, as in a=b, is left alone. A leading tab is looked past: "\t=x" is marked,
    // "\tx" only quoted. Text that already begins '= gets a second apostrophe. Quoting comes last,
    // so ="x",1 first becomes '="x",1 and then has its quotes doubled and is wrapped.
    const struct {
        const char *text;
        const char *field;
    } cases[] = {
        {"=1+2", "'=1+2"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"+A1", "'+A1"},
        {"-cmd", "'-cmd"},
        {"-", "'-"},
        {"+27821234567", "'+27821234567"},
        {"-5", "'-5"},
        {"-1+cmd", "'-1+cmd"},
        {"Adams J", "Adams J"},
        {"a=b", "a=b"},
        {"\tx", "\"\tx\""},
        {"\t=x", "\"'\t=x\""},
        {"'=x", "''=x"},
        {"=\"x\",1", "\"'=\"\"x\"\",1\""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(clockHistoryField(QString::fromLatin1(c.text)), QString::fromLatin1(c.field))
            << c.text;
}

TEST_F(ClockHistory, OnlyTheFilteredPunchesGoIntoTheFile)
{
    addPunch(QDate(2024, 3, 1), QTime(7, 0), "12", "Adams J", "IN");
    addPunch(QDate(2024, 3, 1), QTime(7, 1), "7", "Botha P", "IN");
    // Setting the filter does not switch it on; setFiltered does. The range 10 to 20 keeps clock
    // number 12 and drops 7, leaving title, headings and one punch.
    form.life.clockDetailsView.setFilter(clockNumberRange("10", "20"));
    form.life.clockDetailsView.setFiltered(true);

    ASSERT_TRUE(run());

    const QJsonArray rows = pythonCsvRows(path());
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[2].toArray()[3].toString(), "Adams J");
}

TEST_F(ClockHistory, AFileThatCannotBeWrittenIsNamedAndNothingIsOpened)
{
    // A folder that already has the file's name makes opening the file for writing fail.
    ASSERT_TRUE(QDir(folder()).mkdir(ClockHistoryFileName));
    addPunch(QDate(2024, 3, 1), QTime(7, 0), "12", "Adams J", "IN");

    EXPECT_FALSE(run());

    ASSERT_EQ(form.prompt.count(ShownKind::Error), 1);
    EXPECT_TRUE(form.prompt.texts().last().contains(ClockHistoryFileName));
    EXPECT_TRUE(opener.opened.isEmpty());
}

} // namespace
} // namespace velder
