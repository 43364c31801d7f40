// The record layer as the pay rules use it: orders, master-detail, rules,
// calculated fields, transactions and filters.
#include "platform/db/connection/query.h"
#include "platform/db/connection/sqlite.h"
#include "platform/db/databases.h"
#include "platform/db/db_errors.h"
#include "platform/db/table/details_held.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "support/comma_decimal_numbers.h"
#include "support/test_databases.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace velder;

namespace {

// Builds the three payroll tables the tests share. Werker is the master table, Nota holds rows
// that point at a worker through Kloknr, and Stuk stands apart with a numbering of its own. The
// registry is returned by value, so the fixture owns its copy.
SchemaRegistry workerSchema()
{
    SchemaRegistry registry;
    // Nommer is the key, so it sets the order of a view that names no index. Alfabeties gives the
    // other order, by Naam, and matches names whatever their case. Ure, Span and Van may stay
    // empty, and several tests depend on reading them as NULL.
    TableDef workers{
        QStringLiteral("Werker"),
        DatabaseKind::Payroll,
        {shortInt("Nommer"), alpha("Naam", 20), money("Loon"), number("Ure"), alpha("Span", 10),
         alpha("Van", 20)},
        {QStringLiteral("Nommer")},
        {IndexDef{QStringLiteral("Alfabeties"), {QStringLiteral("Naam")}, false, true, {}}}};
    // Nr is given by the table when a row is posted. Kloknr has the same type as Werker's Nommer
    // so that the two can be linked, and perKlok allows repeats, since one worker may have several
    // notes.
    TableDef notes{
        QStringLiteral("Nota"),
        DatabaseKind::Payroll,
        {autoInc("Nr"), shortInt("Kloknr"), alpha("Teks", 40)},
        {QStringLiteral("Nr")},
        {IndexDef{QStringLiteral("perKlok"), {QStringLiteral("Kloknr")}, false, false, {}}}};
    // A second auto-numbered table, for the tests where writes to one table must leave the
    // numbering, or a row already read, of another table alone.
    TableDef pieces{QStringLiteral("Stuk"),
                    DatabaseKind::Payroll,
                    {autoInc("Nr"), alpha("Teks", 10)},
                    {QStringLiteral("Nr")},
                    {}};
    registry.declare(workers);
    registry.declare(notes);
    registry.declare(pieces);
    return registry;
}

// The fixture of the tests below. gtest builds a new one for each test, so each starts with an
// empty folder, fresh tables and the same three workers, and nothing a test stores reaches the
// next.
class TableTest : public ::testing::Test {
protected:
    // Runs once the members are built. A failed ASSERT here returns from SetUp and gtest then
    // skips the test's body, so no test goes on without a folder.
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        databases.createRegisteredTables(folder(), DatabaseKind::Payroll);
        // The workers are stored in the order 3, 1, 2, which is neither key order nor name order.
        // A view that merely returned rows as they were inserted would fail the order tests.
        addWorker(3, QStringLiteral("Botha A"), QStringLiteral("150.25"));
        addWorker(1, QStringLiteral("van Wyk C"), QStringLiteral("99.99"));
        // The four decimals matter: a wage kept as a rounded or binary fraction would show up in
        // the test of exact money.
        addWorker(2, QStringLiteral("Adams B"), QStringLiteral("1200.0001"));
    }

    QString folder() const { return root.path(); }

    // Each call gives a separate view with its own cursor and edit buffer. Tests therefore open a
    // second one to see what is stored rather than what the first view still holds in its buffer.
    // The caller owns the view, which works on the fixture's databases.
    std::unique_ptr<Table> openTable(const QString &name)
    {
        auto table = std::make_unique<Table>(databases, name);
        table->setDatabaseFolder(folder());
        table->open();
        return table;
    }

    // The notes of the worker the master view is on.
    std::unique_ptr<Table> openNotesOf(Table &workers)
    {
        // The index and the link are set before open(), so the view is a detail from its first
        // read. The index orders the notes by the same field that the link selects on.
        auto notes = std::make_unique<Table>(databases, QStringLiteral("Nota"));
        notes->setDatabaseFolder(folder());
        notes->setIndexName(QStringLiteral("perKlok"));
        // The link is given the address of the caller's view, so the master has to outlive the
        // notes. The tests declare the master first, and C++ destroys locals in reverse order,
        // which ends the detail first.
        notes->setMasterSource(&workers, {QStringLiteral("Nommer")}, {QStringLiteral("Kloknr")});
        notes->open();
        return notes;
    }

    // Stores one worker through a view of its own, which is gone when the function returns. Only
    // the number, name and wage are set; Ure, Span and Van stay NULL.
    void addWorker(int number, const QString &name, const QString &wage)
    {
        auto workers = openTable(QStringLiteral("Werker"));
        workers->append();
        workers->field("Nommer").setInteger(number);
        workers->field("Naam").setString(name);
        workers->field("Loon").setString(wage);
        workers->post();
    }

    // A new row of an auto-numbered view, and its number.
    static qint64 addRow(Table &view)
    {
        // Nothing is typed between append and post: the post alone gives Nr its value, and the
        // field shows that number straight afterwards because the cursor stays on the new row.
        view.append();
        view.post();
        return view.field("Nr").asInteger();
    }

    // Walks the whole view from its first row, within whatever index, range, filter or master link
    // is set. It moves the cursor and leaves it past the last row, and its first() posts a pending
    // edit, so call it only where neither matters.
    QList<qint64> numbersInOrder(Table &table)
    {
        QList<qint64> numbers;
        for (table.first(); !table.eof(); table.next())
            numbers.append(table.field("Nommer").asInteger());
        return numbers;
    }

    // The order of these members is needed. C++ builds them from top to bottom, and backend takes
    // both the folder's path and the registry. They are destroyed from the bottom up, so the
    // folder goes only after the databases in it are done with.
    QTemporaryDir root;
    SchemaRegistry registry = workerSchema();
    TestDatabases backend{root.path(), registry};
    // Refers to the object that backend gives out, so it is valid only as long as backend is, and
    // must stay declared after it.
    Databases &databases = *backend;
};

} // namespace

// The first walk follows the key, the second the named index, on the same open view: setting an
// index name takes effect without opening the view again.
TEST_F(TableTest, WalksRowsInKeyOrderAndInNamedIndexOrder)
{
    auto workers = openTable(QStringLiteral("Werker"));
    EXPECT_EQ(numbersInOrder(*workers), (QList<qint64>{1, 2, 3}));
    workers->setIndexName(QStringLiteral("Alfabeties"));
    // case-insensitive order: Adams, Botha, van Wyk
    EXPECT_EQ(numbersInOrder(*workers), (QList<qint64>{2, 3, 1}));
    workers->last();
    workers->prior();
    EXPECT_EQ(workers->field("Naam").asString(), QStringLiteral("Botha A"));
    // From Botha this step reaches Adams, the first row by name. The next one runs off the start,
    // which sets bof() but leaves the cursor on Adams, so the number read is 2.
    workers->prior();
    workers->prior();
    EXPECT_TRUE(workers->bof());
    EXPECT_EQ(workers->field("Nommer").asInteger(), 2);
}

// The values of a few fields of the rows the view shows, in its order and
// filter, with the cursor left where it was.
TEST_F(TableTest, ValuesOfRowsFollowTheViewsOrderAndFilter)
{
    auto workers = openTable(QStringLiteral("Werker"));
    workers->setIndexName(QStringLiteral("Alfabeties"));
    // Without worker 2 (Adams) the name order leaves Botha, 3, and then van Wyk, 1. Key order
    // would give 1 before 3, so the result shows that both the index and the filter were used.
    workers->setFilter(Filter::where(QStringLiteral("Nommer"), Filter::NotEqual, 2));
    workers->setFiltered(true);
    // Puts the cursor on worker 1, the last row by name. Reading the values walks the rows, and
    // the check at the end shows that the cursor came back to this one.
    workers->last();
    const QVector<QVariantList> rows = workers->valuesOfRows({"Nommer", "Naam"});
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0], (QVariantList{qint64(3), QStringLiteral("Botha A")}));
    EXPECT_EQ(rows[1], (QVariantList{qint64(1), QStringLiteral("van Wyk C")}));
    EXPECT_EQ(workers->field("Nommer").asInteger(), 1);
}

// The server sends numbers in the C notation: they read whole where the
// desktop's locale writes a decimal comma.
TEST_F(TableTest, NumbersReadWholeWhereTheDesktopWritesADecimalComma)
{
    // Kept as a local to the end of the test, so that the write, the post and the second view's
    // read all happen while it is in force.
    const CommaDecimalNumbers comma;
    ASSERT_TRUE(comma.failure().isEmpty()) << comma.failure().toStdString();
    auto workers = openTable(QStringLiteral("Werker"));
    ASSERT_TRUE(workers->findKey({3}));
    workers->edit();
    // A value with a fraction is needed here: a reader that expected a comma and stopped at the
    // point would give 7, while 7.25 proves the whole text was taken.
    workers->field("Ure").setFloat(7.25);
    workers->post();
    auto reader = openTable(QStringLiteral("Werker"));
    ASSERT_TRUE(reader->findKey({3}));
    EXPECT_EQ(reader->field("Ure").asFloat(), 7.25);
    EXPECT_EQ(reader->field("Loon").asString(), QStringLiteral("150.25"));
}

