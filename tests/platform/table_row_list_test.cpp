// The cursor's row-id list, kept up to date in place on append, edit and
// delete, against what SQL itself counts and orders; a detail that reads
// its rows only when it is used after its master moved; and a walk that
// reads rows ahead of it sees every write made meanwhile, and runs far
// fewer statements than one a row (on a server, round trips), as keys asked
// in rising order are found by walking forward.
#include "platform/db/connection/query.h"
#include "platform/db/connection/server_connection.h"
#include "platform/db/databases.h"
#include "platform/db/table/rising_key_finder.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "support/statement_counts.h"
#include "support/test_databases.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sqlite3.h>

using namespace velder;

namespace {

const QString Workers = QStringLiteral("Werker");
const QString Notes = QStringLiteral("Nota");

// Workers ordered by crew without regard to case, then by number from the
// highest, so that a new row's place needs both collation and direction.
SchemaRegistry crewSchema()
{
    SchemaRegistry registry;
    registry.declare(TableDef{Workers,
                              DatabaseKind::Payroll,
                              {shortInt("Nommer"), alpha("Span", 10), money("Loon")},
                              {QStringLiteral("Nommer")},
                              {IndexDef{QStringLiteral("perSpan"),
                                        {QStringLiteral("Span"), QStringLiteral("Nommer")},
                                        false,
                                        true,
                                        {false, true}}}});
    registry.declare(TableDef{
        Notes,
        DatabaseKind::Payroll,
        {autoInc("Nr"), shortInt("Kloknr"), alpha("Teks", 40)},
        {QStringLiteral("Nr")},
        {IndexDef{QStringLiteral("perKlok"), {QStringLiteral("Kloknr")}, false, false, {}}}});
    return registry;
}

class TableRowListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        databases.createRegisteredTables(root.path(), DatabaseKind::Payroll);
        // 40 workers in four crews, so that a binary search has steps to take
        QStringList rows;
        for (int number = 1; number <= 40; ++number)
            rows.append(QStringLiteral("(%1, '%2', %3)")
                            .arg(number)
                            .arg(QStringList{"Alfa", "bravo", "Charlie", "delta"}[number % 4])
                            .arg(number * 10000));
        run(QStringLiteral("INSERT INTO {db}.Werker (Nommer, Span, Loon) VALUES ") +
            rows.join(u','));
    }

    std::unique_ptr<Table> open(const QString &name)
    {
        auto table = std::make_unique<Table>(databases, name);
        table->setDatabaseFolder(root.path());
        return table;
    }

    // The notes of the worker `workers` is on, opened.
    std::unique_ptr<Table> openNotesOf(Table &workers)
    {
        auto notes = open(Notes);
        notes->setIndexName(QStringLiteral("perKlok"));
        notes->setMasterSource(&workers, {QStringLiteral("Nommer")}, {QStringLiteral("Kloknr")});
        notes->open();
        return notes;
    }

    void run(const QString &sql)
    {
        Query query(databases);
        query.setDatabaseFolder(root.path());
        query.setSql(sql);
        query.execute();
    }

    // The numbers SQL itself lists for a condition, in the view's order.
    QList<qint64> numbersBySql(const QString &condition)
    {
        Query query(databases);
        query.setDatabaseFolder(root.path());
        QString sql =
            QStringLiteral("SELECT Nommer FROM {db}.Werker WHERE %1 "
                           "ORDER BY Span COLLATE NOCASE, Nommer DESC")
                .arg(condition.isEmpty() ? databases.connection().dialect().always : condition);
        query.setSql(sql.replace(QStringLiteral(" COLLATE NOCASE"),
                                 databases.connection().dialect().noCase));
        query.open();
        QList<qint64> numbers;
        for (; !query.eof(); query.next())
            numbers.append(query.value(QStringLiteral("Nommer")).toLongLong());
        return numbers;
    }

    // Each worker's `field` as SQL reads it now.
    QHash<qint64, QVariant> storedBySql(const QString &field)
    {
        Query query(databases);
        query.setDatabaseFolder(root.path());
        query.setSql(QStringLiteral("SELECT Nommer, %1 FROM {db}.Werker").arg(field));
        query.open();
        QHash<qint64, QVariant> values;
        for (; !query.eof(); query.next())
            values.insert(query.value(QStringLiteral("Nommer")).toLongLong(), query.value(field));
        return values;
    }

    // Each worker's number as SQL reads it now, by row id.
    QHash<qint64, qint64> numbersByRowId()
    {
        Query query(databases);
        query.setDatabaseFolder(root.path());
        query.setSql(QStringLiteral("SELECT rowid AS id, Nommer FROM {db}.Werker"));
        query.open();
        QHash<qint64, qint64> numbers;
        for (; !query.eof(); query.next())
            numbers.insert(query.value(QStringLiteral("id")).toLongLong(),
                           query.value(QStringLiteral("Nommer")).toLongLong());
        return numbers;
    }

    // Each worker's pay as SQL reads it now.
    QHash<qint64, qint64> paysBySql()
    {
        QHash<qint64, qint64> pays;
        const QHash<qint64, QVariant> stored = storedBySql(QStringLiteral("Loon"));
        for (auto pay = stored.cbegin(); pay != stored.cend(); ++pay)
            pays.insert(pay.key(), pay.value().toLongLong());
        return pays;
    }

    // Walks the view and goes back to where it was.
    static QList<qint64> numbersOf(Table &table)
    {
        const int at = table.recNo();
        QList<qint64> numbers;
        for (table.first(); !table.eof(); table.next())
            numbers.append(table.field("Nommer").asInteger());
        table.setRecNo(at);
        return numbers;
    }

    static void addWorker(Table &table, int number, const QString &crew)
    {
        table.append();
        table.field("Nommer").setInteger(number);
        table.field("Span").setString(crew);
        table.post();
    }

    static void editWorker(Table &table, int number, const QString &field, const QVariant &value)
    {
        ASSERT_TRUE(table.locate({QStringLiteral("Nommer")}, {number}));
        table.edit();
        table.field(field).setStoredValue(value);
        table.post();
    }

    QTemporaryDir root;
    SchemaRegistry registry = crewSchema();
    TestDatabases backend{root.path(), registry};
    Databases &databases = *backend;
};

} // namespace

