// Building filters.
#include "platform/db/filter.h"

namespace velder {

Filter Filter::where(const QString &field, Op op, const QVariant &value, bool caseInsensitive)
{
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
    groups_.append(alternatives);
    return *this;
}

} // namespace velder
