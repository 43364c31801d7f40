// The record layer as the pay rules use it: orders, master-detail, rules,
// calculated fields, transactions and filters.
#include "platform/db/databases.h"
#include "platform/db/query.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "platform/error.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velder;

namespace {

SchemaRegistry workerSchema()
{
    SchemaRegistry registry;
    TableDef workers{
        QStringLiteral("Werker"),
        DatabaseKind::Payroll,
        {shortInt("Nommer"), alpha("Naam", 20), money("Loon"), number("Ure"), alpha("Span", 10)},
        {QStringLiteral("Nommer")},
        {IndexDef{QStringLiteral("Alfabeties"), {QStringLiteral("Naam")}, false, true, {}}}};
    TableDef notes{
        QStringLiteral("Nota"),
        DatabaseKind::Payroll,
        {autoInc("Nr"), shortInt("Kloknr"), alpha("Teks", 40)},
        {QStringLiteral("Nr")},
        {IndexDef{QStringLiteral("perKlok"), {QStringLiteral("Kloknr")}, false, false, {}}}};
    registry.declare(workers);
    registry.declare(notes);
    return registry;
}

class TableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        databases.createRegisteredTables(folder(), DatabaseKind::Payroll);
        addWorker(3, QStringLiteral("Botha A"), QStringLiteral("150.25"));
        addWorker(1, QStringLiteral("van Wyk C"), QStringLiteral("99.99"));
        addWorker(2, QStringLiteral("Adams B"), QStringLiteral("1200.0001"));
    }

    QString folder() const { return root.path(); }

    std::unique_ptr<Table> openTable(const QString &name)
    {
        auto table = std::make_unique<Table>(databases, name);
        table->setDatabaseFolder(folder());
        table->open();
        return table;
    }

    void addWorker(int number, const QString &name, const QString &wage)
    {
        auto workers = openTable(QStringLiteral("Werker"));
        workers->append();
        workers->field("Nommer").setInteger(number);
        workers->field("Naam").setString(name);
        workers->field("Loon").setString(wage);
        workers->post();
    }

    QList<qint64> numbersInOrder(Table &table)
    {
        QList<qint64> numbers;
        for (table.first(); !table.eof(); table.next())
            numbers.append(table.field("Nommer").asInteger());
        return numbers;
    }

    QTemporaryDir root;
    SchemaRegistry registry = workerSchema();
    Databases databases{root.path(), registry};
};

} // namespace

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
    workers->prior();
    workers->prior();
    EXPECT_TRUE(workers->bof());
    EXPECT_EQ(workers->field("Nommer").asInteger(), 2);
}

TEST_F(TableTest, FindKeyAndRangeWorkOnTheCurrentIndex)
{
    auto workers = openTable(QStringLiteral("Werker"));
    ASSERT_TRUE(workers->findKey({2}));
    EXPECT_EQ(workers->field("Naam").asString(), QStringLiteral("Adams B"));
    EXPECT_FALSE(workers->findKey({7}));
    workers->setRange({2}, {3});
    EXPECT_EQ(numbersInOrder(*workers), (QList<qint64>{2, 3}));
    workers->cancelRange();
    workers->setIndexName(QStringLiteral("Alfabeties"));
    ASSERT_TRUE(workers->findKey({QStringLiteral("BOTHA A")}));
    EXPECT_EQ(workers->field("Nommer").asInteger(), 3);
}

TEST_F(TableTest, MoneyIsKeptExactlyToTheFourthDecimal)
{
    auto workers = openTable(QStringLiteral("Werker"));
    ASSERT_TRUE(workers->findKey({2}));
    EXPECT_EQ(workers->field("Loon").asMoney(), Money::fromUnits(12000001));
    EXPECT_EQ(workers->field("Loon").asString(), QStringLiteral("1200.0001"));
}

TEST_F(TableTest, DetailFollowsItsMaster)
{
    auto workers = openTable(QStringLiteral("Werker"));
    Table notes(databases, QStringLiteral("Nota"));
    notes.setDatabaseFolder(folder());
    notes.setIndexName(QStringLiteral("perKlok"));
    notes.setMasterSource(workers.get(), {QStringLiteral("Nommer")}, {QStringLiteral("Kloknr")});
    notes.open();
    for (int number : {1, 1, 3}) {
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

TEST_F(TableTest, BeforePostRuleThatCancelsStoresNothing)
{
    auto workers = openTable(QStringLiteral("Werker"));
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
    workers->refresh();
    EXPECT_EQ(workers->recordCount(), 3);
}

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
    workers->setOnCalcFields(
        [](Table &table) { table.field("Dubbel").setMoney(table.field("Loon").asMoney() * 2); });
    ASSERT_TRUE(workers->findKey({1}));
    EXPECT_EQ(workers->field("Dubbel").asMoney(), *Money::parse(u"199.98"));
    workers->edit();
    workers->field("Loon").setString(QStringLiteral("10.05"));
    workers->calculateFields(); // a screen may recompute while editing
    EXPECT_EQ(workers->field("Dubbel").asMoney(), *Money::parse(u"20.10"));
    workers->post();
    EXPECT_EQ(workers->field("Dubbel").asMoney(), *Money::parse(u"20.10"));
    EXPECT_THROW(workers->field("Dubbel").setMoney(Money()), Error); // not in a calculation
}

TEST_F(TableTest, FailureInsideATransactionLeavesEveryTableAsBefore)
{
    auto workers = openTable(QStringLiteral("Werker"));
    auto notes = openTable(QStringLiteral("Nota"));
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
        Transaction transaction(databases);
        notes->append();
        notes->field("Kloknr").setInteger(1);
        notes->post();
        transaction.commit();
    }
    EXPECT_EQ(openTable(QStringLiteral("Nota"))->recordCount(), 1);
}

TEST_F(TableTest, FilterValueWithAQuoteIsAValueNotSql)
{
    addWorker(4, QStringLiteral("O'Neill D"), QStringLiteral("5"));
    auto workers = openTable(QStringLiteral("Werker"));
    workers->setFilter(
        Filter::where(QStringLiteral("Naam"), Filter::Equal, QStringLiteral("O'Neill D")));
    workers->setFiltered(true);
    EXPECT_EQ(numbersInOrder(*workers), (QList<qint64>{4}));
    workers->setFilter(
        Filter::where(QStringLiteral("Naam"), Filter::Equal, QStringLiteral("x' OR '1'='1")));
    EXPECT_TRUE(workers->isEmpty());
    workers->setFilter(Filter::where(QStringLiteral("Loon"), Filter::GreaterOrEqual,
                                     QVariant::fromValue(Money::fromRands(100)))
                           .andAnyOf({Filter::where(QStringLiteral("Naam"), Filter::StartsWith,
                                                    QStringLiteral("ad"), true),
                                      Filter::where(QStringLiteral("Nommer"), Filter::Equal, 3)}));
    EXPECT_EQ(numbersInOrder(*workers), (QList<qint64>{2, 3}));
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
    EXPECT_THROW(workers->field("Nommer").setInteger(40000), Error); // a short is 16 bits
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
    EXPECT_EQ(query.value(QStringLiteral("nommer")).toLongLong(), 1);
    query.next();
    EXPECT_EQ(query.value(QStringLiteral("Naam")).toString(), QStringLiteral("Botha A"));
    query.setSql(QStringLiteral("SELECT * FROM {db}.Werker WHERE Naam = :missing"));
    EXPECT_THROW(query.open(), Error);
}
