// Record rules of the planning views: people and cost per job title, man-hours
// per activity and minutes per duty.
#pragma once

namespace velder {

class TFormdata;

void installPlanningRules(TFormdata &data);

} // namespace velder
