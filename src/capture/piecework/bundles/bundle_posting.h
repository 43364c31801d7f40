// "Post All Bundles": the open period's bundles into the pay sheets as one
// quantity and one rate per worker and earning line, the piecework hours into
// the employee file, and every bundle of the period marked posted.
#pragma once

namespace velder {

class Prompt;
class DataModule;

// Asks twice, refuses a period with an unposted line without earnings, then
// writes the bundles, the pay sheets and the employee file in one
// transaction.  Leaves the bundles unfiltered, except after the refusal,
// when they show the period's unposted bundles.
void postAllBundles(Prompt &prompt, DataModule &data);

} // namespace velder
