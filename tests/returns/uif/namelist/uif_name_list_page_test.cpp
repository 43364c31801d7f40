// The page "Naamlys" of the journal dialog driven offscreen: the pop-up
// menu's changes of the current and the marked rows, the two searches and
// the page with its English titles.
#include "platform/forms/grid/record_grid_widget.h"
#include "returns/uif/namelist/uif_name_list_page_gui.h"
#include "support/uif_dialog_harness.h"

#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Drives the name list page of a real dialog over six employees: three that are there already and
// the three added below. Tests open the page, mark grid rows and place the cursor, then trigger a
// menu action or type into a search box. The grid's current row and the cursor of the employees
// table in the fixture move together, and most checks depend on that link. Changed values are read
// back from the master table, not from the grid. A menu change asks a question first, so its
// answer must be queued before the action is triggered.
class UifNameListPageTest : public ::testing::Test, protected UifDialogHarness {
protected:
    // Adds the employees out of number order (14, 12, 20), so a grid that kept the order of entry
    // would not match the rows that rowOf expects.
    UifNameListPageTest()
    {
        for (const auto &[number, name] :
             {std::pair{14, "Vandermerwe P"}, std::pair{12, "VAN WYK J"}, std::pair{20, "Smit A"}})
            fixture.addEmployee({number, QString::fromLatin1(name), QStringLiteral("Aktief"),
                                 QStringLiteral("Boord"), QStringLiteral("100.00")});
    }

    // The "&UIF Declaration" entry's dialog, on "Naamlys".
    UifNameListPage *openPage()
    {
        open().uifTabs->setCurrentIndex(0);
        return dialog->nameListPage;
    }