// Row after row in one list: a field NULL in a row comes as null, never as
// the value an earlier row left in the list, and the rows valuesOfRows keeps
// are not overwritten by the rows after them.
TEST_F(TableTest, EachRowsValuesComeAfreshInTheListTheyShare)
{
    auto workers = openTable(QStringLiteral("Werker"));
    ASSERT_TRUE(workers->findKey({1}));
    // Only worker 1 gets hours and a team, and worker 1 comes first in key order. If the shared
    // list were not cleared, 7.5 and Noord would turn up again in the rows of workers 2 and 3.
    workers->edit();
    workers->field("Ure").setFloat(7.5);
    workers->field("Span").setString(QStringLiteral("Noord"));
    workers->post();
    const QVector<QVariantList> expected = {{qint64(1), 7.5, QStringLiteral("Noord")},
                                            {qint64(2), QVariant(), QVariant()},
                                            {qint64(3), QVariant(), QVariant()}};
    const QStringList fields = {"Nommer", "Ure", "Span"};
    QVector<QVariantList> visited;
    const QVariantList *shared = nullptr;
    // The first call finds shared still null and passes; each later call must hand over the list
    // at the same address. A callback that wants to keep a row must therefore copy it, as the
    // append below does, because the list is filled again for the next row.
    workers->forEachRowValues(fields, [&](const QVariantList &values) {
        EXPECT_TRUE(!shared || shared == &values);
        shared = &values;
        visited.append(values);
    });
    EXPECT_EQ(visited, expected);
    EXPECT_EQ(workers->valuesOfRows(fields), expected);
}

// The values given to findKey and setRange belong to the index in use at that moment: numbers
// while the key rules, names once Alfabeties is set.
TEST_F(TableTest, FindKeyAndRangeWorkOnTheCurrentIndex)
{
    auto workers = openTable(QStringLiteral("Werker"));
    ASSERT_TRUE(workers->findKey({2}));
    EXPECT_EQ(workers->field("Naam").asString(), QStringLiteral("Adams B"));
    EXPECT_FALSE(workers->findKey({7}));
    // Both ends belong to the range, so 2 and 3 are shown and only worker 1 falls out.
    workers->setRange({2}, {3});
    EXPECT_EQ(numbersInOrder(*workers), (QList<qint64>{2, 3}));
    // The bounds are worker numbers, which mean nothing in an index on names, so the range is
    // lifted before the index changes.
    workers->cancelRange();
    workers->setIndexName(QStringLiteral("Alfabeties"));
    // Typed in capitals while the row holds Botha A: a lookup on this index ignores case just as
    // its order does.
    ASSERT_TRUE(workers->findKey({QStringLiteral("BOTHA A")}));
    EXPECT_EQ(workers->field("Nommer").asInteger(), 3);
}

// Money counts whole units of a ten-thousandth: 1200.0001 times 10000 is 12000001. Comparing units
// as well as text shows that neither the storing nor the reading rounded.
TEST_F(TableTest, MoneyIsKeptExactlyToTheFourthDecimal)
{
    auto workers = openTable(QStringLiteral("Werker"));
    ASSERT_TRUE(workers->findKey({2}));
    EXPECT_EQ(workers->field("Loon").asMoney(), Money::fromUnits(12000001));
    EXPECT_EQ(workers->field("Loon").asString(), QStringLiteral("1200.0001"));
}

// Moving the master is all it takes: the test calls nothing on the detail between a findKey or
// next on workers and the reading of the notes, which show the new worker's rows by then.
TEST_F(TableTest, DetailFollowsItsMaster)
{
    auto workers = openTable(QStringLiteral("Werker"));
    const auto notesView = openNotesOf(*workers);
    Table &notes = *notesView;
    for (int number : {1, 1, 3}) {
        // The master is moved before each append, since the new note takes its Kloknr from the row
        // the master is on at that time. The three notes get the numbers 1, 2 and 3 and belong to
        // workers 1, 1 and 3.
        ASSERT_TRUE(workers->findKey({number}));
        notes.append(); // the link field comes from the master
        notes.field("Teks").setString(QStringLiteral("note for %1").arg(number));
        notes.post();
    }
    ASSERT_TRUE(workers->findKey({1}));
    EXPECT_EQ(notes.recordCount(), 2);
    EXPECT_EQ(notes.field("Kloknr").asInteger(), 1);
    workers->next(); // to employee 2, who has none
    EXPECT_TRUE(notes.isEmpty());
    workers->next();
    ASSERT_EQ(notes.recordCount(), 1);
    EXPECT_EQ(notes.field("Teks").asString(), QStringLiteral("note for 3"));
    EXPECT_EQ(notes.field("Nr").asInteger(), 3); // numbered by the table
}

// A walk that holds its master's details moves and posts without them
// following; released, they show the current row's rows.
TEST_F(TableTest, HeldDetailsFollowTheMasterOnceReleased)
{
    auto workers = openTable(QStringLiteral("Werker"));
    const auto notesView = openNotesOf(*workers);
    Table &notes = *notesView;
    for (int number : {1, 3}) {
        ASSERT_TRUE(workers->findKey({number}));
        notes.append();
        notes.field("Teks").setString(QStringLiteral("note for %1").arg(number));
        notes.post();
    }
    // The notes of worker 1 are read here, before the hold, so that there are rows for the detail
    // to keep showing while the master moves away.
    workers->first();
    ASSERT_EQ(notes.recordCount(), 1);
    // From here to release() the master goes from worker 1 to worker 3 and also posts an edit.
    // Either would otherwise make the detail read again, yet it must still show the note for
    // worker 1.
    DetailsHeld held(*workers);
    workers->next();
    workers->next();
    workers->edit();
    workers->field("Ure").setFloat(40);
    workers->post();
    EXPECT_EQ(notes.field("Teks").asString(), QStringLiteral("note for 1"));
    // The detail catches up with the row the master is on now, worker 3, and not with each row
    // that was passed on the way.
    held.release();
    ASSERT_EQ(notes.recordCount(), 1);
    EXPECT_EQ(notes.field("Teks").asString(), QStringLiteral("note for 3"));
}

// A view reads its first row when first used, not at open(): a detail
// linked to a master nothing has used since it opened, before or after the
// detail opened, still shows the rows of the master's first row.
TEST_F(TableTest, ADetailLinkedToAMasterJustOpenedShowsItsFirstRowsRows)
{
    {
        auto notes = openTable(QStringLiteral("Nota"));
        // Worker 2 gets two notes and worker 1 one. A count of 1 can then only come from worker
        // 1's link: an unlinked view would show 3 and a link to worker 2 would show 2.
        for (const int number : {2, 1, 2}) {
            notes->append();
            notes->field("Kloknr").setInteger(number);
            notes->post();
        }
    }
    for (const bool linkedBeforeOpen : {false, true}) {
        auto workers = openTable(QStringLiteral("Werker"));
        auto notes = std::make_unique<Table>(databases, QStringLiteral("Nota"));
        notes->setDatabaseFolder(folder());
        notes->setIndexName(QStringLiteral("perKlok"));
        // Links without touching the master's rows, so the detail itself must bring the master to
        // its first row before it can know whose notes to show.
        const auto link = [&] {
            notes->setMasterSource(workers.get(), {QStringLiteral("Nommer")},
                                   {QStringLiteral("Kloknr")});
        };
        if (linkedBeforeOpen)
            link();
        notes->open();
        if (!linkedBeforeOpen)
            link();
        EXPECT_EQ(notes->recordCount(), 1) << linkedBeforeOpen;
        EXPECT_EQ(notes->field("Kloknr").asInteger(), 1) << linkedBeforeOpen;
        // The master's own cursor is checked last, since reading its field sooner would count as
        // using it and defeat the case being tested.
        EXPECT_EQ(workers->field("Nommer").asInteger(), 1) << linkedBeforeOpen;
    }
}

