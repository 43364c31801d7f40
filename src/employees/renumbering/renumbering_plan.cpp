// Planning "&Renumber all employees": the limits, the work groups and the
// new numbers.
#include "employees/renumbering/renumbering_plan.h"

#include "core/session.h"
#include "employees/employee_keyed_tables.h"
#include "employees/employee_status.h"
#include "employees/employee_tables.h"
#include "platform/db/table/filter.h"
#include "platform/db/table/table.h"
#include "platform/i18n/texts.h"
#include "platform/prompt/prompt.h"

#include <QSet>

namespace velder {

namespace {

constexpr int MostEmployees = 4999;
constexpr int HighestNumberBefore = 24999;
constexpr int MostInactiveAtTheEnd = 2000;
constexpr int HighestActiveNumber = 5000;
constexpr int FirstInactiveNumber = 5001;

struct Employee {
    int number;
    bool active;
};

std::unique_ptr<Table> openEmployees(Session &session, const QString &folder,
                                     const Filter &filter = {})
{
    auto employees = std::make_unique<Table>(session.databases, QStringLiteral("AANSTEL"));
    employees->setDatabaseFolder(folder);
    employees->setIndexName(BrowsingIndex);
    employees->setFilter(filter);
    employees->setFiltered(!filter.isEmpty());
    employees->open();
    return employees;
}

// Every employee in the order "Numeries".
QList<Employee> employeesByBrowsingOrder(Session &session, const QString &folder)
{
    QList<Employee> employees;
    const auto rows = openEmployees(session, folder)
                          ->valuesOfRows({QStringLiteral("Nommer"), QStringLiteral("Aktief")});
    for (const QVariantList &row : rows)
        employees.append({row[0].toInt(), row[1].toString() == ActiveEmployee});
    return employees;
}

int inactiveAtTheEnd(const QList<Employee> &employees)
{
    int count = 0;
    for (auto employee = employees.rbegin(); employee != employees.rend() && !employee->active;
         ++employee)
        ++count;
    return count;
}

bool withinLimits(const QList<Employee> &employees)
{
    if (employees.size() > MostEmployees || inactiveAtTheEnd(employees) > MostInactiveAtTheEnd)
        return false;
    for (const Employee &employee : employees)
        if (employee.number > HighestNumberBefore)
            return false;
    return true;
}

QStringList workGroups(Session &session, const QString &folder)
{
    Table groups(session.databases, QStringLiteral("WSPAN"));
    groups.setDatabaseFolder(folder);
    groups.open();
    QStringList names;
    for (const QVariantList &row : groups.valuesOfRows({QStringLiteral("Werkspan")}))
        names.append(row[0].toString());
    return names;
}

// The employees group by group; one whose group is empty or missing is left out.
QList<Employee> employeesByWorkGroup(Session &session, const QString &folder)
{
    QList<Employee> ordered;
    QSet<int> placed;
    for (const QString &group : workGroups(session, folder)) {
        if (group.isEmpty())
            continue;
        const auto members =
            openEmployees(session, folder,
                          Filter::where(QStringLiteral("Werkspan"), Filter::Equal, group))
                ->valuesOfRows({QStringLiteral("Nommer"), QStringLiteral("Aktief")});
        for (const QVariantList &row : members) {
            const int number = row[0].toInt();
            if (!placed.contains(number)) {
                placed.insert(number);
                ordered.append({number, row[1].toString() == ActiveEmployee});
            }
        }
    }
    return ordered;
}

// Numbers under which rows lie that no employee holds.
QSet<int> numbersOfNoEmployee(Session &session, const QString &folder,
                              const QList<Employee> &employees)
{
    QSet<int> held = numbersHoldingRows(session.databases, folder);
    for (const Employee &employee : employees)
        held.remove(employee.number);
    return held;
}

int nextFree(int &counter, const QSet<int> &held)
{
    do
        ++counter;
    while (held.contains(counter));
    return counter;
}

// Nothing when the numbers given would leave their ranges.
std::optional<QList<Renumbering>> newNumbers(const QList<Employee> &ordered, const QSet<int> &held)
{
    for (int number : held)
        if (number >= FreeRangeOffset)
            return std::nullopt;
    int lastActive = 0;
    int lastInactive = FirstInactiveNumber - 1;
    QList<Renumbering> plan;
    for (const Employee &employee : ordered)
        plan.append({employee.number,
                     employee.active ? nextFree(lastActive, held) : nextFree(lastInactive, held)});
    if (lastActive > HighestActiveNumber || lastInactive + FreeRangeOffset > HighestEmployeeNumber)
        return std::nullopt;
    return plan;
}

} // namespace

std::optional<QList<Renumbering>> planRenumbering(Session &session, const QString &folder)
{
    const bool eng = session.english;
    const QString tooMany = pick(eng, QStringLiteral("Te veel werkers om hernommering te doen!"),
                                 QStringLiteral("Too many employees to renumber"));
    const QList<Employee> employees = employeesByBrowsingOrder(session, folder);
    if (!withinLimits(employees)) {
        session.prompt.error(tooMany);
        return std::nullopt;
    }
    const QList<Employee> ordered = employeesByWorkGroup(session, folder);
    if (ordered.size() != employees.size()) {
        session.prompt.error(pick(eng,
                                  QStringLiteral("Koppel eers alle werknemers aan 'n werkspan"),
                                  QStringLiteral("First link all employees to a workgroup")));
        return std::nullopt;
    }
    auto plan = newNumbers(ordered, numbersOfNoEmployee(session, folder, employees));
    if (!plan)
        session.prompt.error(tooMany);
    return plan;
}

} // namespace velder