TEST_F(TableRowListTest, CursorAgreesWithSqlAfterEveryStep)
{
    const QString everyone;
    const QString crewB = QStringLiteral("Span = 'bravo' COLLATE NOCASE");
    const QString crewsBToC = QStringLiteral("Span COLLATE NOCASE BETWEEN 'BRAVO' AND 'charlie'");
    const struct {
        const char *step;
        QString shown;  // the view's rows, as an SQL condition
        qint64 current; // the number the cursor is on afterwards; 0 for none
        std::function<void(Table &)> act;
    } steps[] = {
        {"append in the middle", everyone, 41,
         [](Table &t) { addWorker(t, 41, QStringLiteral("BRAVO")); }},
        {"append first", everyone, 42, [](Table &t) { addWorker(t, 42, QStringLiteral("aaa")); }},
        {"append last", everyone, 43, [](Table &t) { addWorker(t, 43, QStringLiteral("zulu")); }},
        {"edit the order", everyone, 5,
         [](Table &t) { editWorker(t, 5, QStringLiteral("Span"), QStringLiteral("delta")); }},
        {"edit outside the order", everyone, 6,
         [](Table &t) { editWorker(t, 6, QStringLiteral("Loon"), 123); }},
        {"delete in the middle", everyone, 13,
         [](Table &t) {
             ASSERT_TRUE(t.locate({QStringLiteral("Nommer")}, {17}));
             t.deleteRecord(); // bravo 17 is followed by bravo 13
         }},
        {"filter", crewB, 41,
         [](Table &t) {
             t.setFilter(Filter::where(QStringLiteral("Span"), Filter::Equal,
                                       QStringLiteral("bravo"), true));
             t.setFiltered(true);
         }},
        {"append hidden by the filter", crewB, 41,
         [](Table &t) { addWorker(t, 44, QStringLiteral("delta")); }},
        {"append shown by the filter", crewB, 45,
         [](Table &t) { addWorker(t, 45, QStringLiteral("Bravo")); }},
        {"edit outside the filter", crewB, 25,
         [](Table &t) { editWorker(t, 25, QStringLiteral("Loon"), 7); }},
        {"edit out of the filter", crewB, 21,
         [](Table &t) { editWorker(t, 25, QStringLiteral("Span"), QStringLiteral("Alfa")); }},
        {"range", crewsBToC, 45,
         [](Table &t) {
             t.setFiltered(false);
             t.setRange({QStringLiteral("bravo")}, {QStringLiteral("CHARLIE")});
         }},
        {"append in the range", crewsBToC, 46,
         [](Table &t) { addWorker(t, 46, QStringLiteral("charlie")); }},
        {"edit out of the range", crewsBToC, 34,
         [](Table &t) { editWorker(t, 38, QStringLiteral("Span"), QStringLiteral("zulu")); }},
        {"delete the last", crewsBToC, 6,
         [](Table &t) {
             t.last();
             t.deleteRecord();
         }},
    };
    auto workers = open(Workers);
    workers->setIndexName(QStringLiteral("perSpan"));
    workers->open();
    for (const auto &step : steps) {
        SCOPED_TRACE(step.step);
        step.act(*workers);
        const QList<qint64> expected = numbersBySql(step.shown);
        EXPECT_EQ(workers->recordCount(), expected.size());
        EXPECT_EQ(workers->recNo(), expected.indexOf(step.current));
        EXPECT_EQ(workers->field("Nommer").asInteger(), step.current);
        EXPECT_EQ(numbersOf(*workers), expected);
    }
}

