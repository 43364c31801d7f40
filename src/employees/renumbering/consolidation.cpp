// Joining the enrolments of one person under the first one's number.
#include "employees/renumbering/consolidation.h"

#include "core/session.h"
#include "data/data_module.h"
#include "data/paysheet/debt_pairing.h"
#include "data/table_catalogue.h"
#include "employees/employee_keyed_tables.h"
#include "employees/employee_status.h"
#include "employees/employee_tables.h"
#include "employees/renumbering/renumbering.h"
#include "platform/db/connection/query.h"
#include "platform/db/databases.h"
#include "platform/db/schema/schema_registry.h"
#include "platform/db/table/filter.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "platform/money/money.h"
#include "platform/prompt/default_no.h"
#include "platform/prompt/prompt.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <algorithm>
#include <optional>

namespace velder {

namespace {

const QString ConsolidationQuestions[] = {
    QStringLiteral("The maximum employee number must not exceed 9999 to prevent key violation "
                   "errors. Please consult Velder Lone support before using this option - "
                   "proceed?"),
    QStringLiteral("Did you verify use of this option and made a backup?"),
};
const QString Completed = QStringLiteral(
    "Afgehandel. Verwyder asb alle personeelleggers met nommers vanaf 10000 een vir een of met "
    "behulp van multiverwyder. Dit is die name met dubbel IDs. Sien die krimrekord veld om te "
    "sien waarheen die data verskuif is.");
const QString NotJoined =
    QStringLiteral("Not consolidated, as both hold a row that may be held only once:");

constexpr int FirstParkingNumber = 10000;
constexpr int MostEnrolments = 9999;

struct Enrolment {
    int number;
    QString id;
};

// One consolidation run over a payroll folder.
struct Run {
    Session &session;
    QString folder;

    Databases &databases() const { return session.databases; }

