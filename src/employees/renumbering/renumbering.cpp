// Moving an employee's rows to another number, and the two renumbering
// entries of the employee form.
#include "employees/renumbering/renumbering.h"

#include "core/builtin_logins.h"
#include "core/servers/open_payroll_hold.h"
#include "core/session.h"
#include "data/data_module.h"
#include "employees/addemployee/add_employee.h"
#include "employees/employee_keyed_tables.h"
#include "employees/employee_tables.h"
#include "employees/renumbering/renumbering_plan.h"
#include "platform/db/connection/query.h"
#include "platform/db/connection/sqlite.h"
#include "platform/db/databases.h"
#include "platform/db/transactions/transaction.h"
#include "platform/i18n/texts.h"
#include "platform/prompt/default_no.h"
#include "platform/prompt/prompt.h"

#include <QSet>

namespace velder {

namespace {

const QString MasterTable = QStringLiteral("AANSTEL");
const QString InvalidCode = QStringLiteral("Invalid Password please call VelderLone Support");

QString personalFileCaption(bool eng)
{
    return pick(eng, personalFileStep().afrikaans, personalFileStep().english);
}

bool technicianCodeGiven(Session &session, const QString &label, const QString &refusal)
{
    const auto typed = session.prompt.inputText(QStringLiteral("Input"), label, {}, true);
    if (!typed)
        return false;
    if (BuiltinLogins(session.programFolder).isTechnicianCode(*typed))
        return true;
    session.prompt.error(refusal);
    return false;
}

bool yesToWarning(Prompt &prompt, const QString &question)
{
    return askDefaultNo(prompt, question, QuestionKind::Warning) == Answer::Yes;
}

StepShown stepsOfEmployee(const EmployeeStepShown &shown, const QString &employee)
{
    if (!shown)
        return {};
    return [shown, employee](const QString &step) { shown(employee, step); };
}

// The new number typed for the current employee; nothing after a refusal.
std::optional<int> typedNewNumber(DataModule &data)
{
    Session &session = data.session();
    const bool eng = session.english;
    const auto typed = session.prompt.inputText(
        pick(eng, QStringLiteral("NOMMER VERANDERING"), QStringLiteral("CHANGE NUMBER")),
        pick(eng, QStringLiteral("Lees die nuwe verlangde nommer in ."),
             QStringLiteral("Please enter new number.")));
    if (!typed)
        return std::nullopt;
    bool whole = false;
    const int number = typed->trimmed().toInt(&whole);
    if (!whole) {
        session.prompt.error(
            pick(eng, QStringLiteral("Ongeldige nommer!"), QStringLiteral("Invalid number!")));
        return std::nullopt;
    }
    if (!isEmployeeNumber(number)) {
        session.prompt.error(outOfRangeText(number));
        return std::nullopt;
    }
    if (!tablesHoldingNumber(session.databases, data.employees.databaseFolder(), number)
             .isEmpty()) {
        session.prompt.error(pick(eng, QStringLiteral("Die nommer bestaan reeds!"),
                                  QStringLiteral("This number already exists")));
        return std::nullopt;
    }
    return number;
}

// The master in the order "Numeries", on `number` (0: on its first record).
void showOn(DataModule &data, int number)
{
    refreshEmployeeKeyedViews(data);
    data.employees.setIndexName(BrowsingIndex);
    if (!number || !data.employees.locate({QStringLiteral("Nommer")}, {number}))
        data.employees.first();
}

} // namespace

const QList<RenumberStep> &renumberSteps()
{
    static const QList<RenumberStep> steps = {
        {QStringLiteral("Verlof"), {QStringLiteral("LEAVE")}},
        {QStringLiteral("Briewe"), {QStringLiteral("Briewe")}},
        {QStringLiteral("Benutting"), {QStringLiteral("PLIGTE")}},
        {QStringLiteral("Kursusse"), {QStringLiteral("KURSUSSE")}},
        {QStringLiteral("Bevorderings"), {QStringLiteral("VORDER")}},
        {QStringLiteral("Datum indiens/ontslag"), {QStringLiteral("Ontslag")}},
        {QStringLiteral("Waarskuwings"),
         {QStringLiteral("WAARSKU"), QStringLiteral("AANPRYS"), QStringLiteral("PERSOPM")}},
        {QStringLiteral("Rekeninge"), {QStringLiteral("SKULD2"), QStringLiteral("SKULD1")}},
        {QStringLiteral("Evaluerings"), {QStringLiteral("EIENSKAP"), QStringLiteral("PROJEKTE")}},
        {QStringLiteral("Betaalgeskiedenis"), {QStringLiteral("Trsaksie")}},
        {QStringLiteral("Betaalstaat"), {QStringLiteral("BSTAAT")}},
        {QStringLiteral("Vorige Betaalstate"), {QStringLiteral("Bstaat1")}},
    };
    return steps;
}

RenumberEmployee::RenumberEmployee(Databases &databases, const QString &folder, bool eng,
                                   MasterRow master)
    : databases_(databases), folder_(folder)
{
    QSet<QString> named;
    const auto add = [&](const QString &stepCaption, const EmployeeKeyedTable &keyed) {
        if (master == MasterRow::Stays && keyed.table == MasterTable)
            return;
        if (databases.tableExists(folder, keyed.table))
            moves_.append({stepCaption, keyed.table, keyed.keyField});
    };
    for (const RenumberStep &step : renumberSteps())
        for (const QString &table : step.tables) {
            named.insert(table);
            add(step.caption, employeeKeyedTable(table));
        }
    for (const EmployeeKeyedTable &keyed : employeeKeyedTables())
        if (!named.contains(keyed.table))
            add(personalFileCaption(eng), keyed);
}

void RenumberEmployee::move(int from, int to, const StepShown &shown) const
{
    QString lastCaption;
    for (const Move &each : moves_) {
        if (shown && each.caption != lastCaption)
            shown(each.caption);
        lastCaption = each.caption;
        Query update(databases_);
        update.setDatabaseFolder(folder_);
        update.setSql(QStringLiteral("UPDATE {db}.%1 SET %2 = :to WHERE %2 = :from")
                          .arg(quoteIdentifier(each.table), quoteIdentifier(each.keyField)));
        update.bind(QStringLiteral("to"), to);
        update.bind(QStringLiteral("from"), from);
        update.execute();
    }
}

void renumberCurrentEmployee(DataModule &data, const RenumberProgress &progress)
{
    Session &session = data.session();
    const bool eng = session.english;
    Table &master = data.employees;
    if (master.isEmpty())
        return; // no one to renumber
    if (!technicianCodeGiven(session, QStringLiteral("Enter Password"), InvalidCode))
        return;
    const int from = int(master.field("Nommer").asInteger());
    const QString question =
        pick(eng,
             QStringLiteral("Verander die nommer van die huidige persoon ? Indien oor "
                            "klokkaartstelsel beskik word weergawe 1.2 aanbeveel anders sal die "
                            "magneetnommers oor ingelees moet word."),
             QStringLiteral("Renumber current person. Clock system version must be 1.2 or higher - "
                            "otherwise magnet number will have to be re-entered. Continue?"));
    if (!yesToWarning(session.prompt, question))
        return;
    const std::optional<int> to = typedNewNumber(data);
    if (!to)
        return;
    const auto hold = holdOpenPayroll(session);
    if (!hold)
        return;
    {
        Transaction transaction(session.databases);
        RenumberEmployee(session.databases, master.databaseFolder(), eng)
            .move(from, *to, stepsOfEmployee(progress.shown, QString::number(from)));
        transaction.commit();
    }
    showOn(data, *to);
}

void renumberAllEmployees(DataModule &data, const RenumberProgress &progress)
{
    Session &session = data.session();
    const bool eng = session.english;
    if (!technicianCodeGiven(session, QStringLiteral("Enter Pawsword"), InvalidCode + u'.'))
        return;
    const QString backup = pick(
        eng,
        QStringLiteral("Hierdie proses kan lank duur - ongeveer 30 sekondes per persoon. Voordat "
                       "hernommer plaasvind moet 'n rugsteun gemaak word. Is 'n betroubare "
                       "rugsteun gedoen ?"),
        QStringLiteral("The renumbering process take long and may not be interrupted. Do a "
                       "backup first. Did you make a backup?"));
    const QString byGroup = pick(
        eng,
        QStringLiteral("Skep nuwe nommers kronologies en per werkspan vir alle persone. Indien "
                       "oor klokkaartstelsel beskik word weergawe 1.2 aanbeveel anders sal die "
                       "magneetnommers oor ingelees moet word. Gaan voort?"),
        QStringLiteral("This option creates new numbers and keep persons in one workgroup "
                       "together. Clock system version must be 1.2 or higher - otherwise magnet "
                       "numbers will have to be re-entered. Continue?"));
    if (!yesToWarning(session.prompt, backup) || !yesToWarning(session.prompt, byGroup))
        return;
    const QString folder = data.employees.databaseFolder();
    const std::optional<QList<Renumbering>> plan = planRenumbering(session, folder);
    if (!plan) {
        showOn(data, 0);
        return;
    }
    const auto hold = holdOpenPayroll(session);
    if (!hold)
        return;
    if (progress.started)
        progress.started(2 * int(plan->size()));
    {
        Transaction transaction(session.databases);
        const RenumberEmployee mover(session.databases, folder, eng);
        const auto pass = [&](auto from, auto to) {
            for (const Renumbering &each : *plan) {
                mover.move(from(each), to(each),
                           stepsOfEmployee(progress.shown, QString::number(each.from)));
                if (progress.stepped)
                    progress.stepped();
            }
        };
        const auto old = [](const Renumbering &each) { return each.from; };
        const auto lifted = [](const Renumbering &each) { return each.to + FreeRangeOffset; };
        const auto final = [](const Renumbering &each) { return each.to; };
        pass(old, lifted);
        pass(lifted, final);
        transaction.commit();
    }
    showOn(data, 0);
}

} // namespace velder
