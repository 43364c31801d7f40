// The speed entries' spreadsheet exports over three pay sheets: the week
// register byte for byte, the five page files as Python's csv module reads
// them, and what is said and opened when a file cannot be written or shown.
#include "capture/speedentry/speed_entry_exports.h"
#include "platform/db/table/filter.h"
#include "support/payroll_fixture.h"
#include "support/python_csv.h"
#include "support/recording_document_opener.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <functional>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Opened without text mode, so the line ends stay "\r\n" and the byte comparisons below see what
// is on disk. A file that cannot be opened gives an empty array, which then fails the comparison.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Puts expected cells in the form `pythonCsvRows` gives a row in. Cells are compared as strings,
// so a number must match as written: "7.5" does not equal "7.50".
QJsonArray texts(const QStringList &fields)
{
    return QJsonArray::fromStringList(fields);
}

// Notes the path before reporting failure, so a test can tell an opening that was tried and failed
// from one that was never tried.
class FailingOpener : public DocumentOpener {
public:
    bool open(const QString &path) override
    {
        opened.append(path);
        return false;
    }
    void openAddress(const QString &) override {}
    QStringList opened;
};

// With a decimal comma a number has to be quoted to stay one cell of a comma-separated row; with
// the decimal point below it does not.
const QLocale EnglishSouthAfrica(QLocale::English, QLocale::SouthAfrica); // "7,5", 2024/02/26
const QLocale EnglishBritain(QLocale::English, QLocale::UnitedKingdom);   // "7.5"

class SpeedEntryExports : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The rows must exist first: `setFields` edits a row it finds and fails the test for a
        // number it cannot find.
        fixture.addStandardPaySheetRows();
        const auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
        setFields(*paySheet, 1, [](Table &row) {
            // The comma tests quoting. Employee 2 has the same name without it, so the two rows
            // must still come out with the same number of cells.
            row.field("Naam").setString(QStringLiteral("Smith, J"));
            row.field("Volgnr").setInteger(1);
            row.field("Beskr1").setString(QStringLiteral("Normal"));
            row.field("Beskr2").setString(QStringLiteral("Overtime"));
            row.field("ABeskr1").setString(QStringLiteral("Loan"));
            // `titles` asks for "ABeskr8", so the expected heading "Union" also relies on field
            // names being found whatever their case.
            row.field("Abeskr8").setString(QStringLiteral("Union"));
            row.field("Hoev1").setFloat(7.5);
            row.field("Tarief1").setMoney(*Money::parse(u"250.5"));
            row.field("UreGewerk").setFloat(40);
            row.field("TotUreGewerk").setFloat(8);
            // Differs from the 40 and 8 set above, so an export taking its hours from this field
            // would show 99 and fail.
            row.field("UreOpgehoop").setFloat(99);
            row.field("Betaal").setString(QStringLiteral("Betaal"));
            row.field("Bedrag1").setMoney(Money::fromRands(100));
            row.field("2M").setFloat(9);
            row.field("2T").setFloat(7.5);
            // The sum of 9 and 7.5, stored here as a value of its own.
            row.field("W2tot").setFloat(16.5);
        });
        setFields(*paySheet, 2, [](Table &row) {
            row.field("Naam").setString(QStringLiteral("Smith J"));
            row.field("Volgnr").setInteger(2);
            row.field("Hoev1").setFloat(3);
            // No W2tot goes with these 8 hours, and the register is expected to leave that cell
            // empty: it shows the stored total and does not add up the days.
            row.field("2W").setFloat(8);
        });
        // The ë shows which encoding a file is written in. Number 5 is also the row that the
        // filter of the register test leaves out.
        setFields(*paySheet, 5,
                  [](Table &row) { row.field("Naam").setString(QStringLiteral("Zoë")); });
        const auto employees = fixture.openTable(QStringLiteral("AANSTEL"));
        setFields(*employees, 1, [](Table &row) {
            row.field("ID nommer").setString(QStringLiteral("8001015009087"));
        });
        // The first and last of these dates are the period expected in the register's heading.
        const auto days = fixture.openTable(QStringLiteral("BSure"));
        for (const QDate date : {QDate(2024, 2, 26), QDate(2024, 2, 27), QDate(2024, 3, 10)}) {
            days->append();
            days->field("Date").setDate(date);
            days->post();
        }
        // Opened after the rows above were stored through separate tables. A test that stores more
        // that way later has to refresh the view.
        fixture.data->paySheet.open();
        fixture.data->paySheetHours.open();
    }

    // Edits and posts the first row with this number, then stops. `FAIL` leaves this helper but
    // not its caller, so the test is marked failed and still runs on.
    static void setFields(Table &table, int number, const std::function<void(Table &)> &set)
    {
        for (table.first(); !table.eof(); table.next())
            if (table.field("Nommer").asInteger() == number) {
                table.edit();
                set(table);
                table.post();
                return;
            }
        FAIL() << "no row " << number;
    }

    // The titles the speed entries give the line columns: the current row's
    // descriptions, and fixed titles for the rest.
    GridTitles titles(const QHash<QString, QString> &fixed = {})
    {
        Table &paySheet = fixture.data->paySheet;
        // The function is used after this call returns, so it holds its own copy of `fixed`; the
        // table it refers to belongs to the fixture. Descriptions are read when a title is asked
        // for, from the row current at that moment.
        return [&paySheet, fixed](const QString &field) {
            // Fixed titles come first, so a field such as Hoev1 can be called "Qty" instead of
            // taking its line's description.
            if (fixed.contains(field))
                return fixed[field];
            // "Bedrag" must stand before "Bedr", which it also starts with: otherwise "Bedrag1"
            // would leave "ag1" as its line and ask for a field "Beskrag1".
            for (const char *stem : {"Hoev", "Tarief", "Bedrag", "Bedr"})
                if (field.startsWith(QLatin1String(stem))) {
                    const QString line = field.mid(qstrlen(stem));
                    // Bedrag fields are titled from the ABeskr descriptions, the other three stems
                    // from Beskr: "Bedrag1" gives "Loan", "Hoev2" gives "Overtime".
                    return paySheet
                        .field((qstrcmp(stem, "Bedrag") == 0 ? "ABeskr" : "Beskr") + line)
                        .asString();
                }
            return field;
        };
    }

    QString filePath(const QString &name) const
    {
        return QDir(fixture.payrollFolder).filePath(name);
    }

    PayrollFixture fixture;
    RecordingDocumentOpener opener;
};

