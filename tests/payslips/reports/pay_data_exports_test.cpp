// The five pay-data files, read back by another program's CSV reader
// (python3's csv module), as the spreadsheet reads them.
#include "payslips/reports/pay_data_exports.h"

#include "data/data_module.h"
#include "payslips/summary_payroll.h"
#include "setup/accounts/accounts.h"
#include "support/debian_python.h"
#include "support/recording_document_opener.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QProcess>
#include <gtest/gtest.h>

namespace velder {
namespace {

using Rows = QList<QStringList>;

// The file's rows as python3's csv module reads them.
Rows readBack(const QString &path)
{
    // The path goes in as sys.argv[1] and the rows come back as JSON on standard output, so no CSV
    // parsing of the program's own takes part. newline='' leaves line ends to the csv module,
    // which needs this to keep a line break inside a quoted field.
    QProcess python;
    python.start(DebianPython,
                 {QStringLiteral("-c"),
                  QStringLiteral("import csv, json, sys\n"
                                 "with open(sys.argv[1], encoding='cp1252', newline='') as f:\n"
                                 "    print(json.dumps(list(csv.reader(f))))"),
                  path});
    EXPECT_TRUE(python.waitForFinished());
    const QByteArray output = python.readAllStandardOutput();
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    Rows rows;
    // csv.reader yields text for each field, so toString() keeps digits and trailing zeros as the
    // file has them.
    for (const QJsonValue &row : QJsonDocument::fromJson(output).array()) {
        QStringList fields;
        for (const QJsonValue &field : row.toArray())
            fields.append(field.toString());
        rows.append(fields);
    }
    return rows;
}

class PayDataExportsTest : public testing::Test {
protected:
    PayDataExportsTest()
    {
        // A comma as the decimal mark: the files still write ".".
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        payroll.setCompany("BWspan", QStringLiteral("A"));
        payroll.setCompany("EWspan", QStringLiteral("z"));
        // Employee 1's pair {1, "100.25"} comes out in the Wages file under PAYE, column 14.
        payroll.add({1, "Kontant", "1234.50", {{1, "100.25"}}});
        payroll.add({2, "Kontant", "500.00"});
        // With "Nie", employee 5 is missing from Wages and EtiList but still appears in Clothing,
        // Tools and Evaluation.
        payroll.add({5, "Kontant", "300.00", {}, "Nie"});
        // The comma would split the name over two columns if the file did not quote it.
        payroll.setRowText(1, "Naam", QStringLiteral("Smith, J"));
        payroll.setRowMoney(1, "ETI", "1234.50");
        // A negative amount keeps its row in the ETI list but must change neither the count nor
        // the total below it.
        payroll.setRowMoney(2, "ETI", "-5.00");
        auto master = payroll.fixture.openTable(QStringLiteral("AANSTEL"));
        // EXPECT rather than ASSERT, because a fatal assertion returns from the function and
        // cannot be used in a constructor.
        EXPECT_TRUE(master->locate({QStringLiteral("Nommer")}, {1}));
        master->edit();
        master->field("Bekwaamheid").setInteger(4);
        master->field("Tool0").setBool(true);
        // A quote inside a value must be doubled in the file to be read back as one.
        master->field("Oorpakgrootte").setString(QStringLiteral("34\"")); // inches
        master->post();
        data().company.open();
        data().paySheet.open();
        data().accounts.open();
        loadAccountSetup(session(), data().accounts);
        // Set after loadAccountSetup, so that loading the accounts cannot replace it. The first 20
        // characters still contain the comma, so the shortened name needs quoting too.
        session().account(1).name = QStringLiteral("Normal time, all farm work");
        names.clothing[0] = QStringLiteral("Overall, blue");
        names.tools[9] = QStringLiteral("Spade");
    }
    // The default locale belongs to the whole process; without this, later tests would run with
    // the German one.
    ~PayDataExportsTest() override { QLocale::setDefault(QLocale::system()); }

    Rows exported(PayDataExport file)
    {
        exportPayData(session(), data(), opener, file, names);
        return readBack(path(file));
    }
    QString path(PayDataExport file) const
    {
        return QDir(payroll.fixture.payrollFolder).filePath(payDataFileName(file));
    }

    DataModule &data() { return *payroll.fixture.data; }
    Session &session() { return *payroll.fixture.session; }