    std::unique_ptr<Table> rowsOf(const QString &table, int number) const
    {
        auto rows = std::make_unique<Table>(session.databases, table);
        rows->setDatabaseFolder(folder);
        rows->setFilter(Filter::where(employeeKeyedTable(table).keyField, Filter::Equal, number));
        rows->setFiltered(true);
        rows->open();
        return rows;
    }
};

bool bothQuestionsAnswered(Prompt &prompt)
{
    return std::all_of(std::begin(ConsolidationQuestions), std::end(ConsolidationQuestions),
                       [&](const QString &question) {
                           return askDefaultNo(prompt, question, QuestionKind::Warning) ==
                                  Answer::Yes;
                       });
}

QList<Enrolment> snapshot(const Run &run)
{
    Table employees(run.databases(), QStringLiteral("AANSTEL"));
    employees.setDatabaseFolder(run.folder);
    employees.setIndexName(ByNumberIndex);
    employees.open();
    QList<Enrolment> enrolments;
    for (const QVariantList &row :
         employees.valuesOfRows({QStringLiteral("Nommer"), QStringLiteral("ID nommer")}))
        enrolments.append({row[0].toInt(), row[1].toString()});
    return enrolments;
}

// Why nothing may be consolidated; empty when it may.
QString refusal(const Run &run, const QList<Enrolment> &enrolments)
{
    if (enrolments.size() > MostEnrolments)
        return QStringLiteral("There are %1 employees, more than %2 - nothing was consolidated.")
            .arg(enrolments.size())
            .arg(MostEnrolments);
    std::optional<int> lowestTaken;
    for (const int number : numbersHoldingRows(run.databases(), run.folder))
        if (number >= FirstParkingNumber && (!lowestTaken || number < *lowestTaken))
            lowestTaken = number;
    if (!lowestTaken)
        return {};
    return QStringLiteral("Employee number %1 is 10000 or more - nothing was consolidated.")
        .arg(*lowestTaken);
}

// Tables whose key is the employee's number alone: one row per employee.
const QSet<QString> &uniquelyKeyedTables()
{
    static const QSet<QString> tables = [] {
        QSet<QString> unique;
        for (const EmployeeKeyedTable &keyed : employeeKeyedTables()) {
            const auto table = tableCatalogue().find(keyed.table, DatabaseKind::Payroll);
            if (!table)
                continue;
            const QStringList alone{keyed.keyField};
            bool keyedAlone = table->primaryKey == alone;
            for (const IndexDef &index : table->indexes)
                keyedAlone = keyedAlone || (index.unique && index.fields == alone);
            if (keyedAlone)
                unique.insert(keyed.table);
        }
        return unique;
    }();
    return tables;
}

bool sharePostedPeriod(const Run &run, int keeper, int duplicate)
{
    Query shared(run.databases());
    shared.setDatabaseFolder(run.folder);
    shared.setSql(QStringLiteral("SELECT 1 AS shared FROM {db}.Bstaat1 a JOIN {db}.Bstaat1 b "
                                 "ON a.Periode = b.Periode WHERE a.Nommer = :keeper AND "
                                 "b.Nommer = :duplicate LIMIT 1"));
    shared.bind(QStringLiteral("keeper"), keeper);
    shared.bind(QStringLiteral("duplicate"), duplicate);
    shared.open();
    return shared.recordCount() > 0;
}

// The tables in which the two cannot be joined.
QStringList clashes(const Run &run, int keeper, int duplicate)
{
    const QStringList keepers = tablesHoldingNumber(run.databases(), run.folder, keeper);
    QStringList clashing;
    for (const QString &table : tablesHoldingNumber(run.databases(), run.folder, duplicate))
        if (uniquelyKeyedTables().contains(table) && table != QStringLiteral("AANSTEL") &&
            keepers.contains(table))
            clashing.append(table);
    if (sharePostedPeriod(run, keeper, duplicate))
        clashing.append(QStringLiteral("Bstaat1"));
    return clashing;
}

QMap<int, Money> balancesOf(Table &debts)
{
    QMap<int, Money> balances;
    for (debts.first(); !debts.eof(); debts.next())
        balances[int(debts.field("Rekening").asInteger())] += debts.field("Balans").asMoney();
    return balances;
}

void addToPaySheetBalances(const Run &run, int number, const QMap<int, Money> &amounts)
{
    const auto paySheet = run.rowsOf(QStringLiteral("BSTAAT"), number);
    if (paySheet->isEmpty())
        return;
    paySheet->edit();
    for (auto amount = amounts.begin(); amount != amounts.end(); ++amount)
        if (const DebtLine *line = debtLineOfAccount(amount.key())) {
            const Field balance = paySheet->field(QString::fromLatin1(line->balanceField));
            balance.setMoney(balance.asMoney() + amount.value());
        }
    paySheet->post();
}

// The duplicate's balance of an account the keeper owes on too joins the
// keeper's row; his other balance rows move with the rest.  The pay sheet
// that stays (the keeper's, or the duplicate's when only he has one) takes
// the other's balances, so that it shows what both owe.
void joinDebts(const Run &run, int keeper, int duplicate)
{
    const auto keeperDebts = run.rowsOf(QStringLiteral("SKULD1"), keeper);
    const auto duplicateDebts = run.rowsOf(QStringLiteral("SKULD1"), duplicate);
    const QMap<int, Money> keepers = balancesOf(*keeperDebts);
    const QMap<int, Money> duplicates = balancesOf(*duplicateDebts);
    if (!run.rowsOf(QStringLiteral("BSTAAT"), keeper)->isEmpty())
        addToPaySheetBalances(run, keeper, duplicates);
    else
        addToPaySheetBalances(run, duplicate, keepers);
    QSet<int> joined;
    for (keeperDebts->first(); !keeperDebts->eof(); keeperDebts->next()) {
        const int account = int(keeperDebts->field("Rekening").asInteger());
        if (!duplicates.contains(account) || joined.contains(account))
            continue;
        keeperDebts->edit();
        keeperDebts->field("Balans").setMoney(keeperDebts->field("Balans").asMoney() +
                                              duplicates.value(account));
        keeperDebts->post();
        joined.insert(account);
    }
    for (duplicateDebts->first(); !duplicateDebts->eof();)
        if (joined.contains(int(duplicateDebts->field("Rekening").asInteger())))
            duplicateDebts->deleteRecord();
        else
            duplicateDebts->next();
}

void park(const Run &run, int duplicate, int parking, int keeper)
{
    Query parked(run.databases());
    parked.setDatabaseFolder(run.folder);
    parked.setSql(QStringLiteral("UPDATE {db}.AANSTEL SET Nommer = :parking, Krimrekord = :note, "
                                 "Aktief = :active WHERE Nommer = :duplicate"));
    parked.bind(QStringLiteral("parking"), parking);
    parked.bind(QStringLiteral("note"), QStringLiteral("Verskuif na %1").arg(keeper));
    parked.bind(QStringLiteral("active"), ActiveEmployee);
    parked.bind(QStringLiteral("duplicate"), duplicate);
    parked.execute();
}

QHash<QString, QList<int>> enrolmentsById(const QList<Enrolment> &enrolments)
{
    QHash<QString, QList<int>> byId;
    for (const Enrolment &enrolment : enrolments)
        if (!enrolment.id.trimmed().isEmpty())
            byId[enrolment.id].append(enrolment.number);
    return byId;
}

// Joins each later enrolment of an identity number to the earliest one left
// of it; the pairs that cannot be joined, as the closing message names them.
QStringList joinAll(const Run &run, const QList<Enrolment> &enrolments,
                    const ConsolidationProgress &progress)
{
    const QHash<QString, QList<int>> byId = enrolmentsById(enrolments);
    const RenumberEmployee mover(run.databases(), run.folder, run.session.english,
                                 MasterRow::Stays);
    QSet<int> parked;
    int parking = FirstParkingNumber;
    QStringList notJoined;
    for (int position = 0; position < enrolments.size(); ++position) {
        if (progress.compared)
            progress.compared(position + 1);
        const int keeper = enrolments[position].number;
        const auto same = byId.constFind(enrolments[position].id);
        if (same == byId.constEnd() || parked.contains(keeper))
            continue;
        for (auto later = std::find(same->begin(), same->end(), keeper) + 1; later < same->end();
             ++later) {
            const int duplicate = *later;
            if (parked.contains(duplicate))
                continue;
            if (const QStringList clash = clashes(run, keeper, duplicate); !clash.isEmpty()) {
                notJoined.append(QStringLiteral("%1 -> %2: %3")
                                     .arg(duplicate)
                                     .arg(keeper)
                                     .arg(clash.join(QStringLiteral(", "))));
                continue;
            }
            Transaction transaction(run.databases());
            joinDebts(run, keeper, duplicate);
            mover.move(duplicate, keeper, progress.shown);
            park(run, duplicate, parking, keeper);
            transaction.commit();
            parked.insert(duplicate);
            ++parking;
        }
    }
    return notJoined;
}

void showAfresh(DataModule &data)
{
    refreshEmployeeKeyedViews(data);
    data.employees.setIndexName(BrowsingIndex);
}

} // namespace

void consolidateWorkersWithSameId(DataModule &data, const ConsolidationProgress &progress)
{
    Session &session = data.session();
    if (!bothQuestionsAnswered(session.prompt))
        return;
    const Run run{session, data.employees.databaseFolder()};
    const QList<Enrolment> enrolments = snapshot(run);
    if (const QString refused = refusal(run, enrolments); !refused.isEmpty()) {
        session.prompt.error(refused);
        return;
    }
    if (progress.started)
        progress.started(int(enrolments.size()));
    QStringList notJoined;
    try {
        notJoined = joinAll(run, enrolments, progress);
    } catch (...) {
        showAfresh(data);
        throw;
    }
    showAfresh(data);
    session.prompt.inform(notJoined.isEmpty() ? Completed
                                              : Completed + QStringLiteral("\n\n") + NotJoined +
                                                    u'\n' + notJoined.join(u'\n'));
}

} // namespace velder
