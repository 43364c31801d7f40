// The ETI data query workbook read back through openpyxl.
#include "incentives/eti_fixture.h"
#include "incentives/etiform/eti_query_workbook.h"
#include "platform/error.h"
#include "support/recording_document_opener.h"
#include "support/workbook_reader.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <gtest/gtest.h>

using namespace velder;

namespace {

class EtiQueryWorkbookTest : public testing::Test {
protected:
    // Tax year 2026 covers March 2025 to February 2026, which decides the dates expected in the
    // sheet. The ten digits of LBSnommer do not fit a 32-bit integer but are exact in a double,
    // and C3 must show them without decimals or exponent.
    void SetUp() override
    {
        auto company = eti.fixture.openTable(QStringLiteral("FIRMA"));
        company->edit();
        company->field("Belastingjaar").setInteger(2026);
        company->field("FirmaNaam").setString(QStringLiteral("Karoo Boerdery"));
        company->field("LBSnommer").setFloat(7230767891);
        company->post();
    }

    // Fills the report table directly, without generating the report, so each test picks just the
    // number, month, ID and ETI. Rows must be added before exported() opens the tables, or be
    // followed by a refresh.
    void addReportRow(int number, int month, const char *id, const char *eti_)
    {
        eti.addRow(QStringLiteral("ETIReport1"), {{"No", QString::number(number)},
                                                  {"Name", QStringLiteral("Worker %1").arg(number)},
                                                  {"IDNumber", id},
                                                  {"StartDate", "2024-02-01"},
                                                  {"BirthDate", "2005-01-01"},
                                                  {"Month", QString::number(month)},
                                                  {"Gross", "3000"},
                                                  {"ETI", eti_},
                                                  {"HrsWorked", "160"}});
    }

    // Opens the tables, runs the export and reads the file back. It also checks that the opener
    // was given this one path and nothing else, so every test that uses it covers the opening of
    // the document.
    QJsonObject exported()
    {
        eti.open();
        exportEtiQueryWorkbook(*eti.fixture.session, eti.data, opener, *progress);
        EXPECT_EQ(opener.opened, QStringList{path()});
        return readWorkbook(path());
    }

    QString path() const
    {
        return QDir(eti.fixture.payrollFolder)
            .filePath(QStringLiteral("ETI DATA QUERY SHEET.xlsx"));
    }

