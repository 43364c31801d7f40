// Every table of the catalogue, whoever declares it, must be a shape the
// record layer can make and use.
#include "data/table_catalogue.h"
#include "platform/db/databases.h"
#include "platform/db/table/table.h"

#include <QDir>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velder;

namespace {

const DatabaseKind AllDatabases[] = {DatabaseKind::ProgramFolder, DatabaseKind::DataRoot,
                                     DatabaseKind::Payroll};

QString describe(DatabaseKind database)
{
    switch (database) {
    case DatabaseKind::ProgramFolder:
        return QStringLiteral("program folder");
    case DatabaseKind::DataRoot:
        return QStringLiteral("data root");
    default:
        return QStringLiteral("payroll");
    }
}

} // namespace

TEST(Catalogue, NamesOnlyFieldsOfItsTablesOnce)
{
    for (DatabaseKind database : AllDatabases) {
        for (const TableDef &table : tableCatalogue().tables(database)) {
            SCOPED_TRACE((describe(database) + u' ' + table.name).toStdString());
            QSet<QString> fieldNames;
            for (const FieldDef &field : table.fields) {
                EXPECT_FALSE(fieldNames.contains(field.name.toLower()))
                    << "field declared twice: " << field.name.toStdString();
                fieldNames.insert(field.name.toLower());
                if (field.type == FieldType::Alpha) {
                    EXPECT_GT(field.size, 0) << "text without width: " << field.name.toStdString();
                }
            }
            for (const QString &keyField : table.primaryKey)
                EXPECT_TRUE(table.fieldIndex(keyField))
                    << "key names a missing field: " << keyField.toStdString();
            // the primary key's index is made under the name "primary"
            QSet<QString> indexNames = {QStringLiteral("primary")};
            for (const IndexDef &index : table.indexes) {
                EXPECT_FALSE(indexNames.contains(index.name.toLower()))
                    << "index name used twice: " << index.name.toStdString();
                indexNames.insert(index.name.toLower());
                EXPECT_FALSE(index.fields.isEmpty()) << index.name.toStdString();
                for (const QString &indexField : index.fields)
                    EXPECT_TRUE(table.fieldIndex(indexField))
                        << "index " << index.name.toStdString()
                        << " names a missing field: " << indexField.toStdString();
            }
        }
    }
}

TEST(Catalogue, EveryTableIsMadeInAFreshDatabaseAndTakesARow)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString programFolder = root.filePath(QStringLiteral("program"));
    const QString dataRoot = root.filePath(QStringLiteral("data"));
    const QString payrollFolder = QDir(dataRoot).filePath(QStringLiteral("Toetsplaas"));
    for (const QString &folder : {programFolder, dataRoot, payrollFolder})
        ASSERT_TRUE(QDir().mkpath(folder));
    const struct {
        DatabaseKind database;
        QString folder;
    } databaseFolders[] = {{DatabaseKind::ProgramFolder, programFolder},
                           {DatabaseKind::DataRoot, dataRoot},
                           {DatabaseKind::Payroll, payrollFolder}};

    Databases databases(programFolder, tableCatalogue());
    for (const auto &[database, folder] : databaseFolders) {
        ASSERT_NO_THROW(databases.createRegisteredTables(folder, database))
            << describe(database).toStdString();
        for (const TableDef &shape : tableCatalogue().tables(database)) {
            SCOPED_TRACE((describe(database) + u' ' + shape.name).toStdString());
            ASSERT_TRUE(databases.tableExists(folder, shape.name));
            // an empty row goes in and comes back, whatever the field names hold
            Table table(databases, shape.name, database);
            table.setDatabaseFolder(folder);
            ASSERT_NO_THROW({
                table.open();
                table.append();
                table.post();
                table.refresh();
            });
            EXPECT_EQ(table.recordCount(), 1);
        }
    }
}
