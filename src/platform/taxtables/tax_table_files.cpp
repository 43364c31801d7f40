// Which tax tables there are: the program's own, built in from
// resources/taxtables, and the installation's, read from the program folder's
// "taxtables" when the program starts and before each processing, so that a
// clerk adds a year's table without a new build.  A question may come while
// the installation's tables are read again: it keeps the ones it started with.
#include "platform/error.h"
#include "platform/taxtables/tax_table.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <initializer_list>
#include <memory>
#include <set>

namespace velder {

namespace {

using TableList = std::vector<TaxTable>;

const QString BuiltInFolder = QStringLiteral(":/taxtables");

QString readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
    return QString::fromUtf8(file.readAll());
}

TableList readTaxTables(const QString &folder)
{
    const QDir dir(folder);
    TableList tables;
    const QStringList files = dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    for (const QString &name : files) {
        const QString path = dir.filePath(name);
        tables.push_back(parseTaxTable(readText(path), path));
    }
    return tables;
}

// The program's own tables cannot change while it runs: they are read once.
const TableList &builtInTaxTables()
{
    static const TableList tables = readTaxTables(BuiltInFolder);
    return tables;
}

QMutex InstalledLock;
std::shared_ptr<const TableList> Installed = std::make_shared<const TableList>();

std::shared_ptr<const TableList> installedTaxTables()
{
    const QMutexLocker locker(&InstalledLock);
    return Installed;
}

// The country's table of the year, the first found in the lists in their
// order; else the one that ends latest before the year; none when neither.
const TaxTable *answeringTable(std::initializer_list<const TableList *> lists, TaxCountry country,
                               int year)
{
    const QString code = countryCode(country);
    const TaxTable *latest = nullptr;
    for (const TableList *list : lists) {
        for (const TaxTable &table : *list) {
            if (table.country != code)
                continue;
            if (table.firstYear <= year && year <= table.lastYear)
                return &table;
            if (table.lastYear < year && (!latest || table.lastYear > latest->lastYear))
                latest = &table;
        }
    }
    return latest;
}

// Raises "No tax tables for <country> <year>" where no table answers.
const TaxTable &answering(const TaxTable *table, TaxCountry country, int year)
{
    if (!table)
        throw Error(QStringLiteral("No tax tables for %1 %2").arg(countryName(country)).arg(year));
    return *table;
}

} // namespace

QString installedTaxTablesFolder(const QString &programFolder)
{
    return QDir(programFolder).filePath(QStringLiteral("taxtables"));
}

QString taxTableFileName(TaxCountry country, int year)
{
    return QStringLiteral("%1_%2.txt").arg(countryCode(country)).arg(year);
}

void readInstalledTaxTables(const QString &programFolder)
{
    const QString folder = installedTaxTablesFolder(programFolder);
    const bool installed = !programFolder.isEmpty() && QDir(folder).exists();
    auto tables =
        std::make_shared<const TableList>(installed ? readTaxTables(folder) : TableList());
    const QMutexLocker locker(&InstalledLock);
    Installed = std::move(tables);
}

TaxTable findTaxTable(TaxCountry country, int year)
{
    const std::shared_ptr<const TableList> installed = installedTaxTables();
    return answering(answeringTable({installed.get(), &builtInTaxTables()}, country, year), country,
                     year);
}

TaxTable findTaxTable(TaxCountry country, int year, const QString &folder)
{
    const TableList tables = readTaxTables(folder);
    return answering(answeringTable({&tables}, country, year), country, year);
}

std::optional<int> standInTaxYear(TaxCountry country, int year)
{
    const std::shared_ptr<const TableList> installed = installedTaxTables();
    const TaxTable *table = answeringTable({installed.get(), &builtInTaxTables()}, country, year);
    if (!table || table->lastYear >= year)
        return std::nullopt;
    return table->lastYear;
}

QStringList taxYearChoices()
{
    const std::shared_ptr<const TableList> installed = installedTaxTables();
    std::set<int> years;
    for (const TableList *list : {installed.get(), &builtInTaxTables()}) {
        for (const TaxTable &table : *list) {
            for (int year = table.firstYear; year <= table.lastYear; ++year)
                years.insert(year);
        }
    }
    if (!years.empty())
        years.insert(*years.rbegin() + 1);
    QStringList choices;
    for (const int year : years)
        choices.append(QString::number(year));
    return choices;
}

} // namespace velder
