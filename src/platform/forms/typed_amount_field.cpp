// Writing typed amounts into money and floating fields.
#include "platform/forms/typed_amount_field.h"

#include "platform/db/table/field.h"
#include "platform/error.h"

namespace velder {

namespace {

// A floating value typed with more than four decimals keeps them when it is
// plain ("7.33333"), else they are rounded ("7,33333").
std::optional<double> floatingValue(const QString &typed)
{
    bool plain = false;
    const double number = typed.trimmed().toDouble(&plain);
    if (plain)
        return number;
    if (const auto rounded = readTypedAmount(typed, QLocale(), ExtraDecimals::Rounded))
        return rounded->toDouble();
    return std::nullopt;
}

} // namespace

bool takesTypedAmount(FieldType type)
{
    return type == FieldType::Money || type == FieldType::Number;
}

ExtraDecimals typedDecimals(FieldType type)
{
    return type == FieldType::Number ? ExtraDecimals::Rounded : ExtraDecimals::Refused;
}

void writeTypedAmount(Field &field, const QString &typed, const QString &name)
{
    if (typed.trimmed().isEmpty()) {
        field.clear();
        return;
    }
    if (const std::optional<Money> amount = readTypedAmount(typed)) {
        if (field.type() == FieldType::Money)
            field.setMoney(*amount);
        else
            field.setFloat(amount->toDouble());
        return;
    }
    if (field.type() == FieldType::Number) {
        if (const std::optional<double> number = floatingValue(typed)) {
            field.setFloat(*number);
            return;
        }
    }
    throw Error(notAnAmountText(name, typed));
}

} // namespace velder
