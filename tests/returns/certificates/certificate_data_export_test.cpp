// The PAYE, UIF and SDL of the certificates: the workbook "IRP5CertData.xlsx"
// read back through openpyxl, and "IRP5CertData.csv" when the workbook
// cannot be written.
#include "platform/text/cp1252.h"
#include "returns/certificates/certificate_data_export.h"
#include "support/payroll_fixture.h"
#include "support/recording_document_opener.h"
#include "support/workbook_reader.h"

#include <QDir>
#include <QJsonArray>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Seeds a payroll with a few tax lines, exports the certificate figures and reads the resulting
// file back. The constructor posts the lines before each test body, so both tests expect the same
// amounts, once as workbook cells and once as CSV text. In each test the path returned by the
// export must also be the one path handed to the recording opener, which ties the written file to
// the one the user is shown.
class CertificateDataTest : public ::testing::Test {
protected:
    CertificateDataTest()
    {
        fixture.addStandardPaySheetRows();
        // employee 5 has no lines; employee 2 no SDL
        const struct {
            int number;
            const char *code;
            const char *amount;
        } lines[] = {{1, "3601", "12000.00"}, {1, "4101", "100.00"}, {1, "4102", "900.00"},
                     {1, "4141", "20.00"},    {1, "4142", "10.00"},  {2, "4102", "500.00"},
                     {2, "4141", "15.50"}};
        auto tax = fixture.openTable(QStringLiteral("Tax"));
        for (const auto &line : lines) {
            tax->append();
            tax->field("Nommer").setInteger(line.number);
            tax->field("Kode").setString(QString::fromLatin1(line.code));
            // The parse result is dereferenced straight away, so each amount in the table above
            // has to be valid money text.
            tax->field("Bedrag").setMoney(*Money::parse(QString::fromLatin1(line.amount)));
            tax->post();
        }
    }

    QString inPayroll(const QString &name) const
    {
        return QDir(fixture.payrollFolder).filePath(name);
    }

    PayrollFixture fixture;
    RecordingDocumentOpener opener;
};

TEST_F(CertificateDataTest, WorkbookListsEachEmployeeWithTotals)
{
    const QString path = inPayroll(CertificateDataWorkbook);
    EXPECT_EQ(exportCertificateData(*fixture.data, opener), path);
    EXPECT_EQ(opener.opened, QStringList{path});

    const QJsonObject book = readWorkbook(path);
    EXPECT_EQ(book[u"sheets"].toArray(), QJsonArray{QStringLiteral("IRP5CertData")});
    const QJsonObject cells = book[u"cells"].toObject();
    EXPECT_EQ(cells[u"A1"][u"value"].toString(), "IRP5 Certificate Data");
    // Row by row what the sheet holds from row 2 down. The totals add the rows above: 1000 + 500 =
    // 1500 for PAYE and 20 + 15.5 = 35.5 for UIF. Employee 1's 3601 line of 12000.00 belongs to
    // none of the three columns.
    const QVariantList expected[] = {
        {"Number", "Name", "PAYE", "UIF", "SDL"},
        {1, "Adams J", 1000.0, 20.0, 10.0}, // PAYE is 4101 + 4102
        {2, "Botha P", 500.0, 15.5, 0.0},
        {5, "Cloete M", 0.0, 0.0, 0.0},
        {"Totals:", QVariant(), 1500.0, 35.5, 10.0},
    };
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 5; ++column) {
            // The title takes sheet row 1, so row 0, column 2 here is cell C2, the "PAYE" heading.
            const QString cell = QChar(u'A' + column) + QString::number(row + 2);
            SCOPED_TRACE(cell.toStdString());
            // Comparing as text lets whole numbers match whether they come back as integer or
            // double, and lets the empty QVariant match a cell without a value.
            EXPECT_EQ(cells[cell][u"value"].toVariant().toString(),
                      expected[row][column].toString());
            EXPECT_TRUE(cells[cell][u"bordered"].toBool());
        }
    EXPECT_FALSE(cells[u"A1"][u"bordered"].toBool());
    EXPECT_TRUE(cells[u"C3"][u"format"].toString().contains(u"#,##0.00"));
    const QJsonObject widths = book[u"widths"].toObject();
    const struct {
        const char *column;
        int width;
    } columns[] = {{"A", 19}, {"B", 25}, {"C", 17}, {"D", 17}, {"E", 17}};
    for (const auto &column : columns)
        EXPECT_EQ(int(widths[QLatin1String(column.column)].toDouble()), column.width)
            << column.column;
}

TEST_F(CertificateDataTest, BlockedWorkbookFallsBackToCsv)
{
    // A folder that already has the workbook's name blocks that path, which forces the export onto
    // its CSV branch.
    ASSERT_TRUE(QDir(fixture.payrollFolder).mkdir(CertificateDataWorkbook));
    const QString path = inPayroll(CertificateDataCsv);
    EXPECT_EQ(exportCertificateData(*fixture.data, opener), path);
    EXPECT_EQ(opener.opened, QStringList{path});
    EXPECT_EQ(fixture.prompt.texts().last(), "Filename: IRP5CertData.csv");
    // Zero amounts appear as a bare "R" in the employee rows, while the totals row drops trailing
    // zeros: R1500, not R1500.00.
    EXPECT_EQ(readAnsiLines(path), (QStringList{
                                       "IRP5 Certificate Data",
                                       "Number,Name,PAYE,UIF,SDL",
                                       "1,Adams J,R1000.00,R20.00,R10.00",
                                       "2,Botha P,R500.00,R15.50,R",
                                       "5,Cloete M,R,R,R",
                                       "Totale: R,,R1500,R35.5,R10",
                                   }));
    // The failed workbook attempt must leave no temporary file behind. QDir::Hidden is needed
    // because names starting with a dot are otherwise skipped on Unix.
    EXPECT_TRUE(QDir(fixture.payrollFolder)
                    .entryList({QStringLiteral(".workbook-*")}, QDir::Files | QDir::Hidden)
                    .isEmpty());
}

} // namespace
} // namespace velder
