// Record rules of the job titles, activities and duties.
#include "data/recordrules/planning_rules.h"

#include "data/data_module.h"

#include <cmath>
#include <limits>

namespace velder {

namespace {

// People needed for a job title: its man-hours over the hours one person
// works, rounded to a whole person (ties to even, the default rounding
// mode), and what they cost.  A count beyond the integer field's range (hours
// of 0 and many man-hours) leaves both empty rather than failing every read.
void calculateStaffing(Table &job)
{
    const double hours = job.field("Ure").asFloat();
    const double people =
        std::nearbyint(job.field("BManure").asFloat() / (hours == 0 ? 0.0000001 : hours));
    if (std::fabs(people) > std::numeric_limits<qint32>::max())
        return;
    job.field("BLede").setInteger(qint64(people));
    job.field("BKoste").setMoney(
        Money::fromDouble(hours * job.field("Uurtarief").asFloat() * people));
}

} // namespace

void installPlanningRules(DataModule &data)
{
    data.jobTitles.addCalculatedField(longInt("BLede"));
    data.jobTitles.addCalculatedField(money("BKoste"));
    data.jobTitles.setOnCalcFields(calculateStaffing);

    data.plannedActivities.addCalculatedField(number("Manuur"));
    data.plannedActivities.setOnCalcFields([](Table &activity) {
        activity.field("Manuur").setFloat(activity.field("Hoev").asFloat() *
                                          activity.field("Tydsduur").asFloat());
    });

    data.duties.addCalculatedField(number("Subtot"));
    data.duties.setOnCalcFields([](Table &duty) {
        duty.field("Subtot").setFloat(duty.field("Minute").asFloat() *
                                      duty.field("Freq").asFloat());
    });
}

} // namespace velder
