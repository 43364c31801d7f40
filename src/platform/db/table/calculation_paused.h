// For a walk that reads none of a view's calculated fields: they are not
// worked out on each row read and post (nor is anything read that the
// view's rule reads) until resume(), which works out the current row's.
// Gone without resume() (a step that failed), it only gives the rule back:
// the rollback reads the rows again.
#pragma once

#include "platform/db/table/table.h"

namespace velder {

class CalculationPaused {
public:
    explicit CalculationPaused(Table &table);
    ~CalculationPaused();
    CalculationPaused(const CalculationPaused &) = delete;
    CalculationPaused &operator=(const CalculationPaused &) = delete;
    void resume();

private:
    Table &table_;
    Table::Rule rule_;
    bool paused_ = true;
};

} // namespace velder