// A detail reads its rows' fields along with its rows; a row that another view
// writes after that shows as written.
TEST_F(TableTest, ADetailShowsARowWrittenAfterItReadItsRows)
{
    auto workers = openTable(QStringLiteral("Werker"));
    const auto notesView = openNotesOf(*workers);
    Table &notes = *notesView;
    // The whole test runs in one transaction, where a view may go on using a row it has read. The
    // change made by the other view must still get through.
    Transaction transaction(databases);
    for (int number : {1, 1, 3}) {
        ASSERT_TRUE(workers->findKey({number}));
        notes.append();
        notes.field("Teks").setString(QStringLiteral("note for %1").arg(number));
        notes.post();
    }
    // Visiting worker 3 and reading Teks makes this a field the detail has used. The notes of
    // worker 1 are then read with their Teks, so a stale copy of note 2 could exist before the
    // other view changes it.
    ASSERT_TRUE(workers->findKey({3}));
    EXPECT_EQ(notes.field("Teks").asString(), QStringLiteral("note for 3"));
    ASSERT_TRUE(workers->findKey({1}));
    ASSERT_EQ(notes.recordCount(), 2);
    auto other = openTable(QStringLiteral("Nota"));
    // The new view has no index name, so 2 is the note's own number. It is the second note of
    // worker 1, a row that the detail has in its list but has not yet stood on.
    ASSERT_TRUE(other->findKey({2}));
    other->edit();
    other->field("Teks").setString(QStringLiteral("changed"));
    other->post();
    notes.next();
    EXPECT_EQ(notes.field("Teks").asString(), QStringLiteral("changed"));
    transaction.commit();
}

// Takes a pair of linked views through a master record that does not exist yet: the old detail is
// posted, the new one cannot be stored before its worker, and it gets its link value only when the
// worker is posted.
TEST_F(TableTest, DetailFollowsItsMasterIntoANewRecord)
{
    auto workers = openTable(QStringLiteral("Werker"));
    const auto notesView = openNotesOf(*workers);
    Table &notes = *notesView;
    ASSERT_TRUE(workers->findKey({1}));
    notes.append();
    notes.field("Teks").setString(QStringLiteral("of worker 1"));
    workers->append();            // posts the note first
    EXPECT_TRUE(notes.isEmpty()); // not worker 1's notes

    // A detail row may be begun and typed into while the master is still being inserted; only
    // storing it has to wait.
    notes.append();
    notes.field("Teks").setString(QStringLiteral("of the new worker"));
    try {
        notes.post();
        FAIL() << "a note was stored before its worker";
    } catch (const Error &error) {
        EXPECT_EQ(error.message(),
                  QStringLiteral("Nota: post the new record of Werker before adding to it"));
    }
    // The refused post leaves the note in Insert with its text, so it can be posted later without
    // being typed again.
    EXPECT_EQ(notes.state(), DatasetState::Insert);
    // The new worker has no number until now. Posting it gives the waiting note its Kloknr, 8,
    // though the note itself is still only in the buffer.
    workers->field("Nommer").setInteger(8);
    workers->post();
    EXPECT_EQ(notes.field("Kloknr").asInteger(), 8);
    // The detail's pending row is posted before the master leaves worker 8. If the master moved
    // first, the note would be linked to worker 1.
    workers->first(); // a move posts the note with its master's key

    auto stored = openTable(QStringLiteral("Nota"));
    QStringList rows;
    for (; !stored->eof(); stored->next())
        rows.append(QStringLiteral("%1 %2")
                        .arg(stored->field("Kloknr").asInteger())
                        .arg(stored->field("Teks").asString()));
    EXPECT_EQ(rows, (QStringList{QStringLiteral("1 of worker 1"),
                                 QStringLiteral("8 of the new worker")}));

    // The second half of the rule: cancelling a new master drops the detail row begun under it.
    // The count of stored notes stays at 2, and the detail is back in Browse with nothing left to
    // post.
    workers->append();
    notes.append();
    workers->cancel(); // the note was for the record given up
    EXPECT_EQ(notes.state(), DatasetState::Browse);
    EXPECT_EQ(openTable(QStringLiteral("Nota"))->recordCount(), 2);
}

// Freed from its master, a view shows its own selection at once, from the row
// it was on, and locate finds only rows of it and lands on the one it reports.
TEST_F(TableTest, AViewFreedFromItsMasterFindsOnlyTheRowsItShows)
{
    auto workers = openTable(QStringLiteral("Werker"));
    const auto notesView = openNotesOf(*workers);
    Table &notes = *notesView;
    // The notes get the numbers 1 to 4 for workers 1, 3, 2 and 1. Worker 1's notes are thus 1 and
    // 4, with notes of other workers stored between them.
    for (int number : {1, 3, 2, 1}) {
        ASSERT_TRUE(workers->findKey({number}));
        notes.append();
        notes.field("Teks").setString(QStringLiteral("note for %1").arg(number));
        notes.post();
    }
    notes.setFilter(Filter::where(QStringLiteral("Kloknr"), Filter::NotEqual, 2));
    notes.setFiltered(true);
    ASSERT_TRUE(workers->findKey({1}));
    // Goes to note 4, the later of worker 1's two. Freed from the link, the view shows notes 1, 4
    // and 2 in perKlok order, and the cursor must still be on note 4.
    notes.last();
    const qint64 shown = notes.field("Nr").asInteger();

    notes.clearMasterSource();
    EXPECT_EQ(notes.field("Nr").asInteger(), shown);
    EXPECT_EQ(notes.recordCount(), 3); // every note but worker 2's
    ASSERT_TRUE(notes.locate({QStringLiteral("Kloknr")}, {3}));
    EXPECT_EQ(notes.field("Teks").asString(), QStringLiteral("note for 3"));
    // Worker 2's note is stored but filtered out, so locate must not find it. A failed locate
    // leaves the cursor where it was, on worker 3's note, as the next check shows.
    EXPECT_FALSE(notes.locate({QStringLiteral("Kloknr")}, {2}));
    EXPECT_EQ(notes.field("Kloknr").asInteger(), 3);
}

// Tries 7 ways of leaving a row, each with an edit and with an append, and each with the post
// accepted and refused: 28 cases. An accepted post stores the row and the move goes on; a refused
// one stops the move and keeps the typing.
TEST_F(TableTest, EveryMovePostsThePendingEditOrInsert)
{
    const struct {
        const char *name;
        std::function<void(Table &)> move;
    } moves[] = {
        {"first", [](Table &table) { table.first(); }},
        {"last", [](Table &table) { table.last(); }},
        {"findKey", [](Table &table) { table.findKey({3}); }},
        {"locate",
         [](Table &table) { table.locate({QStringLiteral("Naam")}, {QStringLiteral("Botha A")}); }},
        {"refresh", [](Table &table) { table.refresh(); }},
        {"setRange", [](Table &table) { table.setRange({1}, {99}); }},
        {"setFilter",
         [](Table &table) {
             // 99 is above every number used, here and in setRange, so neither the range nor the
             // filter hides the row under test. Only the posting is being checked, not which rows
             // are left.
             table.setFilter(Filter::where(QStringLiteral("Nommer"), Filter::Less, 99));
         }},
    };
    // Raised before use, so the appended workers are numbered from 11 up. The accepted ones stay
    // in the table for the later cases, and a number used twice would fail on the key rather than
    // on the rule being tested.
    int added = 10;
    for (const bool appending : {false, true}) {
        for (const auto &move : moves) {
            for (const bool refused : {false, true}) {
                SCOPED_TRACE(QStringLiteral("%1 after %2%3")
                                 .arg(QLatin1String(move.name),
                                      appending ? QStringLiteral("append") : QStringLiteral("edit"),
                                      refused ? QStringLiteral(", refused") : QString())
                                 .toStdString());
                auto workers = openTable(QStringLiteral("Werker"));
                workers->setFiltered(true); // a filter change re-reads only a filtered view
                ASSERT_TRUE(workers->findKey({2}));
                // Set after findKey, when nothing is pending, and only on this view, so the reader
                // below is not affected.
                if (refused)
                    workers->setBeforePost([](Table &) { throw Error(QStringLiteral("refused")); });
                const int number = appending ? ++added : 2;
                // Makes a name unique to the case, such as "2 first" or "2 first no". The ending
                // is needed because the accepted case runs just before the refused one: with equal
                // names the reader would find the earlier text and take the refused edit for
                // stored.
                const QString typed = QStringLiteral("%1 %2%3").arg(number).arg(
                    QLatin1String(move.name), refused ? QStringLiteral(" no") : QString());
                if (appending) {
                    workers->append();
                    workers->field("Nommer").setInteger(number);
                } else {
                    workers->edit();
                }
                workers->field("Naam").setString(typed);
                // Edit or Insert, depending on the case. A refused move must leave exactly this
                // state behind, so that the user can correct the row and post again.
                const DatasetState typing = workers->state();

                if (refused) {
                    EXPECT_THROW(move.move(*workers), Error);
                    EXPECT_EQ(workers->state(), typing);
                    // recNo counts from 0, so worker 2 is at 1. The record being appended reports
                    // the same place, which shows that the refused move did not shift the cursor
                    // in either case.
                    EXPECT_EQ(workers->recNo(), 1);
                    EXPECT_EQ(workers->field("Nommer").asInteger(), number);
                    EXPECT_EQ(workers->field("Naam").asString(), typed);
                } else {
                    move.move(*workers);
                    EXPECT_EQ(workers->state(), DatasetState::Browse);
                }
                // Asks a fresh view, since the first one would show its own buffer. Both key and
                // name must match: worker 2 is there in any case, so in the edit cases the name
                // alone tells whether the post went through.
                auto reader = openTable(QStringLiteral("Werker"));
                const bool stored =
                    reader->findKey({number}) && reader->field("Naam").asString() == typed;
                EXPECT_EQ(stored, !refused);
            }
        }
    }
}

