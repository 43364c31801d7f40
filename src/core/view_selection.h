// Which rows a view shows and in what order: taken before a form that filters
// and orders a shared view for itself, and put back once it has closed.
#pragma once

#include "platform/db/table/filter.h"
#include "platform/db/table/table.h"

namespace velder {

struct ViewSelection {
    Filter filter;
    bool filtered = false;
    QString order;

    static ViewSelection of(const Table &view)
    {
        return {view.filter(), view.filtered(), view.indexName()};
    }

    void restoreTo(Table &view) const
    {
        view.setFiltered(false);
        view.setFilter(filter);
        view.setFiltered(filtered);
        view.setIndexName(order);
    }
};

} // namespace velder
