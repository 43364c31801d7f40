// Making, writing and reading the pay sheet's edit stamp.  A stamp reads
// "<change> <period> <own part>": "U 2 1b4e...", the update to period 2.
#include "data/paysheet/pay_sheet_stamp.h"

#include "platform/db/connection/query.h"
#include "platform/db/connection/sqlite.h"
#include "platform/db/databases.h"
#include "platform/db/schema/table_def.h"

#include <QStringList>
#include <QUuid>
#include <array>

namespace velder {

namespace {

const QString PaySheetTable = QStringLiteral("BSTAAT");
const QString CompanyTable = QStringLiteral("FIRMA");
const QString CompanyPeriodField = QStringLiteral("Periode");

// What each change writes first in its stamp, and how a refusal says what
// happened and where storing again puts the value, "{period}" the period the
// pay sheets now count for.
struct ChangeWords {
    SheetChange change;
    const char *key;
    const char *happened;
    const char *storeAgain;
    const char *done; // by another computer
};

constexpr std::array<ChangeWords, 3> Changes = {{
    {SheetChange::Updated, "U",
     "the period was updated meanwhile and the pay sheet now holds period {period}",
     "to enter it in period {period}", "updated the period to {period}"},
    {SheetChange::PeriodSet, "S", "the current period was set to {period} meanwhile",
     "to enter it in period {period}", "set the current period to {period}"},
    {SheetChange::Restored, "R",
     "the payroll was restored meanwhile and the pay sheet now holds period {period}",
     "to enter it in period {period}", "restored the payroll"},
}};

// A restore's stamp of an earlier build holds no period.
const ChangeWords RestoredSomePeriod = {
    SheetChange::Restored, "R", "the payroll was restored meanwhile",
    "to enter it in the payroll as restored", "restored the payroll"};

QString withPeriod(const char *words, int period)
{
    return QString::fromLatin1(words).replace(QStringLiteral("{period}"), QString::number(period));
}

const ChangeWords &wordsOf(SheetChange change)
{
    for (const ChangeWords &words : Changes)
        if (words.change == change)
            return words;
    return Changes.front();
}

// What a refusal says after what happened: an edit keeps what was typed, a
// step typed nothing and is run again.
enum class Refused { Edit, Step };

QString refusal(const QString &row, const char *happened, const char *storeAgain, int period,
                Refused refused)
{
    const auto said = [period](const char *words) { return withPeriod(words, period); };
    const QString text = refused == Refused::Edit
                             ? QStringLiteral("%1: %2; nothing of this record was stored. What you "
                                              "typed is still there: store it again %3.")
                             : QStringLiteral("%1: %2; nothing was stored. Run it again %3.");
    return text.arg(row, said(happened), said(storeAgain));
}

const ChangeWords &wordsOf(const StampedChange &stamped)
{
    return stamped.change == SheetChange::Restored && stamped.period == 0 ? RestoredSomePeriod
                                                                          : wordsOf(stamped.change);
}

QString stampChangedText(const QString &row, const QVariant &stored, Refused refused)
{
    if (const std::optional<StampedChange> stamped = stampedChangeOf(stored)) {
        const ChangeWords &said = wordsOf(*stamped);
        return refusal(row, said.happened, said.storeAgain, stamped->period, refused);
    }
    return refusal(row, "the pay sheet was changed meanwhile", "as the pay sheet now stands", 0,
                   refused);
}

} // namespace

QString newPaySheetStamp(SheetChange change, int period)
{
    return QStringLiteral("%1 %2 %3")
        .arg(QLatin1String(wordsOf(change).key), QString::number(period),
             QUuid::createUuid().toString(QUuid::WithoutBraces));
}

std::optional<StampedChange> stampedChangeOf(const QVariant &stored)
{
    const QStringList parts = stored.toString().split(u' ');
    bool numbered = false;
    const int period = parts.size() == 3 ? parts[1].toInt(&numbered) : 0;
    for (const ChangeWords &words : Changes)
        if (numbered && parts[0] == QLatin1String(words.key))
            return StampedChange{words.change, period};
    return std::nullopt;
}

QString stampedChangeDone(const QVariant &stored)
{
    if (const std::optional<StampedChange> stamped = stampedChangeOf(stored))
        return withPeriod(wordsOf(*stamped).done, stamped->period);
    return QStringLiteral("changed the pay sheets");
}

QVariant storedPaySheetStamp(Databases &databases, const QString &folder)
{
    Query stamp(databases);
    stamp.setDatabaseFolder(folder);
    stamp.setSql(QStringLiteral("SELECT MAX(%1) AS stamp FROM {db}.%2")
                     .arg(quoteIdentifier(PaySheetStampField), PaySheetTable));
    stamp.open();
    return stamp.value(QStringLiteral("stamp"));
}

QString paySheetStampChangedText(const QString &row, const QVariant &stored)
{
    return stampChangedText(row, stored, Refused::Edit);
}

QString paySheetStampChangedForStepText(const QString &step, const QVariant &stored)
{
    return stampChangedText(step, stored, Refused::Step);
}

EditStamp payrollEditStamp()
{
    return EditStamp{PaySheetStampField, paySheetStampChangedText, PaySheetTable};
}

void stampPaySheets(Databases &databases, const QString &folder, SheetChange change, int period)
{
    Query stamping(databases);
    stamping.setDatabaseFolder(folder);
    stamping.setSql(QStringLiteral("UPDATE {db}.%1 SET %2 = :stamp")
                        .arg(PaySheetTable, quoteIdentifier(PaySheetStampField)));
    stamping.bind(QStringLiteral("stamp"), newPaySheetStamp(change, period));
    stamping.execute();
}

namespace {

QStringList columnsOf(Connection &connection, const QString &table)
{
    Statement columns(connection, connection.dialect().listColumns);
    columns.bindAll({table, QStringLiteral("main")});
    QStringList names;
    while (columns.step())
        names.append(columns.column(0).toString());
    return names;
}

// The company's current period in the restored file; 0 where it holds none.
int restoredPeriod(Connection &restored)
{
    if (!columnsOf(restored, CompanyTable).contains(CompanyPeriodField, Qt::CaseInsensitive))
        return 0;
    Statement period(
        restored,
        QStringLiteral("SELECT %1 FROM %2 LIMIT 1").arg(CompanyPeriodField, CompanyTable));
    return period.step() ? period.column(0).toInt() : 0;
}

} // namespace

void stampRestoredPaySheets(const QString &databaseFile)
{
    Connection restored(databaseFile, Connection::ExistingFile());
    const QStringList names = columnsOf(restored, PaySheetTable);
    if (names.isEmpty())
        return;
    if (!names.contains(PaySheetStampField, Qt::CaseInsensitive))
        restored.execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                             .arg(PaySheetTable, quoteIdentifier(PaySheetStampField),
                                  restored.dialect().storageType(FieldType::Alpha)));
    Statement stamping(restored, QStringLiteral("UPDATE %1 SET %2 = ?")
                                     .arg(PaySheetTable, quoteIdentifier(PaySheetStampField)));
    stamping.bind(1, newPaySheetStamp(SheetChange::Restored, restoredPeriod(restored)));
    stamping.step();
}

} // namespace velder
