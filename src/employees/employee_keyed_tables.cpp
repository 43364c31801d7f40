// The one list of employee-keyed payroll tables.
#include "employees/employee_keyed_tables.h"

#include "data/data_module.h"
#include "platform/db/connection/query.h"
#include "platform/db/connection/sqlite.h"
#include "platform/db/databases.h"
#include "platform/error.h"

#include <algorithm>

namespace velder {

namespace {

constexpr auto Rebuilt = EmployeeKeyedTable::Rows::Rebuilt;

} // namespace

const QList<EmployeeKeyedTable> &employeeKeyedTables()
{
    static const QList<EmployeeKeyedTable> tables = {
        // the employee master, his notes and his service periods
        {QStringLiteral("AANSTEL"), QStringLiteral("Nommer")},
        {QStringLiteral("AANSTEL1"), QStringLiteral("Kloknr")},
        {QStringLiteral("Ontslag"), QStringLiteral("Nommer")},
        // pay sheet, posted pay sheets, payment history and debts
        {QStringLiteral("BSTAAT"), QStringLiteral("Nommer")},
        {QStringLiteral("Bstaat1"), QStringLiteral("Nommer")},
        {QStringLiteral("Trsaksie"), QStringLiteral("Klok")},
        {QStringLiteral("SKULD1"), QStringLiteral("Klok")},
        {QStringLiteral("SKULD2"), QStringLiteral("Klok")},
        {QStringLiteral("SKULD3"), QStringLiteral("Klok")},
        {QStringLiteral("BuiteBondel"), QStringLiteral("Nommer")},
        {QStringLiteral("LEAVE"), QStringLiteral("KlokNr")},
        // HR records
        {QStringLiteral("Briewe"), QStringLiteral("No")},
        {QStringLiteral("PLIGTE"), QStringLiteral("KlokNr")},
        {QStringLiteral("KURSUSSE"), QStringLiteral("KlokNr")},
        {QStringLiteral("VORDER"), QStringLiteral("KlokNr")},
        {QStringLiteral("WAARSKU"), QStringLiteral("KlokNr")},
        {QStringLiteral("AANPRYS"), QStringLiteral("KlokNr")},
        {QStringLiteral("PERSOPM"), QStringLiteral("KlokNr")},
        {QStringLiteral("PROJEKTE"), QStringLiteral("Persoon")},
        {QStringLiteral("EIENSKAP"), QStringLiteral("Persoon")},
        {QStringLiteral("PligVer"), QStringLiteral("No")},
        {QStringLiteral("fingerprints"), QStringLiteral("No")},
        // certificates, Namibian codes, ETI and UIF
        {QStringLiteral("Tax"), QStringLiteral("Nommer")},
        {QStringLiteral("Tax1"), QStringLiteral("Nommer")},
        {QStringLiteral("Tax2"), QStringLiteral("Nommer")},
        {QStringLiteral("Tax3"), QStringLiteral("Nommer")},
        {QStringLiteral("Tax4"), QStringLiteral("Nommer")},
        {QStringLiteral("NamKodes"), QStringLiteral("Empl")},
        {QStringLiteral("ETI_split"), QStringLiteral("Klok")},
        {QStringLiteral("ETIReport"), QStringLiteral("No")},
        {QStringLiteral("ETIReport1"), QStringLiteral("No")},
        {QStringLiteral("UI19_schedule"), QStringLiteral("Pay_Nom")},
        // cost allocation, bundle work and the detail report's work tables
        {QStringLiteral("ToeDet"), QStringLiteral("Persoon")},
        {QStringLiteral("PWDetail"), QStringLiteral("WorkerNo")},
        {QStringLiteral("Repdet1"), QStringLiteral("Nommer"), Rebuilt},
        {QStringLiteral("Repdet2"), QStringLiteral("Nommer"), Rebuilt},
        // weekly hours, clock punches and attendance registers
        {QStringLiteral("Name"), QStringLiteral("No"), Rebuilt},
        {QStringLiteral("Name1"), QStringLiteral("No"), Rebuilt},
        {QStringLiteral("Name2"), QStringLiteral("No"), Rebuilt},
        {QStringLiteral("Name3"), QStringLiteral("No"), Rebuilt},
        {QStringLiteral("Name4"), QStringLiteral("No"), Rebuilt},
        {QStringLiteral("Ure"), QStringLiteral("No"), Rebuilt},
        {QStringLiteral("RegInlees"), QStringLiteral("No"), Rebuilt},
        {QStringLiteral("Klokdetail"), QStringLiteral("No"), Rebuilt},
        {QStringLiteral("Klokdetail1"), QStringLiteral("No"), Rebuilt},
        {QStringLiteral("register"), QStringLiteral("No"), Rebuilt},
        {QStringLiteral("Register1"), QStringLiteral("No"), Rebuilt},
        {QStringLiteral("register2"), QStringLiteral("No"), Rebuilt},
        {QStringLiteral("Register3"), QStringLiteral("No"), Rebuilt},
    };
    return tables;
}

namespace {

QSet<int> numbersHeld(Databases &databases, const QString &folder, bool recordsOnly)
{
    QSet<int> numbers;
    for (const EmployeeKeyedTable &keyed : employeeKeyedTables()) {
        if ((recordsOnly && keyed.rows != EmployeeKeyedTable::Rows::Records) ||
            !databases.tableExists(folder, keyed.table))
            continue;
        Query held(databases);
        held.setDatabaseFolder(folder);
        held.setSql(QStringLiteral("SELECT DISTINCT %1 AS number FROM {db}.%2")
                        .arg(quoteIdentifier(keyed.keyField), quoteIdentifier(keyed.table)));
        held.open();
        for (held.first(); !held.eof(); held.next())
            numbers.insert(held.value(QStringLiteral("number")).toInt());
    }
    return numbers;
}

bool isEmployeeKeyed(const QString &table)
{
    const QList<EmployeeKeyedTable> &tables = employeeKeyedTables();
    return std::any_of(tables.begin(), tables.end(), [&](const EmployeeKeyedTable &keyed) {
        return keyed.table.compare(table, Qt::CaseInsensitive) == 0;
    });
}

} // namespace

const EmployeeKeyedTable &employeeKeyedTable(const QString &table)
{
    const QList<EmployeeKeyedTable> &tables = employeeKeyedTables();
    const auto found =
        std::find_if(tables.begin(), tables.end(),
                     [&](const EmployeeKeyedTable &each) { return each.table == table; });
    if (found == tables.end())
        throw Error(QStringLiteral("%1 holds no employee number").arg(table));
    return *found;
}

QSet<int> numbersHoldingRecords(Databases &databases, const QString &folder)
{
    return numbersHeld(databases, folder, true);
}

QSet<int> numbersHoldingRows(Databases &databases, const QString &folder)
{
    return numbersHeld(databases, folder, false);
}

QStringList tablesHoldingNumber(Databases &databases, const QString &folder, int number)
{
    QStringList holding;
    for (const EmployeeKeyedTable &keyed : employeeKeyedTables()) {
        if (!databases.tableExists(folder, keyed.table))
            continue;
        Query held(databases);
        held.setDatabaseFolder(folder);
        held.setSql(QStringLiteral("SELECT 1 AS held FROM {db}.%2 WHERE %1 = :number LIMIT 1")
                        .arg(quoteIdentifier(keyed.keyField), quoteIdentifier(keyed.table)));
        held.bind(QStringLiteral("number"), number);
        held.open();
        if (held.recordCount() > 0)
            holding.append(keyed.table);
    }
    return holding;
}

void refreshEmployeeKeyedViews(DataModule &data)
{
    for (Table *view : data.tables())
        if (view->state() == DatasetState::Browse && isEmployeeKeyed(view->tableName()))
            view->refresh();
}

QString heldByRemovedEmployee(int number)
{
    return QStringLiteral("Number %1 still holds the records of a removed employee").arg(number);
}

} // namespace velder
