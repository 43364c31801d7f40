// "Share Total Qty" and "Enter Hrs Worked".
#include "capture/piecework/bundles/bundle_line_fills.h"

#include "core/session.h"
#include "data/data_module.h"
#include "platform/db/transactions/transaction.h"
#include "platform/money/typed_amount.h"

namespace velder {

namespace {

// Sets the field of every line to the value, then shows the first line.
std::optional<QString> fillLines(DataModule &data, const QString &typed, const QString &field,
                                 bool shared)
{
    const auto number = readTypedAmount(typed);
    if (!number)
        return QStringLiteral("The value entered is not a valid number.");
    Table &lines = data.pieceworkBundleLines;
    if (lines.isEmpty())
        return std::nullopt;
    const double value = number->toDouble() / (shared ? lines.recordCount() : 1);
    Transaction transaction(data.session().databases);
    for (lines.first(); !lines.eof(); lines.next()) {
        lines.edit();
        lines.field(field).setFloat(value);
        lines.post();
    }
    transaction.commit();
    lines.first();
    return std::nullopt;
}

} // namespace

std::optional<QString> shareTotalQty(DataModule &data, const QString &typed)
{
    return fillLines(data, typed, QStringLiteral("Qty"), true);
}

std::optional<QString> enterHoursWorked(DataModule &data, const QString &typed)
{
    return fillLines(data, typed, QStringLiteral("HrsWorked"), false);
}

} // namespace velder
