// Walking the pay accounts, reading typed numbers and the pay sheet's copy.
#include "setup/accounts.h"

#include "platform/db/table.h"
#include "platform/error.h"

#include <QLocale>
#include <algorithm>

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

enum class BeyondFourDecimals { Refused, Rounded };

// The whole rands in the locale's grouping, the decimals as plain digits;
// the two are joined into Money's own text so that no double is involved.
// Rounding half away from zero needs only the fifth decimal.
std::optional<Money> readRegionalAmount(const QLocale &locale, const QString &text,
                                        BeyondFourDecimals beyondFour)
{
    QString rest = text.trimmed();
    QString sign;
    for (const QString &minus : {locale.negativeSign(), QStringLiteral("-")}) {
        if (rest.startsWith(minus)) {
            sign = QStringLiteral("-");
            rest = rest.mid(minus.size());
            break;
        }
    }
    const QString point = locale.decimalPoint();
    const qsizetype at = rest.indexOf(point);
    const QString whole = at < 0 ? rest : rest.left(at);
    QString decimals = at < 0 ? QString() : rest.mid(at + point.size());
    bool roundUp = false;
    if (beyondFour == BeyondFourDecimals::Rounded && decimals.size() > 4) {
        if (!std::all_of(decimals.begin(), decimals.end(), [](QChar c) { return c.isDigit(); }))
            return std::nullopt;
        roundUp = decimals.at(4).digitValue() >= 5;
        decimals.truncate(4);
    }
    QString rands;
    if (!whole.isEmpty()) {
        bool ok = false;
        const qulonglong value = locale.toULongLong(whole, &ok);
        if (!ok)
            return std::nullopt;
        rands = QString::number(value);
    }
    const std::optional<Money> amount = Money::parse(QString(sign + rands + u'.' + decimals));
    if (!amount || !roundUp)
        return amount;
    const Money lastDecimal = Money::fromUnits(1);
    return sign.isEmpty() ? *amount + lastDecimal : *amount - lastDecimal;
}

} // namespace

double floatFromText(const QString &text)
{
    bool ok = false;
    const double value = QLocale().toDouble(text.trimmed(), &ok);
    if (!ok)
        throw notAFloat(text);
    return value;
}

Money moneyFromText(const QString &text)
{
    const std::optional<Money> amount =
        readRegionalAmount(QLocale(), text, BeyondFourDecimals::Refused);
    if (!amount)
        throw notAFloat(text);
    return *amount;
}

std::optional<Money> roundedMoneyFromText(const QString &text, const QLocale &locale)
{
    return readRegionalAmount(locale, text, BeyondFourDecimals::Rounded);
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
    int loaded = 0;
    forEachPosition(accounts, [&](int position) {
        updateAccountSetup(session, accounts, position);
        loaded = position;
    });
    // With fewer than twenty rows the remaining accounts repeat the last one.
    for (int number = loaded + 1; loaded > 0 && number <= AccountCount; ++number)
        session.account(number) = session.account(loaded);
}

} // namespace velder