TEST_F(SpeedEntryExports, WeekRegisterOfTheFilteredRowsReplacesTheLastOne)
{
    Table &paySheet = fixture.data->paySheet;
    // Leaves employees 1 and 2 of the three. The filter stays on for the second export too.
    paySheet.setFilter(Filter::where(QStringLiteral("Nommer"), Filter::Less, 5));
    paySheet.setFiltered(true);
    exportWeekRegister(*fixture.data, opener, 2, EnglishSouthAfrica);

    const QString path = filePath(QStringLiteral("Register.csv"));
    // Empty fields give empty cells, not zeros. The heading is quoted although it has no comma,
    // while "Smith J" is not.
    EXPECT_EQ(
        fileBytes(path),
        QByteArray("\"Attendance Register - WEEK 2 - PERIODE VANAF 2024/02/26 TOT 2024/03/10\"\r\n"
                   "Nommer,Naam,2M,2T,2W,2Th,2F,2S,2SU,W2TOT,W2N,W2O1,W2O2\r\n"
                   "1,\"Smith, J\",9,\"7,5\",,,,,,\"16,5\",,,\r\n"
                   "2,Smith J,,,8,,,,,,,,\r\n"));
    EXPECT_EQ(opener.opened, QStringList{path});
    // Unlike the page files, the register is written without naming its file to the user.
    EXPECT_TRUE(fixture.prompt.texts().isEmpty());

    exportWeekRegister(*fixture.data, opener, 1, EnglishSouthAfrica);
    const QJsonArray rows = pythonCsvRows(path);
    EXPECT_EQ(
        rows[0][0].toString(),
        QStringLiteral("Attendance Register - WEEK 1 - PERIODE VANAF 2024/02/26 TOT 2024/03/10"));
    EXPECT_EQ(rows[1], texts({"Nommer", "Naam", "1M", "1T", "1W", "1Th", "1F", "1S", "1SU", "W1TOT",
                              "W1N", "W1O1", "W1O2"}));
    EXPECT_EQ(rows[2][3].toString(), QString()); // week 2's "7,5" is gone
    // Heading, labels and two employees: the second export replaced the file and did not add to
    // it.
    EXPECT_EQ(rows.size(), 4);
}

