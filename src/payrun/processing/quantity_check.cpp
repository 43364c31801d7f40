// The pay run's check of the earning quantities.
#include "payrun/processing/quantity_check.h"

#include "core/account_roles.h"
#include "data/paysheet/line_descriptions.h"
#include "data/paysheet/pay_sheet_fields.h"
#include "payrun/pay_marks.h"
#include "platform/db/table/table.h"

namespace velder {

namespace {

// Where fields() puts Nommer, Betaal, Naam and line 1's description.
constexpr int NumberPlace = 0, PaidPlace = 1, NamePlace = 2, FirstLinePlace = 3;

} // namespace

QuantityCheck::QuantityCheck(DataModule &data) : accountNames_(accountNames(data)) {}

const QStringList &QuantityCheck::fields()
{
    static const QStringList read = [] {
        const PaySheetLineFields &lines = paySheetLineFields();
        QStringList fields{"Nommer", "Betaal", "Naam"};
        for (int line = 0; line < EarningAccountCount; ++line)
            fields << lines.descriptions[line] << lines.Hoev[line];
        return fields;
    }();
    return read;
}

QStringList QuantityCheck::belowNothing(const std::function<QVariant(int place)> &valueAt) const
{
    QStringList found;
    if (valueAt(PaidPlace).toString() != PaidMark)
        return found;
    for (int line = 1; line <= EarningAccountCount; ++line) {
        const int at = FirstLinePlace + 2 * (line - 1);
        const double quantity = valueAt(at + 1).toDouble();
        if (quantity >= 0)
            continue;
        found.append(QStringLiteral("%1 %2: line %3 %4, %5")
                         .arg(valueAt(NumberPlace).toLongLong())
                         .arg(valueAt(NamePlace).toString().trimmed())
                         .arg(line)
                         .arg(lineDescriptionOf(line, valueAt(at).toString(), accountNames_))
                         .arg(quantity));
    }
    return found;
}

QStringList linesBelowNothing(Table &paySheets, DataModule &data)
{
    const QuantityCheck check(data);
    QStringList found;
    paySheets.forEachRowValues(QuantityCheck::fields(), [&](const QVariantList &row) {
        found += check.belowNothing([&row](int place) { return row[place]; });
    });
    return found;
}

QString belowNothingText(const QStringList &lines)
{
    return QStringLiteral("Pay-sheet lines hold a quantity below nothing, which no line pays: "
                          "%1. Type what each line pays this period, 0 or more (pay taken "
                          "back goes on a deduction line), and process again. Nothing was "
                          "processed.")
        .arg(lines.join(QStringLiteral("; ")));
}

} // namespace velder
