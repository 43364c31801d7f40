// A row inserter that copies rows of another table: the copied columns keep
// the source row's stored values, the bound ones and the auto number are its
// own, and a source row that is gone is an error rather than a silent skip.
#include "platform/db/connection/query.h"
#include "platform/db/connection/row_inserter.h"
#include "platform/db/databases.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "support/test_databases.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace velder;

namespace {

SchemaRegistry sheetAndCopies()
{
    SchemaRegistry registry;
    registry.declare({QStringLiteral("Blad"),
                      DatabaseKind::Payroll,
                      {shortInt("Nommer"), alpha("Naam", 20), money("Loon"), number("Ure")},
                      {QStringLiteral("Nommer")},
                      {}});
    registry.declare(
        {QStringLiteral("Kopie"),
         DatabaseKind::Payroll,
         {autoInc("Nr"), shortInt("Nommer"), alpha("Naam", 20), money("Loon"), number("Ure"),
          shortInt("Periode"),
          FieldDef{QStringLiteral("Merk"), FieldType::Alpha, 4, QStringLiteral("Nee")}},
         {QStringLiteral("Nr")},
         {}});
    return registry;
}

QStringList rowsOf(Databases &databases, const QString &folder, const QString &sql)
{
    Query query(databases);
    query.setDatabaseFolder(folder);
    query.setSql(sql);
    query.open();
    QStringList rows;
    for (query.first(); !query.eof(); query.next()) {
        QStringList values;
        for (const QString &column : query.columns()) {
            const QVariant value = query.value(column);
            values.append(value.isNull()
                              ? QStringLiteral("null")
                              : value.toString() + u':' + QString::fromLatin1(value.typeName()));
        }
        rows.append(values.join(u'|'));
    }
    return rows;
}

// The two tables in a payroll folder of their own.
class RowInserterTest : public ::testing::Test {
protected:
    QTemporaryDir root;
    const SchemaRegistry registry = sheetAndCopies();
    TestDatabases backend{root.path(), registry, Durability::Off};
    Databases &databases = *backend;
};

} // namespace

TEST_F(RowInserterTest, ACopyKeepsTheSourceRowAsStoredAndRefusesARowThatIsGone)
{
    ASSERT_TRUE(root.isValid());
    databases.createRegisteredTables(root.path(), DatabaseKind::Payroll);
    Table sheet(databases, QStringLiteral("Blad"));
    sheet.setDatabaseFolder(root.path());
    sheet.open();
    for (const auto &[number, name] : {std::pair{7, "Botha"}, std::pair{3, "Adams"}}) {
        sheet.append();
        sheet.field("Nommer").setInteger(number);
        sheet.field("Naam").setString(QString::fromLatin1(name));
        sheet.field("Loon").setString(QStringLiteral("150.2501"));
        sheet.post();
    }

    RowInserter copies(databases, root.path(), QStringLiteral("Kopie"), {QStringLiteral("Periode")},
                       DatabaseKind::Payroll,
                       CopiedFrom{QStringLiteral("Blad"), {"Nommer", "Naam", "Loon", "Ure"}});
    for (sheet.first(); !sheet.eof(); sheet.next())
        copies.insertStored({qint64(4), sheet.rowId()});

    // Nulls stay null, money keeps its fourth decimal, the default fills the rest.
    EXPECT_EQ(rowsOf(databases, root.path(),
                     QStringLiteral("SELECT Nr, Nommer, Naam, Loon, Ure, Periode, Merk FROM "
                                    "{db}.Kopie ORDER BY Nr")),
              (QStringList{"1:qlonglong|3:qlonglong|Adams:QString|1502501:qlonglong|null|"
                           "4:qlonglong|Nee:QString",
                           "2:qlonglong|7:qlonglong|Botha:QString|1502501:qlonglong|null|"
                           "4:qlonglong|Nee:QString"}));
    EXPECT_THROW(copies.insertStored({qint64(4), qint64(999)}), Error);
    EXPECT_THROW(copies.insertStored({qint64(4)}), Error);
    // Inside a step a server may tell of the gone row later, still before the commit.
    sheet.first();
    try {
        Transaction step(databases);
        copies.insertStored({qint64(5), sheet.rowId()});
        copies.insertStored({qint64(5), qint64(999)});
        step.commit();
        ADD_FAILURE() << "a step stored a copy of a row that is gone";
    } catch (const Error &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Kopie: the row to copy is gone"));
    }
    EXPECT_EQ(rowsOf(databases, root.path(), QStringLiteral("SELECT COUNT(*) FROM {db}.Kopie")),
              QStringList{"2:qlonglong"});
}

