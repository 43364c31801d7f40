// A step undone by its failure, after which a view could not read its rows
// again: the session's prompt tells the person that the window may be out of
// date, with the reason.
#include "core/session.h"
#include "platform/db/databases.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "support/scripted_prompt.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace velder {
namespace {

void stepThatFails(Databases &databases)
{
    try {
        Transaction transaction(databases);
        throw Error(QStringLiteral("disk full"));
    } catch (const Error &) {
    }
}

TEST(OutOfDateNotice, AViewThatCannotReadAfterAnUndoneStepIsSaidThroughTheSessionsPrompt)
{
    QTemporaryDir folder;
    const SchemaRegistry registry;
    Databases databases(folder.path(), registry, Durability::Off);
    ScriptedPrompt prompt;
    {
        Session session(prompt, databases);
        stepThatFails(databases); // every view read its rows again
        EXPECT_EQ(prompt.count(ShownKind::OutOfDate), 0);

        const int failing = databases.addRollbackListener(
            [] { throw Error(QStringLiteral("Werker could not be read again")); });
        stepThatFails(databases);
        ASSERT_EQ(prompt.count(ShownKind::OutOfDate), 1);
        EXPECT_TRUE(
            prompt.shown().back().text.contains(QStringLiteral("Werker could not be read again")));
        EXPECT_TRUE(prompt.shown().back().text.contains(QStringLiteral("out of date")));

        // without a session nothing is there to say it to
        databases.removeRollbackListener(failing);
    }
    databases.addRollbackListener(
        [] { throw Error(QStringLiteral("Werker could not be read again")); });
    stepThatFails(databases);
    EXPECT_EQ(prompt.count(ShownKind::OutOfDate), 1);
}

} // namespace
} // namespace velder
