// The month list, the hand-over amounts and their texts.
#include "returns/emp201/emp_month.h"

#include "core/session.h"
#include "platform/error.h"
#include "platform/money/rounding.h"
#include "platform/prompt/prompt.h"

namespace velder {

// Supplies the month texts, reads the hand-over amounts and formats them for display. Both ways a
// read can fail end in a message and an empty optional, so a caller only has to test the result.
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
        // An Error stops here and goes no further up to the caller.
        session.prompt.error(error.message());
        return std::nullopt;
    }
}

QString randText(Money amount)
{
    return QStringLiteral("R") + centsText(amount);
}

} // namespace velder
