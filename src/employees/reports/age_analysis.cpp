// The age analysis's counting.
#include "employees/reports/age_analysis.h"

#include "platform/db/table/table.h"

#include <cmath>

namespace velder {

int ageGroup(double age, int lower, int upper)
{
    // Halves go to the even number: 50.5 is 50.
    const double whole = std::nearbyint(age);
    if (whole > upper)
        return 3;
    return whole < lower ? 1 : 2;
}

AgeCounts countAgeGroups(const QList<AgeEmployee> &employees, int lower, int upper)
{
    AgeCounts counts;
    for (const AgeEmployee &employee : employees) {
        if (employee.active != u"Aktief")
            continue;
        auto &byGender = employee.gender == u"Manlik" ? counts.male : counts.female;
        ++byGender[ageGroup(employee.age, lower, upper) - 1];
    }
    return counts;
}

AgeCounts analyseAges(Table &employees, int lower, int upper)
{
    auto [active, gender, age] =
        fieldsNamed<3>(employees, {QStringLiteral("Aktief"), QStringLiteral("Geslag"),
                                   QStringLiteral("Ouderdom1")});
    QList<AgeEmployee> list;
    for (employees.first(); !employees.eof(); employees.next())
        list.append({active.asString(), gender.asString(), age.asFloat()});
    employees.first();
    return countAgeGroups(list, lower, upper);
}

} // namespace velder
