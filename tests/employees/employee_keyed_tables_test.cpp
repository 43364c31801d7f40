// The list of employee-keyed tables against the table catalogue: a payroll
// table with a field that names an employee's number is either on the list
// or known to mean something else by it, and finds an employee's rows by an index.
#include "employees/employee_keyed_tables.h"

#include "data/table_catalogue.h"
#include "employees/dismissal/removal_steps.h"
#include "platform/db/schema/schema_registry.h"

#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>

namespace velder {
namespace {

// The names under which tables keep a copy of an employee's number.
const QStringList EmployeeNumberFields = {"Nommer", "Klok",     "KlokNr",  "No",        "Persoon",
                                          "Empl",   "WorkerNo", "Pay_Nom", "Payroll_no"};

// Fields of those names that hold something else.
const QSet<QString> OtherMeanings = {
    "REKENING.No",       // the pay account's number
    "PWMain.No",         // the work bundle's number
    "DKPara.No",         // a contract paragraph's number
    "ETIMaand.Nommer",   // the calendar month
    "IDScan.Payroll_no", // the number proposed for a scanned person not yet enrolled
};

QString keyName(const QString &table, const QString &field)
{
    return table + u'.' + field;
}

TEST(EmployeeKeyedTablesTest, EveryPayrollTableHoldingAnEmployeeNumberIsListed)
{
    QSet<QString> listed;
    for (const EmployeeKeyedTable &keyed : employeeKeyedTables())
        listed.insert(keyName(keyed.table, keyed.keyField));
    for (const TableDef &table : tableCatalogue().tables(DatabaseKind::Payroll))
        for (const FieldDef &field : table.fields)
            if (EmployeeNumberFields.contains(field.name, Qt::CaseInsensitive)) {
                const QString name = keyName(table.name, field.name);
                EXPECT_TRUE(listed.contains(name) || OtherMeanings.contains(name))
                    << qPrintable(name) << " is neither an employee-keyed table nor known";
            }
}

TEST(EmployeeKeyedTablesTest, ListedTablesAndStepsNameRealPayrollFields)
{
    for (const EmployeeKeyedTable &keyed : employeeKeyedTables()) {
        const auto table = tableCatalogue().find(keyed.table, DatabaseKind::Payroll);
        ASSERT_TRUE(table) << qPrintable(keyed.table);
        EXPECT_EQ(table->database, DatabaseKind::Payroll) << qPrintable(keyed.table);
        const auto field = table->fieldIndex(keyed.keyField);
        ASSERT_TRUE(field) << qPrintable(keyName(keyed.table, keyed.keyField));
        EXPECT_EQ(table->fields[*field].name, keyed.keyField) << qPrintable(keyed.table);
    }
    QSet<QString> listed;
    for (const EmployeeKeyedTable &keyed : employeeKeyedTables())
        listed.insert(keyed.table);
    for (const QList<RemovalStep> *steps : {&removalWindowSteps(), &inactiveRemovalSteps()})
        for (const RemovalStep &step : *steps)
            for (const QString &table : step.tables)
                EXPECT_TRUE(listed.contains(table)) << qPrintable(table);
}

// Removing an employee, his debts and his history look his rows up by his
// number; without an index each lookup reads the whole table.
TEST(EmployeeKeyedTablesTest, EveryListedTableHasAnIndexLedByTheEmployeeNumber)
{
    for (const EmployeeKeyedTable &keyed : employeeKeyedTables()) {
        const auto table = tableCatalogue().find(keyed.table, DatabaseKind::Payroll);
        ASSERT_TRUE(table) << qPrintable(keyed.table);
        QList<QStringList> orders = {table->primaryKey};
        for (const IndexDef &index : table->indexes)
            orders.append(index.fields);
        const bool indexed = std::any_of(orders.begin(), orders.end(), [&](const QStringList &o) {
            return !o.isEmpty() && o.first().compare(keyed.keyField, Qt::CaseInsensitive) == 0;
        });
        EXPECT_TRUE(indexed) << qPrintable(keyName(keyed.table, keyed.keyField));
    }
}

} // namespace
} // namespace velder