// A post to a filtered view that changed no field its filter or order names
// leaves the row where it stood: no statements to find its place again.
TEST_F(TableRowListTest, AnEditOutsideAViewsFilterAndOrderLeavesTheRowInPlace)
{
    if (backend.server())
        GTEST_SKIP() << "counts the statements SQLite traces";
    auto workers = open(Workers);
    workers->setIndexName(QStringLiteral("perSpan"));
    workers->setFilter(
        Filter::where(QStringLiteral("Span"), Filter::Equal, QStringLiteral("bravo")));
    workers->setFiltered(true);
    workers->open();
    Transaction transaction(databases);
    StatementsRun statements(databases);
    QList<qint64> walked;
    for (workers->first(); !workers->eof(); workers->next()) {
        walked.append(workers->field("Nommer").asInteger());
        workers->edit();
        workers->field("Loon").setInteger(walked.size());
        workers->post();
    }
    transaction.commit();
    EXPECT_EQ(walked, numbersBySql(QStringLiteral("Span = 'bravo'")));
    EXPECT_LE(statements.count, 2 * walked.size());
}

TEST_F(TableRowListTest, DetailReadsItsRowsOnceWhenUsedAfterItsMasterMoved)
{
    if (backend.server())
        GTEST_SKIP() << "counts the statements SQLite traces";
    run(QStringLiteral("INSERT INTO {db}.Nota (Nr, Kloknr, Teks) VALUES (1, 7, 'a'), "
                       "(2, 9, 'b'), (3, 7, 'c'), (4, 8, 'd')"));
    auto workers = open(Workers);
    workers->open();
    auto notes = openNotesOf(*workers);

    StatementsRun reads(databases, Notes);
    ASSERT_TRUE(workers->findKey({6}));
    workers->next();
    workers->next();  // on worker 8
    workers->prior(); // on worker 7
    EXPECT_EQ(reads.count, 0);
    QStringList texts;
    for (notes->first(); !notes->eof(); notes->next())
        texts.append(notes->field("Teks").asString());
    EXPECT_EQ(texts, (QStringList{"a", "c"}));
    EXPECT_EQ(notes->recordCount(), 2);
    EXPECT_EQ(reads.count, 1);
}

// A view of its own finds, reads, edits and posts rows by key without listing
// its rows; the first move that needs the list reads it once and goes on
// from the row found.
TEST_F(TableRowListTest, FindingByKeyListsTheRowsOnlyWhenAMoveNeedsThem)
{
    if (backend.server())
        GTEST_SKIP() << "counts the statements SQLite traces";
    const QList<qint64> order = numbersBySql({});
    const qint64 found = 18;
    const int at = int(order.indexOf(found));
    const auto numberAfter = [](void (Table::*move)()) {
        return [move](Table &t) {
            (t.*move)();
            return t.field("Nommer").asInteger();
        };
    };
    const struct {
        const char *move;
        std::function<qint64(Table &)> act;
        qint64 expected;
    } moves[] = {
        {"next", numberAfter(&Table::next), order[at + 1]},
        {"prior", numberAfter(&Table::prior), order[at - 1]},
        {"last", numberAfter(&Table::last), order.last()},
        {"recNo", [](Table &t) { return qint64(t.recNo()); }, at},
        {"recordCount", [](Table &t) { return qint64(t.recordCount()); }, order.size()},
    };
    for (const auto &m : moves) {
        SCOPED_TRACE(m.move);
        auto workers = open(Workers);
        workers->setIndexName(QStringLiteral("perSpan"));
        StatementsRun reads(databases, Workers);
        workers->open();
        for (const qint64 number : {qint64(7), qint64(30), found}) {
            ASSERT_TRUE(workers->locate({QStringLiteral("Nommer")}, {number}));
            EXPECT_EQ(workers->field("Loon").asMoney(), Money::fromUnits(number * 10000));
            workers->edit();
            workers->field("Loon").setMoney(Money::fromUnits(number));
            workers->post();
        }
        EXPECT_FALSE(workers->eof());
        EXPECT_EQ(paysBySql().value(30), 30);
        EXPECT_EQ(reads.count, 0);
        EXPECT_EQ(m.act(*workers), m.expected);
        EXPECT_EQ(reads.count, 1);
        run(QStringLiteral("UPDATE {db}.Werker SET Loon = Nommer * 10000"));
    }
}