    // Marks the rows of the employees and puts the cursor on `current`.
    void markAndPoint(UifNameListPage *page, const QList<int> &marked, int current)
    {
        // Clearing the selection leaves the current index where it was, so marks and cursor are
        // set separately. The cursor comes last and with NoUpdate; a selecting flag there would
        // add the current row to the marks or wipe them.
        QItemSelectionModel *selection = page->employeesGrid->selectionModel();
        selection->clearSelection();
        for (const int number : marked)
            selection->select(page->employeesGrid->model()->index(rowOf(number), 0),
                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
        selection->setCurrentIndex(page->employeesGrid->model()->index(rowOf(current), 0),
                                   QItemSelectionModel::NoUpdate);
        // Proves that the move in the grid reached the table's cursor. A failed ASSERT leaves this
        // helper but not the calling test, which runs on with the cursor in the wrong place.
        ASSERT_EQ(currentNumber(), current);
    }

    // Employees 1, 2, 5, 12, 14, 20 by number.
    static int rowOf(int number) { return QList<int>{1, 2, 5, 12, 14, 20}.indexOf(number); }

    // Reads the number at the table's own cursor, so it tells which employee the page would act
    // on, whatever the grid shows.
    int currentNumber() { return int(fixture.data->employees.field("Nommer").asInteger()); }

    // Finds the action by its object name, which does not depend on the language of the menu
    // texts. The trigger runs the connected handler before it returns, so the table can be checked
    // straight afterwards.
    void choose(UifNameListPage *page, const char *item)
    {
        auto *action = page->markedMenu->findChild<QAction *>(QString::fromLatin1(item));
        ASSERT_NE(action, nullptr) << item;
        action->trigger();
    }

    // Looks the employee up through a table opened for this call, so the cursor of
    // fixture.data->employees stays where the test put it. A missing employee is recorded as a
    // failure with EXPECT, as ASSERT cannot be used in a function that returns a value.
    QString stored(int number, const char *field)
    {
        auto master = fixture.openTable(QStringLiteral("AANSTEL"));
        EXPECT_TRUE(master->locate({QStringLiteral("Nommer")}, {number}));
        return master->field(QString::fromLatin1(field)).asString();
    }
};

// The UIF's service statuses (without 18) and reasons for not contributing.
TEST_F(UifNameListPageTest, MenuOffersOnlyTheCodesTheUifDefines)
{
    UifNameListPage *page = openPage();
    // Takes the first two characters of each submenu entry as its code, so "10 = Illness/Medical
    // boarded " counts as "10". The order of the entries is compared too.
    const auto codesOf = [page](const char *menu) {
        QStringList codes;
        auto *entry = page->markedMenu->findChild<QAction *>(QString::fromLatin1(menu));
        for (const QAction *item : entry->menu()->actions())
            codes.append(item->text().left(2));
        return codes;
    };
    // Builds the 18 expected codes padded to two digits, 7 becoming "07", and leaves out 18.
    QStringList statuses;
    for (int code = 1; code <= 19; ++code)
        if (code != 18)
            statuses.append(QStringLiteral("%1").arg(code, 2, 10, QLatin1Char('0')));
    EXPECT_EQ(codesOf("serviceStatusMenu"), statuses);
    EXPECT_EQ(codesOf("reasonMenu"), (QStringList{"00", "01", "02", "03", "04", "05", "06"}));
}

TEST_F(UifNameListPageTest, MenuChangesTheCurrentAndTheMarkedRowsAtOnce)
{
    UifNameListPage *page = openPage();
    // The cases run in order on the same data. They cover a current row outside the marks (12
    // beside 1, 2 and 5), no marks at all, a current row that is itself marked (14), and a refused
    // question that must change nothing.
    const struct {
        const char *item;
        QList<int> marked;
        int current;
        Answer answer;
        const char *field;
        const char *value; // in the changed rows
        QList<int> changed;
    } cases[] = {
        {"serviceStatus10",
         {1, 2, 5},
         12,
         Answer::Yes,
         "Diensstatus",
         "10 = Illness/Medical boarded ",
         {1, 2, 5, 12}},
        {"serviceStatus04", {14}, 20, Answer::Yes, "Diensstatus", "04 = Dismissed", {14, 20}},
        {"serviceStatus01", {1, 2}, 5, Answer::No, "Diensstatus", "01 = Aktief", {}},
        {"reason06",
         {},
         2,
         Answer::Yes,
         "UIFRedekode",
         "06 = Geen inkomste betaal vir die tydperk",
         {2}},
        {"excludeItem", {12, 14}, 14, Answer::Yes, "Bklere5", "True", {12, 14}},
        {"includeItem", {12}, 1, Answer::Yes, "Bklere5", "False", {1, 12}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.item);
        // The values are taken afresh for each case because earlier changes stay. When 14 and 20
        // become "04 = Dismissed", employees 1, 2, 5 and 12 must still hold the "10" text of the
        // first case.
        QMap<int, QString> before;
        for (const int number : {1, 2, 5, 12, 14, 20})
            before[number] = stored(number, c.field);
        markAndPoint(page, c.marked, c.current);
        fixture.prompt.queueAnswer(c.answer);
        choose(page, c.item);
        EXPECT_EQ(fixture.prompt.shown().back().question, QuestionKind::Warning);
        // With No as the default answer, confirming the warning without choosing leaves the rows
        // unchanged.
        EXPECT_EQ(fixture.prompt.shown().back().defaultAnswer, Answer::No);
        for (const int number : {1, 2, 5, 12, 14, 20})
            EXPECT_EQ(stored(number, c.field),
                      c.changed.contains(number) ? QString::fromLatin1(c.value) : before[number])
                << number;
    }
    // The first text since the fixture was set up belongs to the first case, so this also fails if
    // opening the page shows a message.
    EXPECT_EQ(fixture.prompt.texts().first(), "Die gemerkte persone se diensstatus word verstel!");
    auto *registration = page->markedMenu->findChild<QAction *>(QStringLiteral("registeredItem"));
    ASSERT_NE(registration, nullptr);
    EXPECT_FALSE(registration->isEnabled());
}

TEST_F(UifNameListPageTest, SearchesMoveTheCursorOnlyToAMatch)
{
    UifNameListPage *page = openPage();
    // The number must match as a whole: "1a" and "99" leave the cursor alone. Names match in any
    // case and anywhere in the text, so "wyk j" finds "VAN WYK J". With several matches the lowest
    // number wins: "van" gives 12, not 14.
    const struct {
        QLineEdit *box;
        const char *typed;
        int current; // afterwards; the cursor starts on 2
    } cases[] = {
        {page->nommerEdit, "12", 12},      {page->nommerEdit, "1a", 2},
        {page->nommerEdit, "99", 2},       {page->naamEdit, "van", 12},
        {page->naamEdit, "vanDER", 14},    {page->naamEdit, "wyk j", 12},
        {page->naamEdit, "Vanderbijl", 2}, {page->naamEdit, "", 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        // Back to employee 2 each time, or a search without a match would be judged by the row the
        // previous case had found.
        markAndPoint(page, {}, 2);
        // Setting a text equal to the present one sends no change signal. The "x" makes sure that
        // the typed text, even the empty one, is a change.
        c.box->setText(QStringLiteral("x"));
        c.box->setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(currentNumber(), c.current);
        EXPECT_EQ(page->employeesGrid->currentIndex().row(), rowOf(c.current));
    }
}

TEST_F(UifNameListPageTest, PageShowsEveryEmployeeByNumberWithEnglishTitles)
{
    // The language is set before the dialog is opened, so the page is built with it.
    fixture.session->english = true;
    UifNameListPage *page = openPage();
    QAbstractItemModel *grid = page->employeesGrid->model();
    ASSERT_EQ(grid->rowCount(), 6);
    EXPECT_EQ(grid->index(2, 1).data().toString(), "Cloete M"); // inactive, still in number order
    const QStringList titles = {"No",
                                "Name",
                                "UIF",
                                "BBB",
                                "BUIF",
                                "UIF2",
                                "Exclude",
                                "Employment status",
                                "Reason",
                                "Date employed",
                                "Dismassal date",
                                "ID no",
                                "Passport no",
                                "Position",
                                "Alpha no",
                                "Account no",
                                "Branch code",
                                "Account type",
                                "Bank",
                                "Date of birth",
                                "Full names",
                                "Surname",
                                "Active"};
    // The loop below reads the titles by column number, so the counts must agree before it starts.
    ASSERT_EQ(grid->columnCount(), titles.size());
    for (int column = 0; column < titles.size(); ++column)
        EXPECT_EQ(grid->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(),
                  titles[column]);
    dialog->resize(1200, 700);
    const QString png = QDir(fixture.payrollFolder).filePath(QStringLiteral("naamlys.png"));
    ASSERT_TRUE(dialog->grab().save(png));
    // An image that cannot be loaded is null and has width 0, so this proves that the saved
    // picture can be read back.
    EXPECT_GT(QImage(png).width(), 0);
}

} // namespace
} // namespace velder
