// The print selection over six pay-sheet rows: work teams by character code
// (an apostrophe in a team's name selects exactly its rows), numbers, paid
// rows only, and the pay-group range when one is used.
#include "payslips/print/print_selection.h"

#include "data/data_module.h"
#include "payslip_payroll.h"
#include "platform/error.h"

namespace velder {
namespace {

TEST(PrintSelectionTest, ExactlyTheRowsInsideTheRangesPrint)
{
    PayslipPayroll payroll;
    const PrintRow rows[] = {{1, "Boord", "Betaal", 1}, {2, "O'Brien", "Betaal", 2},
                             {3, "O'Brien", "Nie", 2},  {4, "Pakhuis", "Betaal", 3},
                             {5, "boord", "Betaal", 1}, {7, "O'Brien", "Betaal", 5}};
    for (const PrintRow &row : rows)
        payroll.add(row);

    struct Case {
        const char *firstTeam;
        const char *lastTeam;
        int first;
        int last;
        int firstGroup;
        int lastGroup;
        QList<int> printed;
    };
    const Case cases[] = {
        {"A", "z", 1, 9999, -9999, 9999, {1, 2, 4, 5, 7}},
        {"O'Brien", "O'Brien", 1, 9999, -9999, 9999, {2, 7}},
        {"Boord", "Pakhuis", 1, 9999, -9999, 9999, {1, 2, 4, 7}}, // "boord" sorts after "P"
        {"A", "z", 2, 5, -9999, 9999, {2, 4, 5}},
        {"A", "z", 1, 9999, 2, 3, {2, 4}},
        {"O'Brien", "O'Brien", 1, 9999, 0, 0, {}},
    };
    DataModule &data = *payroll.fixture.data;
    data.company.open();
    data.paySheet.open();
    for (const Case &c : cases) {
        payroll.setRanges(QString::fromUtf8(c.firstTeam), QString::fromUtf8(c.lastTeam), c.first,
                          c.last);
        data.company.refresh();
        PrintOptions options;
        options.firstPayGroup = c.firstGroup;
        options.lastPayGroup = c.lastGroup;
        QList<int> printed;
        withPrintSelection(data, options, [&] {
            for (; !data.paySheet.eof(); data.paySheet.next())
                printed.append(int(data.paySheet.field("Nommer").asInteger()));
        });
        EXPECT_EQ(printed, c.printed) << c.firstTeam << ".." << c.lastTeam << " " << c.first << ".."
                                      << c.last << " groups " << c.firstGroup;
        EXPECT_EQ(data.paySheet.recordCount(), 6) << "the selection is removed";
    }
}

TEST(PrintSelectionTest, AFailedPrintStillRemovesTheSelection)
{
    PayslipPayroll payroll;
    payroll.add({1, "Boord", "Betaal", 1});
    payroll.add({2, "Boord", "Nie", 1});
    DataModule &data = *payroll.fixture.data;
    data.paySheet.open();
    const Filter paid =
        Filter::where(QStringLiteral("Betaal"), Filter::Equal, QStringLiteral("Betaal"));
    EXPECT_THROW(withPaySheetSelection(data, paid,
                                       [] { throw Error(QStringLiteral("The printer is gone")); }),
                 Error);
    EXPECT_EQ(data.paySheet.recordCount(), 2);
}

} // namespace
} // namespace velder
