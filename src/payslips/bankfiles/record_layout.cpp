// Building fixed-width records from their field tables.
#include "payslips/bankfiles/record_layout.h"

#include "payslips/bankfiles/field_formatters.h"
#include "platform/error.h"

namespace velder {

namespace {

template <typename T> const T &valueOf(const RecordValues &values, const FieldLayout &field)
{
    const auto found = values.find(QString::fromLatin1(field.value));
    if (found == values.end() || !std::holds_alternative<T>(found->second))
        throw Error(QStringLiteral("The record has no %1.").arg(QString::fromLatin1(field.value)));
    return std::get<T>(found->second);
}

int digitCount(const QString &text)
{
    int count = 0;
    for (const QChar character : text)
        count += character >= u'0' && character <= u'9' ? 1 : 0;
    return count;
}

QString checkedDigits(const FieldLayout &field, const QString &text)
{
    if (digitCount(text) > field.width)
        throw Error(QStringLiteral("the %1 \"%2\" has more than %3 digits")
                        .arg(QString::fromLatin1(field.value), text)
                        .arg(field.width));
    return digitsZeroPad(field.width, text);
}

QString checkedAmount(const FieldLayout &field, Money amount, const QString &text, QChar fill)
{
    if (text.size() > field.width)
        throw Error(QStringLiteral("the %1 %2 does not fit its %3 places")
                        .arg(QString::fromLatin1(field.value), amountText(amount))
                        .arg(field.width));
    return fillAlignRight(text, field.width, fill);
}

QString checkedVerbatim(const FieldLayout &field, const QString &text)
{
    if (text.size() != field.width)
        throw Error(QStringLiteral("the %1 \"%2\" must be %3 characters long")
                        .arg(QString::fromLatin1(field.value), text)
                        .arg(field.width));
    return text;
}

QString fieldContent(const FieldLayout &field, const RecordValues &values)
{
    switch (field.routine) {
    case Routine::Literal:
        return QString::fromLatin1(field.value);
    case Routine::Blanks:
        return padText(field.width, QStringLiteral(" "));
    case Routine::Text:
        return padText(field.width, valueOf<QString>(values, field));
    case Routine::Digits:
        return checkedDigits(field, valueOf<QString>(values, field));
    case Routine::Number:
        return numberZeroPad(field.width, valueOf<qint64>(values, field));
    case Routine::Cents:
    case Routine::CentsBlankFilled: {
        const Money amount = valueOf<Money>(values, field);
        return checkedAmount(field, amount, amountCentsText(amount),
                             field.routine == Routine::Cents ? u'0' : u' ');
    }
    case Routine::Amount: {
        const Money amount = valueOf<Money>(values, field);
        return checkedAmount(field, amount, amountText(amount), u'0');
    }
    case Routine::Zeros:
        return repeatText(field.width, QStringLiteral("0"));
    case Routine::Date:
        return valueOf<QDate>(values, field).toString(QStringLiteral("yyyyMMdd"));
    case Routine::Verbatim:
        return checkedVerbatim(field, valueOf<QString>(values, field));
    }
    return {};
}

} // namespace

QString buildRecord(const RecordLayout &layout, const RecordValues &values)
{
    QString record;
    record.reserve(layout.length);
    for (const FieldLayout &field : layout.fields) {
        const QString content = fieldContent(field, values);
        if (field.position != record.size() + 1 || content.size() != field.width)
            throw Error(QStringLiteral("The %1 record's field at %2 does not fit its layout.")
                            .arg(QString::fromLatin1(layout.kind))
                            .arg(field.position));
        record += content;
    }
    if (record.size() != layout.length)
        throw Error(QStringLiteral("The %1 record is %2 characters long instead of %3.")
                        .arg(QString::fromLatin1(layout.kind))
                        .arg(record.size())
                        .arg(layout.length));
    return record;
}

QString buildRecordFor(const QString &who, const RecordLayout &layout, const RecordValues &values)
{
    try {
        return buildRecord(layout, values);
    } catch (const Error &error) {
        throw Error(QStringLiteral("%1: %2. No file was written.").arg(who, error.message()));
    }
}

QString fieldText(const QString &record, const FieldLayout &field)
{
    return record.mid(field.position - 1, field.width);
}

const FieldLayout &fieldNamed(const RecordLayout &layout, const char *name)
{
    for (const FieldLayout &field : layout.fields)
        if (field.routine != Routine::Literal && qstrcmp(field.value, name) == 0)
            return field;
    throw Error(QStringLiteral("The %1 record has no %2.")
                    .arg(QString::fromLatin1(layout.kind), QString::fromLatin1(name)));
}

} // namespace velder
