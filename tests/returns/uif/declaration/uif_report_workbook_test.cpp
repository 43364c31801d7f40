// "Export To Excel": the declaration file's copy laid out as the sheet "UIF
// Report", read back through openpyxl, and the button's "Error".
#include "platform/text/cp1252.h"
#include "returns/uif/declaration/uif_report_workbook.h"
#include "support/recording_document_opener.h"
#include "support/uif_dialog_harness.h"
#include "support/workbook_reader.h"

#include <QDir>
#include <QJsonArray>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Puts together small declaration files from a creator record, employee records and an employer
// record, exports them and checks cell texts, borders and column widths. exported() takes the
// whole path: it writes the csv, calls the export, checks the returned and the opened path and
// gives back the workbook as JSON for text() and bordered() to query. Creator fields are expected
// in A1:B6, employer fields in D1:E5, the headings in row 8 and the employees from row 9 on. The
// last test makes the same export through the dialog's button.
const QString CreatorRecord =
    QStringLiteral("\"UICR\",\"U2\",\"E03\",987654321,\"LIVE\",\"Anna Smit\",\"0215551234\","
                   "\"salaris@plaas.co.za\",202703");
// The 3 is a field of the record and not a count of the employees written, so it stays 3 in a test
// with none.
const QString EmployerRecord = QStringLiteral(
    "\"UIEM\",987654321,7123456789,12000.00,11500.50,230.02,3,\"salaris@plaas.co.za\"");

// The surname goes in as given, so callers supply its quotes, while the payroll number is quoted
// here. The record has 18 fields: the first two are left out of the table, fields 3 to 17 fill
// columns A to O, and the last is dropped.
QString employeeRecord(const QString &idNumber, const QString &number, const QString &surname)
{
    return QStringLiteral("\"UIWK\",987654321,%1,\"P9876543\",\"%2\",%3,\"John Peter\",19750101,"
                          "20200301,,01,,1234.50,1200.00,24.00,250655,62123456789,01")
        .arg(idNumber, number, surname);
}

// In column order, so the heading of a column is at its letter minus 'A': 'D' gives index 3,
// "Surname".
const char *const Headings[] = {"ID Number",
                                "Passport Number",
                                "Payroll Number",
                                "Surname",
                                "First Names",
                                "Date Of Birth",
                                "Employed Date",
                                "Dismissal Date",
                                "Service Status",
                                "Alpha Number",
                                "BBB",
                                "BUIF",
                                "UIF",
                                "Branch Number",
                                "Bank Acc Number"};

QString cellName(char column, int row)
{
    return QString(QLatin1Char(column)) + QString::number(row);
}

class UifReportWorkbookTest : public ::testing::Test {
protected:
    // Writes the copy, exports it and reads the workbook back.
    QJsonObject exported(const QStringList &lines)
    {
        writeAnsiLines(folder.filePath(QStringLiteral("wvfverslag.csv")), lines);
        const QString path = exportUIFReportToExcel(folder.path(), opener);
        EXPECT_EQ(path, workbookPath());
        // Exactly one path may have been opened, the same as the one returned.
        EXPECT_EQ(opener.opened, QStringList{workbookPath()});
        return readWorkbook(path);
    }
    QString workbookPath() const { return folder.filePath(QStringLiteral("UIF Report.xlsx")); }

    // The text of a cell; empty for none.
    static QString text(const QJsonObject &book, char column, int row)
    {
        // A cell that is absent reads as undefined and gives an empty text. A number fails the
        // check, because cells must hold text: an ID number such as 0101015009087 would lose its
        // leading zero as a number.
        const QJsonValue value = book[u"cells"][cellName(column, row)][u"value"];
        EXPECT_TRUE(value.isString() || value.isNull() || value.isUndefined())
            << cellName(column, row).toStdString();
        return value.toString();
    }
    static bool bordered(const QJsonObject &book, char column, int row)
    {
        return book[u"cells"][cellName(column, row)][u"bordered"].toBool();
    }
    // Whether exactly the cells of the ranges (first and last column, first
    // and last row) are bordered among A1:P13.
    static void expectBorders(const QJsonObject &book,
                              std::initializer_list<std::pair<QString, QString>> ranges)
    {
        // Walks all 208 cells, so a border outside the ranges fails just as a missing one does.
        for (char column = 'A'; column <= 'P'; ++column)
            for (int row = 1; row <= 13; ++row) {
                bool inside = false;
                // For "A8" and "O11" the first characters limit the columns and the rest the rows,
                // so C9 is inside and C12 is not. Only single-letter columns work.
                for (const auto &[first, last] : ranges)
                    inside =
                        inside || (column >= first[0].toLatin1() && column <= last[0].toLatin1() &&
                                   row >= first.mid(1).toInt() && row <= last.mid(1).toInt());
                EXPECT_EQ(bordered(book, column, row), inside)
                    << cellName(column, row).toStdString();
            }
    }