    // Must stay above progress: members are initialised in the order of declaration, and progress
    // is made from this fixture's prompt.
    EtiFixture eti;
    RecordingDocumentOpener opener;
    std::unique_ptr<Progress> progress = eti.fixture.prompt.progress();
};

QJsonObject cell(const QJsonObject &book, const char *name)
{
    // A cell that the reader did not list gives an empty object. Because the returned object is
    // not const, [] on it makes a missing key null, not undefined, so the isNull() checks hold for
    // absent cells as well.
    return book[QStringLiteral("cells")].toObject()[QLatin1String(name)].toObject();
}

QJsonValue value(const QJsonObject &book, const char *name)
{
    return cell(book, name)[QStringLiteral("value")];
}

TEST_F(EtiQueryWorkbookTest, SheetSetsOutTheEmployerTheRowsAndTheTotal)
{
    // The three rows differ where the sheet could go wrong: an ordinary ID, an ID that looks like
    // a formula, and no ID at all. Their ETI adds up to 1000 + 500.5 + 250 = 1750.5.
    addReportRow(2, 4, "0501015800086", "1000");
    addReportRow(5, 4, "=1+1", "500.5");
    addReportRow(7, 4, "", "250");

    const QJsonObject book = exported();

    EXPECT_EQ(book["sheets"].toArray(), QJsonArray{"ETI DATA QUERY SHEET"});
    const QJsonArray merged = book["merged"].toArray();
    for (const char *range : {"A1:N1", "A2:B2", "C2:N2", "A3:B3", "C3:N3", "A5:B5", "A14:M14"})
        EXPECT_TRUE(merged.contains(QLatin1String(range))) << range;
    // These cells are compared as text. C10, F10 and G10 are written as text dates, while D10 and
    // J10 come back with a time because they hold real dates. Month 4 of tax year 2026 is April
    // 2025, hence 2025/04/30.
    const std::pair<const char *, const char *> texts[] = {
        {"A1", "ETI DATA QUERY SHEET"},
        {"C2", "Karoo Boerdery"},
        {"C3", "7230767891"},
        {"C5", "Yes"},
        {"C6", "No"},
        {"C7", "No"},
        {"I9", "ID Number"},
        // rows 10 to 12, row 13 empty, the totals in row 14
        {"A10", "2"},
        {"B12", "Worker 7"},
        {"C10", "2025/04/30"},
        {"D10", "2024-02-01 00:00:00"},
        {"F10", "2025/04/01"},
        {"G10", "2025/04/30"},
        {"H11", "No"},
        {"I10", "0501015800086"},
        {"I11", "=1+1"},
        {"J10", "2005-01-01 00:00:00"},
        {"K10", "160"},
        {"A14", "ETI for 2025/04"},
        {"N14", "=Sum(N10:N13)"}};
    for (const auto &[name, text] : texts)
        EXPECT_EQ(value(book, name), QLatin1String(text)) << name;
    EXPECT_EQ(cell(book, "A2")["fill"], "FFC0C0C0");
    EXPECT_TRUE(cell(book, "C2")["fill"].isNull());
    EXPECT_TRUE(cell(book, "O9")["bordered"].toBool());
    EXPECT_EQ(cell(book, "O9")["fill"], "FFC0C0C0");
    EXPECT_TRUE(cell(book, "O9")["value"].isNull());
    EXPECT_EQ(columnWidths(book, "ABCDEFGHIJKLMN"),
              (QList<int>{17, 22, 11, 17, 16, 16, 15, 17, 12, 11, 15, 18, 11, 11}));

    // The ID must stay text: had it been stored as a formula, its calculated result would be 2.
    EXPECT_EQ(cell(book, "I11")["result"], "=1+1");
    EXPECT_EQ(cell(book, "J10")["format"], "yyyy/mm/dd");
    EXPECT_EQ(value(book, "L10").toDouble(), 160);
    EXPECT_EQ(value(book, "N11").toDouble(), 500.5);
    EXPECT_TRUE(cell(book, "N12")["bordered"].toBool());
    // The empty row 13 lies inside the range N10:N13 of the total and must not disturb it.
    EXPECT_TRUE(value(book, "A13").isNull());
    EXPECT_EQ(cell(book, "N14")["result"].toDouble(), 1750.5);
    EXPECT_EQ(eti.fixture.prompt.texts(), QStringList{"Export Complete"});
    // The progress counts report rows: three rows give a maximum of 3 and three steps.
    EXPECT_EQ(eti.fixture.prompt.progresses().at(0)->maximum, 3);
    EXPECT_EQ(eti.fixture.prompt.progresses().at(0)->steps, 3);
}

TEST_F(EtiQueryWorkbookTest, MonthsTakeTheirCalendarYearFromTheTaxYear)
{
    // Months 3 to 12 belong to the year before the tax year and months 1 and 2 to the tax year
    // itself, so for 2026 December is in 2025 and January in 2026. Both sides of that turn are
    // listed, with the first and the last month of the tax year.
    const struct {
        int month;
        const char *monthEnd;
        const char *payrollStart;
    } cases[] = {{3, "2025/03/31", "2025/03/01"},
                 {12, "2025/12/31", "2025/12/01"},
                 {1, "2026/01/31", "2026/01/01"},
                 {2, "2026/02/28", "2026/02/01"}};
    // The numbers rise in the order of the cases, so the rows stand in the sheet from row 10 on in
    // that same order, which the second loop relies on.
    int number = 1;
    for (const auto &c : cases)
        addReportRow(number++, c.month, "", "100");

    const QJsonObject book = exported();

    int row = 10;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.month);
        const QByteArray at = QByteArray::number(row++);
        // The joined cell name is a temporary that lives to the end of the statement, so its
        // pointer stays valid during the call.
        EXPECT_EQ(value(book, ("C" + at).constData()), QLatin1String(c.monthEnd));
        EXPECT_EQ(value(book, ("F" + at).constData()), QLatin1String(c.payrollStart));
    }
}

TEST_F(EtiQueryWorkbookTest, NothingToExportOrAFailureIsSaidAndNeverCalledComplete)
{
    // The report table is still empty here, so the export says so and returns without an error.
    eti.open();
    exportEtiQueryWorkbook(*eti.fixture.session, eti.data, opener, *progress);
    EXPECT_EQ(eti.fixture.prompt.texts(), QStringList{"No information in the table to export"});

    // There is no month 13, so no date can be made for this row and the export must fail. The
    // tables are already open, hence the refresh before the second call.
    addReportRow(2, 13, "", "100");
    eti.data.etiReportSummary.refresh();
    EXPECT_THROW(exportEtiQueryWorkbook(*eti.fixture.session, eti.data, opener, *progress), Error);
    // A failure leaves no workbook behind and opens nothing. The texts still hold just the message
    // of the first call, so "Export Complete" was not shown.
    EXPECT_FALSE(QFile::exists(path()));
    EXPECT_TRUE(opener.opened.isEmpty());
    EXPECT_EQ(eti.fixture.prompt.texts(), QStringList{"No information in the table to export"});
}

} // namespace