// A found row that another view deleted is not mistaken for another row when
// the edit that moves it in the order lists the rows: nothing is written.
TEST_F(TableRowListTest, AFoundRowDeletedElsewhereIsNotWrittenAsAnother)
{
    auto workers = open(Workers);
    workers->setIndexName(QStringLiteral("perSpan"));
    workers->open();
    ASSERT_TRUE(workers->locate({QStringLiteral("Nommer")}, {18}));
    workers->edit();
    run(QStringLiteral("DELETE FROM {db}.Werker WHERE Nommer = 18"));
    workers->field("Span").setString(QStringLiteral("zulu"));
    EXPECT_THROW(workers->post(), Error);
    EXPECT_EQ(numbersBySql(QStringLiteral("Span = 'zulu'")), QList<qint64>());
    EXPECT_EQ(numbersBySql({}).size(), 39);
}

// Inside a transaction a walk may read the rows ahead of it at once; a write
// to one of them, by the walking view, another view or a statement, is seen
// when the walk gets there, forwards and back.
TEST_F(TableRowListTest, WalkSeesTheWritesMadeWhileItGoes)
{
    const auto payOf = [](Table &t, int number) {
        t.edit();
        t.field("Loon").setStoredValue(qint64(number) * 111);
        t.post();
    };
    const struct {
        const char *writes;
        std::function<void(Table &walker, Table &other)> act;
    } cases[] = {
        {"its own edit", [&](Table &walker, Table &) { payOf(walker, 5); }},
        {"another view's edit ahead",
         [&](Table &, Table &other) {
             ASSERT_TRUE(other.findKey({8}));
             payOf(other, 8);
         }},
        {"a statement's update ahead",
         [&](Table &, Table &) {
             run(QStringLiteral("UPDATE {db}.Werker SET Loon = 1212 WHERE Nommer = 12"));
         }},
        {"another view's edit, then its own",
         [&](Table &walker, Table &other) {
             ASSERT_TRUE(other.findKey({9}));
             payOf(other, 9);
             payOf(walker, 5);
         }},
        {"its own edit, then another view's delete ahead",
         [&](Table &walker, Table &other) {
             payOf(walker, 5);
             ASSERT_TRUE(other.findKey({7}));
             other.deleteRecord();
         }},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.writes);
        auto walker = open(Workers);
        auto other = open(Workers);
        walker->open();
        other->open();
        Transaction transaction(databases);
        for (walker->first(); walker->field("Nommer").asInteger() < 5; walker->next())
            walker->field("Loon").storedValue();
        test.act(*walker, *other);
        const QHash<qint64, qint64> pays = paysBySql();
        const auto expectPay = [&](const char *way) {
            const qint64 number = walker->field("Nommer").asInteger();
            EXPECT_EQ(walker->field("Loon").storedValue().toLongLong(), pays[number])
                << "worker " << number << way;
        };
        for (walker->next(); !walker->bof(); walker->prior())
            expectPay(" going back");
        for (walker->first(); !walker->eof(); walker->next())
            expectPay(" going on");
        transaction.commit();
    }
}

// On a server each statement is a round trip: a walk inside a transaction
// reads the rows ahead of it together, so that it asks little more than once
// a row for what each row needs (its update, or its detail's rows).
TEST_F(TableRowListTest, WalkOnAServerReadsItsRowsTogether)
{
    if (!backend.server())
        GTEST_SKIP() << "counts the round trips to a server";
    run(QStringLiteral("INSERT INTO {db}.Nota (Nr, Kloknr, Teks) VALUES (1, 7, 'a'), (2, 9, 'b')"));
    const struct {
        const char *walk;
        std::function<void(Table &workers, Table &notes)> step; // on each worker
    } cases[] = {
        {"writing each row",
         [](Table &w, Table &) {
             w.edit();
             w.field("Loon").setStoredValue(w.field("Loon").storedValue().toLongLong() + 1);
             w.post();
         }},
        {"for the detail rows of each", [](Table &, Table &n) { n.isEmpty(); }},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.walk);
        auto workers = open(Workers);
        workers->open();
        auto notes = openNotesOf(*workers);
        ServerRoundTrips trips(databases);
        Transaction transaction(databases);
        int rows = 0;
        for (workers->first(); !workers->eof(); workers->next(), ++rows)
            test.step(*workers, *notes);
        transaction.commit();
        EXPECT_EQ(rows, 40);
        // one more than before the walk: the row list is read at the first move
        EXPECT_LE(trips.count(), rows + 11);
    }
}

