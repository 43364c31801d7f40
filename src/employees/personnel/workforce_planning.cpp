// The planning dialog's three calculators.
#include "employees/personnel/workforce_planning.h"

#include "core/session.h"
#include "data/data_module.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "platform/money/rounding.h"

#include <QHash>
#include <QList>
#include <cmath>

namespace velder {

namespace {

struct PlannedActivity {
    QString job;
    QString department;
    double manHours = 0;
};

// The employees in service under one job title or department.
struct InService {
    double hours = 0;
    double cost = 0;
    int members = 0;
};

struct JobTitle {
    QString name;
    double hours = 0; // `Ure`, per member and pay period
    double rate = 0;  // `Uurtarief`
};

QList<PlannedActivity> plannedActivities(DataModule &data)
{
    Table &activities = data.plannedActivities;
    QList<PlannedActivity> found;
    for (activities.first(); !activities.eof(); activities.next())
        found.append({activities.field(QStringLiteral("Pos")).asString(),
                      activities.field(QStringLiteral("Dept")).asString(),
                      activities.field(QStringLiteral("Manuur")).asFloat()});
    return found;
}

// The master's employees grouped by `Posbenaming` or `Departement`.
QHash<QString, InService> employeesBy(DataModule &data, const QString &groupField)
{
    Table master(data.session().databases, data.employees.definition());
    master.setDatabaseFolder(data.employees.databaseFolder());
    master.open();
    QHash<QString, InService> groups;
    for (master.first(); !master.eof(); master.next()) {
        InService &group = groups[master.field(groupField).asString()];
        const double hours = master.field(QStringLiteral("Werksure")).asFloat();
        group.hours += hours;
        group.cost += hours * master.field(QStringLiteral("Uurtarief")).asMoney().toDouble();
        ++group.members;
    }
    return groups;
}

QList<JobTitle> jobTitles(DataModule &data)
{
    Table &titles = data.jobTitles;
    QList<JobTitle> found;
    for (titles.first(); !titles.eof(); titles.next())
        found.append({titles.field(QStringLiteral("Posbenaming")).asString(),
                      titles.field(QStringLiteral("Ure")).asFloat(),
                      titles.field(QStringLiteral("Uurtarief")).asFloat()});
    return found;
}

double manHoursWhere(const QList<PlannedActivity> &activities,
                     const std::function<bool(const PlannedActivity &)> &counts)
{
    double sum = 0;
    for (const PlannedActivity &activity : activities)
        if (counts(activity))
            sum += activity.manHours;
    return sum;
}

// A share in percent, with a tiny total in place of none.
double percentOf(double part, double total)
{
    return part / (total == 0 ? 0.0001 : total) * 100;
}

// Step 1 of the job-title and department calculators: the planned and
// in-service man hours, cost and members of each row; returns the totals of
// the planned and the in-service man hours.
std::pair<double, double> writeManHours(Table &rows, const QString &nameField,
                                        const std::function<double(const QString &)> &planned,
                                        const QHash<QString, InService> &inService)
{
    double plannedTotal = 0;
    double inServiceTotal = 0;
    for (rows.first(); !rows.eof(); rows.next()) {
        const QString name = rows.field(nameField).asString();
        const InService staff = inService.value(name);
        rows.edit();
        rows.field(QStringLiteral("BManure")).setFloat(planned(name));
        rows.field(QStringLiteral("WManure")).setFloat(staff.hours);
        rows.field(QStringLiteral("WKoste")).setMoney(currencyRound(staff.cost));
        rows.field(QStringLiteral("WLede")).setFloat(staff.members);
        rows.post();
        plannedTotal += rows.field(QStringLiteral("BManure")).asFloat();
        inServiceTotal += staff.hours;
    }
    return {plannedTotal, inServiceTotal};
}

// A department's planned members per job title, held as fractions.
struct DepartmentPlan {
    double members = 0;
    double cost = 0;
};

DepartmentPlan departmentPlan(const QString &department, const QList<JobTitle> &titles,
                              const QList<PlannedActivity> &activities)
{
    DepartmentPlan plan;
    for (const JobTitle &title : titles) {
        // A title without hours has no activities here (refused before).
        const double members = manHoursWhere(activities,
                                             [&](const PlannedActivity &activity) {
                                                 return activity.department == department &&
                                                        activity.job == title.name;
                                             }) /
                               (title.hours == 0 ? 0.0000001 : title.hours);
        plan.members += members;
        plan.cost += title.rate * title.hours * members;
    }
    return plan;
}

// A job title without hours would make its planned members endless.
void refuseTitlesWithoutHours(Table &departments, const QList<JobTitle> &titles,
                              const QList<PlannedActivity> &activities)
{
    for (departments.first(); !departments.eof(); departments.next()) {
        const QString department = departments.field(QStringLiteral("Departement")).asString();
        for (const JobTitle &title : titles)
            for (const PlannedActivity &activity : activities)
                if (title.hours == 0 && activity.department == department &&
                    activity.job == title.name)
                    throw Error(QStringLiteral("Job title '%1' has no hours per period - planned "
                                               "members cannot be worked out")
                                    .arg(title.name));
    }
}

} // namespace

double calculateActivityShares(DataModule &data)
{
    Table &activities = data.plannedActivities;
    const double total = manHoursWhere(plannedActivities(data), [](auto &) { return true; });
    const double divisor = total == 0 ? 0.00001 : total;
    Transaction transaction(data.session().databases);
    for (activities.first(); !activities.eof(); activities.next()) {
        activities.edit();
        activities.field(QStringLiteral("Pers"))
            .setFloat(activities.field(QStringLiteral("Manuur")).asFloat() / divisor * 100);
        activities.post();
    }
    transaction.commit();
    return total;
}

JobTitleTotals calculateJobTitles(DataModule &data)
{
    Table &titles = data.jobTitles;
    const QList<PlannedActivity> activities = plannedActivities(data);
    Transaction transaction(data.session().databases);
    const auto [plannedTotal, inServiceTotal] = writeManHours(
        titles, QStringLiteral("Posbenaming"),
        [&](const QString &title) {
            return manHoursWhere(
                activities, [&](const PlannedActivity &activity) { return activity.job == title; });
        },
        employeesBy(data, QStringLiteral("Posbenaming")));
    JobTitleTotals totals;
    for (titles.first(); !titles.eof(); titles.next()) {
        titles.edit();
        titles.field(QStringLiteral("Bpers"))
            .setFloat(percentOf(titles.field(QStringLiteral("BManure")).asFloat(), plannedTotal));
        titles.field(QStringLiteral("WPers"))
            .setFloat(percentOf(titles.field(QStringLiteral("WManure")).asFloat(), inServiceTotal));
        titles.post();
        totals.plannedCost += titles.field(QStringLiteral("BKoste")).asMoney();
        totals.costInService += titles.field(QStringLiteral("WKoste")).asMoney();
        totals.plannedMembers += double(titles.field(QStringLiteral("BLede")).asInteger());
        totals.membersInService += titles.field(QStringLiteral("WLede")).asFloat();
    }
    transaction.commit();
    return totals;
}

DepartmentTotals calculateDepartments(DataModule &data)
{
    Table &departments = data.departments;
    const QList<PlannedActivity> activities = plannedActivities(data);
    const QList<JobTitle> titles = jobTitles(data);
    refuseTitlesWithoutHours(departments, titles, activities);
    Transaction transaction(data.session().databases);
    const auto [plannedTotal, inServiceTotal] = writeManHours(
        departments, QStringLiteral("Departement"),
        [&](const QString &department) {
            return manHoursWhere(activities, [&](const PlannedActivity &activity) {
                return activity.department == department;
            });
        },
        employeesBy(data, QStringLiteral("Departement")));
    DepartmentTotals totals;
    for (departments.first(); !departments.eof(); departments.next()) {
        const DepartmentPlan plan = departmentPlan(
            departments.field(QStringLiteral("Departement")).asString(), titles, activities);
        departments.edit();
        departments.field(QStringLiteral("BLede")).setInteger(qint64(std::nearbyint(plan.members)));
        departments.field(QStringLiteral("BKoste")).setMoney(currencyRound(plan.cost));
        departments.field(QStringLiteral("BPers"))
            .setFloat(
                percentOf(departments.field(QStringLiteral("BManure")).asFloat(), plannedTotal));
        departments.field(QStringLiteral("Wpers"))
            .setFloat(
                percentOf(departments.field(QStringLiteral("WManure")).asFloat(), inServiceTotal));
        departments.post();
        totals.plannedCost += departments.field(QStringLiteral("BKoste")).asMoney();
        totals.costInService += departments.field(QStringLiteral("WKoste")).asMoney();
    }
    transaction.commit();
    return totals;
}

QString plannedHoursText(double hours)
{
    return QString::asprintf("%8.1f", hours);
}

QString membersText(double members)
{
    return QString::asprintf("%8.2f", members);
}

QString costText(Money cost)
{
    return centsText(cost).rightJustified(12);
}

} // namespace velder
