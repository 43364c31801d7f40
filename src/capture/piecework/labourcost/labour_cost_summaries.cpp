// Summing the posted bundles of a range of periods.
#include "capture/piecework/labourcost/labour_cost_summaries.h"

#include "data/data_module.h"

#include <QLocale>

namespace velder {

namespace {

// Adds up cost, quantity and hours of posted bundles by costing account, activity or work group.
// Each summary first copies the matching bundles into these plain records, which frees the table
// from its filter again, and then compares every name of the group's own list with the copies.
// Those lists therefore decide the order of the rows, and a bundle whose group is not in the list
// gets no row. Rows without the needed figures are dropped at the end.
struct PostedBundle {
    QString costingAccount;
    QString activity;
    QString workgroup;
    Money cost;
    double qty = 0;
    double manHours = 0;
};

QString text(Table &table, const char *field)
{
    return table.field(QLatin1String(field)).asString();
}

// Drops whatever filter the table had, including one set before the summary began; the earlier
// filter is not put back.
void showAllBundles(Table &bundles)
{
    bundles.setFiltered(false);
    bundles.setFilter(Filter());
}

// The posted bundles whose period lies in the range, both ends included.
QList<PostedBundle> postedBundles(DataModule &data, PeriodRange range)
{
    Table &bundles = data.pieceworkBundles;
    Table &lines = data.pieceworkBundleLines;
    QList<PostedBundle> posted;
    bundles.setFiltered(false);
    bundles.setFilter(Filter::where(QStringLiteral("Period"), Filter::GreaterOrEqual, range.from)
                          .andWhere(QStringLiteral("Period"), Filter::LessOrEqual, range.to)
                          .andWhere(QStringLiteral("Posted"), Filter::Equal, true));
    bundles.setFiltered(true);
    // The filter must not outlive this walk, or the bundle table would go on showing only posted
    // bundles of the range. It is therefore cleared on failure as well, and the error passed on.
    try {
        for (bundles.first(); !bundles.eof(); bundles.next()) {
            // The values follow the order of the struct's members. The hours are left out and
            // start at 0, because they are summed from the lines below, while cost and quantity
            // come from the bundle's own fields.
            PostedBundle bundle{text(bundles, "CostingAccount"), text(bundles, "Activity"),
                                text(bundles, "Workgroup"),
                                bundles.field(QStringLiteral("Cost")).asMoney(),
                                bundles.field(QStringLiteral("TotQty")).asFloat()};
            for (lines.first(); !lines.eof(); lines.next())
                bundle.manHours += lines.field(QStringLiteral("HrsWorked")).asFloat();
            posted << bundle;
        }
    } catch (...) {
        showAllBundles(bundles);
        throw;
    }
    showAllBundles(bundles);
    return posted;
}

QStringList listOf(Table &table, const char *field)
{
    QStringList names;
    for (table.first(); !table.eof(); table.next())
        names << text(table, field);
    return names;
}

QStringList groupList(DataModule &data, CostGrouping grouping)
{
    switch (grouping) {
    case CostGrouping::CostingAccount:
        return listOf(data.costingAccounts, "CostingAccount");
    case CostGrouping::Activity:
        return listOf(data.costingActivities, "Activity");
    case CostGrouping::Workgroup:
        return listOf(data.workgroups, "Werkspan");
    }
    return {};
}

// Returns a reference into the bundle, so the result is valid only as long as the bundle is.
const QString &groupOf(const PostedBundle &bundle, CostGrouping grouping)
{
    switch (grouping) {
    case CostGrouping::CostingAccount:
        return bundle.costingAccount;
    case CostGrouping::Activity:
        return bundle.activity;
    case CostGrouping::Workgroup:
        break;
    }
    return bundle.workgroup;
}

void add(LabourCostRow &row, const PostedBundle &bundle)
{
    row.cost += bundle.cost;
    row.qty += bundle.qty;
    row.manHours += bundle.manHours;
}

// Looser than everyFigure: a row with no cost, 8 hours and quantity 5 passes here but not there.
bool anyFigure(const LabourCostRow &row)
{
    return !row.cost.isZero() || row.manHours != 0 || row.qty != 0;
}

bool everyFigure(const LabourCostRow &row)
{
    return !row.cost.isZero() && row.manHours != 0 && row.qty != 0;
}

} // namespace

std::optional<QString> refuseUnchosenPeriods(const QString &from, const QString &to)
{
    if (!from.isEmpty() && !to.isEmpty())
        return std::nullopt;
    return QStringLiteral(
        "Please select the From Period and To Period before clicking the Create Report button.");
}

QList<LabourCostRow> summariseLabourCost(DataModule &data, CostGrouping grouping, PeriodRange range)
{
    const QList<PostedBundle> bundles = postedBundles(data, range);
    QList<LabourCostRow> rows;
    for (const QString &name : groupList(data, grouping)) {
        LabourCostRow row;
        row.name = name;
        for (const PostedBundle &bundle : bundles)
            if (groupOf(bundle, grouping) == name)
                add(row, bundle);
        // An activity needs cost, hours and quantity all different from zero, whereas an account
        // or work group needs only a cost. With a cost of 100, 0 hours and quantity 5, an activity
        // is dropped and an account kept.
        const bool kept =
            grouping == CostGrouping::Activity ? everyFigure(row) : !row.cost.isZero();
        if (kept)
            rows << row;
    }
    return rows;
}

QList<AccountActivities> summariseActivitiesPerAccount(DataModule &data, PeriodRange range)
{
    const QList<PostedBundle> bundles = postedBundles(data, range);
    const QStringList activities = groupList(data, CostGrouping::Activity);
    QList<AccountActivities> accounts;
    for (const QString &name : groupList(data, CostGrouping::CostingAccount)) {
        AccountActivities account;
        account.account = name;
        for (const QString &activity : activities) {
            LabourCostRow row;
            row.name = activity;
            // Both names must match, so a bundle counts under one pairing of account and activity.
            for (const PostedBundle &bundle : bundles)
                if (bundle.costingAccount == name && bundle.activity == activity)
                    add(row, bundle);
            if (anyFigure(row))
                account.activities << row;
        }
        // Summed from all the account's bundles and not from the activity rows. If 300 of 500
        // belongs to listed activities, the account still shows 500 and its rows add up to 300.
        for (const PostedBundle &bundle : bundles)
            if (bundle.costingAccount == name)
                account.cost += bundle.cost;
        // Decided by cost alone, so an account whose costs come to zero disappears together with
        // any activities that have hours or quantities.
        if (!account.cost.isZero())
            accounts << account;
    }
    return accounts;
}

PeriodTexts periodTexts(DataModule &data, PeriodRange range, const QLocale &locale)
{
    Table &periods = data.periods;
    const auto dated = [&](qint64 period, const char *day) {
        QString result = QString::number(period) + QStringLiteral(" - ");
        // A period that is not found keeps its number without a date: period 7 then reads "7 - ".
        if (periods.locate({QStringLiteral("Periodenr")}, {period}))
            result +=
                locale.toString(periods.field(QLatin1String(day)).asDate(), QLocale::ShortFormat);
        return result;
    };
    // The range runs from the first day of its first period to the last day of its last, hence a
    // different date field for each end.
    return {dated(range.from, "Begindatum"), dated(range.to, "Einddatum")};
}

} // namespace velder