    SummaryPayroll payroll;
    RecordingDocumentOpener opener;
    IssuedItemNames names;
};

TEST_F(PayDataExportsTest, EveryRowKeepsItsColumns)
{
    // titleLines counts the rows before the first employee; the last of them holds the column
    // headings and so has the full number of fields.
    const struct {
        PayDataExport file;
        int titleLines, fields;
        QStringList numbers;
    } cases[] = {
        {PayDataExport::Wages, 2, 26, {"1", "2"}},
        {PayDataExport::EtiList, 2, 19, {"1", "2"}},
        {PayDataExport::Clothing, 1, 14, {"1", "2", "5"}},
        {PayDataExport::Tools, 1, 12, {"1", "2", "5"}},
        {PayDataExport::Evaluation, 1, 13, {"1", "2", "5"}},
    };
    for (const auto &c : cases) {
        const QString name = payDataFileName(c.file);
        const Rows rows = exported(c.file);
        // Taking as many rows as there are expected employees leaves out the two closing rows of
        // the ETI list.
        const Rows listed = rows.mid(c.titleLines, c.numbers.size());
        QStringList numbers;
        for (const QStringList &row : listed) {
            numbers.append(row.value(0));
            EXPECT_EQ(row.size(), c.fields)
                << name.toStdString() << " " << row.join(u'|').toStdString();
        }
        EXPECT_EQ(numbers, c.numbers) << name.toStdString();
        EXPECT_EQ(listed.value(0).value(1), QStringLiteral("Smith, J")) << name.toStdString();
        EXPECT_EQ(rows[c.titleLines - 1].size(), c.fields) << name.toStdString();
        // The opener is shared by all five exports, so the count is taken per path: each file is
        // opened once.
        EXPECT_EQ(opener.opened.count(path(c.file)), 1) << name.toStdString();
    }
}

TEST_F(PayDataExportsTest, ValuesAsTheSpreadsheetReadsThem)
{
    const Rows wages = exported(PayDataExport::Wages);
    EXPECT_EQ(wages[1][2], QStringLiteral("Normal time, all far")); // cut to 20, then quoted
    EXPECT_EQ(wages[1][14], QStringLiteral("PAYE"));
    // 1234.50 loses its trailing zero and keeps the point in spite of the German locale.
    EXPECT_EQ(wages[2][2], QStringLiteral("1234.5"));
    EXPECT_EQ(wages[2][14], QStringLiteral("100.25"));
    EXPECT_EQ(wages[2][12], QStringLiteral("1234.5"));

    const Rows clothing = exported(PayDataExport::Clothing);
    EXPECT_EQ(clothing[0][4], QStringLiteral("Overall, blue"));
    EXPECT_EQ(clothing[1][2], QStringLiteral("34\""));
    // Booleans are written as words. Tool0, set to true for employee 1, is the last of the twelve
    // columns.
    EXPECT_EQ(exported(PayDataExport::Tools)[1].mid(10),
              (QStringList{QStringLiteral("False"), QStringLiteral("True")}));

    const Rows evaluation = exported(PayDataExport::Evaluation);
    EXPECT_EQ(evaluation[0][2], QStringLiteral("Bekwaamheid"));
    EXPECT_EQ(evaluation[1][2], QStringLiteral("4"));
}

TEST_F(PayDataExportsTest, EtiListCountsAndAddsThePositiveAmounts)
{
    const Rows eti = exported(PayDataExport::EtiList);
    // Two title lines, employees 1 and 2, a heading for the totals and the totals themselves.
    ASSERT_EQ(eti.size(), 6);
    EXPECT_EQ(eti[2][13], QStringLiteral("1234.5"));
    EXPECT_EQ(eti[4], (QStringList{QStringLiteral("Number of ETI employee"),
                                   QStringLiteral("Total Amount")}));
    // Employee 2's -5.00 is left out: counting it would give 2 and 1229.50. The amount is
    // right-aligned in 13 characters after the R.
    EXPECT_EQ(eti[5], (QStringList{QStringLiteral("1"), QStringLiteral("R      1234.50")}));
}

TEST_F(PayDataExportsTest, NoEmployeeInTheRangesLeavesTheTitleLines)
{
    // Starts the employee range above 1, 2 and 5, so nobody is left in it.
    payroll.setCompany("BKlok", 100);
    const QStringList lines =
        payDataLines(data(), PayDataExport::EtiList, names, QLocale(QLocale::English));
    // The ETI list keeps its two closing lines without employees, with a count of 0 and a total of
    // 0.00; Tools shrinks to its single heading line.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[3], QStringLiteral("0,R         0.00"));
    EXPECT_EQ(payDataLines(data(), PayDataExport::Tools, names).size(), 1);
}

} // namespace
} // namespace velder
