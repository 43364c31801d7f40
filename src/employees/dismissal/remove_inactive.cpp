// Removing every inactive employee.
#include "employees/dismissal/remove_inactive.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "employees/dismissal/employee_removal.h"
#include "employees/employee_status.h"
#include "employees/employee_tables.h"
#include "platform/i18n/texts.h"
#include "platform/prompt/default_no.h"
#include "platform/prompt/prompt.h"

#include <QList>

namespace velder {

namespace {

const QString Questions[] = {
    QStringLiteral("Verwyder almal wat op onaktief gestel is? Hierdie prosedure moet slegs na "
                   "jaarafsluting gedoen word - is u seker?"),
    QStringLiteral("Verwyder almal wat op onaktief gestel is? Het u 'n rugsteun gemaak?"),
    QStringLiteral("Alle data van die onaktiewe persone word permanent verwyder - is u seker? ."),
    QStringLiteral("LAASTE WAARSKUWING - Verwyder almal wat op onaktief gestel is? - IS U SEKER?"),
};
const QString QuestionsEnglish[] = {
    QStringLiteral("Remove all who are set to inactive? This procedure must only be done after "
                   "the year end - are you sure?"),
    QStringLiteral("Remove all who are set to inactive? Have you made a backup?"),
    QStringLiteral("All data of the inactive persons is removed permanently - are you sure? ."),
    QStringLiteral("LAST WARNING - Remove all who are set to inactive? - ARE YOU SURE?"),
};

bool allAnsweredYes(Prompt &prompt, bool eng)
{
    for (const QString &question : eng ? QuestionsEnglish : Questions)
        if (askDefaultNo(prompt, question, QuestionKind::Warning) != Answer::Yes)
            return false;
    return true;
}

QList<qint64> inactiveNumbers(Table &employees)
{
    QList<qint64> numbers;
    for (employees.first(); !employees.eof(); employees.next())
        if (employees.field("Aktief").asString() == InactiveEmployee)
            numbers.append(employees.field("Nommer").asInteger());
    return numbers;
}

} // namespace

void runRemoveInactive(Session &session, DataModule &data, const EmployeeStepShown &shown)
{
    if (!allAnsweredYes(session.prompt, session.english))
        return;
    const ScopedOpen employees(data.employees);
    data.employees.setIndexName(ByNumberIndex);
    const bool completed =
        removeEmployeesInTurn(data, inactiveNumbers(data.employees), inactiveRemovalSteps(), shown);
    data.employees.setIndexName(BrowsingIndex);
    if (completed)
        session.prompt.inform(QStringLiteral("Voltooi"));
}

} // namespace velder
