// What a step on the database server meets from outside: a connection lost
// in its middle ends it with a clear message and nothing of it written (the
// next step works on a new connection), and a row another session holds
// gives the in-use message.
#include "platform/db/connection/server_connection.h"
#include "platform/db/databases.h"
#include "platform/db/db_errors.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "support/test_databases.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velder;

namespace {

SchemaRegistry noteSchema()
{
    SchemaRegistry registry;
    registry.declare(TableDef{QStringLiteral("Nota"),
                              DatabaseKind::Payroll,
                              {autoInc("Nr"), alpha("Teks", 20)},
                              {QStringLiteral("Nr")},
                              {}});
    return registry;
}

class LostConnectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!TestDatabases::privateServer())
            GTEST_SKIP() << "no private database server (VELDER_TEST_SERVER)";
        databases.emplace(root.path(), registry);
        (*databases)->createRegisteredTables(root.path(), DatabaseKind::Payroll);
    }

    void addNote(Table &notes, const QString &text)
    {
        notes.append();
        notes.field("Teks").setString(text);
        notes.post();
    }

    // Ends this session's connection from another, as a network fault would.
    void cutConnection()
    {
        Statement own((*databases)->connection(), QStringLiteral("SELECT pg_backend_pid()"));
        ASSERT_TRUE(own.step());
        ServerConnection other(*(*databases).server());
        other.execute(
            QStringLiteral("SELECT pg_terminate_backend(%1)").arg(own.column(0).toLongLong()));
    }

    QTemporaryDir root;
    SchemaRegistry registry = noteSchema();
    std::optional<TestDatabases> databases;
};

TEST_F(LostConnectionTest, TheStepEndsWithAMessageAndNothingWrittenThenWorkGoesOn)
{
    Table notes(**databases, QStringLiteral("Nota"));
    notes.setDatabaseFolder(root.path());
    notes.open();
    addNote(notes, QStringLiteral("before"));
    try {
        Transaction step(**databases);
        addNote(notes, QStringLiteral("half"));
        cutConnection();
        addNote(notes, QStringLiteral("lost"));
        step.commit();
        FAIL() << "the step went on without its connection";
    } catch (const Error &error) {
        EXPECT_EQ(error.message(),
                  QStringLiteral("The connection to the database server %1 was lost; nothing of "
                                 "the step was saved.")
                      .arg((*databases).server()->name()));
    }
    // The kept statements work on the new connection.
    addNote(notes, QStringLiteral("after"));
    notes.refresh();
    QStringList texts;
    for (notes.first(); !notes.eof(); notes.next())
        texts.append(notes.field("Teks").asString());
    EXPECT_EQ(texts, (QStringList{"before", "after"}));
}

// A step that goes on after one of its writes met the lost connection must
// not write the rest outside any transaction and then report a commit.
TEST_F(LostConnectionTest, AStepThatGoesOnAfterTheLossSavesNothingOfIt)
{
    Table notes(**databases, QStringLiteral("Nota"));
    notes.setDatabaseFolder(root.path());
    notes.open();
    addNote(notes, QStringLiteral("before"));
    bool committed = false;
    try {
        Transaction step(**databases);
        addNote(notes, QStringLiteral("half"));
        cutConnection();
        try {
            addNote(notes, QStringLiteral("lost"));
        } catch (const Error &) {
            notes.cancel(); // a row that fails is skipped, the rest go on
        }
        addNote(notes, QStringLiteral("later"));
        step.commit();
        committed = true;
    } catch (const Error &) {
    }
    EXPECT_FALSE(committed) << "a step half lost was reported as saved";
    notes.refresh();
    QStringList texts;
    for (notes.first(); !notes.eof(); notes.next())
        texts.append(notes.field("Teks").asString());
    EXPECT_EQ(texts, QStringList{"before"});
}

// A row another session holds is refused with the in-use message, not
// waited for without end nor overwritten.
TEST_F(LostConnectionTest, ARowAnotherSessionHoldsGivesTheInUseMessage)
{
    Table notes(**databases, QStringLiteral("Nota"));
    notes.setDatabaseFolder(root.path());
    notes.open();
    addNote(notes, QStringLiteral("shared"));
    Databases other(root.path(), registry, *(*databases).server());
    other.connection().setBusyTimeout(200);
    Table theirs(other, QStringLiteral("Nota"));
    theirs.setDatabaseFolder(root.path());
    theirs.open();

    Transaction holding(**databases);
    notes.first();
    notes.edit();
    notes.field("Teks").setString(QStringLiteral("mine"));
    notes.post();
    try {
        Transaction step(other);
        theirs.first();
        theirs.edit();
        theirs.field("Teks").setString(QStringLiteral("theirs"));
        theirs.post();
        step.commit();
        FAIL() << "a held row was written over";
    } catch (const Error &error) {
        EXPECT_EQ(error.message(), payrollInUse().message());
    }
    holding.commit();
    theirs.refresh();
    EXPECT_EQ(theirs.field("Teks").asString(), QStringLiteral("mine"));
}

} // namespace
