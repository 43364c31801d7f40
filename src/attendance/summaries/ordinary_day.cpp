// An employee's ordinary day by his register, the normal hours setup or the shift.
#include "attendance/summaries/ordinary_day.h"

#include "attendance/dayrows/normal_hours.h"

namespace velder {

OrdinaryDays::OrdinaryDays(Table &periodDays, const ClockSettings &settings,
                           const SystemFormats &formats)
    : periodDays_(periodDays), settings_(settings), formats_(formats)
{}

double OrdinaryDays::of(double registerDay, int shift, const LunchBreak &lunch)
{
    if (registerDay > 0)
        return registerDay;
    auto known = setupDays_.find(shift);
    if (known == setupDays_.end())
        known = setupDays_.insert(
            shift, netOfLunch(setupDayHours(periodDays_, settings_, shift, formats_), lunch));
    return *known;
}

} // namespace velder
