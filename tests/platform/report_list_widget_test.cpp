// Report-style lists: ticked rows and names shown whole.
#include "platform/forms/pieces/report_list_widget.h"

#include <QTreeWidget>
#include <gtest/gtest.h>
#include <memory>

namespace velder {
namespace {

// Fills a report list with a short and a long file name, ticks the long one, and checks the column
// width and the names reported as ticked.
TEST(ReportListTest, FirstColumnWidensToItsLongestName)
{
    std::unique_ptr<QTreeWidget> list(
        reportList({QStringLiteral("Payroll"), QStringLiteral("Last Backup")}));
    const QString name = QStringLiteral("Karoo Vrugte (Edms) Bpk Tweede Tak 2026.ZIP");
    addChecked(list.get(), {QStringLiteral("Kort.ZIP"), QStringLiteral("2026/02/28 10:00")});
    addChecked(list.get(), {name, QStringLiteral("2026/02/28 10:05")});
    // Row 0 is left as addChecked made it, so the exact match below also fails if a new row starts
    // ticked.
    list->topLevelItem(1)->setCheckState(0, Qt::Checked);

    EXPECT_GE(list->columnWidth(0), list->fontMetrics().horizontalAdvance(name));
    EXPECT_EQ(ticked(list.get()), QStringList{name});
}

} // namespace
} // namespace velder
