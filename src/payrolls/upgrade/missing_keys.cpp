// Making a payroll's missing keys and indexes, and telling the clerk of a
// unique key its rows break.
#include "payrolls/upgrade/missing_keys.h"

#include "core/session.h"
#include "platform/db/databases.h"
#include "platform/db/schema/missing_indexes.h"
#include "platform/db/transactions/held_database.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "platform/i18n/texts.h"
#include "platform/prompt/prompt.h"

#include <QDir>
#include <algorithm>

namespace velder {

namespace {

struct BrokenKey {
    TableDef table;
    BrokenUniqueIndex index;
};

struct LackingTable {
    TableDef table;
    QList<DeclaredIndex> missing;
};

// A folder whose tables the opening checks: the payroll's own, the data
// root's and the program folder's, which every payroll shares.  `owner`
// names it to the clerk.
struct KeyedFolder {
    QString folder;
    DatabaseKind kind;
    QString owner;
};

// Asked outside a transaction, so that an opening with nothing to make
// writes nothing and waits for no other computer's step.
QList<LackingTable> lackingTables(Databases &databases, const KeyedFolder &place)
{
    QList<LackingTable> lacking;
    const QString &folder = place.folder;
    const HeldDatabase held(databases, folder);
    const StoredIndexes indexes = storedIndexes(databases.connection(), held.schema());
    // the data root's templates (REKENING, ETIMaand, ...) are declared as
    // the payroll's tables they seed, which find() gives for the data root
    for (const QString &stored : databases.tableNames(folder)) {
        const std::optional<TableDef> table = databases.registry().find(stored, place.kind);
        if (!table)
            continue;
        const QList<DeclaredIndex> missing =
            missingIndexes(databases.connection(), held.schema(), *table, indexes);
        if (!missing.isEmpty())
            lacking.append({*table, missing});
    }
    return lacking;
}

// Whether the payroll lacks any of them still after a failed making: another
// computer's opening that made the same ones meanwhile fails ours on their
// names, and then nothing is missing to tell of.
bool stillLacking(Databases &databases, const KeyedFolder &place)
{
    try {
        return !lackingTables(databases, place).isEmpty();
    } catch (const Error &) {
        return true;
    }
}

QList<BrokenKey> makeWhatRowsAllow(Databases &databases, const QString &folder,
                                   const QList<LackingTable> &lacking)
{
    QList<BrokenKey> broken;
    const HeldDatabase held(databases, folder);
    Transaction transaction(databases);
    const WriteShare share = databases.refuseWriteWhilePosting(held.schema());
    for (const LackingTable &table : lacking) {
        for (const BrokenUniqueIndex &index :
             makeIndexes(databases.connection(), held.schema(), table.table, table.missing)) {
            // the key and an index on the same fields break alike: said once
            const bool said = std::any_of(broken.begin(), broken.end(), [&](const BrokenKey &key) {
                return key.table.name == table.table.name && key.index.fields == index.fields;
            });
            if (!said)
                broken.append({table.table, index});
        }
    }
    transaction.commit();
    return broken;
}

// A repeated value as the clerk knows the row: "Employee 4" where the table
// names its rows by the first field, else its fields with their values.
QString rowNamed(const BrokenKey &key, const QVariantList &values)
{
    const TableDef &table = key.table;
    const QStringList &fields = key.index.fields;
    if (!table.rowCaption.isEmpty() && fields.size() == 1 && !table.primaryKey.isEmpty() &&
        fields.first().compare(table.primaryKey.first(), Qt::CaseInsensitive) == 0)
        return table.rowCaption.arg(values.first().toString());
    QStringList pairs;
    for (int i = 0; i < fields.size(); ++i)
        pairs.append(fields[i] + u' ' + values.value(i).toString());
    return pairs.join(QStringLiteral(", "));
}

QString brokenKeyText(bool eng, const QString &owner, const BrokenKey &key)
{
    QStringList rows;
    for (const QVariantList &values : key.index.repeated)
        rows.append(rowNamed(key, values));
    const QString fields = key.index.fields.join(QStringLiteral(", "));
    return pick(eng,
                QStringLiteral("%1: meer as een ry van tabel %2 hou %3, dus kan die tabel se "
                               "sleutel op %4 nie gemaak word nie en weier dit nie nog so 'n ry "
                               "nie. Geen ry is geskrap nie. Skrap of hernommer die rye wat nie "
                               "daar hoort nie; die sleutel word gemaak wanneer die stelsel weer "
                               "oopgemaak word.")
                    .arg(owner, key.table.name, rows.join(QStringLiteral("; ")), fields),
                QStringLiteral("%1: more than one row of table %2 holds %3, so the table's key "
                               "on %4 cannot be made and it does not refuse another such row. No "
                               "row was deleted. Delete or renumber the rows that should not be "
                               "there; the key is made when the payroll is next opened.")
                    .arg(owner, key.table.name, rows.join(QStringLiteral("; ")), fields));
}

QString notMadeText(bool eng, const QString &owner, const QString &error)
{
    return pick(eng,
                QStringLiteral("%1: die sleutels en indekse wat sy tabelle kort, kon nie gemaak "
                               "word nie: %2\nHulle word gemaak wanneer die stelsel weer "
                               "oopgemaak word.")
                    .arg(owner, error),
                QStringLiteral("%1: the keys and indexes its tables lack could not be made: "
                               "%2\nThey are made when the payroll is next opened.")
                    .arg(owner, error));
}

void makeMissingKeysOf(Session &session, const KeyedFolder &place)
{
    QList<BrokenKey> broken;
    try {
        const QList<LackingTable> lacking = lackingTables(session.databases, place);
        if (lacking.isEmpty())
            return;
        broken = makeWhatRowsAllow(session.databases, place.folder, lacking);
    } catch (const Error &error) {
        if (stillLacking(session.databases, place))
            session.prompt.warn(notMadeText(session.english, place.owner, error.message()));
        return;
    }
    for (const BrokenKey &key : broken)
        session.prompt.warn(brokenKeyText(session.english, place.owner, key));
}

} // namespace

void makeMissingKeys(Session &session, const QString &folder, const QString &payroll)
{
    const bool eng = session.english;
    const KeyedFolder places[] = {
        {folder, DatabaseKind::Payroll,
         pick(eng, QStringLiteral("Stelsel %1"), QStringLiteral("Payroll %1")).arg(payroll)},
        {session.dataRoot, DatabaseKind::DataRoot,
         pick(eng, QStringLiteral("Die datagids se gedeelde tabelle (%1)"),
              QStringLiteral("The data folder's shared tables (%1)"))
             .arg(QDir::toNativeSeparators(session.dataRoot))},
        {session.programFolder, DatabaseKind::ProgramFolder,
         pick(eng, QStringLiteral("Die programgids se tabelle (%1)"),
              QStringLiteral("The program folder's tables (%1)"))
             .arg(QDir::toNativeSeparators(session.programFolder))}};
    for (const KeyedFolder &place : places)
        if (!place.folder.isEmpty())
            makeMissingKeysOf(session, place);
}

} // namespace velder
