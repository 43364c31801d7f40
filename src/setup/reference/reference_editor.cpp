// Adding, editing and deleting reference rows.
#include "setup/reference/reference_editor.h"

#include "platform/db/table.h"
#include "platform/prompt/prompt.h"

#include <QLocale>

namespace velder {

namespace {

bool isNumber(const ReferenceField &field)
{
    return field.input == ReferenceField::Input::Number;
}

} // namespace

ReferenceEditor::ReferenceEditor(Prompt &prompt, Table &table, const ReferenceTable &description)
    : prompt_(prompt), table_(table), description_(description)
{}

// The number fields' values in field order; nothing when one does not convert.
std::optional<QList<double>> ReferenceEditor::numbers(const QStringList &texts) const
{
    const QLocale locale;
    QList<double> values;
    for (int i = 0; i < description_.fields.size(); ++i) {
        if (!isNumber(description_.fields[i]))
            continue;
        bool converted = false;
        values.append(locale.toDouble(texts.value(i).trimmed(), &converted));
        if (!converted) {
            prompt_.inform(description_.numbersInvalid);
            return std::nullopt;
        }
    }
    return values;
}

void ReferenceEditor::write(const QStringList &texts, const QList<double> &numbers)
{
    auto number = numbers.cbegin();
    for (int i = 0; i < description_.fields.size(); ++i) {
        const ReferenceField &field = description_.fields[i];
        if (isNumber(field))
            table_.field(field.field).setFloat(*number++);
        else
            table_.field(field.field).setString(texts.value(i));
    }
}

bool ReferenceEditor::add(const QStringList &texts)
{
    const auto values = numbers(texts);
    if (!values)
        return false;
    table_.append();
    try {
        write(texts, *values);
        table_.post();
    } catch (...) {
        table_.cancel();
        throw;
    }
    return true;
}

QStringList ReferenceEditor::edit()
{
    table_.edit();
    const QLocale locale;
    QStringList texts;
    for (const ReferenceField &field : description_.fields) {
        const Field value = table_.field(field.field);
        if (isNumber(field) && !value.isNull())
            texts.append(locale.toString(value.asFloat(), 'g', 15));
        else
            texts.append(value.asString());
    }
    return texts;
}

bool ReferenceEditor::post(const QStringList &texts)
{
    const auto values = numbers(texts);
    if (!values)
        return false;
    table_.edit();
    write(texts, *values);
    table_.post();
    return true;
}

void ReferenceEditor::cancel()
{
    table_.cancel();
}

bool ReferenceEditor::deleteCurrent()
{
    const QString name = table_.field(description_.fields.front().field).asString();
    if (prompt_.ask(description_.deleteQuestion + name.toUpper(), QuestionKind::Warning,
                    Buttons::YesNo) != Answer::Yes)
        return false;
    table_.deleteRecord();
    return true;
}

} // namespace velder
