// The speed entries' grids after another computer stored the same field of
// the employee's pay sheet, set the current period or updated it: the cell
// left is refused once, nothing is stored while the message is open, though
// it takes the focus from the cell's editor, and what was typed stays in the
// cell for a second try, which stores it in the period the refusal named and
// the window shows; closing the window tries it first.
#include "capture/speed_entry_support.h"
#include "capture/speedentry/speed_entry_form.h"
#include "platform/db/db_errors.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "support/another_computer.h"
#include "support/period_moved_elsewhere.h"
#include "support/recording_document_opener.h"
#include "support/typing_gui.h"

#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

namespace velder {
namespace {

int columnOf(const GridModel &model, const QString &field)
{
    for (int column = 0; column < model.columnCount(); ++column)
        if (model.column(column).field == field)
            return column;
    return -1;
}

class SpeedEntryTwoClerksTest : public testing::Test {
protected:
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

// The clerk at employee 1's cell of a grid of the speed entries, on a
// payroll of periods 1 (current) and 2, with another computer beside him.
class SpeedEntryPeriodClerk {
public:
    SpeedEntryPeriodClerk(int tab, const char *grid, const char *field) : field_(field)
    {
        form.show();
        form.tabPages->setCurrentIndex(tab);
        view_ = form.grid(QString::fromLatin1(grid));
        model_ = dynamic_cast<GridModel *>(view_->model());
        const int column = model_ ? columnOf(*model_, QString::fromLatin1(field)) : -1;
        if (column >= 0)
            cell_ = model_->index(0, column);
        messagesTakeTheFocus(fixture.prompt, [this] { storedWhileShown.append(stored()); });
    }
    ~SpeedEntryPeriodClerk() { fixture.prompt.whileShown({}); }

    bool hasCell() const { return cell_.isValid(); }

    // Types into the cell with its editor, leaving it open.
    void type(const char *text) { startTypingInCell(view_, cell_, QString::fromLatin1(text)); }
    // Types `text` and presses Enter while the other computer's update to
    // period 2 holds the payroll, until another.letGoOn(); its process.
    pid_t enterWhileAnotherUpdates(const char *text)
    {
        type(text);
        const pid_t child = another.heldUpdateToPeriodTwo();
        if (child > 0 && !another.heldNow())
            ADD_FAILURE() << "the other computer did not hold the payroll";
        enterInCell();
        return child;
    }
    // The cell typed into again as it shows, and Enter.
    void enterAgain()
    {
        type("");
        enterInCell();
    }

    // A key the clerk presses on the grid: Down to the next employee's row,
    // F5 or F6 to the previous or next tab, F4 to order the rows by name.
    void press(Qt::Key key)
    {
        QApplication::setActiveWindow(&form);
        view_->setFocus();
        QTest::keyClick(view_, key);
    }
    // The clerk clicks the tab bar on the first tab.
    void clickFirstTab()
    {
        QApplication::setActiveWindow(&form);
        QTabBar *bar = form.tabPages->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    }
    int currentRow() const { return view_->currentIndex().row(); }

    QString stored() { return storedValue(fixture, QStringLiteral("BSTAAT"), 1, field_); }
    QString shown() const { return cell_.data(Qt::EditRole).toString(); }
    QStringList errors() const { return errorsTold(fixture.prompt); }

