// A connection to the database server lost in the middle of a step ends the
// step with a clear message and nothing of it written; the next step works
// on a new connection.
#include "platform/db/databases.h"
#include "platform/db/server_connection.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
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
        other.execute(QStringLiteral("SELECT pg_terminate_backend(%1)").arg(own.column(0).toLongLong()));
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

} // namespace
