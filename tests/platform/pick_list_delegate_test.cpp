// A cell picked from a list, as a clerk opens and leaves it: passing through
// changes nothing, not even a value the list lacks; a pick is written.
#include "platform/forms/grid/pick_list_delegate_gui.h"

#include <QComboBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace velder {
namespace {

TEST(PickListDelegate, LeavingACellUnpickedKeepsWhatItHolds)
{
    const QStringList names{QStringLiteral("Daily"), QStringLiteral("Weekly")};
    const struct {
        const char *stored;
        bool typing;
        int picked; // -1: none
        const char *after;
    } cases[] = {
        {"Seasonal", false, -1, "Seasonal"}, // not in the list: stays
        {"Weekly", false, -1, "Weekly"},     {"", false, -1, ""},
        {"Seasonal", false, 1, "Weekly"},    {"Seasonal", true, -1, "Seasonal"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.stored) + (c.typing ? " typing" : ""));
        QStandardItemModel model(1, 2);
        model.setData(model.index(0, 0), QString::fromLatin1(c.stored));
        QTableView grid;
        grid.setModel(&model);
        PickListDelegate delegate(names, c.typing, &grid);
        grid.setItemDelegateForColumn(0, &delegate);
        grid.show();
        const QModelIndex cell = model.index(0, 0);
        grid.setCurrentIndex(cell);
        QTest::keyClick(&grid, Qt::Key_F2);
        auto *list = qobject_cast<QComboBox *>(grid.indexWidget(cell));
        ASSERT_NE(list, nullptr);
        if (c.picked >= 0)
            list->setCurrentIndex(c.picked);
        QTest::keyClick(list, Qt::Key_Tab);
        EXPECT_EQ(model.data(cell).toString(), QString::fromLatin1(c.after));
    }
}

} // namespace
} // namespace velder