    SpeedEntryPayroll payroll;
    PayrollFixture &fixture = payroll.payroll.fixture;
    PeriodMovedElsewhere another{fixture};
    RecordingDocumentOpener opener;
    SpeedEntryForm form{payroll.session, payroll.data, opener};
    QStringList storedWhileShown;

private:
    const char *field_;
    RecordGridWidget *view_ = nullptr;
    GridModel *model_ = nullptr;
    QModelIndex cell_;
};

// The overtime tariff and the Sunday overtime hours.
const struct PeriodCell {
    int tab;
    const char *grid;
    const char *field;
    const char *typed;
} PeriodCells[] = {{TariffsTab, "tariffsGrid", "Tarief2", "41.00"},
                   {QuantitiesTab, "quantitiesGrid", "Hoev3", "11"}};

// "Set Current Period" on the other computer before the clerk presses Enter:
// refused once, naming the period, nothing stored while the message shows;
// Enter again stores what is still typed, now in period 2.
TEST(SpeedEntryPeriodTest, ACellTypedBeforeThePeriodWasSetIsStoredOnlyWhenEnteredAgain)
{
    for (const PeriodCell &entry : PeriodCells) {
        SCOPED_TRACE(entry.field);
        SpeedEntryPeriodClerk clerk(entry.tab, entry.grid, entry.field);
        ASSERT_TRUE(clerk.hasCell());
        const QString before = clerk.stored();
        EXPECT_EQ(periodShown(clerk.form), "1");
        clerk.type(entry.typed);
        ASSERT_EQ(clerk.another.setPeriodTwo(), 0) << "the other computer's step failed";

        enterInCell();
        EXPECT_EQ(clerk.errors(), QStringList{SetToTwo});
        EXPECT_EQ(clerk.storedWhileShown, QStringList{before});
        EXPECT_EQ(clerk.stored(), before);
        EXPECT_EQ(clerk.shown(), entry.typed);
        EXPECT_EQ(periodShown(clerk.form), "2");

        clerk.enterAgain();
        EXPECT_EQ(clerk.errors(), QStringList{SetToTwo});
        EXPECT_EQ(clerk.stored(), entry.typed);
    }
}

// Another computer restored the payroll after the clerk typed into a cell:
// his Enter is refused, saying so, and what he typed stays in the cell, also
// once the window is active again after the message.
TEST(SpeedEntryPeriodTest, ACellTypedBeforeAnotherComputersRestoreIsRefusedWithTheTypingKept)
{
    for (const PeriodCell &entry : PeriodCells) {
        SCOPED_TRACE(entry.field);
        SpeedEntryPeriodClerk clerk(entry.tab, entry.grid, entry.field);
        ASSERT_TRUE(clerk.hasCell());
        const QString archive = clerk.fixture.root.filePath(QStringLiteral("Toetsplaas.ZIP"));
        writePayrollArchive(*clerk.fixture.databases,
                            {clerk.fixture.dataRoot, PayrollFixture::PayrollName}, archive);
        const QString before = clerk.stored();
        clerk.type(entry.typed);
        ASSERT_EQ(clerk.another.restore(archive), 0) << "the other computer's restore failed";

        enterInCell();
        QApplication::setActiveWindow(&clerk.form);
        const bool onServer = clerk.fixture.server.address().has_value();
        ASSERT_EQ(clerk.errors().size(), 1);
        EXPECT_TRUE(onServer ? clerk.errors().first().startsWith(
                                   QStringLiteral("Employee 1: the payroll was restored meanwhile"))
                             : clerk.errors().first() == payrollReplaced().message())
            << clerk.errors().first().toStdString();
        EXPECT_EQ(clerk.shown(), entry.typed);
        EXPECT_EQ(clerk.stored(), before);

        // Closed, on a server the restored payroll takes it as after any
        // refusal that kept it; on the files nothing of this window can, and
        // it closes as the message asks.
        QTest::mouseClick(clerk.form.voltooiButton, Qt::LeftButton);
        EXPECT_FALSE(clerk.form.isVisible());
        EXPECT_EQ(clerk.stored(), onServer ? QString::fromLatin1(entry.typed) : before);
    }
}

// The other computer's update holds the payroll at the clerk's Enter: refused
// as running elsewhere with the typing kept, also each time he then leaves it
// (down to the next row, F6 or F5 to another tab, a click on the tab bar) or
// orders the rows by name, which leaves him on his typing; entered again
// after the update, refused once more naming the period it now goes into; a
// third time, stored.
TEST(SpeedEntryPeriodTest, ACellEnteredWhileAnotherUpdatesNamesThePeriodOnItsNextStore)
{
    const std::function<void(SpeedEntryPeriodClerk &)> leavings[] = {
        [](SpeedEntryPeriodClerk &clerk) { clerk.press(Qt::Key_Down); },
        [](SpeedEntryPeriodClerk &clerk) { clerk.press(Qt::Key_F6); },
        [](SpeedEntryPeriodClerk &clerk) { clerk.press(Qt::Key_F5); },
        [](SpeedEntryPeriodClerk &clerk) { clerk.clickFirstTab(); },
        [](SpeedEntryPeriodClerk &clerk) { clerk.press(Qt::Key_F4); },
    };
    const qsizetype refused = std::size(leavings) + 1;
    for (const PeriodCell &entry : PeriodCells) {
        SCOPED_TRACE(entry.field);
        SpeedEntryPeriodClerk clerk(entry.tab, entry.grid, entry.field);
        ASSERT_TRUE(clerk.hasCell());
        const QString before = clerk.stored();
        const pid_t child = clerk.enterWhileAnotherUpdates(entry.typed);
        ASSERT_GT(child, 0);
        EXPECT_EQ(clerk.errors(), QStringList{postingRunning().message()});
        EXPECT_EQ(clerk.shown(), entry.typed);
        for (const auto &leave : leavings) {
            leave(clerk);
            EXPECT_EQ(clerk.form.tabPages->currentIndex(), entry.tab);
            EXPECT_EQ(clerk.currentRow(), 0);
            EXPECT_EQ(clerk.shown(), entry.typed);
        }
        EXPECT_EQ(clerk.errors(), QStringList(refused, postingRunning().message()));
        ASSERT_TRUE(clerk.another.letGoOn());
        ASSERT_EQ(PeriodMovedElsewhere::exitCode(child), 0) << "the other computer's update failed";

        clerk.enterAgain();
        EXPECT_EQ(clerk.errors(),
                  QStringList(refused, postingRunning().message()) + QStringList{UpdatedToTwo});
        EXPECT_EQ(clerk.storedWhileShown, QStringList(refused + 1, before));
        EXPECT_EQ(clerk.stored(), before);
        EXPECT_EQ(clerk.shown(), entry.typed);

        clerk.enterAgain();
        EXPECT_EQ(clerk.errors().size(), refused + 1);
        EXPECT_EQ(clerk.stored(), entry.typed);
    }
}

// The other computer's update holds the payroll at the clerk's Enter; each
// way he closes the window stores what he typed first: refused while the
// update runs and once more after it, naming the period, the window staying
// open with the typing shown each time; the third time stored, and it closes.
TEST(SpeedEntryPeriodTest, AWindowClosedOnTypingARefusalKeptStoresItFirst)
{
    const std::function<void(SpeedEntryForm &)> closings[] = {
        [](SpeedEntryForm &form) { QTest::mouseClick(form.voltooiButton, Qt::LeftButton); },
        [](SpeedEntryForm &form) { form.windowHandle()->close(); }, // the close box
    };
    const PeriodCell &entry = PeriodCells[1];
    for (const auto &close : closings) {
        SpeedEntryPeriodClerk clerk(entry.tab, entry.grid, entry.field);
        ASSERT_TRUE(clerk.hasCell());
        const QString before = clerk.stored();
        const pid_t child = clerk.enterWhileAnotherUpdates(entry.typed);
        ASSERT_GT(child, 0);

        close(clerk.form);
        EXPECT_TRUE(clerk.form.isVisible());
        EXPECT_EQ(clerk.shown(), entry.typed);
        ASSERT_TRUE(clerk.another.letGoOn());
        ASSERT_EQ(PeriodMovedElsewhere::exitCode(child), 0) << "the other computer's update failed";

        close(clerk.form);
        EXPECT_TRUE(clerk.form.isVisible());
        EXPECT_EQ(clerk.shown(), entry.typed);
        EXPECT_EQ(clerk.stored(), before);

        close(clerk.form);
        EXPECT_FALSE(clerk.form.isVisible());
        EXPECT_EQ(clerk.errors(),
                  QStringList(2, postingRunning().message()) + QStringList{UpdatedToTwo});
        EXPECT_EQ(clerk.stored(), entry.typed);
    }
}

} // namespace
} // namespace velder
