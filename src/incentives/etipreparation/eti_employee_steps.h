// The long ETI steps walk the employee master one employee at a time, each
// under a progress window of its own.
#pragma once

#include <QString>
#include <functional>

namespace velder {

struct Session;
class Table;

// `work` for every employee of `employees`, in its order, the progress window
// labelled `label` advancing after each.
void forEveryEmployee(Session &session, Table &employees, const QString &label,
                      const std::function<void()> &work);

} // namespace velder