// Keys asked in rising order are found by walking the view forward: each
// lands on its own row, and the 43 asks cost a few statements (on a server
// round trips), not one a key.  A key asked below the one before is sought by
// key from then on.
TEST_F(TableRowListTest, RisingKeysAreFoundByWalkingForward)
{
    auto workers = open(Workers);
    workers->open();
    const Field number = workers->field("Nommer");
    BackendCalls calls(databases);
    Transaction transaction(databases);
    RisingKeyFinder finder(*workers, QStringLiteral("Nommer"));
    const auto expectFound = [&](qint64 key, bool found) {
        EXPECT_EQ(finder.find(key), found) << key;
        if (found) {
            EXPECT_EQ(number.asInteger(), key);
        }
    };
    for (qint64 key = 0; key <= 42; ++key)
        expectFound(key, key >= 1 && key <= 40);
    EXPECT_LE(calls.count(), 10);
    const struct {
        qint64 key;
        bool found;
    } outOfOrder[] = {{7, true}, {99, false}, {8, true}, {3, true}};
    for (const auto &ask : outOfOrder)
        expectFound(ask.key, ask.found);
    transaction.commit();
}

// On SQLite too a statement costs more than the few rows it reads: inside a
// transaction a walk reads the field it uses of the rows ahead of it
// together, its first row among them, and a find reads it with the row it
// finds; opening the view reads no row before them (the view's table is
// looked up once).
TEST_F(TableRowListTest, WalksAndFindsReadTheFieldsTheyUseWithFewStatements)
{
    if (backend.server())
        GTEST_SKIP() << "counts the statements SQLite traces";
    const auto payOf = [](Table &t) { return t.field("Loon").storedValue().toLongLong(); };
    const struct {
        const char *reads;
        std::function<qint64(Table &)> sumOfPays;
        int mostStatements;
    } cases[] = {
        {"a walk",
         [&](Table &t) {
             qint64 sum = 0;
             for (t.first(); !t.eof(); t.next())
                 sum += payOf(t);
             return sum;
         },
         4},
        {"finds by key",
         [&](Table &t) {
             qint64 sum = 0;
             for (int number = 40; number >= 1; --number) {
                 EXPECT_TRUE(t.findKey({number}));
                 sum += payOf(t);
             }
             return sum;
         },
         41},
    };
    qint64 paid = 0;
    for (const qint64 pay : paysBySql())
        paid += pay;
    for (const auto &test : cases) {
        SCOPED_TRACE(test.reads);
        auto workers = open(Workers);
        Transaction transaction(databases);
        StatementsRun statements(databases);
        workers->open();
        EXPECT_EQ(test.sumOfPays(*workers), paid);
        EXPECT_LE(statements.count, test.mostStatements);
        transaction.commit();
    }
}

// A walk inside a transaction reads its rows in blocks: by the range their
// row ids lie in, passing over the rows between that the view does not show,
// or by the list of them.  It shows each row as a walk outside one does.
TEST_F(TableRowListTest, AWalkInATransactionShowsWhatAWalkOutsideOneShows)
{
    const auto crews = [](Filter::Op op) {
        return [op](Table &t) {
            t.setFilter(Filter::where(QStringLiteral("Span"), op, QStringLiteral("Alfa")));
            t.setFiltered(true);
        };
    };
    const struct {
        const char *rows;
        std::function<void(Table &)> choose;
        int count;
    } cases[] = {
        {"every row, their ids in key order", [](Table &) {}, 40},
        {"three crews in key order, the fourth's rows between", crews(Filter::NotEqual), 30},
        {"one crew in key order, its ids far apart", crews(Filter::Equal), 10},
        {"every row by crew, their ids going up and down",
         [](Table &t) { t.setIndexName(QStringLiteral("perSpan")); }, 40},
    };
    const auto walk = [](Table &table) {
        QList<QPair<qint64, qint64>> shown;
        for (table.first(); !table.eof(); table.next())
            shown.append({table.field("Loon").storedValue().toLongLong(),
                          table.field("Nommer").asInteger()});
        return shown;
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.rows);
        auto view = open(Workers);
        test.choose(*view);
        view->open();
        const auto outside = walk(*view);
        EXPECT_EQ(outside.size(), test.count);
        Transaction transaction(databases);
        EXPECT_EQ(walk(*view), outside);
        transaction.commit();
    }
}

// A walk from the first row reads the fields it reads, not every field the
// view read before: its blocks leave out a field an earlier walk read.
TEST_F(TableRowListTest, AWalkReadsOnlyTheFieldsReadSinceItsFirstRow)
{
    if (backend.server())
        GTEST_SKIP() << "reads the statements SQLite traces";
    auto workers = open(Workers);
    workers->open();
    for (workers->first(); !workers->eof(); workers->next())
        workers->field("Span").asString();
    Transaction transaction(databases);
    QStringList statements;
    sqlite3_trace_v2(
        databases.connection().handle(), SQLITE_TRACE_STMT,
        [](unsigned, void *context, void *, void *text) {
            static_cast<QStringList *>(context)->append(
                QString::fromUtf8(static_cast<char *>(text)));
            return 0;
        },
        &statements);
    qint64 paid = 0;
    for (workers->first(); !workers->eof(); workers->next())
        paid += workers->field("Loon").storedValue().toLongLong();
    sqlite3_trace_v2(databases.connection().handle(), 0, nullptr, nullptr);
    transaction.commit();
    qint64 expected = 0;
    for (const qint64 pay : paysBySql())
        expected += pay;
    EXPECT_EQ(paid, expected);
    // the first row is read with the fields used before, then whole when
    // Loon is first read; the rows after it without Span
    EXPECT_LE(statements.filter(QStringLiteral("\"Span\"")).size(), 2)
        << statements.join(u'\n').toStdString();
}

