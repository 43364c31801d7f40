// The bank account type codes.
#include "payslips/bankfiles/account_type_codes.h"

#include <optional>

namespace velder {

namespace {

struct AccountTypeText {
    const char *afrikaans;
    const char *english;
    int code;
};

constexpr AccountTypeText AccountTypeTexts[] = {
    {"Lopende rekening", "Current account", 1},           {"Spaarrekening", "Savings account", 2},
    {"Transmissierekening", "Transmission account", 3},   {"Verbandrekening", "Bond account", 4},
    {"Andele rekening", "Subscription Share account", 6},
};

std::optional<int> offeredTextCode(const QString &accountType)
{
    for (const AccountTypeText &text : AccountTypeTexts)
        if (accountType == QLatin1String(text.afrikaans) ||
            accountType == QLatin1String(text.english))
            return text.code;
    return std::nullopt;
}

} // namespace

int accountTypeCode(const QString &accountType)
{
    return offeredTextCode(accountType).value_or(2);
}

int capitecAccountTypeDigit(const QString &accountType)
{
    if (const std::optional<int> code = offeredTextCode(accountType))
        return *code;
    if (accountType.startsWith(u'L') || accountType.startsWith(u'C'))
        return 1;
    return accountType.startsWith(u'T') ? 3 : 2;
}

} // namespace velder
