// A new row posted through a view stands where a fresh read puts it, and is
// shown only where the view's rows include it: against a row of equal order
// fields (the row id decides), an empty order field, a descending order, a
// detail of another master, a filtered view, and a last row that another view
// or another connection changed or passed since this view added it.
#include "platform/db/connection/query.h"
#include "platform/db/databases.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/transaction.h"
#include "support/test_databases.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

using namespace velder;

namespace {

// The SQL in these tests spells this table name out as {db}.Tyd, so a change here has to be made
// in those statements too.
const QString Times = QStringLiteral("Tyd");

// Clock entries per worker, by day, going up or (perDagAf) down.
SchemaRegistry clockSchema()
{
    SchemaRegistry registry;
    registry.declare(TableDef{QStringLiteral("Klerk"),
                              DatabaseKind::Payroll,
                              {shortInt("Nommer")},
                              {QStringLiteral("Nommer")},
                              {}});
    // Nr is numbered automatically, so among entries of equal day the one added later has the
    // higher Nr. The two indexes order by the same fields and differ only in the last list: perDag
    // leaves it empty, while perDagAf turns Dag alone round and keeps Kloknr rising.
    registry.declare(TableDef{Times,
                              DatabaseKind::Payroll,
                              {autoInc("Nr"), shortInt("Kloknr"), shortInt("Dag")},
                              {QStringLiteral("Nr")},
                              {IndexDef{QStringLiteral("perDag"),
                                        {QStringLiteral("Kloknr"), QStringLiteral("Dag")},
                                        false,
                                        false,
                                        {}},
                               IndexDef{QStringLiteral("perDagAf"),
                                        {QStringLiteral("Kloknr"), QStringLiteral("Dag")},
                                        false,
                                        false,
                                        {false, true}}}});
    return registry;
}

// Worker 1's entries, the view under test, and another view of all entries.
struct Views {
    // Both are references to tables the test owns, so a Views must not outlive them.
    Table &entries;
    Table &otherView;
};

class TableNewRowPlaceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running without a folder.
        ASSERT_TRUE(root.isValid());
        databases.createRegisteredTables(root.path(), DatabaseKind::Payroll);
        run(databases, QStringLiteral("INSERT INTO {db}.Klerk (Nommer) VALUES (1), (2)"));
        // A condition that holds for every row, so that entriesBySql can put it after AND when a
        // test sets no filter of its own.
        filterSql = databases.connection().dialect().always;
    }

    std::unique_ptr<Table> open(Databases &on, const QString &name)
    {
        // The table is returned still closed, so that the caller can choose its index, master and
        // filter before opening it.
        auto table = std::make_unique<Table>(on, name);
        table->setDatabaseFolder(root.path());
        return table;
    }

    void run(Databases &on, const QString &sql)
    {
        Query query(on);
        query.setDatabaseFolder(root.path());
        query.setSql(sql);
        query.execute();
    }

    // Worker 1's entries as SQL lists them, by `Nr`.
    QList<qint64> entriesBySql(bool descending)
    {
        // This is the yardstick the view is held against. With the filter "Dag >= 4" and
        // descending order it runs WHERE Kloknr = 1 AND Dag >= 4 ORDER BY Dag DESC, Nr. Nr rises
        // in both directions, so equal days keep the order in which they were added.
        Query query(databases);
        query.setDatabaseFolder(root.path());
        query.setSql(QStringLiteral("SELECT Nr FROM {db}.Tyd WHERE Kloknr = 1 AND %1 "
                                    "ORDER BY Dag%2, Nr")
                         .arg(filterSql, descending ? QStringLiteral(" DESC") : QString()));
        query.open();
        QList<qint64> numbers;
        for (; !query.eof(); query.next())
            numbers.append(query.value(QStringLiteral("Nr")).toLongLong());
        return numbers;
    }

    static QList<qint64> entriesOf(Table &table)
    {
        QList<qint64> numbers;
        // The walk leaves the cursor past the last row, so anything that depends on the current
        // row has to be read before this is called.
        for (table.first(); !table.eof(); table.next())
            numbers.append(table.field("Nr").asInteger());
        return numbers;
    }

    // Members are built in the order they are declared: the backend takes the folder's path and
    // the registry, and databases refers into the backend. Moving one above what it uses would
    // read an object not yet built.
    QTemporaryDir root;
    SchemaRegistry registry = clockSchema();
    TestDatabases backend{root.path(), registry};
    Databases &databases = *backend;
    QString filterSql; // the view's filter as SQL, set by the test
};