// A field the walk left out, read again on a later row, shows the row as
// stored, whatever was written to it since the walk began.
TEST_F(TableRowListTest, AFieldAWalkLeftOutShowsTheStoredValueWhenReadAgain)
{
    const auto crewOf = [](Table &t, const QString &crew) {
        t.edit();
        t.field("Span").setString(crew);
        t.post();
    };
    const struct {
        const char *writes;
        std::function<void(Table &walker, Table &other)> act;
    } cases[] = {
        {"nothing", [](Table &, Table &) {}},
        {"its own edit", [&](Table &walker, Table &) { crewOf(walker, QStringLiteral("eigen")); }},
        {"another view's edit ahead",
         [&](Table &, Table &other) {
             ASSERT_TRUE(other.findKey({30}));
             crewOf(other, QStringLiteral("ander"));
         }},
        {"a statement's update ahead",
         [&](Table &, Table &) {
             run(QStringLiteral("UPDATE {db}.Werker SET Span = 'opdrag' WHERE Nommer > 25"));
         }},
        {"a rolled-back step's edit ahead",
         [&](Table &, Table &other) {
             Transaction step(databases);
             ASSERT_TRUE(other.findKey({30}));
             crewOf(other, QStringLiteral("weg"));
         }},
    };
    for (const bool inTransaction : {false, true}) {
        for (const auto &test : cases) {
            SCOPED_TRACE(std::string(test.writes) + (inTransaction ? " in a transaction" : ""));
            auto walker = open(Workers);
            auto other = open(Workers);
            walker->open();
            other->open();
            for (walker->first(); !walker->eof(); walker->next())
                walker->field("Span").asString();
            std::optional<Transaction> transaction;
            if (inTransaction)
                transaction.emplace(databases);
            walker->first();
            for (; walker->field("Nommer").asInteger() < 20; walker->next())
                walker->field("Loon").storedValue();
            test.act(*walker, *other);
            const QHash<qint64, QVariant> stored = storedBySql(QStringLiteral("Span"));
            for (; !walker->eof(); walker->next()) {
                const qint64 number = walker->field("Nommer").asInteger();
                EXPECT_EQ(walker->field("Span").asString(), stored.value(number).toString())
                    << "worker " << number;
            }
            if (transaction)
                transaction->commit();
        }
    }
}

namespace {

// A walk over the workers, with each worker's row as a detail of the walk
// (linked on his number) and that row's notes as its detail, as a pay sheet
// walks with its employees and their service periods.
struct WorkerChain {
    std::unique_ptr<Table> workers, worker, notes;
};

} // namespace

// On a server a detail reads the rows of its master's rows ahead of it with
// one statement, and a detail of that detail takes the rows ahead from it:
// a walk of the chain asks far less than once a row for its details.
TEST_F(TableRowListTest, DetailsOnAServerReadTheRowsOfTheMastersRowsAheadTogether)
{
    if (!backend.server())
        GTEST_SKIP() << "counts the round trips to a server";
    run(QStringLiteral("INSERT INTO {db}.Nota (Nr, Kloknr, Teks) VALUES (1, 7, 'a'), (2, 9, 'b')"));
    auto workers = open(Workers);
    workers->open();
    auto worker = open(Workers);
    worker->setMasterSource(workers.get(), {QStringLiteral("Nommer")}, {QStringLiteral("Nommer")});
    worker->open();
    auto notes = openNotesOf(*worker);
    ServerRoundTrips trips(databases);
    Transaction transaction(databases);
    int rows = 0;
    for (workers->first(); !workers->eof(); workers->next(), ++rows) {
        worker->field("Loon").storedValue();
        notes->isEmpty();
    }
    transaction.commit();
    EXPECT_EQ(rows, 40);
    // a statement for each detail and block of the walk, with the views'
    // first reads; a statement for each detail and row would be above 80
    EXPECT_LE(trips.count(), rows / 2);
}

