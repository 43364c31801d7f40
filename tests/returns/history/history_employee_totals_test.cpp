// The per-employee PAYE, UIF and SDL files of the payment history's
// "Export" menu, byte for byte.
#include "platform/error.h"
#include "platform/money/money.h"
#include "returns/history/history_employee_totals.h"
#include "returns/history/history_filter.h"
#include "returns/history/history_ticks.h"
#include "support/payroll_fixture.h"
#include "support/recording_document_opener.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Amounts are written as text and parsed, so a value such as 0.01 does not pass through a double.
// Rows that leave out the credit get "0".
struct TotalsRow {
    int period;
    int employee;
    int account;
    const char *debit;
    const char *credit = "0";
};

// The history is opened but not filled, so each test adds exactly the rows its totals are worked
// out from.
class HistoryEmployeeTotalsTest : public ::testing::Test {
protected:
    HistoryEmployeeTotalsTest() : history(fixture.data->transactions) { history.open(); }

    void add(const QList<TotalsRow> &rows)
    {
        for (const TotalsRow &row : rows) {
            history.append();
            history.field("Periode").setInteger(row.period);
            history.field("Klok").setInteger(row.employee);
            history.field("Rekening").setInteger(row.account);
            // The result of parse() is dereferenced unchecked, so the texts in the test rows must
            // be valid amounts.
            history.field("Debiet").setMoney(*Money::parse(QString::fromLatin1(row.debit)));
            history.field("Krediet").setMoney(*Money::parse(QString::fromLatin1(row.credit)));
            history.post();
        }
    }

    // An unknown menu text throws, so a typing error cannot pick another export. The reference
    // points into the list of exports, which must therefore outlive this call.
    static const EmployeeTotalsExport &exportOf(const char *item)
    {
        for (const EmployeeTotalsExport &kind : employeeTotalsExports())
            if (qstrcmp(kind.item, item) == 0)
                return kind;
        throw std::logic_error(item);
    }

    // The bytes of the file the export wrote, the view filtered as given.
    QByteArray exported(const char *item, const HistoryFilterTicks &ticks = {})
    {
        // Set again for each export, because an export leaves the view unfiltered.
        applyHistoryFilter(history, ticks);
        const QString path = exportEmployeeTotals(fixture.prompt, opener, *fixture.databases,
                                                  history, fixture.payrollFolder, exportOf(item));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    PayrollFixture fixture;
    RecordingDocumentOpener opener;
    Table &history;
};

TEST_F(HistoryEmployeeTotalsTest, EachExportTotalsItsAccount)
{
    // One employee with a row for each of the three taxes, and earnings of 999 that must not turn
    // up in any of the files.
    add({{1, 3, 11, "100.5"}, {1, 3, 12, "20"}, {1, 3, 21, "7.25"}, {1, 3, 1, "999"}});
    const struct {
        const char *item;
        const char *file;
        const char *title;
        const char *header;
        const char *amount;
        const char *message;
    } cases[] = {
        {"Export PAYE per employee", "PAYEPerEmployee.csv", "PAYE Per Employee", "Number,PAYE",
         "100.5", "Filename: PAYEPerEmployee.csv"},
        {"Export UIF per employee", "UIFPerEmployee.csv", "UIF Per Employee", "Number,UIF", "20",
         "Filename: UIFPerEmployee.csv"},
        {"Export SDL per employee", "SDLPerEmployee.csv", "SDL Per Employee", "Number,SDL", "7.25",
         "Filename: SDLPerEmployee.csv"},
    };
    // An export added to the menu without a case here fails at this point.
    ASSERT_EQ(employeeTotalsExports().size(), std::size(cases));
    for (const auto &test : cases) {
        const QByteArray amount(test.amount);
        // With a single employee the total equals the one line above it. Amounts are written
        // without padding zeros, 100.5 and not 100.50, and each line ends in CR LF.
        EXPECT_EQ(exported(test.item), QByteArray(test.title) + "\r\n" + test.header + "\r\n3," +
                                           amount + "\r\nTOTAL = ," + amount + "\r\n")
            << test.item;
        EXPECT_EQ(opener.opened.last(), QDir(fixture.payrollFolder).filePath(test.file));
        EXPECT_EQ(fixture.prompt.texts().last(), test.message);
    }
}

TEST_F(HistoryEmployeeTotalsTest, EveryNumberBetweenTheLowestAndHighestShownGetsALine)
{
    // Debit less credit over both periods: employee 3 has 1234.56 + 100 - 0.01 = 1334.55, employee
    // 4 has 125.4 + 74.6 = 200 and employee 8 has 0 - 50 = -50. Employee 5 has a UIF row only and
    // employee 6 no row at all.
    add({{1, 3, 11, "1234.56"},
         {2, 3, 11, "100", "0.01"},
         {1, 4, 11, "125.4"},
         {2, 4, 11, "74.6"},
         {1, 7, 11, "0.5"},
         {1, 5, 12, "30"},
         {2, 8, 11, "0", "50"}});
    // The filter decides the range of employees, not what is added up: with period 1 and employee
    // 4 ticked the line is still 200, which includes the 74.6 of period 2. A view without rows
    // gives the headings and a total of 0.
    const struct {
        HistoryFilterTicks ticks;
        QByteArray file;
    } cases[] = {
        {ticks({}, {}, "11"),
         "PAYE Per Employee\r\nNumber,PAYE\r\n3,1334.55\r\n4,200\r\n5,0\r\n6,0\r\n7,0.5\r\n"
         "8,-50\r\nTOTAL = ,1485.05\r\n"},
        {ticks("1", "4"), "PAYE Per Employee\r\nNumber,PAYE\r\n4,200\r\nTOTAL = ,200\r\n"},
        {ticks({}, "8"), "PAYE Per Employee\r\nNumber,PAYE\r\n8,-50\r\nTOTAL = ,-50\r\n"},
        {ticks({}, "99"), "PAYE Per Employee\r\nNumber,PAYE\r\nTOTAL = ,0\r\n"},
    };
    for (const auto &test : cases) {
        EXPECT_EQ(exported("Export PAYE per employee", test.ticks), test.file);
        // The view shows the whole history afterwards.
        EXPECT_FALSE(history.filtered());
        EXPECT_EQ(history.recordCount(), 7);
    }
    // The first export's progress, which has to reach its maximum and be closed.
    const auto &progress = *fixture.prompt.progresses().front();
    EXPECT_EQ(progress.steps, progress.maximum);
    EXPECT_TRUE(progress.closed);
}

TEST_F(HistoryEmployeeTotalsTest, AFileThatCannotBeWrittenIsNeitherOpenedNorNamed)
{
    add({{1, 3, 11, "10"}});
    // A folder with the export's file name is created so that the file cannot be opened for
    // writing.
    const QString path = QDir(fixture.payrollFolder).filePath("PAYEPerEmployee.csv");
    QDir().mkpath(path);
    // A folder in the file's place: nothing is written and nothing said.
    EXPECT_THROW(exported("Export PAYE per employee"), Error);
    // Opening the document and naming the file must both come after a successful write.
    EXPECT_TRUE(opener.opened.isEmpty());
    EXPECT_TRUE(fixture.prompt.texts().isEmpty());
}

} // namespace
} // namespace velder
