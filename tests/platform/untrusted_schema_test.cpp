// A database file another program wrote (a restored archive's) may carry
// views and triggers: what they run through a connection of ours reaches no
// more than their own values, so a view that reads the connection's own
// settings (here the files it has open) is refused by name.
#include "platform/db/connection/sqlite.h"
#include "platform/error.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace velder {
namespace {

TEST(UntrustedSchema, AViewOfAnotherProgramReadsNothingOfTheConnection)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("foreign.db"));
    {
        Connection foreign(file);
        foreign.execute(
            QStringLiteral("CREATE VIEW Files AS SELECT file FROM pragma_database_list"));
    }
    Connection ours(file, true);
    try {
        Statement files(ours, QStringLiteral("SELECT file FROM Files"));
        files.step();
        ADD_FAILURE() << "the view read " << files.column(0).toString().toStdString();
    } catch (const Error &error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("unsafe use")))
            << error.message().toStdString();
    }
}

} // namespace
} // namespace velder
