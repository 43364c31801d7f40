// A payroll whose pay sheet holds rows for the bank files: each row's payment
// method, "Betaal" mark and pay-out amount, and the employee's bank account.
// The company pays exactly (no cash rounding), so `NKleing` is the amount.
#pragma once

#include "payslips/bankfiles/cats/domestic_records.h"
#include "payslips/bankfiles/payment_file_writer.h"
#include "platform/forms/show_errors.h"
#include "support/payroll_fixture.h"

#include <QDate>
#include <QProcess>

namespace velder {

// Sets up a payroll from a list of rows and gives the bank file tests one way to run a writer and
// look at the result. BankPayroll first fills in the company record and fixes the clock, then
// turns each BankRow into an employee, a master record with bank details and a pay sheet row. A
// test may change the records through the setters before it passes a writer to written(), and
// afterwards reads the file with file() and fileBytes(). The tables are opened afresh for each
// change, so the setters share no open record, only the fixture.
struct BankRow {
    int number;
    QString name;
    QString method; // Betaalmetode
    QString betaal; // "Betaal" or anything else
    QString amount; // the pay-out
    QString account;
    QString branch;
};

// Three bank transfers, one cash row and one unpaid transfer.
inline QList<BankRow> mixedRows()
{
    // Only rows 11, 12 and 15 are both bank transfers and marked "Betaal", so they come to 1234.50
    // + 0.07 + 10000.00 = 11234.57. Row 13 falls out on its method alone and row 14 on its mark
    // alone. The accounts come with dashes, with blanks and as thirteen plain digits, and one name
    // is longer than thirty characters.
    return {
        {11, QStringLiteral("Adams J"), QStringLiteral("Bankoorplasing"), QStringLiteral("Betaal"),
         QStringLiteral("1234.50"), QStringLiteral("62-0012-3456"), QStringLiteral("250655")},
        {12, QStringLiteral("Van der Westhuizen-Bezuidenhout P"), QStringLiteral("Bankoorplasing"),
         QStringLiteral("Betaal"), QStringLiteral("0.07"), QStringLiteral("4071 2345 67"),
         QStringLiteral("198765")},
        {13, QStringLiteral("Cash C"), QStringLiteral("Kontantuitbetaling"),
         QStringLiteral("Betaal"), QStringLiteral("500.00"), QStringLiteral("111"),
         QStringLiteral("1")},
        {14, QStringLiteral("Unpaid U"), QStringLiteral("Bankoorplasing"),
         QStringLiteral("Betaal nie"), QStringLiteral("700.00"), QStringLiteral("222"),
         QStringLiteral("2")},
        {15, QStringLiteral("Zulu Z"), QStringLiteral("Bankoorplasing"), QStringLiteral("Betaal"),
         QStringLiteral("10000.00"), QStringLiteral("1234567890123"), QStringLiteral("632005")},
    };
}

class BankPayroll {
public:
    explicit BankPayroll(const QList<BankRow> &rows = mixedRows(),
                         const QString &companyName = QStringLiteral("Toetsplaas Boerdery"))
    {
        auto company = fixture.openTable(QStringLiteral("FIRMA"));
        company->first();
        company->edit();
        company->field("FirmaNaam").setString(companyName);
        company->field("Bankrek").setString(QStringLiteral("0701-234-567"));
        company->field("Banktak").setString(QStringLiteral("051001"));
        company->field("Afronding").setString(QStringLiteral("01c"));
        company->post();
        fixture.session->account(1).paidInMoney = true;
        // The clock stands still at 15 March 2025, 10:00, so dates taken from it are the same on
        // each run. A test that needs another day replaces it before it writes.
        fixture.session->clock = [] { return QDateTime(QDate(2025, 3, 15), QTime(10, 0)); };
        for (const BankRow &row : rows)
            add(row);
    }

