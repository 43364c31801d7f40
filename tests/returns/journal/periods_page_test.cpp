// The "Periods" page offscreen: F5 opens a period list over a StartPer or
// EndPer cell only, a choice is stored at once, and focusing another column
// hides the lists.
#include "payrolls/month_map_rows.h"
#include "platform/forms/grid/grid_model.h"
#include "returns/journal/month_map.h"
#include "returns/journal/periods_page_gui.h"
#include "support/period_rows.h"
#include "support/uif_dialog_harness.h"

#include <QApplication>
#include <QComboBox>
#include <QTableView>
#include <QTest>

namespace velder {
namespace {

QStringList visibleLists(QTableView *grid)
{
    QStringList names;
    for (QComboBox *list : grid->findChildren<QComboBox *>())
        if (list->isVisible())
            names.append(list->objectName());
    return names;
}

TEST(PeriodsPage, F5OpensThePeriodListOfStartAndEndAndTheChoiceIsStored)
{
    UifDialogHarness harness;
    PayrollFixture &fixture = harness.fixture;
    fillEmptyMonthMap(*fixture.databases, fixture.payrollFolder);
    {
        auto periods = fixture.openTable(QStringLiteral("PERIODES"));
        for (int number : {3, 1, 2})
            appendPeriod(*periods, number, QDate(2026, 3, number), QDate(2026, 3, number));
    }
    JournalDialog &dialog = harness.open();
    dialog.uifTabs->setCurrentWidget(dialog.periodsPage);
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QTableView *grid = dialog.periodsPage->monthsGrid;
    grid->setFocus();
    const auto focus = [grid](int row, int column) {
        grid->setCurrentIndex(grid->model()->index(row, column));
    };

    focus(1, 1); // April's StartPer
    EXPECT_EQ(visibleLists(grid), QStringList{"startPeriodList"});
    QTest::keyClick(grid, Qt::Key_F5);
    auto *list = qobject_cast<QComboBox *>(QApplication::focusWidget());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->objectName(), "startPeriodList");
    QStringList items;
    for (int item = 0; item < list->count(); ++item)
        items.append(list->itemText(item));
    EXPECT_EQ(items, (QStringList{"1", "2", "3"}));
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), grid);
    EXPECT_EQ(readMonthMap(*fixture.databases, fixture.payrollFolder)[1],
              (MonthRange{"Apr", 1, std::nullopt}));

    focus(1, 2); // EndPer
    EXPECT_EQ(visibleLists(grid), QStringList{"endPeriodList"});
    QTest::keyClick(grid, Qt::Key_F5);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "endPeriodList");

    focus(1, 0); // Month
    EXPECT_TRUE(visibleLists(grid).isEmpty());
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(1, 0));
    focus(1, 3); // Rek12Tot
    QTest::keyClick(grid, Qt::Key_F5);
    EXPECT_EQ(QApplication::focusWidget(), grid);
    EXPECT_TRUE(visibleLists(grid).isEmpty());
    EXPECT_EQ(readMonthMap(*fixture.databases, fixture.payrollFolder)[1],
              (MonthRange{"Apr", 1, std::nullopt}));
}

} // namespace
} // namespace velder
