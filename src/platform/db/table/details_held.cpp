// Holding a view's details back for the length of a walk.
#include "platform/db/table/details_held.h"

namespace velder {

DetailsHeld::DetailsHeld(Table &table) : table_(table)
{
    table_.holdDetails(true);
}

DetailsHeld::~DetailsHeld()
{
    if (held_)
        table_.holdDetails(false);
}

void DetailsHeld::release()
{
    held_ = false;
    table_.releaseDetails();
}

} // namespace velder
