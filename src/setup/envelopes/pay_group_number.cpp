// Reading a typed pay group number.
#include "setup/envelopes/pay_group_number.h"

#include "platform/error.h"

namespace velder {

std::optional<int> payGroupNumberIn(const QString &text)
{
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(number) : std::nullopt;
}

int payGroupNumber(const QString &text)
{
    const std::optional<int> number = payGroupNumberIn(text);
    if (!number)
        throw Error(QStringLiteral("'%1' is not a valid pay group number").arg(text));
    return *number;
}

} // namespace velder
