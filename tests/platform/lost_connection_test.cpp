// What a step on the database server meets from outside: a connection lost
// in its middle ends it with a clear message and nothing of it written (the
// next step works on a new connection), one lost between steps is made anew
// for the next, and a row another session holds gives the in-use message.
#include "platform/db/connection/server_connection.h"
#include "platform/db/databases.h"
#include "platform/db/db_errors.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "support/test_databases.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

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

    // Ends this session's connection from another, as a network fault would,
    // and waits until the server has let go of it.
    void cutConnection()
    {
        Statement own((*databases)->connection(), QStringLiteral("SELECT pg_backend_pid()"));
        ASSERT_TRUE(own.step());
        ServerConnection other(*(*databases).server());
        other.execute(QStringLiteral("SELECT pg_terminate_backend(%1, 10000)")
                          .arg(own.column(0).toLongLong()));
    }

    QTemporaryDir root;
    SchemaRegistry registry = noteSchema();
    std::optional<TestDatabases> databases;
};

// Lost inside a step within a step too: said once, by the step's error, not
// again by a notice that the windows may be out of date.
TEST_F(LostConnectionTest, TheStepEndsWithAMessageAndNothingWrittenThenWorkGoesOn)
{
    Table notes(**databases, QStringLiteral("Nota"));
    notes.setDatabaseFolder(root.path());
    notes.open();
    QStringList notices;
    (*databases)->setOutOfDateNotice([&notices](const QString &notice) { notices.append(notice); });
    QStringList kept;
    for (const bool nested : {false, true}) {
        SCOPED_TRACE(nested ? "within a step" : "a step");
        addNote(notes, QStringLiteral("before"));
        try {
            Transaction step(**databases);
            std::optional<Transaction> inner;
            if (nested)
                inner.emplace(**databases);
            addNote(notes, QStringLiteral("half"));
            cutConnection();
            addNote(notes, QStringLiteral("lost"));
            if (inner)
                inner->commit();
            step.commit();
            FAIL() << "the step went on without its connection";
        } catch (const Error &error) {
            EXPECT_EQ(error.message(),
                      QStringLiteral("The connection to the database server %1 was lost; nothing "
                                     "of the step was saved.")
                          .arg((*databases).server()->name()));
        }
        EXPECT_EQ(notices, QStringList());
        // The kept statements work on the new connection.
        addNote(notes, QStringLiteral("after"));
        notes.refresh();
        QStringList texts;
        for (notes.first(); !notes.eof(); notes.next())
            texts.append(notes.field("Teks").asString());
        kept << QStringLiteral("before") << QStringLiteral("after");
        EXPECT_EQ(texts, kept);
    }
}

// A session the server ended between steps: at once answering again, or
// first taking no new session for a while (as when it was stopped), where the
// store made meanwhile fails.  The first store after the server answers
// again, of the value the clerk typed and kept, works.
TEST_F(LostConnectionTest, TheFirstStoreAfterTheServerAnswersAgainWorks)
{
    for (const bool refusingMeanwhile : {false, true}) {
        SCOPED_TRACE(refusingMeanwhile);
        Table notes(**databases, QStringLiteral("Nota"));
        notes.setDatabaseFolder(root.path());
        notes.open();
        const QString typed = QStringLiteral("typed %1").arg(refusingMeanwhile);
        ServerConnection admin(*TestDatabases::privateServer());
        const QString allowConnections = QStringLiteral("ALTER DATABASE %1 ALLOW_CONNECTIONS %2")
                                             .arg((*databases).server()->database);
        notes.append();
        notes.field("Teks").setString(typed);
        cutConnection();
        if (refusingMeanwhile) {
            admin.execute(allowConnections.arg(QStringLiteral("false")));
            EXPECT_THROW(notes.post(), ConnectionLost);
            admin.execute(allowConnections.arg(QStringLiteral("true")));
        }
        EXPECT_NO_THROW(notes.post());
        notes.refresh();
        QStringList texts;
        for (notes.first(); !notes.eof(); notes.next())
            texts.append(notes.field("Teks").asString());
        EXPECT_TRUE(texts.contains(typed)) << texts.join(u',').toStdString();
    }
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
