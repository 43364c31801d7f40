// Reading and posting the bound editors.
#include "platform/forms/field_editors_gui.h"

#include "platform/db/table.h"
#include "platform/forms/amount_field_check_gui.h"
#include "platform/forms/typed_date_edit_gui.h"
#include "platform/money/typed_amount.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <algorithm>

namespace velder {

namespace {

const QString IsoDate = QStringLiteral("yyyy-MM-dd");

bool holdsAmount(FieldType type)
{
    return type == FieldType::Money || type == FieldType::Number;
}

// An amount as typed.  Other text (blank, or a floating value with more than
// four decimals) goes to the field as it is, which refuses what is no number.
void writeAmount(Field &value, const QString &typed)
{
    const std::optional<Money> amount = readTypedAmount(typed);
    if (!amount)
        value.setString(typed);
    else if (value.type() == FieldType::Money)
        value.setMoney(*amount);
    else
        value.setFloat(amount->toDouble());
}

} // namespace

FieldEditors::FieldEditors(Table &table, Prompt &prompt) : table_(table), prompt_(prompt) {}

void FieldEditors::add(const QString &field, std::function<QString()> text,
                       std::function<void(const QString &)> show)
{
    addBinding({field, std::move(text),
                [show = std::move(show)](const Field *value) {
                    show(value ? value->asString() : QString());
                },
                [](Field &value, const QString &typed) { value.setString(typed); }, QString()});
}

void FieldEditors::addBinding(Binding binding)
{
    table_.field(binding.field); // refuses an unknown field now
    bindings_.append(std::move(binding));
    readOne(bindings_.last());
}

QLineEdit *FieldEditors::lineEdit(const QString &field, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(field);
    const FieldDef &def = table_.field(field).def();
    if (def.type == FieldType::Alpha)
        edit->setMaxLength(def.size);
    add(
        field, [edit] { return edit->text(); },
        [edit](const QString &text) { edit->setText(text); });
    if (holdsAmount(def.type)) {
        bindings_.last().write = writeAmount;
        // A floating value may hold more decimals than an amount.
        checkAmountWhenLeft(edit, field, prompt_,
                            def.type == FieldType::Number ? ExtraDecimals::Rounded
                                                          : ExtraDecimals::Refused);
    }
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

TypedDateEdit *FieldEditors::dateEdit(const QString &field, QWidget *parent)
{
    auto *edit = new TypedDateEdit(prompt_, QDate(), QStringLiteral("yyyy/MM/dd"), parent);
    edit->setObjectName(field);
    edit->setEmptyAllowed(true);
    add(
        field, [edit] { return edit->date().toString(IsoDate); },
        [edit](const QString &text) { edit->setDate(QDate::fromString(text, IsoDate)); });
    return edit;
}

QPlainTextEdit *FieldEditors::memo(const QString &field, QWidget *parent)
{
    auto *edit = new QPlainTextEdit(parent);
    edit->setObjectName(field);
    add(
        field, [edit] { return edit->toPlainText(); },
        [edit](const QString &text) { edit->setPlainText(text); });
    return edit;
}

QComboBox *FieldEditors::booleanList(const QString &field, QWidget *parent)
{
    static const QStringList Choices = {QStringLiteral("False"), QStringLiteral("True")};
    auto *list = new QComboBox(parent);
    list->setObjectName(field);
    list->addItems(Choices);
    addBinding({field, [list] { return list->currentText(); },
                [list](const Field *value) {
                    list->setCurrentIndex(value && !value->isNull() ? int(value->asBool()) : -1);
                },
                [](Field &value, const QString &typed) { value.setBool(typed == Choices.last()); },
                QString()});
    return list;
}

QLabel *FieldEditors::display(const QString &field, QWidget *parent,
                              std::function<QString(const Field &)> format)
{
    auto *label = new QLabel(parent);
    label->setObjectName(field);
    if (!format)
        format = [](const Field &value) { return value.asString(); };
    addBinding({field,
                {},
                [label, format = std::move(format)](const Field *value) {
                    label->setText(value ? format(*value) : QString());
                },
                {},
                QString()});
    return label;
}

QLabel *FieldEditors::picture(const QString &field, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(field);
    label->setAlignment(Qt::AlignCenter);
    addBinding({field,
                {},
                [label](const Field *value) {
                    const QImage image = value ? QImage::fromData(value->asBytes()) : QImage();
                    if (image.isNull()) {
                        label->clear();
                        return;
                    }
                    label->setPixmap(QPixmap::fromImage(image).scaled(
                        label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
                },
                {},
                QString()});
    return label;
}

void FieldEditors::readOne(Binding &binding)
{
    const bool hasRecord = table_.isActive() && !table_.isEmpty();
    if (hasRecord) {
        const Field value = table_.field(binding.field);
        binding.show(&value);
    } else {
        binding.show(nullptr);
    }
    if (binding.text)
        binding.loaded = binding.text();
}

void FieldEditors::read()
{
    for (Binding &binding : bindings_)
        readOne(binding);
}

bool FieldEditors::modified() const
{
    return std::any_of(bindings_.begin(), bindings_.end(), [](const Binding &binding) {
        return binding.text && binding.text() != binding.loaded;
    });
}

void FieldEditors::post()
{
    if (!modified())
        return;
    table_.edit(); // starts a record in an empty table
    try {
        for (const Binding &binding : bindings_) {
            if (!binding.text)
                continue;
            if (const QString text = binding.text(); text != binding.loaded) {
                Field value = table_.field(binding.field);
                binding.write(value, text);
            }
        }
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

void FieldEditors::moveWith(const std::function<void()> &move)
{
    post();
    move();
    read();
}

} // namespace velder
