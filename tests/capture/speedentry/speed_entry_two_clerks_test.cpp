// The speed entries' grids after another computer stored the same field of
// the employee's pay sheet: the cell left with Tab is refused once, nothing is
// stored while the message is open, though it takes the focus from the
// cell's editor, and what was typed stays in the cell for a second try.
#include "capture/speed_entry_support.h"
#include "capture/speedentry/speed_entry_form.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "support/another_computer.h"
#include "support/recording_document_opener.h"

#include <QApplication>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace velder {
namespace {

class SpeedEntryTwoClerksTest : public testing::Test {
protected:
    int columnOf(const GridModel &model, const QString &field)
    {
        for (int column = 0; column < model.columnCount(); ++column)
            if (model.column(column).field == field)
                return column;
        return -1;
    }

    SpeedEntryPayroll payroll;
    PayrollFixture &fixture = payroll.payroll.fixture;
    RecordingDocumentOpener opener;
};

TEST_F(SpeedEntryTwoClerksTest, ACellAnotherComputerStoredMeanwhileIsNotStoredWhileTheMessageShows)
{
    const struct {
        int tab;
        const char *grid;
        const char *field;
        const char *theirs;
    } cases[] = {{6, "quantitiesGrid", "Hoev1", "30"}, {7, "tariffsGrid", "Tarief1", "300"}};
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.grid);
        const QString field = QString::fromLatin1(entry.field);
        payroll.session.speedEntryPage = 1;
        SpeedEntryForm form(payroll.session, payroll.data, opener);
        form.show();
        form.tabPages->setCurrentIndex(entry.tab);
        RecordGridWidget *view = form.grid(QString::fromLatin1(entry.grid));
        auto *model = dynamic_cast<GridModel *>(view->model());
        ASSERT_NE(model, nullptr);
        const int column = columnOf(*model, field);
        ASSERT_GE(column, 0);
        QApplication::setActiveWindow(&form);
        const QModelIndex cell = model->index(0, column);
        view->setCurrentIndex(cell); // the clerk is on the cell, showing what was stored

        storeFromAnotherComputer(fixture, QStringLiteral("BSTAAT"), 1, entry.field,
                                 QString::fromLatin1(entry.theirs));

        const QString theirs = storedValue(fixture, QStringLiteral("BSTAAT"), 1, entry.field);
        QStringList storedWhileShown;
        const qsizetype toldBefore = fixture.prompt.texts().size();
        fixture.prompt.whileShown([&](const Shown &) {
            QWidget message;
            message.show();
            QApplication::setActiveWindow(&message);
            storedWhileShown.append(storedValue(fixture, QStringLiteral("BSTAAT"), 1, entry.field));
        });

        view->edit(cell);
        QWidget *editor = QApplication::focusWidget();
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, "12");
        QTest::keyClick(editor, Qt::Key_Tab);
        fixture.prompt.whileShown({});

        EXPECT_EQ(storedWhileShown, QStringList{theirs});
        ASSERT_EQ(fixture.prompt.texts().size(), toldBefore + 1);
        EXPECT_TRUE(fixture.prompt.texts().last().startsWith(
            QStringLiteral("Employee 1: another computer changed %1 to ").arg(field)))
            << fixture.prompt.texts().last().toStdString();
        EXPECT_EQ(storedValue(fixture, QStringLiteral("BSTAAT"), 1, entry.field), theirs);
        EXPECT_EQ(model->editedRow(), 0);
        EXPECT_EQ(cell.data(Qt::EditRole).toString(), "12");
    }
}

} // namespace
} // namespace velder
