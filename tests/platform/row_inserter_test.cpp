// A row inserter that copies rows of another table: the copied columns keep
// the source row's stored values, the bound ones and the auto number are its
// own, and a source row that is gone is an error rather than a silent skip.
#include "platform/db/databases.h"
#include "platform/db/query.h"
#include "platform/db/row_inserter.h"
#include "platform/db/table.h"
#include "platform/error.h"
#include "support/test_databases.h"

#include <QTemporaryDir>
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
    registry.declare({QStringLiteral("Kopie"),
                      DatabaseKind::Payroll,
                      {autoInc("Nr"), shortInt("Nommer"), alpha("Naam", 20), money("Loon"),
                       number("Ure"), shortInt("Periode"),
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
            values.append(value.isNull() ? QStringLiteral("null")
                                         : value.toString() + u':' +
                                               QString::fromLatin1(value.typeName()));
        }
        rows.append(values.join(u'|'));
    }
    return rows;
}

} // namespace

TEST(RowInserterTest, ACopyKeepsTheSourceRowAsStoredAndRefusesARowThatIsGone)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const SchemaRegistry registry = sheetAndCopies();
    TestDatabases backend{root.path(), registry, Durability::Off};
    Databases &databases = *backend;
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
    EXPECT_EQ(rowsOf(databases, root.path(), QStringLiteral("SELECT COUNT(*) FROM {db}.Kopie")),
              QStringList{"2:qlonglong"});
}