TEST_F(SpeedEntryExports, PageFilesKeepEachValueUnderItsLabel)
{
    const QHash<QString, QString> fixed{
        {QStringLiteral("UreGewerk"), QStringLiteral("ETI Hrs")},
        {QStringLiteral("TotUreGewerk"), QStringLiteral("LeaveHrs")},
        {QStringLiteral("Betaal"), QStringLiteral("Betaal")}};
    const QHash<QString, QString> summary{{QStringLiteral("Tarief1"), QStringLiteral("Tariff")},
                                          {QStringLiteral("Hoev1"), QStringLiteral("Qty")}};
    for (const SpeedExportPage page : {SpeedExportPage::Quantities, SpeedExportPage::Tariffs,
                                       SpeedExportPage::Earnings, SpeedExportPage::Deductions})
        exportSpeedPage(*fixture.data, opener, page, titles(fixed), EnglishBritain);
    exportSpeedPage(*fixture.data, opener, SpeedExportPage::Summary, titles(summary),
                    EnglishBritain);
    // One message for each file, in the order of the exports.
    EXPECT_EQ(
        fixture.prompt.texts(),
        (QStringList{"Filename: Hoeveelhede.csv", "Filename: Tariffs.csv", "Filename: Earnings.csv",
                     "Filename: Deductions.csv", "Filename: Summary.csv"}));
    EXPECT_EQ(opener.opened.size(), 5);

    const QJsonArray quantities = pythonCsvRows(filePath(QStringLiteral("Hoeveelhede.csv")));
    EXPECT_EQ(quantities[0], texts({"PAYSHEET QUANTITIES"}));
    // Ten line columns stand between the name and the two hours; lines without a description keep
    // an empty label, so the values below stay in place.
    EXPECT_EQ(quantities[1], texts({"Number", "Name", "Normal", "Overtime", "", "", "", "", "", "",
                                    "", "", "ETI Hrs", "LeaveHrs"}));
    EXPECT_EQ(quantities[2],
              texts({"1", "Smith, J", "7.5", "", "", "", "", "", "", "", "", "", "40", "8"}));
    EXPECT_EQ(quantities[3].toArray().size(), quantities[2].toArray().size()); // "Smith J"

    const QJsonArray tariffs = pythonCsvRows(filePath(QStringLiteral("Tariffs.csv")));
    EXPECT_EQ(tariffs[0], texts({"PAYSHEET TARIFFS"}));
    EXPECT_EQ(tariffs[1], texts({"Number", "Inc", "Name", "Normal", "Overtime", "", "", "", "", "",
                                 "", "", "", "Betaal", "ID number"}));
    // The money value 250.50 is written as "250.5", without a padding zero. The last cell comes
    // from the employee table, not from the pay sheet.
    EXPECT_EQ(tariffs[2], texts({"1", "1", "Smith, J", "250.5", "", "", "", "", "", "", "", "", "",
                                 "Betaal", "8001015009087"}));

    const QJsonArray earnings = pythonCsvRows(filePath(QStringLiteral("Earnings.csv")));
    EXPECT_EQ(earnings[0], texts({"PAYSHEET EARNINGS"}));
    EXPECT_EQ(earnings[1].toArray().last().toString(), QStringLiteral("Cash portion"));
    EXPECT_EQ(earnings[1].toArray().size(), 14);
    EXPECT_EQ(earnings[2].toArray().size(), 14);

    const QJsonArray deductions = pythonCsvRows(filePath(QStringLiteral("Deductions.csv")));
    EXPECT_EQ(deductions[0], texts({"PAYSHEET DEDUCTIONS"}));
    EXPECT_EQ(deductions[1], texts({"Number", "Name", "Loan", "", "", "", "", "", "", "Union", "",
                                    "", "Total deduction"}));
    EXPECT_EQ(deductions[2][2].toString(), QStringLiteral("100"));

    const QJsonArray summaryRows = pythonCsvRows(filePath(QStringLiteral("Summary.csv")));
    EXPECT_EQ(summaryRows[0], texts({"PAYSHEET SUMMARY"}));
    EXPECT_EQ(summaryRows[1], texts({"Number", "Name", "NO", "Tariff", "Qty", "Normal", "Overtime",
                                     "", "", "", "", "Gross", "Tot deduct", "Nett"}));
    EXPECT_EQ(summaryRows[2][4].toString(), QStringLiteral("7.5")); // Hoev1, not Bedrag1
    EXPECT_EQ(summaryRows[3][4].toString(), QStringLiteral("3"));

    const QByteArray summaryBytes = fileBytes(filePath(QStringLiteral("Summary.csv")));
    // ë is the single byte EB here; in UTF-8 it would be C3 AB. The leading line end ties the
    // match to the start of employee 5's row.
    EXPECT_TRUE(summaryBytes.contains("\r\n5,Zo\xEB,"));
}

