// Bundle numbers and the filters of the bundle list.
#include "capture/piecework/bundles/bundle_list.h"

#include "core/session.h"
#include "data/data_module.h"
#include "platform/db/connection/query.h"
#include "platform/db/table/table.h"

namespace velder {

namespace {

// A count over the bundles' own table, whatever the view shows or filters.
qint64 countBundles(DataModule &data, const QString &condition, const QVariant &number = {})
{
    Table &bundles = data.pieceworkBundles;
    Query query(data.session().databases);
    query.setDatabaseFolder(bundles.databaseFolder());
    query.setSql(QStringLiteral("SELECT COUNT(*) AS Bundles FROM {db}.\"%1\"%2")
                     .arg(bundles.tableName(), condition));
    if (number.isValid())
        query.bind(QStringLiteral(":number"), number);
    query.open();
    return query.value(QStringLiteral("Bundles")).toLongLong();
}

} // namespace

int bundlesNumbered(DataModule &data, qint64 number)
{
    return int(countBundles(data, QStringLiteral(" WHERE \"No\" = :number"), number));
}

qint64 proposeBundleNumber(DataModule &data)
{
    qint64 number = std::max<qint64>(countBundles(data, QString()), 1);
    while (bundlesNumbered(data, number) > 0)
        ++number;
    return number;
}

std::optional<QString> refuseTakenNumber(DataModule &data, qint64 number)
{
    if (bundlesNumbered(data, number) == 0)
        return std::nullopt;
    return QStringLiteral("Bundle number %1 already exists.").arg(number);
}

void filterBundles(Table &bundles, BundleFilter filter)
{
    bundles.setFiltered(false);
    if (filter == BundleFilter::All) {
        bundles.setFilter(Filter());
        return;
    }
    bundles.setFilter(
        Filter::where(QStringLiteral("Posted"), Filter::Equal, filter == BundleFilter::Posted));
    bundles.setFiltered(true);
}

} // namespace velder
