// Keeps a table open for the life of a form.  A table that was open already
// belongs to whoever opened it and stays open afterwards.
#pragma once

#include "platform/db/table/table.h"

namespace velder {

class ScopedOpen {
public:
    explicit ScopedOpen(Table &table) : table_(table), openedHere_(!table.isActive())
    {
        table_.open();
    }
    ~ScopedOpen()
    {
        if (openedHere_)
            table_.close();
    }
    ScopedOpen(const ScopedOpen &) = delete;
    ScopedOpen &operator=(const ScopedOpen &) = delete;

private:
    Table &table_;
    bool openedHere_;
};

} // namespace velder
