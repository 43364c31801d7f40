// Checking and storing new activities and costing accounts.
#include "setup/piecework/piecework_activities.h"

#include "platform/db/table/table.h"
#include "platform/money/money.h"
#include "setup/accounts/accounts.h"

#include <array>

namespace velder {

namespace {

struct NumberEdit {
    QString ActivityEntry::*text;
    const char *field;
    bool money;
    const char *caption;
};

// In the order they are checked.
constexpr std::array<NumberEdit, 5> NumberEdits{{
    {&ActivityEntry::tariff, "Tariff", true, "Tariff"},
    {&ActivityEntry::highTariff, "HighTariff", true, "High Tariff"},
    {&ActivityEntry::lowTariff, "LowTariff", true, "Low Tariff"},
    {&ActivityEntry::highQty, "HighQty", false, "High Qty"},
    {&ActivityEntry::lowQty, "LowQty", false, "Low Qty"},
}};

// A tariff is read as typed, never through a double, so that every decimal
// up to the fourth is kept exactly.
std::optional<QString> storeNumber(Table &activities, const NumberEdit &edit, const QString &text,
                                   const QLocale &locale)
{
    const QString invalid =
        QStringLiteral("Invalid number in %1 field.").arg(QLatin1String(edit.caption));
    Field field = activities.field(QLatin1String(edit.field));
    if (edit.money) {
        const std::optional<Money> tariff = roundedMoneyFromText(text, locale);
        if (!tariff)
            return invalid;
        field.setMoney(*tariff);
        return std::nullopt;
    }
    bool isNumber = false;
    const double value = locale.toDouble(text, &isNumber);
    if (!isNumber)
        return invalid;
    field.setFloat(value);
    return std::nullopt;
}

std::optional<QString> storeActivity(Table &activities, const ActivityEntry &entry,
                                     const QLocale &locale)
{
    if (entry.activity.isEmpty())
        return QStringLiteral("Fill in the Activity field.");
    activities.field(QStringLiteral("Activity")).setString(entry.activity);
    for (const NumberEdit &edit : NumberEdits) {
        const QString &text = entry.*edit.text;
        if (text.isEmpty())
            continue;
        const std::optional<QString> refused = storeNumber(activities, edit, text, locale);
        if (refused)
            return refused;
    }
    if (entry.account < 1 || entry.account > 10)
        return QStringLiteral("Select an Account to link to the Activity.");
    activities.field(QStringLiteral("Account")).setInteger(entry.account);
    if (entry.slidingScale < 0 || entry.slidingScale >= slidingScaleMethods().size())
        return QStringLiteral("Select a Sliding Scale for the Activity.");
    activities.field(QStringLiteral("SlidingScale")).setInteger(entry.slidingScale);
    activities.field(QStringLiteral("Unit")).setString(entry.unit);
    activities.post();
    return std::nullopt;
}

} // namespace

const QStringList &slidingScaleMethods()
{
    static const QStringList methods{QStringLiteral("Flat standard rate"),
                                     QStringLiteral("Specified High and Low Qty Limits"),
                                     QStringLiteral("Standard Deviation"),
                                     QStringLiteral("Average is the lower limit"),
                                     QStringLiteral("Same tariff + avg quantity for all"),
                                     QStringLiteral("Actual fruit qty avg of group")};
    return methods;
}

std::optional<QString> addActivity(Table &activities, const ActivityEntry &entry,
                                   const QLocale &locale)
{
    activities.append();
    const std::optional<QString> warning = storeActivity(activities, entry, locale);
    if (warning)
        activities.cancel();
    return warning;
}

std::optional<QString> addCostingAccount(Table &costingAccounts, const QString &account,
                                         const QString &description)
{
    if (account.isEmpty())
        return QStringLiteral("Fill in the new Costing Account.");
    costingAccounts.append();
    costingAccounts.field(QStringLiteral("CostingAccount")).setString(account);
    costingAccounts.field(QStringLiteral("Description")).setString(description);
    costingAccounts.post();
    return std::nullopt;
}

QString deleteActivityQuestion(Table &activities)
{
    return QStringLiteral("Delete Activity : ") +
           activities.field(QStringLiteral("Activity")).asString().toUpper();
}

QString deleteCostingAccountQuestion(Table &costingAccounts)
{
    return QStringLiteral("Delete Costing Account : ") +
           costingAccounts.field(QStringLiteral("CostingAccount")).asString().toUpper();
}

} // namespace velder
