// A step that another program's lock blocks, at its commit or at a write:
// the in-use message, nothing of it kept, the connection out of the
// transaction, and the next step reaches the disk.
#include "platform/db/databases.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace velder;

namespace {

SchemaRegistry staffSchema()
{
    SchemaRegistry registry;
    registry.declare(TableDef{QStringLiteral("Staf"),
                              DatabaseKind::Payroll,
                              {shortInt("Nommer"), alpha("Naam", 20)},
                              {QStringLiteral("Nommer")},
                              {}});
    return registry;
}

void addStaff(Table &staff, int number)
{
    staff.append();
    staff.field("Nommer").setInteger(number);
    staff.field("Naam").setString(QStringLiteral("Staff %1").arg(number));
    staff.post();
}

QList<qint64> numbersOnDisk(const QString &folder)
{
    Connection disk(Databases::databasePath(folder));
    Statement rows(disk, QStringLiteral("SELECT Nommer FROM Staf ORDER BY Nommer"));
    QList<qint64> numbers;
    while (rows.step())
        numbers.append(rows.column(0).toLongLong());
    return numbers;
}

// Another program holds the file past the busy timeout: a reader blocks the
// step's commit, a writer its first write.
TEST(BusyDatabaseTest, AStepBlockedSavesNothingAndTheNextStepReachesTheDisk)
{
    const struct {
        const char *blocker;
        const char *sql;
    } blockers[] = {
        {"a reader", "BEGIN; SELECT count(*) FROM Staf"},
        {"a writer", "BEGIN IMMEDIATE"},
    };
    for (const auto &blocker : blockers) {
        SCOPED_TRACE(blocker.blocker);
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        const QString payroll = QDir(root.path()).filePath(QStringLiteral("payroll"));
        ASSERT_TRUE(QDir().mkpath(payroll));
        const SchemaRegistry registry = staffSchema();
        auto databases = std::make_unique<Databases>(root.path(), registry, Durability::Off);
        databases->connection().setBusyTimeout(50);
        databases->createRegisteredTables(payroll, DatabaseKind::Payroll);
        {
            Table staff(*databases, QStringLiteral("Staf"));
            staff.setDatabaseFolder(payroll);
            staff.open();
            addStaff(staff, 1);

            Connection other(Databases::databasePath(payroll));
            other.execute(QString::fromLatin1(blocker.sql));
            try {
                Transaction step(*databases);
                addStaff(staff, 2);
                step.commit();
                ADD_FAILURE() << "the blocked step reported nothing";
            } catch (const Error &error) {
                EXPECT_EQ(error.message(),
                          QStringLiteral("The payroll is in use by another program; "
                                         "nothing was saved. Try again."));
            }
            EXPECT_FALSE(databases->inTransaction());
            staff.cancel(); // a refused write keeps the typing
            EXPECT_EQ(staff.recordCount(), 1) << "the open table shows the rows as they are";
            other.execute(QStringLiteral("COMMIT"));

            Transaction next(*databases);
            addStaff(staff, 3);
            next.commit();
            EXPECT_EQ(staff.recordCount(), 2);
        }
        databases.reset();
        EXPECT_EQ(numbersOnDisk(payroll), (QList<qint64>{1, 3}));
    }
}

} // namespace