    void add(const BankRow &row)
    {
        // The employee comes first, because the master record located below must exist before its
        // bank fields can be edited.
        fixture.addEmployee({row.number, row.name, QStringLiteral("Aktief"),
                             QStringLiteral("Boord"), QStringLiteral("100.00")});
        auto master = fixture.openTable(QStringLiteral("AANSTEL"));
        master->locate({QStringLiteral("Nommer")}, {row.number});
        master->edit();
        master->field("Bankrekeningnr").setString(row.account);
        master->field("Taknommer").setString(row.branch);
        master->post();
        auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
        paySheet->append();
        paySheet->field("Nommer").setInteger(row.number);
        paySheet->field("Naam").setString(row.name);
        paySheet->field("Betaalmetode").setString(row.method);
        paySheet->field("Betaal").setString(row.betaal);
        // One unit at a rate equal to the pay-out: 1 x 1234.50 gives 1234.50, with nothing left to
        // round.
        paySheet->field("Hoev1").setFloat(1);
        paySheet->field("Tarief1").setString(row.amount);
        paySheet->post();
    }

    // Runs a writer, saying Yes to its question; whether the file was written.
    bool written(const std::function<std::optional<PaymentBatch>()> &writer)
    {
        fixture.prompt.queueAnswer(Answer::Yes);
        // Stays false when the writer returns no batch or is left by an exception, so both count
        // as not written.
        bool done = false;
        showingErrors(fixture.prompt, [&] { done = writer().has_value(); });
        return done;
    }

    QString file(const QString &name) const { return QDir(fixture.payrollFolder).filePath(name); }

    // Sets a text field of the employee's master record.
    void setMaster(int number, const char *field, const QString &value)
    {
        // The employee must have been added before this, and the change is stored only by post().
        auto master = fixture.openTable(QStringLiteral("AANSTEL"));
        master->locate({QStringLiteral("Nommer")}, {number});
        master->edit();
        master->field(field).setString(value);
        master->post();
    }

    void setCompanyAccount(const QString &account)
    {
        auto company = fixture.openTable(QStringLiteral("FIRMA"));
        company->first();
        company->edit();
        company->field("Bankrek").setString(account);
        company->post();
    }

    // Must stay declared before the two references below, since members are initialised in this
    // order and both are bound to what the fixture holds.
    PayrollFixture fixture;
    Session &session = *fixture.session;
    DataModule &data = *fixture.data;
};

// The domestic sub-page filled in for a live batch.
inline DomesticBoxes liveBoxes(const QString &fileName = QStringLiteral("Domestic.txt"))
{
    DomesticBoxes boxes;
    // Later than the fixture's fixed clock of 15 March 2025, so the payment date lies ahead.
    boxes.actionDate = QDate(2025, 3, 28);
    boxes.batchDescription = QStringLiteral("March transfers");
    boxes.employeeReference = QStringLiteral("Salary / Wage");
    boxes.companyReference = QStringLiteral("MARCH SALARIES");
    boxes.fileName = fileName;
    boxes.companyCode = QStringLiteral("ABCD");
    boxes.entryClass = QStringLiteral("01");
    boxes.batchNumber = QStringLiteral("07");
    boxes.testOrLive = QStringLiteral("LIVE");
    boxes.paymentMethod = QStringLiteral("1");
    boxes.rtgsIndicator = QStringLiteral(" ");
    boxes.accountType = QStringLiteral("1");
    return boxes;
}

inline QString blanks(int count)
{
    // A count of zero gives an empty string, so a filler can be left out without a special case.
    return QString(count, u' ');
}

inline QString zeros(int count)
{
    return QString(count, u'0');
}

// The bytes of a file.
inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, which makes a comparison with expected bytes
    // fail. It is opened without text mode, so the "\r\n" endings stay as written.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file's lines split into fields as Python's csv module reads them.
inline QString fieldsByPython(const QString &path)
{
    QProcess python;
    // Each row prints as its number of fields, a blank and the fields joined by "|": the row a,b
    // gives "2 a|b". With -c the path arrives as sys.argv[1], and newline='' leaves the line
    // endings to the csv module.
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import csv, sys\n"
                                 "for row in csv.reader(open(sys.argv[1], newline='', "
                                 "encoding='cp1252')):\n"
                                 "    print(len(row), '|'.join(row))"),
                  path});
    python.waitForFinished();
    // The error output is joined on, so a Python failure shows up in the text that the test
    // compares.
    return QString::fromUtf8(python.readAllStandardOutput() + python.readAllStandardError());
}

} // namespace velder