// Adds an entry of `worker` (0: the view's own) on `day` (0: none) through the view.
void addEntry(Table &entries, int day, int worker = 0)
{
    entries.append();
    // With 0 the worker is left as append set it, from the view's master link. A view without a
    // master, such as otherView, has to be given the worker explicitly.
    if (worker != 0)
        entries.field("Kloknr").setInteger(worker);
    // A day of 0 cannot be entered through this helper, since it leaves the field empty.
    if (day != 0)
        entries.field("Dag").setInteger(day);
    entries.post();
}

// Sets the day of the entry numbered `number` through the view.
void setDay(Table &view, qint64 number, int day)
{
    // A failed assertion returns from this helper only; the calling test goes on with the day
    // unchanged.
    ASSERT_TRUE(view.locate({QStringLiteral("Nr")}, {number}));
    view.edit();
    view.field("Dag").setInteger(day);
    view.post();
}

} // namespace

TEST_F(TableNewRowPlaceTest, ANewRowStandsWhereAFreshReadPutsIt)
{
    const struct {
        const char *what;
        bool descending = false;
        bool filtered = false; // only days from 4 on
        // Run inside one transaction; the entry posted last through v.entries is the one whose
        // place is checked.
        std::function<void(Views &)> steps;
        bool shown = true; // the last entry added
    } cases[] = {
        {"sorts before the last", false, false,
         [](Views &v) {
             addEntry(v.entries, 5);
             addEntry(v.entries, 3);
         }},
        {"sorts after the last", false, false,
         [](Views &v) {
             addEntry(v.entries, 3);
             addEntry(v.entries, 5);
         }},
        {"equal order fields: the row id decides", false, false,
         [](Views &v) {
             // Both days are 5, so the second entry, with the higher Nr, belongs at position 1.
             addEntry(v.entries, 5);
             addEntry(v.entries, 5);
         }},
        {"an empty day sorts first", false, false,
         [](Views &v) {
             addEntry(v.entries, 5);
             addEntry(v.entries, 0);
         }},
        {"two empty days: the row id decides", false, false,
         [](Views &v) {
             addEntry(v.entries, 0);
             addEntry(v.entries, 0);
         }},
        {"after an empty day", false, false,
         [](Views &v) {
             // A negative day tells an empty field from a zero: were empty compared as 0, -2 would
             // wrongly go before it.
             addEntry(v.entries, 0);
             addEntry(v.entries, -2);
         }},
        {"descending: a later day first", true, false,
         [](Views &v) {
             addEntry(v.entries, 3);
             addEntry(v.entries, 5);
         }},
        {"descending: an empty day last", true, false,
         [](Views &v) {
             addEntry(v.entries, 3);
             addEntry(v.entries, 0);
         }},
        {"descending: equal days", true, false,
         [](Views &v) {
             // Only the day is turned round, so the second entry still follows the first.
             addEntry(v.entries, 3);
             addEntry(v.entries, 3);
         }},
        {"an entry of another worker", false, false,
         [](Views &v) {
             addEntry(v.entries, 3);
             addEntry(v.entries, 5, 2);
         },
         false},
        {"an entry with no worker", false, false,
         [](Views &v) {
             addEntry(v.entries, 3);
             v.entries.append();
             // The link has already filled in the worker on append, so it must be cleared to post
             // an entry that belongs to nobody.
             v.entries.field("Kloknr").clear();
             v.entries.field("Dag").setInteger(5);
             v.entries.post();
         },
         false},
        {"filtered out", false, true,
         [](Views &v) {
             addEntry(v.entries, 5);
             addEntry(v.entries, 2);
         },
         false},
        {"the last row changed by another view", false, false,
         [](Views &v) {
             addEntry(v.entries, 3);
             // otherView was opened before this entry was added, so it is refreshed before the
             // entry is looked up in it.
             v.otherView.refresh();
             setDay(v.otherView, v.entries.field("Nr").asInteger(), 9);
             // The earlier entry was added with day 3 but now holds 9, so 5 belongs before it, at
             // position 0. Comparing with the remembered 3 would put it last.
             addEntry(v.entries, 5);
         }},
        {"another view's row now last", false, false,
         [](Views &v) {
             addEntry(v.entries, 3);
             v.otherView.refresh();
             addEntry(v.otherView, 9, 1);
             v.entries.refresh();
             // The stored days are now 3 and 9, so 5 belongs between them, at position 1, and not
             // after the entry this view added last.
             addEntry(v.entries, 5);
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        run(databases, QStringLiteral("DELETE FROM {db}.Tyd"));
        auto workers = open(databases, QStringLiteral("Klerk"));
        workers->open();
        auto entries = open(databases, Times);
        entries->setIndexName(c.descending ? QStringLiteral("perDagAf") : QStringLiteral("perDag"));
        entries->setMasterSource(workers.get(), {QStringLiteral("Nommer")},
                                 {QStringLiteral("Kloknr")});
        // Set back for each case, as a filtered case before it leaves its own condition here.
        filterSql = databases.connection().dialect().always;
        if (c.filtered) {
            // The view's filter and filterSql must state the same condition, or the two lists
            // would differ for a reason that has nothing to do with placing.
            entries->setFilter(Filter::where(QStringLiteral("Dag"), Filter::GreaterOrEqual, 4));
            entries->setFiltered(true);
            filterSql = QStringLiteral("Dag >= 4");
        }
        entries->open();
        auto otherView = open(databases, Times);
        otherView->open();
        Views views{*entries, *otherView};
        Transaction transaction(databases);
        c.steps(views);
        // Taken while the cursor is still on the new entry. For a hidden entry the cursor is on
        // some other row, so no number is taken and the position is not checked.
        const qint64 added = c.shown ? entries->field("Nr").asInteger() : 0;
        const QList<qint64> expected = entriesBySql(c.descending);
        EXPECT_EQ(entries->recordCount(), expected.size());
        if (c.shown) {
            // Both sides count from 0. This has to come before entriesOf, which moves the cursor.
            EXPECT_EQ(entries->recNo(), expected.indexOf(added));
        }
        EXPECT_EQ(entriesOf(*entries), expected);
        transaction.commit();
    }
}

// Another connection changes the row this view added last between two of its
// transactions, or between two rows added outside one: the next row is placed
// against what is stored now.
TEST_F(TableNewRowPlaceTest, ARowChangedByAnotherConnectionIsComparedAsStored)
{
    auto workers = open(databases, QStringLiteral("Klerk"));
    workers->open();
    auto entries = open(databases, Times);
    entries->setIndexName(QStringLiteral("perDag"));
    entries->setMasterSource(workers.get(), {QStringLiteral("Nommer")}, {QStringLiteral("Kloknr")});
    entries->open();
    const auto another = backend.server()
                             ? std::make_unique<Databases>(root.path(), registry, *backend.server())
                             : std::make_unique<Databases>(root.path(), registry);
    for (const bool inTransactions : {true, false}) {
        SCOPED_TRACE(inTransactions ? "in transactions" : "outside transactions");
        run(databases, QStringLiteral("DELETE FROM {db}.Tyd"));
        // The rows were deleted by a statement, so the view is read afresh before the second round
        // starts.
        entries->refresh();
        const auto add = [&](int day) {
            // Left empty in the second round, so that the post runs outside any transaction. In
            // the first it is committed before add returns, since on SQLite an open write would
            // keep the other connection from writing.
            std::optional<Transaction> transaction;
            if (inTransactions)
                transaction.emplace(databases);
            addEntry(*entries, day);
            if (transaction)
                transaction->commit();
            return entries->field("Nr").asInteger();
        };
        const qint64 first = add(3);
        // The table holds only the first entry at this point, so the update needs no condition:
        // its day goes from 3 to 9.
        run(*another, QStringLiteral("UPDATE {db}.Tyd SET Dag = 9"));
        const qint64 second = add(5);
        // SQL is asked first, to confirm that day 5 now precedes day 9; the view must then agree,
        // with its cursor on the new entry at position 0.
        EXPECT_EQ(entriesBySql(false), (QList<qint64>{second, first}));
        EXPECT_EQ(entries->recNo(), 0);
        EXPECT_EQ(entriesOf(*entries), (QList<qint64>{second, first}));
    }
}