// A name or a line description typed as a formula is text in the spreadsheet;
// a negative quantity stays a number.
TEST_F(SpeedEntryExports, TextsNeverRunAsFormulas)
{
    const auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
    setFields(*paySheet, 2, [](Table &row) {
        row.field("Naam").setString(QStringLiteral("=HYPERLINK(\"http://x.co\")"));
        row.field("Hoev1").setFloat(-2);
    });
    // Set on employee 1 because the headings are expected to take their descriptions from that
    // row.
    setFields(*paySheet, 1,
              [](Table &row) { row.field("Beskr1").setString(QStringLiteral("=1+1")); });
    // The edits went through another table, so the open view has to read them again before the
    // export.
    fixture.data->paySheet.refresh();

    exportSpeedPage(*fixture.data, opener, SpeedExportPage::Quantities, titles(), EnglishBritain);

    const QJsonArray rows = pythonCsvRows(filePath(QStringLiteral("Hoeveelhede.csv")));
    EXPECT_EQ(rows[1][2].toString(), QStringLiteral("'=1+1"));
    // The apostrophe becomes part of the value, and the quotes inside the name must survive the
    // csv quoting.
    EXPECT_EQ(rows[3][1].toString(), QStringLiteral("'=HYPERLINK(\"http://x.co\")"));
    EXPECT_EQ(rows[3][2].toString(), QStringLiteral("-2"));
}

TEST_F(SpeedEntryExports, EmptySelectionUnwritableTargetAndFailedOpening)
{
    Table &paySheet = fixture.data->paySheet;
    paySheet.setFilter(Filter::where(QStringLiteral("Nommer"), Filter::Greater, 99));
    paySheet.setFiltered(true);
    exportSpeedPage(*fixture.data, opener, SpeedExportPage::Deductions, titles(), EnglishBritain);
    // An empty selection still writes a file, with its heading and its labels.
    EXPECT_EQ(pythonCsvRows(filePath(QStringLiteral("Deductions.csv"))).size(), 2);

    // A folder stands where the file should go: nothing can replace it.
    ASSERT_TRUE(QDir(fixture.payrollFolder).mkdir(QStringLiteral("Tariffs.csv")));
    // Forgets the opening of Deductions.csv, so the check below is about Tariffs.csv alone.
    opener.opened.clear();
    const qsizetype shownBefore = fixture.prompt.texts().size();
    exportSpeedPage(*fixture.data, opener, SpeedExportPage::Tariffs, titles(), EnglishBritain);
    // Exactly one message is added, the error: the file name is not announced when nothing was
    // written.
    ASSERT_EQ(fixture.prompt.texts().size(), shownBefore + 1);
    EXPECT_EQ(fixture.prompt.shown().back().kind, ShownKind::Error);
    EXPECT_TRUE(fixture.prompt.texts().last().contains(
        QDir::toNativeSeparators(filePath(QStringLiteral("Tariffs.csv")))));
    EXPECT_TRUE(opener.opened.isEmpty());

    // With the folder gone the file can be written, so what fails next is the opening alone.
    ASSERT_TRUE(QDir(fixture.payrollFolder).rmdir(QStringLiteral("Tariffs.csv")));
    FailingOpener failing;
    exportSpeedPage(*fixture.data, failing, SpeedExportPage::Tariffs, titles(), EnglishBritain);
    EXPECT_EQ(failing.opened.size(), 1);
    // The file name is still the last message: a failed opening adds no error after it.
    EXPECT_EQ(fixture.prompt.texts().last(), QStringLiteral("Filename: Tariffs.csv"));
}

} // namespace
} // namespace velder
