// Record rules of the planning views: people and cost per job title, man-hours
// per activity and minutes per duty.
#pragma once

namespace velder {

class DataModule;

void installPlanningRules(DataModule &data);

} // namespace velder