// Both edits begin before either is posted, so each buffer holds the old value of the field the
// other one changes. A post may therefore write only the fields that were set; writing the whole
// row would put "van Wyk C" back over "Jan".
TEST_F(TableTest, TwoViewsOfOneRowKeepEachOthersChanges)
{
    auto first = openTable(QStringLiteral("Werker"));
    auto second = openTable(QStringLiteral("Werker"));
    ASSERT_TRUE(first->findKey({1}));
    ASSERT_TRUE(second->findKey({1}));
    first->edit();
    second->edit();
    first->field("Naam").setString(QStringLiteral("Jan"));
    second->field("Van").setString(QStringLiteral("Smit"));
    first->post();
    second->post();

    auto reader = openTable(QStringLiteral("Werker"));
    ASSERT_TRUE(reader->findKey({1}));
    EXPECT_EQ(reader->field("Naam").asString(), QStringLiteral("Jan"));
    EXPECT_EQ(reader->field("Van").asString(), QStringLiteral("Smit"));
    EXPECT_EQ(reader->field("Loon").asString(), QStringLiteral("99.99"));
    first->edit(); // reads the row afresh
    EXPECT_EQ(first->field("Van").asString(), QStringLiteral("Smit"));
    first->cancel();

    // The row vanishes under a view that still stands on it. edit() notices because it reads the
    // row again, refuses, and leaves the view in Browse with the lost row gone from its count.
    reader->deleteRecord();
    try {
        first->edit();
        FAIL() << "a deleted row was edited";
    } catch (const Error &error) {
        EXPECT_EQ(error.message(),
                  QStringLiteral("Werker: the record was deleted by another view"));
    }
    EXPECT_EQ(first->state(), DatasetState::Browse);
    EXPECT_EQ(first->recordCount(), 2);
}

TEST_F(TableTest, APostedValueReadsAsTheColumnStoresIt)
{
    struct Case {
        const char *field;
        QVariant typed;
        QVariant stored;
    };
    // Each case gives the field, the value put in and the value expected back. The column's type
    // decides, not the type that was handed in, so a view shows the same value before and after it
    // reads the row again.
    const Case cases[] = {
        {"Ure", QStringLiteral("12.5"), 12.5},      // text into a number column
        {"Loon", QStringLiteral("5"), qint64(5)},   // text into an integer column
        {"Naam", qint64(42), QStringLiteral("42")}, // a number into a text column
        {"Ure", 2.25, 2.25},                        // already the column's type
    };
    auto workers = openTable(QStringLiteral("Werker"));
    ASSERT_TRUE(workers->findKey({1}));
    // Inside a transaction, on a row read before the edit, the post keeps the
    // buffer rather than reading the row again.
    Transaction transaction(databases);
    for (const Case &c : cases) {
        // This read is part of the setup: it makes sure the row was read inside the transaction
        // before edit() is called, which is the condition under which the buffer is kept after the
        // post.
        EXPECT_EQ(workers->field("Nommer").asInteger(), 1);
        workers->edit();
        workers->field(c.field).setStoredValue(c.typed);
        workers->post();
        const QVariant value = workers->field(c.field).storedValue();
        // The type is compared on its own because QVariant treats numbers of different types as
        // equal when their values are, so the value check alone would let a wrong number type
        // pass.
        EXPECT_EQ(value.typeId(), c.stored.typeId()) << c.field;
        EXPECT_EQ(value, c.stored) << c.field;
    }
    transaction.commit();
}

// The next number comes from the highest ever given, not from the highest still stored. A number
// that is used again could make something that still refers to a deleted row point at a new one.
TEST_F(TableTest, AutoIncrementNeverGivesANumberTwice)
{
    auto notes = openTable(QStringLiteral("Nota"));
    const auto add = [&] { return addRow(*notes); };
    EXPECT_EQ(add(), 1);
    EXPECT_EQ(add(), 2);
    notes->deleteRecord(); // the highest number
    EXPECT_EQ(openTable(QStringLiteral("Nota"))->recordCount(), 1);
    EXPECT_EQ(add(), 3);
    notes->append();
    notes->field("Nr").setInteger(9); // a number given by hand counts too
    notes->post();
    notes->deleteRecord();
    // The 9 is gone and this goes to row 3, which is deleted too, leaving only row 1. Counting on
    // from the stored rows would give 2; the table still remembers 9 and gives 10.
    notes->last();
    notes->deleteRecord();
    EXPECT_EQ(add(), 10);
}

// Inside a transaction the marks wait in memory until the commit; a row
// removed meanwhile by plain SQL, a savepoint rolled back or the commit itself
// must not bring back a number that was given.
TEST_F(TableTest, AutoIncrementNeverGivesANumberTwiceAcrossTransactions)
{
    auto notes = openTable(QStringLiteral("Nota"));
    auto other = openTable(QStringLiteral("Nota"));
    // Deletes by SQL, past the views, so no view is told that the row is gone. {db} stands for the
    // schema of the folder set on the query.
    const auto removeHighest = [&] {
        Query remove(databases);
        remove.setDatabaseFolder(folder());
        remove.setSql(QStringLiteral("DELETE FROM {db}.Nota WHERE Nr = (SELECT max(Nr) FROM "
                                     "{db}.Nota)"));
        remove.execute();
    };
    {
        Transaction transaction(databases);
        EXPECT_EQ(addRow(*notes), 1);
        EXPECT_EQ(addRow(*notes), 2);
        EXPECT_EQ(addRow(*other), 3); // another view of the table
        // Takes away row 3 and leaves 1 and 2. Counting on from what is stored would give 3 a
        // second time, so the next row must be 4.
        removeHighest();
        EXPECT_EQ(addRow(*notes), 4);
        {
            // rolled back: 5 was never stored
            Transaction inner(databases);
            // The inner transaction is a savepoint and ends without a commit, which undoes this
            // row and its mark but has to leave the mark of 4, set before it began.
            EXPECT_EQ(addRow(*notes), 5);
        }
        removeHighest(); // 4, whose mark the savepoint must not have taken along
        EXPECT_EQ(addRow(*other), 5);
        transaction.commit();
    }
    // Deletes row 5 after the commit and leaves 1 and 2. The 6 given next shows that the commit
    // wrote the mark itself to the database, and not only the rows.
    removeHighest();
    Transaction transaction(databases);
    EXPECT_EQ(addRow(*notes), 6);
    transaction.commit();
}

// Rows added to two tables in turn keep each table's next number known; a row
// that plain SQL adds meanwhile is counted all the same.
TEST_F(TableTest, RowsAddedToTwoTablesInTurnAreNumberedAsEachAlone)
{
    auto notes = openTable(QStringLiteral("Nota"));
    auto pieces = openTable(QStringLiteral("Stuk"));
    Transaction transaction(databases);
    EXPECT_EQ(addRow(*notes), 1);
    EXPECT_EQ(addRow(*pieces), 1);
    EXPECT_EQ(addRow(*notes), 2);
    EXPECT_EQ(addRow(*pieces), 2);
    Query plain(databases);
    plain.setDatabaseFolder(folder());
    // Puts in a row with number 3 that no view has given. The pieces go on to 3 undisturbed, while
    // the notes must see that their 3 is taken and give 4.
    plain.setSql(QStringLiteral("INSERT INTO {db}.Nota (Nr) VALUES (3)"));
    plain.execute();
    EXPECT_EQ(addRow(*pieces), 3);
    EXPECT_EQ(addRow(*notes), 4);
    transaction.commit();
}

