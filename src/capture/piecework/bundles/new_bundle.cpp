// The new-bundle panel's steps: the proposal, the activity's defaults and
// the stored bundle with its lines.
#include "capture/piecework/bundles/new_bundle.h"

#include "capture/piecework/bundles/bundle_list.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/db/transactions/transaction.h"

#include <memory>

namespace velder {

namespace {

// A view of its own over the rows of `like`'s table that pass the filter, in
// the order of `index`, so that the form's views do not move.
std::unique_ptr<Table> ownView(DataModule &data, Table &like, const QString &index,
                               const Filter &filter)
{
    // A second Table object on the same table name and folder has its own cursor, index and
    // filter. Walking it therefore leaves the record position of `like` alone, and the caller owns
    // the view through the returned pointer.
    auto view = std::make_unique<Table>(data.session().databases, like.tableName());
    view->setDatabaseFolder(like.databaseFolder());
    view->setIndexName(index);
    // Setting a filter does not replace switching it on; both are done before open(), so the first
    // row seen already passes.
    view->setFilter(filter);
    view->setFiltered(true);
    view->open();
    return view;
}

// The activity of that exact name; the last one where several carry it.
std::unique_ptr<Table> activityNamed(DataModule &data, const QString &activity)
{
    auto view = ownView(data, data.costingActivities, QStringLiteral("Main"),
                        Filter::where(QStringLiteral("Activity"), Filter::Equal, activity));
    // Callers must test for null: an unknown name gives no view at all rather than an empty one.
    if (view->isEmpty())
        return nullptr;
    // Leaves the view standing on the row to read, so callers can take its fields without moving
    // it. With two rows of the same name, the second in "Main" order supplies the tariff and
    // limits.
    view->last();
    return view;
}

// The checks of the panel's "Add", in the order the clerk meets them.
std::optional<QString> missingChoice(const NewBundle &bundle)
{
    // The order of the rows is the order of the warnings. A panel with neither workgroup nor
    // activity chosen gets only "No Workgroup selected", since the loop below returns at the first
    // check that is true.
    const std::pair<bool, const char *> checks[] = {
        {bundle.number.trimmed().isEmpty(), "No Number given to the Bundle"},
        {bundle.workgroup.isEmpty(), "No Workgroup selected"},
        {bundle.activity.isEmpty(), "No Activity selected"},
        {bundle.costingAccount.isEmpty(), "No Costing Account selected"},
        {bundle.type != PieceworkType && bundle.type != TimeworkType, "No Type selected"},
    };
    for (const auto &[missing, warning] : checks)
        if (missing)
            return QString::fromLatin1(warning);
    return std::nullopt;
}

// A whole number as typed, or nothing.
std::optional<qint64> wholeNumber(const QString &typed)
{
    // toLongLong() gives 0 on failure, so the flag is what tells a typed "0" from text that is no
    // number. " 12 " gives 12, while "", "12a" and "1.5" give nothing.
    bool isNumber = false;
    const qint64 number = typed.trimmed().toLongLong(&isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}

// Writes the bundle's own row as not posted. Fields left out here, such as the totals, stay as
// append() sets them up. It runs inside the transaction opened by addBundle(), which has already
// checked the number and the week.
void storeBundleRow(DataModule &data, const NewBundle &bundle, qint64 number,
                    std::optional<qint64> week)
{
    Table &bundles = data.pieceworkBundles;
    bundles.append();
    bundles.field(QStringLiteral("No")).setInteger(number);
    bundles.field(QStringLiteral("Posted")).setBool(false);
    bundles.field(QStringLiteral("Period")).setInteger(bundle.period);
    bundles.field(QStringLiteral("Workgroup")).setString(bundle.workgroup);
    bundles.field(QStringLiteral("Activity")).setString(bundle.activity);
    bundles.field(QStringLiteral("CostingAccount")).setString(bundle.costingAccount);
    bundles.field(QStringLiteral("Date")).setDate(bundle.date);
    bundles.field(QStringLiteral("DayOfWeek")).setString(dayOfWeekText(bundle.date));
    // A blank week leaves the field unset, which is different from week 0.
    if (week)
        bundles.field(QStringLiteral("WeekNo")).setInteger(*week);
    bundles.field(QStringLiteral("Type")).setString(bundle.type);
    // The position in the list of methods; -1 is stored when none was chosen.
    bundles.field(QStringLiteral("SlidingScale")).setInteger(bundle.slidingScale);
    // Tariffs and limits are written only where the activity gave them, so an absent default is
    // not recorded as zero.
    if (bundle.highTariff)
        bundles.field(QStringLiteral("SS_HighTariff")).setMoney(*bundle.highTariff);
    if (bundle.lowTariff)
        bundles.field(QStringLiteral("SS_LowTariff")).setMoney(*bundle.lowTariff);
    if (bundle.upperLimit)
        bundles.field(QStringLiteral("SS_UpperLimit")).setFloat(*bundle.upperLimit);
    if (bundle.lowerLimit)
        bundles.field(QStringLiteral("SS_LowerLimit")).setFloat(*bundle.lowerLimit);
    bundles.post();
}

// One line for every worker of the group paid this period, in the pay
// sheet's order.
void storeLines(DataModule &data, const NewBundle &bundle, qint64 number)
{
    // Whether this holds a value decides the tariff for the whole loop. For piecework every line
    // gets the activity's one tariff, or zero money if the activity is not found; for other work
    // it stays empty and each worker's own "Tarief1" is used.
    std::optional<Money> pieceTariff;
    if (bundle.type == PieceworkType) {
        const auto activity = activityNamed(data, bundle.activity);
        pieceTariff = activity ? activity->field(QStringLiteral("Tariff")).asMoney() : Money();
    }
    // Both conditions must hold: the worker belongs to the bundle's workgroup and the "Betaal"
    // field carries the text "Betaal". If no worker passes, the loop adds nothing and the bundle
    // is stored without lines.
    const auto workers =
        ownView(data, data.paySheet, QStringLiteral("Numeries"),
                Filter::where(QStringLiteral("Werkspan"), Filter::Equal, bundle.workgroup)
                    .andWhere(QStringLiteral("Betaal"), Filter::Equal, QStringLiteral("Betaal")));
    Table &lines = data.pieceworkBundleLines;
    for (workers->first(); !workers->eof(); workers->next()) {
        lines.append();
        // The bundle number ties the line to its bundle; it is the same number storeBundleRow()
        // wrote.
        lines.field(QStringLiteral("BundleNo")).setInteger(number);
        lines.field(QStringLiteral("WorkerNo"))
            .setInteger(workers->field(QStringLiteral("Nommer")).asInteger());
        lines.field(QStringLiteral("Name"))
            .setString(workers->field(QStringLiteral("Naam")).asString());
        // An activity tariff of zero still counts as a value, so value_or() falls back to
        // "Tarief1" only when the optional is empty.
        lines.field(QStringLiteral("Tariff"))
            .setMoney(pieceTariff.value_or(workers->field(QStringLiteral("Tarief1")).asMoney()));
        lines.post();
    }
}

} // namespace

QString dayOfWeekText(const QDate &date)
{
    static const char *const Days[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    // Qt numbers the days from Monday as 1 to Sunday as 7, hence the minus one: a Sunday reads
    // Days[6], "Sun". An invalid date has day 0 and would read before the array, so it gives an
    // empty text instead.
    return date.isValid() ? QString::fromLatin1(Days[date.dayOfWeek() - 1]) : QString();
}

NewBundle startNewBundle(DataModule &data, const QDate &today)
{
    NewBundle bundle;
    // The number is held as text because the clerk may retype it; addBundle() turns it back into a
    // number and checks it again.
    bundle.number = QString::number(proposeBundleNumber(data));
    bundle.period = data.company.field(QStringLiteral("Periode")).asInteger();
    bundle.date = today;
    return bundle;
}

void chooseActivity(DataModule &data, NewBundle &bundle, const QString &activity)
{
    bundle.activity = activity;
    // The name is taken over before this lookup, so the bundle carries it even when no such
    // activity is found and the function returns early.
    const auto chosen = activityNamed(data, activity);
    if (!chosen)
        return;
    // Copies a default only when the activity's field is filled, which keeps a missing value apart
    // from a zero one.
    const auto copyMoney = [&chosen](const char *field, std::optional<Money> &into) {
        const Field value = chosen->field(QLatin1String(field));
        if (!value.isNull())
            into = value.asMoney();
    };
    const auto copyQuantity = [&chosen](const char *field, std::optional<double> &into) {
        const Field value = chosen->field(QLatin1String(field));
        if (!value.isNull())
            into = value.asFloat();
    };
    const Field method = chosen->field(QStringLiteral("SlidingScale"));
    // A null method becomes -1, the index at which a combo box shows no choice.
    bundle.slidingScale = method.isNull() ? -1 : int(method.asInteger());
    copyMoney("HighTariff", bundle.highTariff);
    copyMoney("LowTariff", bundle.lowTariff);
    copyQuantity("HighQty", bundle.upperLimit);
    copyQuantity("LowQty", bundle.lowerLimit);
}

std::optional<QString> addBundle(DataModule &data, const NewBundle &bundle)
{
    // All refusals come before the transaction is opened, so a refused bundle has written nothing.
    if (auto missing = missingChoice(bundle))
        return missing;
    const auto number = wholeNumber(bundle.number);
    if (!number)
        return QStringLiteral("Bundle number '%1' is not a whole number.").arg(bundle.number);
    // Checked on the converted number, so "007" and "7" count as the same one.
    if (auto taken = refuseTakenNumber(data, *number))
        return taken;
    const auto week = wholeNumber(bundle.weekNo);
    // An empty week and an unreadable one both give no number; only the typed text tells them
    // apart. Blank passes and is stored as no week, while "3x" is refused.
    if (!bundle.weekNo.trimmed().isEmpty() && !week)
        return QStringLiteral("Week No '%1' is not a whole number.").arg(bundle.weekNo);
    // The row and its lines go in under one commit, so a bundle is not stored with only part of
    // its lines.
    Transaction transaction(data.session().databases);
    storeBundleRow(data, bundle, *number, week);
    storeLines(data, bundle, *number);
    transaction.commit();
    return std::nullopt;
}

} // namespace velder
