// For a walk that moves and edits a view's rows and reads none of its
// details: they stay on the row they followed last (Table::holdDetails)
// until release(), which has them follow the current row, instead of
// taking the link values of every row the walk comes to.  Gone without
// release() (a step that failed), it only lets them follow again: the
// rollback reads the rows again.
#pragma once

#include "platform/db/table/table.h"

namespace velder {

class DetailsHeld {
public:
    explicit DetailsHeld(Table &table);
    ~DetailsHeld();
    DetailsHeld(const DetailsHeld &) = delete;
    DetailsHeld &operator=(const DetailsHeld &) = delete;
    void release();

private:
    Table &table_;
    bool held_ = true;
};

} // namespace velder