// A detail follows its master's link value to and from an empty one.
TEST_F(TableTest, DetailFollowsAnEmptyLinkValueAndBack)
{
    // The links cross over: worker 1's Span matches worker 3's Van and the other way round, while
    // worker 2 has neither. Each master then shows exactly one row, and a wrong one is easy to
    // tell.
    const struct {
        int number;
        const char *span; // the master's link
        const char *van;  // the detail's linked field
    } rows[] = {{1, "A", "B"}, {2, nullptr, nullptr}, {3, "B", "A"}};
    auto workers = openTable(QStringLiteral("Werker"));
    for (const auto &row : rows) {
        ASSERT_TRUE(workers->findKey({row.number}));
        workers->edit();
        if (row.span)
            workers->field("Span").setString(QString::fromLatin1(row.span));
        if (row.van)
            workers->field("Van").setString(QString::fromLatin1(row.van));
        workers->post();
    }
    auto sameVan = std::make_unique<Table>(databases, QStringLiteral("Werker"));
    sameVan->setDatabaseFolder(folder());
    // Master and detail are two views of the same table, linked from Span to Van. In SQL a
    // comparison with NULL is not true even for two NULLs, so an empty link needs a condition of
    // its own, and a change between the two kinds needs a different statement.
    sameVan->setMasterSource(workers.get(), {QStringLiteral("Span")}, {QStringLiteral("Van")});
    sameVan->open();
    // master 1 (A) shows 3, master 2 (empty) shows 2, master 3 (B) shows 1
    for (const auto &[master, shown] : {std::pair{1, 3}, {2, 2}, {3, 1}, {2, 2}, {1, 3}, {3, 1}}) {
        // The sequence goes into the empty link from both sides and out of it to both sides, so a
        // condition or bound value left over from the previous master would show the wrong worker.
        ASSERT_TRUE(workers->findKey({master}));
        EXPECT_EQ(numbersInOrder(*sameVan), QList<qint64>{shown}) << "master " << master;
    }
}

// After an edit of the master's row the detail reads its rows again, by the
// link value as the edit left it.
TEST_F(TableTest, DetailReadsItsRowsAgainAfterItsMastersEdit)
{
    auto workers = openTable(QStringLiteral("Werker"));
    for (const auto &[number, span, van] : {std::tuple{1, "A", "B"}, {3, "B", "A"}}) {
        ASSERT_TRUE(workers->findKey({number}));
        workers->edit();
        workers->field("Span").setString(QString::fromLatin1(span));
        workers->field("Van").setString(QString::fromLatin1(van));
        workers->post();
    }
    auto sameVan = std::make_unique<Table>(databases, QStringLiteral("Werker"));
    sameVan->setDatabaseFolder(folder());
    sameVan->setMasterSource(workers.get(), {QStringLiteral("Span")}, {QStringLiteral("Van")});
    sameVan->open();
    ASSERT_TRUE(workers->findKey({1}));
    // Makes the detail read its rows once before the edits start, so that later results can only
    // be right if it reads them again.
    ASSERT_EQ(numbersInOrder(*sameVan), QList<qint64>{3});
    auto other = openTable(QStringLiteral("Werker"));
    // The edits build on one another. Worker 1 starts with Span A and Van B, worker 3 with Span B
    // and Van A. Changing Span to B makes the detail look for Van B, which is worker 1; changing
    // it back to A gives worker 3 again; setting Van to A then makes worker 1 match as well.
    const struct {
        const char *field; // of worker 1, the master's row
        const char *value;
        bool byAnotherView; // then the master's edit changes only the name
        QList<qint64> shown;
    } edits[] = {{"Naam", "Botha Z", false, {3}}, // the link stays A
                 {"Span", "B", false, {1}},       // the link follows the edit
                 {"Span", "A", true, {3}},        // and what the edit read afresh
                 {"Van", "A", false, {1, 3}}};    // worker 1 joins the rows shown
    for (const auto &edit : edits) {
        Table &changer = edit.byAnotherView ? *other : *workers;
        ASSERT_TRUE(changer.findKey({1}));
        changer.edit();
        changer.field(QString::fromLatin1(edit.field)).setString(QString::fromLatin1(edit.value));
        changer.post();
        // The other view has changed Span, but the master has not seen that yet. Its own edit
        // touches only the name, yet reads the row afresh, and the detail must follow the Span
        // that came with it.
        if (edit.byAnotherView) {
            workers->edit();
            workers->field("Naam").setString(QStringLiteral("Botha Y"));
            workers->post();
        }
        EXPECT_EQ(numbersInOrder(*sameVan), edit.shown) << edit.field;
    }
}

// A move reads no field; the row is read when a field is, and an edit that
// wrote fields before that keeps them.
// After its first row a view reads the fields it has used; a field first read
// later shows its own row's value, in an edit too, where the typing stays.
TEST_F(TableTest, AFieldFirstReadAfterOthersShowsItsOwnRow)
{
    auto workers = openTable(QStringLiteral("Werker"));
    // This walk uses only Nommer, so the view has had no reason yet to read names or wages for the
    // rows that follow.
    EXPECT_EQ(numbersInOrder(*workers), (QList<qint64>{1, 2, 3}));
    ASSERT_TRUE(workers->findKey({2}));
    EXPECT_EQ(workers->field("Naam").asString(), QStringLiteral("Adams B"));
    workers->next();
    workers->edit();
    workers->field("Naam").setString(QStringLiteral("Botha AB"));
    // The wage is first asked for in the middle of an edit. It must be that of worker 3, the
    // current row, and fetching it must not overwrite the name just typed.
    EXPECT_EQ(workers->field("Loon").asString(), QStringLiteral("150.25"));
    EXPECT_EQ(workers->field("Naam").asString(), QStringLiteral("Botha AB"));
    workers->post();
    ASSERT_TRUE(workers->findKey({1}));
    EXPECT_EQ(workers->field("Loon").asString(), QStringLiteral("99.99"));
    EXPECT_TRUE(workers->field("Span").isNull());
    ASSERT_TRUE(workers->findKey({3}));
    EXPECT_EQ(workers->field("Naam").asString(), QStringLiteral("Botha AB"));
}

// Inside a transaction an edit trusts the row it read while nothing could
// have changed it: a row of another table written meanwhile leaves it, a
// write to the same table or plain SQL does not.
TEST_F(TableTest, AnEditTakesTheRowAfreshWhenItsTableOrPlainSqlWroteMeanwhile)
{
    auto workers = openTable(QStringLiteral("Werker"));
    auto other = openTable(QStringLiteral("Werker"));
    auto pieces = openTable(QStringLiteral("Stuk"));
    Transaction transaction(databases);
    ASSERT_TRUE(workers->findKey({1}));
    // Returns the Span that the edit saw at its start, which tells whether the row was read again.
    // The post then leaves the view with a row that it knows, ready for the next round.
    const auto editName = [&](const char *name) {
        workers->edit();
        const QString span = workers->field("Span").asString();
        workers->field("Naam").setString(QString::fromLatin1(name));
        workers->post(); // the view keeps the row it wrote
        return span;
    };
    EXPECT_EQ(editName("A"), QString());
    // A write to another table. It gives no reason to read the worker again, and the Span must
    // still come back empty.
    addRow(*pieces);
    EXPECT_EQ(editName("B"), QString());
    ASSERT_TRUE(other->findKey({1}));
    other->edit();
    other->field("Span").setString(QStringLiteral("view"));
    other->post();
    EXPECT_EQ(editName("C"), QStringLiteral("view"));
    Query plain(databases);
    plain.setDatabaseFolder(folder());
    // SQL can change any table and the view is not told which, so the next edit has to read the
    // row again and find this value.
    plain.setSql(QStringLiteral("UPDATE {db}.Werker SET Span = 'SQL' WHERE Nommer = 1"));
    plain.execute();
    EXPECT_EQ(editName("D"), QStringLiteral("SQL"));
    transaction.commit();
}

TEST_F(TableTest, AnEditKeepsItsTypingWhenTheRowIsReadAfterIt)
{
    auto workers = openTable(QStringLiteral("Werker"));
    auto other = openTable(QStringLiteral("Werker"));
    ASSERT_TRUE(workers->findKey({1}));
    ASSERT_TRUE(other->findKey({1}));
    // Changes the row after workers has found it but before workers begins its edit, so the Span
    // that the edit shows must be the new one.
    other->edit();
    other->field("Span").setString(QStringLiteral("B"));
    other->post();
    workers->edit();
    // Typed before any other field of the edit is read. The reads that follow bring in the stored
    // wage and team around it, and the typed name must survive them.
    workers->field("Naam").setString(QStringLiteral("Jan"));
    EXPECT_EQ(workers->field("Naam").asString(), QStringLiteral("Jan"));
    EXPECT_EQ(workers->field("Loon").asString(), QStringLiteral("99.99"));
    EXPECT_EQ(workers->field("Span").asString(), QStringLiteral("B"));
    // Gives up the typing, so the name is the stored one again. The second edit sets only the
    // wage, and its post must not bring back "Jan" from the one cancelled.
    workers->cancel();
    EXPECT_EQ(workers->field("Naam").asString(), QStringLiteral("van Wyk C"));
    workers->edit();
    workers->field("Loon").setString(QStringLiteral("100"));
    workers->post();
    EXPECT_EQ(workers->field("Naam").asString(), QStringLiteral("van Wyk C"));
    EXPECT_EQ(workers->field("Loon").asString(), QStringLiteral("100.00"));
}

