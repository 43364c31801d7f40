// The month list, the hand-over amounts and their texts.
#include "returns/emp_month.h"

#include "core/session.h"
#include "platform/error.h"
#include "platform/prompt/prompt.h"

namespace velder {

const QStringList &empMonths()
{
    static const QStringList months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return months;
}

std::optional<EmpHandOver> empMonthAmounts(Session &session)
{
    try {
        const std::optional<EmpHandOver> amounts = readEmpHandOver(empHandOverFolder(session));
        if (!amounts)
            session.prompt.warn(
                QStringLiteral("Please click on VERWERK/PROCESS first, then UPDATE the period."));
        return amounts;
    } catch (const Error &error) {
        session.prompt.error(error.message());
        return std::nullopt;
    }
}

QString randText(Money amount)
{
    QString text = amount.toString(4);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return QStringLiteral("R") + text;
}

} // namespace velder
