// Building filters.
#include "platform/db/table/filter.h"

namespace velder {

Filter Filter::where(const QString &field, Op op, const QVariant &value, bool caseInsensitive)
{
    // Built through andWhere(), so a one-condition filter and a chained one are put together the
    // same way.
    Filter filter;
    filter.andWhere(field, op, value, caseInsensitive);
    return filter;
}

Filter &Filter::andWhere(const QString &field, Op op, const QVariant &value, bool caseInsensitive)
{
    conditions_.append(Condition{field, op, value, caseInsensitive});
    return *this;
}

Filter &Filter::andAnyOf(const QList<Filter> &alternatives)
{
    // The whole list becomes one group beside the plain conditions, and even an empty list makes
    // isEmpty() answer false.
    groups_.append(alternatives);
    return *this;
}

QStringList Filter::fieldNames() const
{
    QStringList names;
    for (const Condition &condition : conditions_)
        names.append(condition.field);
    // An alternative is a Filter that may hold groups itself, so this recurses; repeated names
    // stay in the list.
    for (const QList<Filter> &group : groups_)
        for (const Filter &alternative : group)
            names.append(alternative.fieldNames());
    return names;
}

} // namespace velder
