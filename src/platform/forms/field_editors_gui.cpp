// Reading and posting the bound editors.
#include "platform/forms/field_editors_gui.h"

#include "platform/db/table.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <algorithm>

namespace velder {

namespace {

const QString IsoDate = QStringLiteral("yyyy-MM-dd");

} // namespace

FieldEditors::FieldEditors(Table &table) : table_(table) {}

void FieldEditors::add(const QString &field, std::function<QString()> text,
                       std::function<void(const QString &)> show)
{
    bindings_.append({field, std::move(text), std::move(show), QString()});
    readOne(bindings_.last());
}

QLineEdit *FieldEditors::lineEdit(const QString &field, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(field);
    if (const FieldDef &def = table_.field(field).def(); def.type == FieldType::Alpha)
        edit->setMaxLength(def.size);
    add(
        field, [edit] { return edit->text(); },
        [edit](const QString &text) { edit->setText(text); });
    return edit;
}

QComboBox *FieldEditors::comboBox(const QString &field, const QStringList &choices, QWidget *parent)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(field);
    list->addItems(choices);
    add(
        field, [list] { return list->currentText(); },
        [list](const QString &text) { list->setCurrentIndex(list->findText(text)); });
    return list;
}

QDateEdit *FieldEditors::dateEdit(const QString &field, QWidget *parent)
{
    auto *edit = new QDateEdit(parent);
    edit->setObjectName(field);
    edit->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    edit->setCalendarPopup(true);
    // The lowest date stands for an empty field.
    edit->setSpecialValueText(QStringLiteral(" "));
    add(
        field,
        [edit] {
            return edit->date() == edit->minimumDate() ? QString() : edit->date().toString(IsoDate);
        },
        [edit](const QString &text) {
            const QDate date = QDate::fromString(text, IsoDate);
            edit->setDate(date.isValid() ? date : edit->minimumDate());
        });
    return edit;
}

void FieldEditors::readOne(Binding &binding)
{
    const bool hasRecord = table_.isActive() && !table_.isEmpty();
    binding.show(hasRecord ? table_.field(binding.field).asString() : QString());
    binding.loaded = binding.text();
}

void FieldEditors::read()
{
    for (Binding &binding : bindings_)
        readOne(binding);
}

bool FieldEditors::modified() const
{
    return std::any_of(bindings_.begin(), bindings_.end(),
                       [](const Binding &binding) { return binding.text() != binding.loaded; });
}

void FieldEditors::post()
{
    if (!modified())
        return;
    table_.edit(); // starts a record in an empty table
    try {
        for (const Binding &binding : bindings_)
            if (const QString text = binding.text(); text != binding.loaded)
                table_.field(binding.field).setString(text);
        table_.post();
    } catch (...) {
        table_.cancel();
        throw;
    }
    read();
}

void FieldEditors::cancel()
{
    read();
}

void FieldEditors::first()
{
    table_.first();
    read();
}

} // namespace velder