// Whatever changed the details' rows while a walk went on (a write by a view
// or a statement, a write rolled back after a block read it, another
// computer's write between two transactions), each worker's detail rows show
// what SQL reads when the walk gets there.
TEST_F(TableRowListTest, DetailRowsReadAheadShowEveryChangeMadeMeanwhile)
{
    QStringList notes;
    for (int number = 1; number <= 40; ++number)
        for (int note = 0; note < number % 3; ++note)
            notes.append(QStringLiteral("(%1, 'note %1.%2')").arg(number).arg(note));
    run(QStringLiteral("INSERT INTO {db}.Nota (Kloknr, Teks) VALUES ") + notes.join(u','));
    const auto openChain = [&] {
        WorkerChain chain{open(Workers), open(Workers), nullptr};
        chain.workers->open();
        chain.worker->setMasterSource(chain.workers.get(), {QStringLiteral("Nommer")},
                                      {QStringLiteral("Nommer")});
        chain.worker->open();
        chain.notes = openNotesOf(*chain.worker);
        return chain;
    };
    const auto noteOf = [&](int number) {
        return QStringLiteral("(SELECT min(rowid) FROM {db}.Nota WHERE Kloknr = %1)").arg(number);
    };
    // Each worker's pay, and his notes' texts in the detail's order.
    const auto storedRows = [&] {
        Query query(databases);
        query.setDatabaseFolder(root.path());
        query.setSql(QStringLiteral("SELECT Kloknr, Teks FROM {db}.Nota ORDER BY Kloknr, rowid"));
        query.open();
        QHash<qint64, QStringList> texts;
        for (; !query.eof(); query.next())
            texts[query.value(QStringLiteral("Kloknr")).toLongLong()].append(
                query.value(QStringLiteral("Teks")).toString());
        return std::make_pair(paysBySql(), texts);
    };
    const auto walkOn = [&](WorkerChain &chain, bool fromFirst) {
        const auto [pays, texts] = storedRows();
        if (fromFirst)
            chain.workers->first();
        for (; !chain.workers->eof(); chain.workers->next()) {
            const qint64 number = chain.workers->field("Nommer").asInteger();
            EXPECT_EQ(chain.worker->field("Loon").storedValue().toLongLong(), pays[number])
                << "worker " << number;
            QStringList shown;
            for (chain.notes->first(); !chain.notes->eof(); chain.notes->next())
                shown.append(chain.notes->field("Teks").asString());
            EXPECT_EQ(shown, texts.value(number)) << "worker " << number;
        }
    };
    const struct {
        const char *meanwhile;
        std::function<void(WorkerChain &)> act; // at worker 5, the walk's rows read from 1 to 5
    } cases[] = {
        {"another view's edit of a note ahead",
         [&](WorkerChain &) {
             auto other = open(Notes);
             other->open();
             ASSERT_TRUE(other->locate({QStringLiteral("Kloknr")}, {8}));
             other->edit();
             other->field("Teks").setString(QStringLiteral("edited"));
             other->post();
         }},
        {"a statement's update of a note and a pay ahead",
         [&](WorkerChain &) {
             run(QStringLiteral("UPDATE {db}.Nota SET Teks = 'updated' WHERE rowid = ") +
                 noteOf(10));
             run(QStringLiteral("UPDATE {db}.Werker SET Loon = 7 WHERE Nommer = 11"));
         }},
        {"a note added ahead",
         [&](WorkerChain &) {
             run(QStringLiteral("INSERT INTO {db}.Nota (Kloknr, Teks) VALUES (12, 'added')"));
         }},
        {"the walk's own edit of a note shown",
         [&](WorkerChain &chain) {
             chain.notes->edit();
             chain.notes->field("Teks").setString(QStringLiteral("own"));
             chain.notes->post();
         }},
        {"updates rolled back after the walk read ahead past them, back in its block",
         [&](WorkerChain &chain) {
             Transaction undone(databases);
             run(QStringLiteral("UPDATE {db}.Nota SET Teks = 'undone' WHERE rowid = ") +
                 noteOf(23));
             run(QStringLiteral("UPDATE {db}.Werker SET Loon = 9 WHERE Nommer = 24"));
             Table &workers = *chain.workers;
             for (; workers.field("Nommer").asInteger() < 25; workers.next()) {
                 chain.worker->field("Loon").storedValue();
                 chain.notes->isEmpty();
             }
             while (workers.field("Nommer").asInteger() > 22)
                 workers.prior();
         }},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.meanwhile);
        WorkerChain chain = openChain();
        Transaction transaction(databases);
        for (chain.workers->first(); chain.workers->field("Nommer").asInteger() < 5;
             chain.workers->next()) {
            chain.worker->field("Loon").storedValue();
            chain.notes->isEmpty();
        }
        test.act(chain);
        walkOn(chain, false);
        transaction.commit();
    }
    SCOPED_TRACE("another computer's update between two transactions");
    WorkerChain chain = openChain();
    {
        Transaction first(databases);
        walkOn(chain, true);
        first.commit();
    }
    {
        const auto otherComputer =
            backend.server() ? std::make_unique<Databases>(root.path(), registry, *backend.server())
                             : std::make_unique<Databases>(root.path(), registry);
        Query update(*otherComputer);
        update.setDatabaseFolder(root.path());
        update.setSql(QStringLiteral("UPDATE {db}.Nota SET Teks = 'elsewhere' WHERE rowid = ") +
                      noteOf(20));
        update.execute();
    }
    Transaction second(databases);
    walkOn(chain, true);
    second.commit();
}

