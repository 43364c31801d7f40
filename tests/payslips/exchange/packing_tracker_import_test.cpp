// "Import data from Packing Tracker": the lines a file names, cleared and
// added up, its messages, and the files refused whole.
#include "payslips/exchange/packing_tracker_import.h"

#include "data/data_module.h"
#include "platform/error.h"
#include "platform/text/cp1252.h"
#include "support/payroll_fixture.h"

#include <QDir>
#include <gtest/gtest.h>
#include <optional>

namespace velder {
namespace {

// Writes small comma-separated files beside a seeded two-employee pay sheet, runs the import on
// them and compares the quantities, rates, amounts and messages that result. Each case or test
// builds its own PackingPayroll, so no pay sheet state carries over. The file must be written to
// path() before import() is called, and lines() reads the result back afterwards. The two failure
// tests take lines() before and after instead, to show that nothing changed.
const QString Header = QStringLiteral("Employee,Line,Qty,Amount,Qty,Amount,Line");
const QString Success = QStringLiteral("Data imported successfully");

// Employees 104 and 105 with every line at quantity 2 and rate k.
struct PackingPayroll {
    PackingPayroll()
    {
        sheets.open();
        for (int number : {104, 105}) {
            sheets.append();
            sheets.field("Nommer").setInteger(number);
            for (int k = 1; k <= 10; ++k) {
                sheets.field(QStringLiteral("Hoev%1").arg(k)).setFloat(2);
                // The rate differs per line, so a value written to the wrong line shows up in the
                // comparison.
                sheets.field(QStringLiteral("Tarief%1").arg(k)).setMoney(Money::fromRands(k));
            }
            sheets.post();
        }
    }

    // Lines 1, 3, 5, 6 and 7 of employee 104 as "quantity/rate/amount".
    QStringList lines()
    {
        // Moves the table to employee 104 and leaves it there, so a check of the current record
        // has to come before this call.
        EXPECT_TRUE(sheets.findKey({104}));
        QStringList shown;
        for (int k : {1, 3, 5, 6, 7})
            shown.append(
                QStringLiteral("%1/%2/%3")
                    .arg(sheets.field(QStringLiteral("Hoev%1").arg(k)).asString(),
                         sheets.field(QStringLiteral("Tarief%1").arg(k)).asMoney().toString(4),
                         sheets.field(QStringLiteral("Bedr%1").arg(k)).asMoney().toString(2)));
        return shown;
    }

    void import() { importPackingTracker(*fixture.session, *fixture.data); }
    QString path() const { return QDir(fixture.payrollFolder).filePath("PacketTracker.dat"); }

    PayrollFixture fixture;
    // Bound to fixture.data, so it must stay declared after fixture: members are initialised in
    // declaration order.
    Table &sheets = fixture.data->paySheet;
};

TEST(PackingTrackerImport, NamedLinesTakeTheFileAloneAndItsMessagesAreSaid)
{
    const QStringList untouched = {"2/1.0000/2.00", "2/3.0000/6.00", "2/5.0000/10.00",
                                   "2/6.0000/12.00", "2/7.0000/14.00"};
    // The first quantity and amount belong to the line in part 2, the second pair to the line in
    // part 7. Values replace the old ones but add up within a file: two records of 10 for 250 give
    // quantity 20, amount 500 and rate 500 / 20 = 25. With 3 for 10 and 3 for 10.01 the rate is
    // 20.01 / 6 = 3.3350. A quantity of zero gives rate zero.
    const struct {
        const char *name;
        std::optional<QStringList> file; // none: no file
        QStringList lines;
        QStringList messages;
    } cases[] = {
        {"no file", std::nullopt, untouched, {"No Data found"}},
        {"header only", QStringList{Header}, untouched, {Success}},
        {"one record",
         QStringList{Header, "104,5,10,250,4,60,7"},
         {"2/1.0000/2.00", "2/3.0000/6.00", "10/25.0000/250.00", "2/6.0000/12.00",
          "4/15.0000/60.00"},
         {Success}},
        {"two records of one line",
         QStringList{Header, "104,5,10,250,0,0,6", "104,5,10,250.00,0,0,6"},
         {"2/1.0000/2.00", "2/3.0000/6.00", "20/25.0000/500.00", "0/0.0000/0.00", "2/7.0000/14.00"},
         {Success}},
        {"both halves on one line, amounts not a whole rate",
         QStringList{Header, "104,7,3,10,3,10.01,7"},
         {"2/1.0000/2.00", "2/3.0000/6.00", "2/5.0000/10.00", "2/6.0000/12.00", "6/3.3350/20.01"},
         {Success}},
        {"lines outside 4 to 10",
         QStringList{Header, "104,1,10,250,4,60,11", "104,3,1,1,1,1,3"},
         untouched,
         {Success}},
        {"six parts",
         QStringList{Header, "104,5,10,250,4,60", "104,7,1,9,0,0,7"},
         {"2/1.0000/2.00", "2/3.0000/6.00", "2/5.0000/10.00", "2/6.0000/12.00", "1/9.0000/9.00"},
         {"Invalid data format\nLine 2: 6 parts instead of 7\nThese lines are skipped.", Success}},
        {"employee not on the pay sheet",
         QStringList{Header, "999,5,10,250,4,60,7"},
         untouched,
         {Success + "\nSkipped:\nLine 2: employee 999 is not on the pay sheet"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PackingPayroll payroll;
        if (c.file)
            writeAnsiLines(payroll.path(), *c.file);
        // Parks the table on the second employee so that a move by the import can be seen.
        ASSERT_TRUE(payroll.sheets.findKey({105}));
        payroll.import();
        // An import that found a file ends on employee 104, even with only a header; without a
        // file the position stays.
        EXPECT_EQ(payroll.sheets.field("Nommer").asInteger(), c.file ? 104 : 105);
        EXPECT_EQ(payroll.lines(), c.lines);
        EXPECT_EQ(payroll.fixture.prompt.texts(), c.messages);
    }
}

TEST(PackingTrackerImport, APartThatIsNoNumberLeavesEveryLineAsItWas)
{
    PackingPayroll payroll;
    const QStringList before = payroll.lines();
    writeAnsiLines(payroll.path(), {Header, "104,5,10,250,4,60,7", "104,6,x,250,4,60,7"});
    try {
        payroll.import();
        ADD_FAILURE() << "imported";
    } catch (const Error &error) {
        EXPECT_EQ(error.message(), "Invalid data format\nLine 3: part 3 (\"x\") is not a number\n"
                                   "Nothing was imported.");
    }
    EXPECT_EQ(payroll.lines(), before);
}

TEST(PackingTrackerImport, AFailureWhileWritingLeavesEveryLineAsItWas)
{
    PackingPayroll payroll;
    const QStringList before = payroll.lines();
    writeAnsiLines(payroll.path(), {Header, "104,5,10,250,4,60,7", "105,5,10,250,4,60,7"});
    int posts = 0;
    // Set after the constructor's own posts, so the count covers only the import: one post goes
    // through and the second throws, leaving something to undo.
    payroll.sheets.setBeforePost([&posts](Table &) {
        if (++posts == 2)
            throw Error(QStringLiteral("disk full"));
    });
    EXPECT_THROW(payroll.import(), Error);
    EXPECT_EQ(payroll.lines(), before);
}

} // namespace
} // namespace velder