TEST_F(TableTest, BeforePostRuleThatCancelsStoresNothing)
{
    auto workers = openTable(QStringLiteral("Werker"));
    // The rule gets the view that is being posted and may act on it. Cancelling gives up the
    // record, and the Abort thrown after it stops post() from going on to store a record that is
    // no longer there.
    workers->setBeforePost([](Table &table) {
        if (table.field("Nommer").isNull()) {
            table.cancel();
            throw Abort();
        }
    });
    workers->append();
    workers->field("Naam").setString(QStringLiteral("No Number"));
    EXPECT_THROW(workers->post(), Abort);
    EXPECT_EQ(workers->state(), DatasetState::Browse);
    // Reads the rows again, so the count of 3 speaks for the table and not just for the list the
    // view had in memory.
    workers->refresh();
    EXPECT_EQ(workers->recordCount(), 3);
}

// Unlike the rule that cancels, this one only throws. The typing is then kept and the view stays
// in Edit until the caller cancels or posts again.
TEST_F(TableTest, BeforePostRuleThatRaisesKeepsTheEditAndStoresNothing)
{
    auto workers = openTable(QStringLiteral("Werker"));
    workers->setBeforePost([](Table &) { throw Error(QStringLiteral("refused")); });
    ASSERT_TRUE(workers->findKey({1}));
    workers->edit();
    workers->field("Naam").setString(QStringLiteral("Changed"));
    EXPECT_THROW(workers->post(), Error);
    EXPECT_EQ(workers->state(), DatasetState::Edit);
    workers->cancel();
    EXPECT_EQ(workers->field("Naam").asString(), QStringLiteral("van Wyk C"));
}

// The rule runs before the view changes state, so a refusal leaves it in Browse. It is asked again
// for each row: worker 1 is refused, worker 2 may be edited.
TEST_F(TableTest, BeforeEditRuleCanRefuseTheEdit)
{
    auto workers = openTable(QStringLiteral("Werker"));
    workers->setBeforeEdit([](Table &table) {
        if (table.field("Nommer").asInteger() == 1)
            throw Error(QStringLiteral("locked"));
    });
    ASSERT_TRUE(workers->findKey({1}));
    EXPECT_THROW(workers->edit(), Error);
    EXPECT_EQ(workers->state(), DatasetState::Browse);
    workers->next();
    workers->edit();
    EXPECT_EQ(workers->state(), DatasetState::Edit);
}

TEST_F(TableTest, CalculatedFieldIsRecomputedOnEveryRead)
{
    auto workers = openTable(QStringLiteral("Werker"));
    workers->addCalculatedField(money("Dubbel"));
    // The callback works on the row the view is on and fills the calculated field from the stored
    // one: 99.99 times 2 is 199.98. Only while it runs may the calculated field be written, as the
    // last check shows.
    workers->setOnCalcFields(
        [](Table &table) { table.field("Dubbel").setMoney(table.field("Loon").asMoney() * 2); });
    ASSERT_TRUE(workers->findKey({1}));
    EXPECT_EQ(workers->field("Dubbel").asMoney(), *Money::parse(u"199.98"));
    workers->edit();
    workers->field("Loon").setString(QStringLiteral("10.05"));
    // Takes the wage from the edit buffer, 10.05, before anything is stored, and gives 20.10. The
    // same value must be there after the post.
    workers->calculateFields(); // a screen may recompute while editing
    EXPECT_EQ(workers->field("Dubbel").asMoney(), *Money::parse(u"20.10"));
    workers->post();
    EXPECT_EQ(workers->field("Dubbel").asMoney(), *Money::parse(u"20.10"));
    EXPECT_THROW(workers->field("Dubbel").setMoney(Money()), Error); // not in a calculation
}

TEST_F(TableTest, TimesAreStoredAsHoursToMillisecondsAndReadFromAnyIsoForm)
{
    auto workers = openTable(QStringLiteral("Werker"));
    workers->addCalculatedField(time(QStringLiteral("Tyd")));
    workers->addCalculatedField(timestamp(QStringLiteral("Stempel")));
    QString stored;
    // Holds stored by reference, so each new text in the loop reaches both fields at the next
    // calculation. The timestamp puts a date before the same text, so one table of cases serves
    // both types.
    workers->setOnCalcFields([&stored](Table &table) {
        table.field("Tyd").setStoredValue(stored);
        table.field("Stempel").setStoredValue(QStringLiteral("2026-03-01T") + stored);
    });
    // Texts with and without seconds and milliseconds are read. An hour above 24, an hour of one
    // digit and letters give an invalid QTime instead of a guess or an exception.
    const struct {
        QString stored;
        QTime read;
    } reads[] = {
        {QStringLiteral("07:05:09.120"), QTime(7, 5, 9, 120)},
        {QStringLiteral("23:59:59.999"), QTime(23, 59, 59, 999)},
        {QStringLiteral("24:00:00.000"), QTime(0, 0)}, // the day's end, as QTime reads it
        {QStringLiteral("12:34"), QTime(12, 34)},
        {QStringLiteral("12:34:56"), QTime(12, 34, 56)},
        {QStringLiteral("25:00:00.000"), QTime()},
        {QStringLiteral("1:02:03.004"), QTime()},
        {QStringLiteral("ab:cd:ef.ghi"), QTime()},
    };
    for (const auto &c : reads) {
        stored = c.stored;
        // Going to the first row makes the view calculate its fields again, now with the new text;
        // without a move the fields could still hold the previous case.
        workers->first();
        EXPECT_EQ(workers->field("Tyd").asTime(), c.read) << qPrintable(c.stored);
        EXPECT_EQ(workers->field("Stempel").asTime(), c.read) << qPrintable(c.stored);
    }
    const FieldDef timeField = time(QStringLiteral("Tyd"));
    EXPECT_EQ(toStoredValue(timeField, QTime(7, 5, 9, 120)),
              QVariant(QStringLiteral("07:05:09.120")));
    // Midnight is a valid time and gets its full text, while an invalid QTime becomes an empty
    // value, so the two can be told apart in storage.
    EXPECT_EQ(toStoredValue(timeField, QTime(0, 0)), QVariant(QStringLiteral("00:00:00.000")));
    EXPECT_EQ(toStoredValue(timeField, QTime()), QVariant(QString()));
}

TEST_F(TableTest, FailureInsideATransactionLeavesEveryTableAsBefore)
{
    auto workers = openTable(QStringLiteral("Werker"));
    auto notes = openTable(QStringLiteral("Nota"));
    // Writes to two tables in one transaction and then throws. The transaction is destroyed as the
    // exception leaves, without a commit, and that takes back both the changed wage and the note.
    const auto step = [&] {
        Transaction transaction(databases);
        ASSERT_TRUE(workers->findKey({1}));
        workers->edit();
        workers->field("Loon").setString(QStringLiteral("0"));
        workers->post();
        notes->append();
        notes->field("Kloknr").setInteger(1);
        notes->post();
        throw Error(QStringLiteral("disk full")); // fails half-way
    };
    EXPECT_THROW(step(), Error);
    EXPECT_TRUE(notes->isEmpty()); // open views re-read after the rollback
    ASSERT_TRUE(workers->findKey({1}));
    EXPECT_EQ(workers->field("Loon").asString(), QStringLiteral("99.99"));

    {
        // The same views are used again after the rollback, this time with a commit. The count of
        // 1 shows that the earlier note did not come back along with this one.
        Transaction transaction(databases);
        notes->append();
        notes->field("Kloknr").setInteger(1);
        notes->post();
        transaction.commit();
    }
    EXPECT_EQ(openTable(QStringLiteral("Nota"))->recordCount(), 1);
}

// An update whose row another view deleted inside the step fails the step
// with the deleted row's message, however the step goes on, and nothing of
// the step is stored: a server learns the update's count of rows only when
// it next answers, still before the commit.
TEST_F(TableTest, AnUpdateOfADeletedRowFailsItsStepAndNothingOfTheStepIsStored)
{
    auto workers = openTable(QStringLiteral("Werker"));
    auto remover = openTable(QStringLiteral("Werker"));
    auto notes = openTable(QStringLiteral("Nota"));
    const auto addNote = [&] {
        notes->append();
        notes->field("Kloknr").setInteger(2);
        notes->post();
    };
    struct StepGoesOn {
        const char *name;
        std::function<void(Transaction &)> on;
        // Tells which kind of error to expect if the post itself had returned. A failure met by
        // some later statement comes as SentWriteRefused, so that it is not blamed on that
        // statement's own row; one met by the commit comes as a plain error.
        bool anotherStatement; // the step's next statement, not its commit
    };
    const StepGoesOn ways[] = {
        {"commit", [](Transaction &step) { step.commit(); }, false},
        {"a row added elsewhere", [&](Transaction &) { addNote(); }, true},
        {"another row found", [&](Transaction &) { remover->findKey({3}); }, true},
    };
    for (const StepGoesOn &way : ways) {
        SCOPED_TRACE(way.name);
        // Records whether post() returned. If the database reports the missing row at once, post()
        // throws and this stays false; if the answer comes later, it is true and the way of going
        // on decides the kind of error.
        bool posted = false;
        try {
            Transaction step(databases);
            // A note stored before the failure gives the rollback something to take back:
            // afterwards the note must be gone along with the rest of the step.
            addNote();
            ASSERT_TRUE(workers->findKey({1}));
            workers->edit();
            workers->field("Loon").setString(QStringLiteral("5"));
            // The row is deleted after workers has begun its edit, so edit() has nothing to object
            // to and the update itself is the first to find no row.
            ASSERT_TRUE(remover->findKey({1}));
            remover->deleteRecord();
            workers->post();
            posted = true;
            way.on(step);
            // Reached only if the step's way of going on did not throw, and it must then throw
            // itself. Getting past it means that a lost update was stored.
            step.commit();
            ADD_FAILURE() << "an update of a deleted row was stored";
        } catch (const Error &error) {
            EXPECT_EQ(error.message(),
                      QStringLiteral("Werker: the record was deleted by another view"));
            // Raised on a later statement (a later row's), it is not that row's failure.
            EXPECT_EQ(posted && way.anotherStatement,
                      dynamic_cast<const SentWriteRefused *>(&error) != nullptr);
        }
        // The deletion was part of the step as well, so worker 1 is back with the old wage. This
        // also gives each of the three ways the same starting point.
        EXPECT_FALSE(databases.inTransaction());
        EXPECT_TRUE(openTable(QStringLiteral("Nota"))->isEmpty());
        auto stored = openTable(QStringLiteral("Werker"));
        ASSERT_TRUE(stored->findKey({1}));
        EXPECT_EQ(stored->field("Loon").asString(), QStringLiteral("99.99"));
    }
}