// A walk of a master in a transaction gives its detail the link values of the
// rows its blocks read ahead, without a statement a row, and still those
// stored when another view or a statement changed them after the block was
// read: the detail shows the rows of the number each worker has now.
TEST_F(TableRowListTest, DetailTakesTheLinkValuesAWalkReadAheadAsStoredNow)
{
    run(QStringLiteral("INSERT INTO {db}.Nota (Nr, Kloknr, Teks) VALUES (1, 7, 'seven'), "
                       "(2, 9, 'nine'), (3, 41, 'forty-one'), (4, 42, 'forty-two')"));
    const auto changeNumber = [](Table &other, int from, int to) {
        ASSERT_TRUE(other.findKey({from}));
        other.edit();
        other.field("Nommer").setInteger(to);
        other.post();
    };
    const struct {
        const char *meanwhile;
        std::function<void(Table &other)> act; // at worker 5, the walk's first block read
    } cases[] = {
        {"nothing", [](Table &) {}},
        {"another view's change of a number ahead",
         [&](Table &other) { changeNumber(other, 8, 41); }},
        {"a statement's change of a number ahead",
         [&](Table &) {
             run(QStringLiteral("UPDATE {db}.Werker SET Nommer = 42 WHERE Nommer = 11"));
         }},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.meanwhile);
        auto workers = open(Workers);
        auto other = open(Workers);
        workers->open();
        other->open();
        auto notes = openNotesOf(*workers);
        Transaction transaction(databases);
        for (workers->first(); workers->field("Nommer").asInteger() < 5; workers->next())
            ;
        test.act(*other);
        const QHash<qint64, qint64> numbers = numbersByRowId();
        for (; !workers->eof(); workers->next()) {
            // the detail first, before the master's row is read
            QStringList shown;
            for (notes->first(); !notes->eof(); notes->next())
                shown.append(notes->field("Teks").asString());
            const qint64 number = numbers.value(workers->rowId());
            const QStringList expected = number == 7    ? QStringList{"seven"}
                                         : number == 9  ? QStringList{"nine"}
                                         : number == 41 ? QStringList{"forty-one"}
                                         : number == 42 ? QStringList{"forty-two"}
                                                        : QStringList{};
            EXPECT_EQ(shown, expected) << "worker " << number;
        }
        transaction.commit();
    }
}

// A walk of a master runs a statement for each block of its rows, not one for
// each row's link values: whether it reads its own fields or only moves its
// detail (reading nothing of its own rows, or only whether the detail has any),
// and after an earlier walk whose rows were written since its last block.
TEST_F(TableRowListTest, WalkOfAMasterReadsNoLinkValuesOfItsOwn)
{
    if (backend.server())
        GTEST_SKIP() << "counts the statements SQLite traces";
    const auto readNumber = [](Table &workers, Table &) { workers.field("Nommer").asInteger(); };
    const auto readNothing = [](Table &, Table &) {};
    // a first block read of which the walk read ten rows, and a row written
    const auto walkAndWrite = [&](Table &workers, Table &notes) {
        for (workers.first(); workers.recNo() <= 10; workers.next())
            readNumber(workers, notes);
        workers.edit();
        workers.field("Loon").setInteger(1);
        workers.post();
    };
    const struct {
        const char *walk;
        std::function<void(Table &workers, Table &notes)> before;
        std::function<void(Table &workers, Table &notes)> atEachRow;
        int mostStatements;
    } cases[] = {
        // two blocks, with the link values of their first rows
        {"reading each worker's number", readNothing, readNumber, 8},
        {"reading nothing", readNothing, readNothing, 8},
        // and each worker's notes, read as a row of his is read (on SQLite)
        {"asking whether each has notes", readNothing,
         [](Table &, Table &notes) { notes.isEmpty(); }, 8 + 40},
        {"reading nothing after a walk and a write", walkAndWrite, readNothing, 8},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.walk);
        auto workers = open(Workers);
        workers->open();
        auto notes = openNotesOf(*workers);
        Transaction transaction(databases);
        test.before(*workers, *notes);
        StatementsRun statements(databases);
        int rows = 0;
        for (workers->first(); !workers->eof(); workers->next(), ++rows)
            test.atEachRow(*workers, *notes);
        transaction.commit();
        EXPECT_EQ(rows, 40);
        EXPECT_LE(statements.count, test.mostStatements);
    }
}
