// Holding a view's calculated fields back for the length of a walk.
#include "platform/db/table/calculation_paused.h"

namespace velder {

CalculationPaused::CalculationPaused(Table &table) : table_(table), rule_(table.onCalcFields())
{
    table_.setOnCalcFields({});
}

CalculationPaused::~CalculationPaused()
{
    if (paused_)
        table_.setOnCalcFields(std::move(rule_));
}

void CalculationPaused::resume()
{
    table_.setOnCalcFields(std::move(rule_));
    paused_ = false;
    if (table_.isActive() && table_.state() == DatasetState::Browse)
        table_.calculateFields();
}

} // namespace velder
