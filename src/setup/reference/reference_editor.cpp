// Adding, editing and deleting reference rows.
#include "setup/reference/reference_editor.h"

#include "platform/db/table/table.h"
#include "platform/forms/typed_amount_field.h"
#include "platform/prompt/default_no.h"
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

// Shows why when a number field's text is no number.
bool ReferenceEditor::numbersValid(const QStringList &texts) const
{
    for (int i = 0; i < description_.fields.size(); ++i) {
        const ReferenceField &field = description_.fields[i];
        const QString text = texts.value(i);
        if (isNumber(field) &&
            !readTypedAmount(text, QLocale(), typedDecimals(table_.field(field.field).type()))) {
            prompt_.inform(notAnAmountText(field.column, text) + u'\n' +
                           description_.numbersInvalid);
            return false;
        }
    }
    return true;
}

void ReferenceEditor::write(const QStringList &texts)
{
    for (int i = 0; i < description_.fields.size(); ++i) {
        const ReferenceField &field = description_.fields[i];
        Field value = table_.field(field.field);
        if (isNumber(field))
            writeTypedAmount(value, texts.value(i), field.column);
        else
            value.setString(texts.value(i));
    }
}

bool ReferenceEditor::add(const QStringList &texts)
{
    if (!numbersValid(texts))
        return false;
    table_.append();
    try {
        write(texts);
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
    if (!numbersValid(texts))
        return false;
    table_.edit();
    write(texts);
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
    if (askDefaultNo(prompt_, description_.deleteQuestion + name.toUpper(),
                     QuestionKind::Warning) != Answer::Yes)
        return false;
    table_.deleteRecord();
    return true;
}

} // namespace velder
