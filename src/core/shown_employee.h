// Keeps the employee a view shows: the view is walked by a command, and shows
// the same employee (by `Nommer`) again when the command ends.
#pragma once

#include "platform/db/table/table.h"

namespace velder {

class KeepShownEmployee {
public:
    explicit KeepShownEmployee(Table &view)
        : view_(view), hadRow_(!view.isEmpty()),
          number_(hadRow_ ? view.field(QStringLiteral("Nommer")).asInteger() : 0)
    {}
    ~KeepShownEmployee()
    {
        if (hadRow_)
            view_.locate({QStringLiteral("Nommer")}, {number_});
    }
    KeepShownEmployee(const KeepShownEmployee &) = delete;
    KeepShownEmployee &operator=(const KeepShownEmployee &) = delete;

private:
    Table &view_;
    bool hadRow_;
    qint64 number_;
};

} // namespace velder