    QTemporaryDir folder;
    RecordingDocumentOpener opener;
};

TEST_F(UifReportWorkbookTest, ThreeEmployeesFillTheBlocksAndTheTableAsText)
{
    // The target already exists and is not even a workbook; the export has to replace it.
    writeAnsiLines(workbookPath(), {QStringLiteral("an earlier export")});
    const QJsonObject book =
        exported({CreatorRecord, employeeRecord("0101015009087", "1", "\"Adams\""),
                  employeeRecord("7501015800085", "2", "\"Botha\""),
                  employeeRecord("8203155800081", "3", "\"Cele\""), EmployerRecord});

    EXPECT_EQ(book[u"sheets"].toArray(), QJsonArray{QStringLiteral("UIF Report")});
    const struct {
        char column;
        int row;
        // Texts keep the quotes of the file, and amounts get an "R" in front. P9 is empty because
        // the record's last field is not copied, and A12 because three employees end at row 11.
        const char *text;
    } cells[] = {
        {'A', 1, "UIF Number"},
        {'B', 1, "987654321"},
        {'A', 2, "Live/Test"},
        {'B', 2, "\"LIVE\""},
        {'A', 3, "Contact Person"},
        {'B', 3, "\"Anna Smit\""},
        {'A', 4, "Contact Number"},
        {'B', 4, "\"0215551234\""},
        {'A', 5, "Email"},
        {'B', 5, "\"salaris@plaas.co.za\""},
        {'A', 6, "Report Month"},
        {'B', 6, "202703"},
        {'D', 1, "PAYE Number"},
        {'E', 1, "7123456789"},
        {'D', 2, "BBB"},
        {'E', 2, "R12000.00"},
        {'D', 3, "BUIF"},
        {'E', 3, "R11500.50"},
        {'D', 4, "UIF"},
        {'E', 4, "R230.02"},
        {'D', 5, "Total People"},
        {'E', 5, "3"},
        {'A', 9, "0101015009087"},
        {'B', 9, "\"P9876543\""},
        {'C', 9, "\"1\""},
        {'D', 9, "\"Adams\""},
        {'E', 9, "\"John Peter\""},
        {'F', 9, "19750101"},
        {'G', 9, "20200301"},
        {'H', 9, ""},
        {'I', 9, "01"},
        {'J', 9, ""},
        {'K', 9, "R1234.50"},
        {'L', 9, "R1200.00"},
        {'M', 9, "R24.00"},
        {'N', 9, "250655"},
        {'O', 9, "62123456789"},
        {'P', 9, ""},
        {'A', 10, "7501015800085"},
        {'D', 10, "\"Botha\""},
        {'A', 11, "8203155800081"},
        {'D', 11, "\"Cele\""},
        {'A', 12, ""},
    };
    for (const auto &cell : cells)
        EXPECT_EQ(text(book, cell.column, cell.row), QString::fromLatin1(cell.text))
            << cellName(cell.column, cell.row).toStdString();
    for (char column = 'A'; column <= 'O'; ++column)
        EXPECT_EQ(text(book, column, 8), QString::fromLatin1(Headings[column - 'A']));

    expectBorders(book, {{"A1", "B6"}, {"D1", "E5"}, {"A8", "O11"}});
    const QJsonObject widths = book[u"widths"].toObject();
    // The conversion to int drops a fraction, so a stored width slightly above the whole number
    // still passes.
    for (const auto &[column, width] :
         {std::pair{"A", 15}, {"B", 27}, {"C", 15}, {"D", 14}, {"E", 14}, {"F", 15}, {"O", 15}})
        EXPECT_EQ(int(widths[QLatin1String(column)].toDouble()), width) << column;
    // Only the csv and the workbook may remain, with no temporary file beside them.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"UIF Report.xlsx", "wvfverslag.csv"}));
}