// A walk reads the rows ahead of it together; a row of them deleted since is
// still refused at edit().
TEST_F(TableTest, AWalkRefusesToEditARowDeletedAfterItsBlockWasRead)
{
    auto workers = openTable(QStringLiteral("Werker"));
    auto remover = openTable(QStringLiteral("Werker"));
    Transaction step(databases);
    // The first row is read by itself and the second brings the rest with it. Worker 3 is then
    // already in memory when the cursor reaches it, and deleted only after that.
    workers->first();
    workers->field("Naam").asString();
    workers->next();
    workers->field("Naam").asString(); // reads the rest of the rows with this one
    workers->next();
    ASSERT_TRUE(remover->findKey({3}));
    remover->deleteRecord();
    try {
        // The row in memory still looks whole, but the other view has written to the table since,
        // so edit() must check it again and not go by the copy it has.
        workers->edit();
        FAIL() << "a deleted row was edited";
    } catch (const Error &error) {
        EXPECT_EQ(error.message(),
                  QStringLiteral("Werker: the record was deleted by another view"));
    }
    // With worker 3 gone, the last row is worker 2, which came in the same block. The refusal of
    // one row must not spoil the others read with it.
    workers->last();
    workers->edit(); // a row of the block not deleted
    workers->field("Loon").setString(QStringLiteral("5"));
    workers->post();
    step.commit();
    EXPECT_EQ(numbersInOrder(*workers), (QList<qint64>{1, 2}));
}

// The cursor is tied to a row and not to a position. In the step worker 2 moves from place 1 to
// place 0; once the rollback brings worker 1 back, staying at place 0 would show the wrong worker.
TEST_F(TableTest, RollbackKeepsTheCursorOnItsRow)
{
    auto workers = openTable(QStringLiteral("Werker"));
    ASSERT_TRUE(workers->findKey({2}));
    const auto step = [&] {
        Transaction transaction(databases);
        workers->first();
        workers->deleteRecord(); // employee 1, before employee 2
        EXPECT_EQ(workers->field("Nommer").asInteger(), 2);
        EXPECT_EQ(workers->recNo(), 0);
        throw Error(QStringLiteral("disk full"));
    };
    EXPECT_THROW(step(), Error);
    EXPECT_EQ(workers->recordCount(), 3);
    EXPECT_EQ(workers->field("Nommer").asInteger(), 2);
    EXPECT_EQ(workers->recNo(), 1);
}

// A step whose store of an edit is refused and which then ends without a
// commit leaves an edit begun before it with what was typed, to be stored
// again, and one the step began goes with the step.
TEST_F(TableTest, ARefusedStepKeepsTheTypingOfAnEditBegunBeforeIt)
{
    // The two cases use different workers, so the wage stored by the first does not affect the
    // second. An edit begun before the step shows 7.00 afterwards; one begun inside it is dropped
    // and shows the stored 150.25.
    const struct {
        const char *edit;
        bool begunBefore;
        int worker;
        const char *shown; // the wage after the step
    } cases[] = {{"begun before the step", true, 2, "7.00"},
                 {"begun by the step", false, 3, "150.25"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.edit);
        auto workers = openTable(QStringLiteral("Werker"));
        ASSERT_TRUE(workers->findKey({c.worker}));
        bool refusing = true;
        // Reads the flag by reference each time it runs, so the same rule refuses the post in the
        // step and lets the later one through.
        workers->setBeforePost([&refusing](Table &) {
            if (refusing)
                throw Error(QStringLiteral("in use"));
        });
        const auto type = [&] {
            workers->edit();
            workers->field("Loon").setString(QStringLiteral("7"));
        };
        if (c.begunBefore)
            type();
        const auto step = [&] {
            Transaction transaction(databases);
            if (!c.begunBefore)
                type();
            // The rule throws here, so the commit below is not reached and the transaction ends by
            // rolling back with the edit still open.
            workers->post();
            transaction.commit();
        };
        EXPECT_THROW(step(), Error);
        EXPECT_EQ(workers->state() == DatasetState::Edit, c.begunBefore);
        EXPECT_EQ(workers->field("Loon").asMoney().toString(2), QLatin1String(c.shown));
        refusing = false;
        // In the first case this stores the kept typing. In the second no edit is open any more,
        // so the post has nothing to store and the old wage remains.
        workers->post();
        auto stored = openTable(QStringLiteral("Werker"));
        ASSERT_TRUE(stored->findKey({c.worker}));
        EXPECT_EQ(stored->field("Loon").asMoney().toString(2), QLatin1String(c.shown));
    }
}

TEST_F(TableTest, EveryRollbackListenerRunsAndTheFailuresAreReportedTogether)
{
    int ran = 0;
    // Makes a listener that counts its run and then fails. The message is captured by value, since
    // the argument is gone by the time the listener is called, while the counter is shared by
    // reference.
    const auto failing = [&](const QString &message) {
        return [&ran, message] {
            ++ran;
            throw Error(message);
        };
    };
    databases.addRollbackListener(failing(QStringLiteral("first failed")));
    // A listener that does not fail, placed between two that do. The count of 3 shows that the
    // first failure kept neither this one nor the last from running.
    databases.addRollbackListener([&ran] { ++ran; });
    databases.addRollbackListener(failing(QStringLiteral("second failed")));
    databases.beginSavepoint();
    try {
        databases.rollbackSavepoint();
        FAIL() << "the failures were not reported";
    } catch (const Error &error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("first failed")));
        EXPECT_TRUE(error.message().contains(QStringLiteral("second failed")));
    }
    EXPECT_EQ(ran, 3);
    // The failures are reported only after the savepoint has ended, so an error from a listener
    // does not leave the connection inside a transaction.
    EXPECT_FALSE(databases.inTransaction());
}

TEST_F(TableTest, FilterValueWithAQuoteIsAValueNotSql)
{
    addWorker(4, QStringLiteral("O'Neill D"), QStringLiteral("5"));
    auto workers = openTable(QStringLiteral("Werker"));
    workers->setFilter(
        Filter::where(QStringLiteral("Naam"), Filter::Equal, QStringLiteral("O'Neill D")));
    workers->setFiltered(true);
    EXPECT_EQ(numbersInOrder(*workers), (QList<qint64>{4}));
    // As a value this is only a name that no worker has, so nothing is shown. Pasted into the SQL
    // text, the same characters would make the condition true for every row.
    workers->setFilter(
        Filter::where(QStringLiteral("Naam"), Filter::Equal, QStringLiteral("x' OR '1'='1")));
    EXPECT_TRUE(workers->isEmpty());
    // The wage must be at least 100, which leaves workers 2 and 3, and in addition one of the two
    // inner conditions must hold. "ad" finds Adams, as the last argument makes it ignore case, and
    // the number finds worker 3.
    workers->setFilter(Filter::where(QStringLiteral("Loon"), Filter::GreaterOrEqual,
                                     QVariant::fromValue(Money::fromRands(100)))
                           .andAnyOf({Filter::where(QStringLiteral("Naam"), Filter::StartsWith,
                                                    QStringLiteral("ad"), true),
                                      Filter::where(QStringLiteral("Nommer"), Filter::Equal, 3)}));
    EXPECT_EQ(numbersInOrder(*workers), (QList<qint64>{2, 3}));
    // A field name cannot be bound as a value and has to become part of the SQL, so a name that is
    // not a field of the table is refused as soon as the filter is set.
    EXPECT_THROW(workers->setFilter(
                     Filter::where(QStringLiteral("Naam; DROP TABLE Werker"), Filter::Equal, 1)),
                 Error);
    workers->setFiltered(false);
    EXPECT_EQ(workers->recordCount(), 4);
}

