// A walk reads each row's columns into the values the row before left: what
// it reads must be what a read into an empty value gives, whatever was held.
#include "platform/db/connection/sqlite.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velder;

namespace {

// The column of `sql` read into `held`.
QVariant readInto(Connection &connection, const QString &sql, QVariant held)
{
    Statement statement(connection, QStringLiteral("SELECT ") + sql);
    EXPECT_TRUE(statement.step());
    statement.readColumn(0, held);
    return held;
}

TEST(StatementColumns, AColumnReadsAlikeWhateverTheValueHeld)
{
    const QTemporaryDir folder;
    Connection connection(QDir(folder.path()).filePath(QStringLiteral("columns.db")));
    const struct {
        const char *sql;
        QVariant held;
    } cases[] = {
        {"'Betaal'", QStringLiteral("Betaal")},
        {"'Nie'", QStringLiteral("Betaal")},
        {"''", QString()}, // an empty text is no null string
        {"CAST(x'EFBBBF616263' AS TEXT)", QStringLiteral("\uFEFFabc")}, // the mark is dropped
        {"'x'", QVariant(qint64(5))},
        {"NULL", QStringLiteral("x")},
        {"2.5", QVariant(1.5)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sql);
        const QVariant fresh = readInto(connection, QString::fromLatin1(c.sql), QVariant());
        const QVariant read = readInto(connection, QString::fromLatin1(c.sql), c.held);
        EXPECT_EQ(read.typeId(), fresh.typeId());
        EXPECT_EQ(read, fresh);
        if (fresh.typeId() == QMetaType::QString) {
            EXPECT_EQ(read.toString().isNull(), fresh.toString().isNull());
            EXPECT_EQ(read.toString().size(), fresh.toString().size());
        }
    }
}

} // namespace
