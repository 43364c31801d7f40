// Removing one employee, or several marked ones, with the rows of their groups.
#include "employees/dismissal/employee_removal.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "employees/employee_keyed_tables.h"
#include "platform/db/databases.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "platform/i18n/texts.h"
#include "platform/prompt/default_no.h"
#include "platform/prompt/prompt.h"

namespace velder {

namespace {

const QString PaySheetTable = QStringLiteral("BSTAAT");

const QString ConfirmRemoval = QStringLiteral("Verwyder persoon permanent - is u seker? ");
const QString ConfirmMarked =
    QStringLiteral("Alle data van die gemerkte persone word permanent verwyder - is u seker? .");
const QString LastWarningMarked =
    QStringLiteral("LAASTE WAARSKUWING : Alle inligting van die gemerkte persone word permanent "
                   "verwyder - hierdie is nie net 'n ontslag opsie nie - is u seker? . ");
const QString ConfirmRemovalEnglish = QStringLiteral("Remove person permanently - are you sure? ");
const QString ConfirmMarkedEnglish =
    QStringLiteral("All data of the marked persons is removed permanently - are you sure? .");
const QString LastWarningMarkedEnglish =
    QStringLiteral("LAST WARNING : All information of the marked persons is removed permanently "
                   "- this is not merely a dismissal option - are you sure? . ");
const QString RemovalDone = QStringLiteral("Voltooi");

// Every row of one table with his number; a table the payroll lacks holds none.
void deleteKeyedRows(Databases &databases, const QString &folder, const EmployeeKeyedTable &keyed,
                     qint64 number)
{
    if (!databases.tableExists(folder, keyed.table))
        return;
    Table rows(databases, keyed.table);
    rows.setDatabaseFolder(folder);
    rows.setFilter(Filter::where(keyed.keyField, Filter::Equal, number));
    rows.setFiltered(true);
    rows.open();
    while (!rows.isEmpty())
        rows.deleteRecord();
}

// His pay-sheet row goes through paySheet, whose delete rule applies.
void deleteRows(DataModule &data, const QString &table, qint64 number)
{
    if (table == PaySheetTable) {
        if (data.paySheet.findKey({number}))
            data.paySheet.deleteRecord();
        return;
    }
    deleteKeyedRows(data.session().databases, data.employees.databaseFolder(),
                    employeeKeyedTable(table), number);
}

// The removal window shows the employee already; its captions take the step only.
EmployeeStepShown stepOnly(const StepShown &shown)
{
    return [shown](const QString &, const QString &step) {
        if (shown)
            shown(step);
    };
}

} // namespace

void removeEmployee(DataModule &data, const QList<RemovalStep> &steps, const StepShown &shown)
{
    const bool eng = data.session().english;
    const auto show = [&](const RemovalStep &step) {
        if (shown)
            shown(pick(eng, step.afrikaans, step.english));
    };
    Table &master = data.employees;
    const qint64 number = master.field("Nommer").asInteger();
    const ScopedOpen paySheet(data.paySheet);
    const ScopedOpen notes(data.employeeNotes);
    {
        Transaction transaction(data.session().databases);
        for (const RemovalStep &step : steps) {
            show(step);
            for (const QString &table : step.tables)
                deleteRows(data, table, number);
        }
        show(personalFileStep());
        master.deleteRecord();
        transaction.commit();
    }
    refreshEmployeeKeyedViews(data);
}

// The failure's message is shown; an Abort (a rule that stops without a word) shows nothing.
bool removeEmployeesInTurn(DataModule &data, const QList<qint64> &numbers,
                           const QList<RemovalStep> &steps, const EmployeeStepShown &shown)
{
    Table &employees = data.employees;
    for (qint64 number : numbers) {
        if (!employees.locate({QStringLiteral("Nommer")}, {number}))
            continue;
        const QString name = employees.field("Van & voorletters").asString();
        try {
            removeEmployee(data, steps, [&](const QString &step) {
                if (shown)
                    shown(name, step);
            });
        } catch (const Error &error) {
            data.session().prompt.error(error.message());
            return false;
        } catch (const Abort &) {
            return false;
        }
    }
    return true;
}

RemovalResult removeCurrentEmployee(DataModule &data, const StepShown &shown)
{
    if (askDefaultNo(data.session().prompt,
                     pick(data.session().english, ConfirmRemoval, ConfirmRemovalEnglish),
                     QuestionKind::Warning) != Answer::Yes)
        return RemovalResult::Declined;
    const qint64 number = data.employees.field("Nommer").asInteger();
    const bool removed =
        removeEmployeesInTurn(data, {number}, removalWindowSteps(), stepOnly(shown));
    return removed ? RemovalResult::Removed : RemovalResult::Failed;
}

void removeMarkedEmployees(DataModule &data, const QList<qint64> &numbers, const StepShown &shown)
{
    Prompt &prompt = data.session().prompt;
    const bool eng = data.session().english;
    if (askDefaultNo(prompt, pick(eng, ConfirmMarked, ConfirmMarkedEnglish),
                     QuestionKind::Warning) != Answer::Yes ||
        askDefaultNo(prompt, pick(eng, LastWarningMarked, LastWarningMarkedEnglish),
                     QuestionKind::Warning) != Answer::Yes)
        return;
    const bool completed =
        removeEmployeesInTurn(data, numbers, removalWindowSteps(), stepOnly(shown));
    if (completed)
        prompt.inform(RemovalDone);
}

} // namespace velder
