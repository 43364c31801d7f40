// Walking the pay accounts, reading typed numbers and the pay sheet's copy.
#include "setup/accounts/accounts.h"

#include "platform/db/table/table.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "platform/money/typed_amount.h"

#include <QLocale>
#include <cmath>

namespace velder {

void forEachAccount(Table &accounts, const std::function<void(int number)> &visit)
{
    for (accounts.first(); !accounts.eof(); accounts.next()) {
        const int number = int(accounts.field("No").asInteger());
        if (number >= 1 && number <= AccountCount)
            visit(number);
    }
}

void forEachPosition(Table &accounts, const std::function<void(int position)> &visit)
{
    accounts.first();
    for (int position = 1; position <= AccountCount && !accounts.eof(); ++position) {
        visit(position);
        accounts.next();
    }
}

void editRow(Table &table, const std::function<void()> &write)
{
    table.edit();
    try {
        write();
        table.post();
    } catch (...) {
        table.cancel();
        throw;
    }
}

namespace {

Error notAFloat(const QString &text)
{
    return Error(QStringLiteral("'%1' is not a valid floating point value").arg(text));
}

} // namespace

double floatFromText(const QString &text)
{
    bool ok = false;
    const double value = QLocale().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value)) // Qt reads "nan" and "inf" as numbers
        throw notAFloat(text);
    return value;
}

Money moneyFromText(const QString &text)
{
    const std::optional<Money> amount = readTypedAmount(text);
    if (!amount)
        throw notAFloat(text);
    return *amount;
}

std::optional<Money> roundedMoneyFromText(const QString &text, const QLocale &locale)
{
    return readTypedAmount(text, locale, ExtraDecimals::Rounded);
}

int integerFromText(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        throw Error(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return value;
}

void updateAccountSetup(Session &session, Table &accounts, int number)
{
    // The pay sheet's copy holds at most 20 characters of each text.
    const auto text = [&accounts](const char *field) {
        return accounts.field(QString::fromLatin1(field)).asString().left(20);
    };
    AccountSettings &account = session.account(number);
    account.name = text("Beskrywing");
    account.unit = text("Eenh");
    account.sarsCode = text("Kode");
    account.resetMode = int(accounts.field("Vaste").asInteger());
    account.paidInMoney = accounts.field("Natura").asInteger() == 1;
    account.taxablePercent = accounts.field("Bel").asFloat();
    account.uifPercent = accounts.field("WVF").asFloat();
}

void loadAccountSetup(Session &session, Table &accounts)
{
    // One read of the payroll: the walk's rows come in blocks, not a statement
    // (on a server a round trip) each.
    Transaction reading(session.databases);
    int loaded = 0;
    forEachPosition(accounts, [&](int position) {
        updateAccountSetup(session, accounts, position);
        loaded = position;
    });
    reading.commit();
    // With fewer than twenty rows the remaining accounts repeat the last one.
    for (int number = loaded + 1; loaded > 0 && number <= AccountCount; ++number)
        session.account(number) = session.account(loaded);
}

} // namespace velder
