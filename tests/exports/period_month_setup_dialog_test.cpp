// "Period Setup" offscreen: the month map beside the periods, choices stored
// at once whatever the answer, F5 opening a list over StartPer and EndPer
// only, and which answers let the export run.
#include "data/data_module.h"
#include "exports/period_month_setup_dialog.h"
#include "payrolls/month_map_rows.h"
#include "returns/journal/month_map.h"
#include "returns/journal/periods_page_gui.h"
#include "support/payroll_fixture.h"
#include "support/period_rows.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Works the month setup dialog as a person would: puts the focus on a cell, presses F5, picks a
// period from the list that opens, then reads the month map back from the database to see what was
// stored. The map and the periods are filled before a dialog is made. The second test answers the
// modal dialog from a timer and checks whether the export may go on.
constexpr int September = 6;
constexpr int MonthColumn = 0, StartPerColumn = 1, EndPerColumn = 2;

class PeriodSetup : public ::testing::Test {
protected:
    PeriodSetup()
    {
        fillEmptyMonthMap(*fixture.databases, fixture.payrollFolder);
        auto periods = fixture.openTable(QStringLiteral("PERIODES"));
        for (int number = 1; number <= 9; ++number)
            appendPeriod(*periods, number, QDate(2026, 3, number), QDate(2026, 3, number));
        fixture.data->periods.open();
    }

    // F5 on the cell: the widget that has the focus afterwards.
    static QWidget *f5On(QTableView *grid, int row, int column)
    {
        // The result tells what F5 did: the list if one opened and took the focus, or the grid
        // itself if the key had no effect, as on the month column.
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(row, column));
        QTest::keyClick(grid, Qt::Key_F5);
        return QApplication::focusWidget();
    }

    static void choose(QTableView *grid, int row, int column, const QString &period)
    {
        auto *list = qobject_cast<QComboBox *>(f5On(grid, row, column));
        ASSERT_NE(list, nullptr);
        const int item = list->findText(period);
        // This leaves only the helper, so the calling test goes on after a missing period.
        ASSERT_GE(item, 0) << period.toStdString();
        list->setCurrentIndex(item);
        // QComboBox emits activated only for a choice made by the user, not for setCurrentIndex,
        // so the signal is sent by hand.
        emit list->activated(item);
    }

    // The same 6 picks the row of the grid and the entry of the map, both counted from 0.
    MonthRange september() const
    {
        return readMonthMap(*fixture.databases, fixture.payrollFolder)[September];
    }

    PayrollFixture fixture;
};

TEST_F(PeriodSetup, ChoicesAreStoredAtOnceAndKeptByCancel)
{
    PeriodMonthSetupDialog dialog(*fixture.session, *fixture.data, nullptr);
    dialog.show();
    dialog.activateWindow();
    // QApplication::focusWidget() gives null while no window of the program is active, and f5On
    // depends on it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QTableView *months = dialog.periodsPage->monthsGrid;
    EXPECT_EQ(dialog.windowTitle(), u"Period Setup");
    EXPECT_EQ(months->model()->rowCount(), 12);
    EXPECT_EQ(dialog.periodsPage->periodsGrid->model()->rowCount(), 9);
    EXPECT_LT(months->x(), dialog.periodsPage->periodsGrid->x());

    auto *list = qobject_cast<QComboBox *>(f5On(months, September, EndPerColumn));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->objectName(), u"endPeriodList");
    QStringList items;
    for (int item = 0; item < list->count(); ++item)
        items.append(list->itemText(item));
    EXPECT_EQ(items, (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    EXPECT_EQ(f5On(months, September, MonthColumn), months);

    choose(months, September, StartPerColumn, QStringLiteral("7"));
    EXPECT_EQ(september(), (MonthRange{september().month, 7, std::nullopt}));
    choose(months, September, StartPerColumn, QStringLiteral("9"));
    choose(months, September, EndPerColumn, QStringLiteral("5"));
    // A start after the end is stored as chosen, and Cancel below does not undo it.
    EXPECT_EQ(september(), (MonthRange{september().month, 9, 5}));

    dialog.cancelButton->click();
    EXPECT_EQ(dialog.outcome(), MonthSetupOutcome::Cancel);
    EXPECT_EQ(september(), (MonthRange{september().month, 9, 5}));
}

TEST_F(PeriodSetup, ExportAndTheCloseBoxLetTheExportRunCancelStopsIt)
{
    const struct {
        const char *how;
        std::function<void(PeriodMonthSetupDialog &)> answer;
        bool runs;
    } cases[] = {
        {"Export", [](PeriodMonthSetupDialog &dialog) { dialog.exportButton->click(); }, true},
        {"close box", [](PeriodMonthSetupDialog &dialog) { dialog.close(); }, true},
        {"Cancel", [](PeriodMonthSetupDialog &dialog) { dialog.cancelButton->click(); }, false},
    };
    for (const auto &[how, answer, runs] : cases) {
        // Queued before the call that blocks on the dialog, so it fires inside the dialog's own
        // event loop. The init-capture is there because a lambda could not capture a structured
        // binding by name before C++20.
        QTimer::singleShot(0, [&answer = answer] {
            answer(*dynamic_cast<PeriodMonthSetupDialog *>(QApplication::activeModalWidget()));
        });
        EXPECT_EQ(monthSetupAccepted(*fixture.session, *fixture.data, nullptr), runs) << how;
    }
}

} // namespace
} // namespace velder