// A row the database refuses (a second row of one key) fails its step however
// the step ends, and nothing of the step is stored: on a server the inserts
// go out without waiting for their answers, and the failure must still come
// before the commit, never after it.  A refused row inside an inner step
// fails that step alone.  The connection serves the next step as before.
TEST_F(RowInserterTest, ARefusedRowFailsItsStepAndNothingOfTheStepIsStored)
{
    ASSERT_TRUE(root.isValid());
    databases.createRegisteredTables(root.path(), DatabaseKind::Payroll);
    const QString count = QStringLiteral("SELECT COUNT(*) FROM {db}.Blad");
    RowInserter sheet(databases, root.path(), QStringLiteral("Blad"),
                      {QStringLiteral("Nommer"), QStringLiteral("Naam")});

    struct StepEnd {
        const char *name;
        std::function<void(Transaction &)> end;
        bool mustRaise;
    };
    const StepEnd ends[] = {
        {"commit", [](Transaction &step) { step.commit(); }, true},
        {"a read", [&](Transaction &) { rowsOf(databases, root.path(), count); }, true},
        {"leaving without commit", [](Transaction &) {}, false},
    };
    for (const StepEnd &end : ends) {
        SCOPED_TRACE(end.name);
        bool raised = false;
        try {
            Transaction step(databases);
            sheet.insert({7, QStringLiteral("Botha")});
            sheet.insert({7, QStringLiteral("Adams")});
            sheet.insert({3, QStringLiteral("Cele")});
            end.end(step);
        } catch (const Error &) {
            raised = true;
        }
        if (end.mustRaise) {
            EXPECT_TRUE(raised);
        }
        EXPECT_FALSE(databases.inTransaction());
        EXPECT_EQ(rowsOf(databases, root.path(), count), QStringList{"0:qlonglong"});
    }

    Transaction step(databases);
    sheet.insert({7, QStringLiteral("Botha")});
    try {
        Transaction inner(databases);
        sheet.insert({7, QStringLiteral("Adams")});
        inner.commit();
        ADD_FAILURE() << "the inner step stored a second row of one key";
    } catch (const Error &) {
    }
    sheet.insert({3, QStringLiteral("Cele")});
    EXPECT_EQ(rowsOf(databases, root.path(), count), QStringList{"2:qlonglong"});
    step.commit();
    EXPECT_EQ(rowsOf(databases, root.path(),
                     QStringLiteral("SELECT Nommer, Naam FROM {db}.Blad ORDER BY Nommer")),
              (QStringList{"3:qlonglong|Cele:QString", "7:qlonglong|Botha:QString"}));
}

// Rows appended inside a step (on a server they wait on the connection and go
// out some hundreds to a statement) are there for the step's next read of
// their table, rows of another table between them, and keep the order they
// came in.
TEST_F(RowInserterTest, RowsAppendedInAStepAreReadByItInTheOrderTheyCame)
{
    ASSERT_TRUE(root.isValid());
    databases.createRegisteredTables(root.path(), DatabaseKind::Payroll);
    RowInserter sheet(databases, root.path(), QStringLiteral("Blad"),
                      {QStringLiteral("Nommer"), QStringLiteral("Naam")});
    RowInserter copies(databases, root.path(), QStringLiteral("Kopie"),
                       {QStringLiteral("Nommer"), QStringLiteral("Periode")});
    constexpr int Rows = 1200;
    QStringList numbers;
    Transaction step(databases);
    for (int number = Rows; number >= 1; --number) {
        sheet.insert({number, QStringLiteral("W%1").arg(number)});
        copies.insert({number, 1});
        numbers.append(QStringLiteral("%1:qlonglong").arg(number));
        if (number == 700) {
            EXPECT_EQ(rowsOf(databases, root.path(),
                             QStringLiteral("SELECT COUNT(*), MIN(Nommer) FROM {db}.Blad")),
                      QStringList{"501:qlonglong|700:qlonglong"});
        }
    }
    step.commit();
    for (const char *table : {"Blad", "Kopie"})
        EXPECT_EQ(rowsOf(databases, root.path(),
                         QStringLiteral("SELECT Nommer FROM {db}.%1 ORDER BY rowid").arg(table)),
                  numbers);
}