TEST_F(UifReportWorkbookTest, FieldsAreSplitAtEveryCommaAndCut)
{
    // 120 characters with its quotes. The cell keeps the first 50, the opening quote and 49
    // letters, so the closing quote is lost.
    const QString longSurname = u'"' + QString(118, u'S') + u'"';
    const QJsonObject book =
        exported({CreatorRecord, employeeRecord("0101015009087", "1", "\"Van, der Merwe\""),
                  employeeRecord("0101015009087", "2", longSurname), EmployerRecord});

    // the comma in the name shifts the later columns one to the right
    EXPECT_EQ(text(book, 'D', 9), "\"Van");
    EXPECT_EQ(text(book, 'E', 9), " der Merwe\"");
    EXPECT_EQ(text(book, 'F', 9), "\"John Peter\"");
    // The shift brings the empty alpha number into the first amount column, where the "R" is put
    // in front of nothing. At the other end the bank account number falls off the table and O
    // holds the branch number.
    EXPECT_EQ(text(book, 'K', 9), "R");
    EXPECT_EQ(text(book, 'L', 9), "R1234.50");
    EXPECT_EQ(text(book, 'O', 9), "250655");
    EXPECT_EQ(text(book, 'D', 10), u'"' + QString(49, u'S'));
    // Cutting the long surname moves no column: the account number is still in O.
    EXPECT_EQ(text(book, 'O', 10), "62123456789");
    expectBorders(book, {{"A1", "B6"}, {"D1", "E5"}, {"A8", "O10"}});
}

TEST_F(UifReportWorkbookTest, WithoutEmployeesOnlyTheHeadingsAreBordered)
{
    const QJsonObject book = exported({CreatorRecord, EmployerRecord});
    EXPECT_EQ(text(book, 'A', 8), "ID Number");
    for (char column = 'A'; column <= 'O'; ++column)
        EXPECT_EQ(text(book, column, 9), QString()) << column;
    EXPECT_EQ(text(book, 'E', 5), "3");
    // With no employee rows the table's border ends at the heading row, 8.
    expectBorders(book, {{"A1", "B6"}, {"D1", "E5"}, {"A8", "O8"}});
}

// Uses the dialog harness with its payroll folder and opener, not the temporary folder of the
// class above.
class UifReportButtonTest : public ::testing::Test, protected UifDialogHarness {};

TEST_F(UifReportButtonTest, ExportOpensTheWorkbookOrSaysError)
{
    JournalDialog &shown = open();
    const QDir payroll(fixture.payrollFolder);
    // Enabled by hand, because no report was processed in this test and a disabled button ignores
    // click().
    shown.exportToExcelButton->setEnabled(true);
    shown.exportToExcelButton->click();
    // The payroll folder has no wvfverslag.csv yet, so the export fails: one message, no workbook
    // left and nothing opened.
    ASSERT_EQ(fixture.prompt.texts().size(), 1);
    EXPECT_EQ(fixture.prompt.texts()[0].section(u'\n', 0, 0), "Error");
    EXPECT_FALSE(payroll.exists(QStringLiteral("UIF Report.xlsx")));
    EXPECT_TRUE(opener.opened.isEmpty());

    writeAnsiLines(payroll.filePath(QStringLiteral("wvfverslag.csv")),
                   {CreatorRecord, EmployerRecord});
    shown.exportToExcelButton->click();
    // Still the one text from the failed try, so the successful export shows no message. The same
    // dialog recovers once the csv is there.
    EXPECT_EQ(fixture.prompt.texts().size(), 1);
    EXPECT_EQ(opener.opened, QStringList{payroll.filePath(QStringLiteral("UIF Report.xlsx"))});
}

} // namespace
} // namespace velder