TEST_F(TableTest, FieldsKeepTheirRangesAndKeysStayUnique)
{
    auto workers = openTable(QStringLiteral("Werker"));
    workers->append();
    // The largest 16-bit number is 32767. The value is refused when it is set, before any post,
    // and the record stays open so that another number can be given.
    EXPECT_THROW(workers->field("Nommer").setInteger(40000), Error); // a short is 16 bits
    // A number in range but already taken. Only the table can know that, so it comes out at the
    // post, as a key violation.
    workers->field("Nommer").setInteger(1);
    try {
        workers->post();
        FAIL() << "a second row with key 1 was stored";
    } catch (const Error &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Key violation."));
    }
    workers->cancel();
    workers->field("Naam"); // still readable after the refused post
    EXPECT_THROW(workers->field("Naam").setString(QStringLiteral("x")), Error); // not editing
    EXPECT_THROW(workers->field("Nope"), Error);
}

// After a deletion the cursor stands on the row that took the deleted one's place: 2 goes and 3 is
// shown. A rule that throws Abort stops the deletion before anything is removed, so the count
// stays at 2.
TEST_F(TableTest, DeleteMovesToTheNextRow)
{
    auto workers = openTable(QStringLiteral("Werker"));
    ASSERT_TRUE(workers->findKey({2}));
    workers->deleteRecord();
    EXPECT_EQ(workers->field("Nommer").asInteger(), 3);
    workers->setBeforeDelete([](Table &) { throw Abort(); });
    EXPECT_THROW(workers->deleteRecord(), Abort);
    EXPECT_EQ(workers->recordCount(), 2);
}

TEST_F(TableTest, QueryBindsItsParameters)
{
    Query query(databases);
    query.setDatabaseFolder(folder());
    query.setSql(QStringLiteral("SELECT Nommer, Naam FROM {db}.Werker WHERE Naam <> :naam "
                                "ORDER BY Nommer"));
    query.bind(QStringLiteral("naam"), QStringLiteral("Adams B"));
    query.open();
    ASSERT_EQ(query.recordCount(), 2);
    // The column is asked for in small letters though the SQL spells it Nommer: values are found
    // by name whatever the case.
    EXPECT_EQ(query.value(QStringLiteral("nommer")).toLongLong(), 1);
    query.next();
    EXPECT_EQ(query.value(QStringLiteral("Naam")).toString(), QStringLiteral("Botha A"));
    // Its parameter gets no value. open() reports that as an error and does not run the query with
    // an empty one, which would quietly find nothing.
    query.setSql(QStringLiteral("SELECT * FROM {db}.Werker WHERE Naam = :missing"));
    EXPECT_THROW(query.open(), Error);
}

// A walk row by row runs a statement prepared once: each run reads with the
// values bound for it, as open() does.
TEST_F(TableTest, AQueryWalkedRowByRowReadsWhatOpenReads)
{
    Query query(databases);
    query.setDatabaseFolder(folder());
    // Runs the same SQL twice with one bound name, first row by row and then through open(), and
    // compares the numbers. Setting the same text again with another name is what would reveal a
    // value left over from the run before.
    const auto numbersOf = [&](const QString &name) {
        query.setSql(QStringLiteral("SELECT Nommer, Naam FROM {db}.Werker WHERE Naam <> :naam "
                                    "ORDER BY Nommer"));
        query.bind(QStringLiteral("naam"), name);
        QList<qint64> walked;
        query.forEachRow([&](const Statement &row) { walked.append(row.column(0).toLongLong()); });
        query.open();
        QList<qint64> opened;
        for (query.first(); !query.eof(); query.next())
            opened.append(query.value(QStringLiteral("Nommer")).toLongLong());
        EXPECT_EQ(walked, opened) << qPrintable(name);
        return walked;
    };
    EXPECT_EQ(numbersOf(QStringLiteral("Adams B")).size(), 2);
    EXPECT_EQ(numbersOf(QStringLiteral("Botha A")).size(), 2);
    // Without Adams the numbers are 1 and 3, without Botha 1 and 2. Both lists have two entries,
    // so only comparing them shows that each run used its own name.
    EXPECT_NE(numbersOf(QStringLiteral("Adams B")), numbersOf(QStringLiteral("Botha A")));
    query.setSql(QStringLiteral("SELECT * FROM {db}.Werker WHERE Naam = :missing"));
    EXPECT_THROW(query.forEachRow([](const Statement &) {}), Error);
}

// Views opened one after another share what the first learnt of the tables
// (that they exist, the statements it prepared) only until the tables change.
TEST_F(TableTest, AViewOpenedAfterTheTablesChangedShowsWhatIsStoredNow)
{
    // Gives the schema name under which the folder's tables are reached, needed here to write SQL
    // by hand. It is paired with the release at the end of the test.
    const QString schema = databases.acquire(folder());
    const QString workers = quoteIdentifier(schema) + QStringLiteral(".\"Werker\"");
    // Makes the table again under its old name with a single worker, 7. A view that still used
    // what it knew of the old table would show 1 and 2, or fail.
    const auto makeAnew = [&] {
        databases.createTable(folder(), *registry.find(QStringLiteral("Werker")));
        addWorker(7, QStringLiteral("Nel D"), QStringLiteral("10"));
    };
    const struct {
        const char *change;
        std::function<void()> run;
        QList<qint64> numbers; // none: the table is gone
    } cases[] = {
        {"dropped",
         [&] { databases.connection().execute(QStringLiteral("DROP TABLE %1").arg(workers)); },
         {}},
        {"dropped by a query",
         [&] {
             // Drops the table through a Query and not through the connection, since a change to
             // the tables has to be noticed whichever of the two ran it.
             Query drop(databases);
             drop.setDatabaseFolder(folder());
             drop.setSql(QStringLiteral("DROP TABLE {db}.\"Werker\""));
             drop.execute();
         },
         {}},
        {"dropped and made anew",
         [&] {
             databases.connection().execute(QStringLiteral("DROP TABLE %1").arg(workers));
             makeAnew();
         },
         {7}},
        {"renamed and made anew",
         [&] {
             // The old table lives on as Oud with workers 1 and 2 in it. A statement that still
             // pointed at it would run without an error and give the wrong rows.
             databases.connection().execute(
                 QStringLiteral("ALTER TABLE %1 RENAME TO \"Oud\"").arg(workers));
             makeAnew();
         },
         {7}},
    };
    for (const auto &testCase : cases) {
        // Each case leaves the table missing or replaced, so each round starts by making it from
        // scratch with workers 1 and 2.
        databases.connection().execute(QStringLiteral("DROP TABLE IF EXISTS %1").arg(workers));
        databases.createTable(folder(), *registry.find(QStringLiteral("Werker")));
        for (const int number : {1, 2})
            addWorker(number, QStringLiteral("Werker"), QStringLiteral("1"));
        // More than a check of the setup: opening and walking a view here is what makes the
        // databases learn about the table, and that knowledge is what the change must put an end
        // to.
        EXPECT_EQ(numbersInOrder(*openTable(QStringLiteral("Werker"))), (QList<qint64>{1, 2}));

        testCase.run();
        EXPECT_EQ(databases.tableExists(folder(), QStringLiteral("Werker")),
                  !testCase.numbers.isEmpty())
            << testCase.change;
        if (testCase.numbers.isEmpty())
            EXPECT_THROW(openTable(QStringLiteral("Werker")), Error) << testCase.change;
        else
            EXPECT_EQ(numbersInOrder(*openTable(QStringLiteral("Werker"))), testCase.numbers)
                << testCase.change;
        databases.connection().execute(
            QStringLiteral("DROP TABLE IF EXISTS %1.\"Oud\"").arg(quoteIdentifier(schema)));
    }
    databases.release(schema);
}

TEST_F(TableTest, ATableMadeInAStepUndoneIsNotThereAfterIt)
{
    // A copy of a registered definition under a name the registry does not have. That is why the
    // view below is built from the definition itself and not from a table name.
    TableDef extra = *registry.find(QStringLiteral("Stuk"));
    extra.name = QStringLiteral("Ekstra");
    {
        // Ends at the closing brace without a commit, which undoes the new table. The check inside
        // has just found the table there, and that answer must not be remembered after the
        // rollback.
        Transaction transaction(databases);
        databases.createTable(folder(), extra);
        EXPECT_TRUE(databases.tableExists(folder(), QStringLiteral("Ekstra")));
    }
    EXPECT_FALSE(databases.tableExists(folder(), QStringLiteral("Ekstra")));
    Table view(databases, extra);
    view.setDatabaseFolder(folder());
    EXPECT_THROW(view.open(), Error);
}
