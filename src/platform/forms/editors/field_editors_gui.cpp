// Reading and posting the bound editors.
#include "platform/forms/editors/field_editors_gui.h"

#include "platform/db/db_errors.h"
#include "platform/db/table/table.h"
#include "platform/error.h"
#include "platform/forms/editors/amount_field_check_gui.h"
#include "platform/forms/editors/shown_caption_gui.h"
#include "platform/forms/editors/text_field_check_gui.h"
#include "platform/forms/editors/typed_date_edit_gui.h"
#include "platform/forms/typed_amount_field.h"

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

} // namespace

// Whether the person can change the editor now.
bool isWritable(const QWidget *editor)
{
    if (const auto *edit = qobject_cast<const QLineEdit *>(editor))
        return !edit->isReadOnly();
    if (const auto *memo = qobject_cast<const QPlainTextEdit *>(editor))
        return !memo->isReadOnly();
    return qobject_cast<const QComboBox *>(editor) && editor->isEnabled();
}

void setWritable(QWidget *editor, bool writable)
{
    if (auto *edit = qobject_cast<QLineEdit *>(editor))
        edit->setReadOnly(!writable);
    else if (auto *memo = qobject_cast<QPlainTextEdit *>(editor))
        memo->setReadOnly(!writable);
    else
        editor->setEnabled(writable);
}

FieldEditors::FieldEditors(Table &table, Prompt &prompt) : table_(&table), prompt_(prompt) {}

void FieldEditors::add(QWidget *editor, const QString &field, std::function<QString()> text,
                       std::function<void(const QString &)> show)
{
    addBinding({field, std::move(text),
                [show = std::move(show)](const Field *value) {
                    show(value ? value->asString() : QString());
                },
                [](Field &value, const QString &typed) { value.setString(typed); }, QString(),
                editor});
}

void FieldEditors::addBinding(Binding binding)
{
    table_->field(binding.field); // refuses an unknown field now
    bindings_.append(std::move(binding));
    readOne(bindings_.last());
}

QLineEdit *FieldEditors::lineEdit(const QString &field, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(field);
    const FieldDef &def = table_->field(field).def();
    if (def.type == FieldType::Alpha)
        edit->setMaxLength(def.size);
    add(
        edit, field, [edit] { return edit->text(); },
        [edit](const QString &text) { edit->setText(text); });
    if (takesTypedAmount(def.type)) {
        bindings_.last().write = [edit](Field &value, const QString &typed) {
            writeTypedAmount(value, typed, shownCaption(edit, value.name()));
        };
        checkAmountWhenLeft(edit, field, prompt_, typedDecimals(def.type));
    }
    return edit;
}

QLineEdit *FieldEditors::numberEdit(const QString &field, QWidget *parent,
                                    std::function<double(const QString &typed)> read)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(field);
    add(
        edit, field, [edit] { return edit->text(); },
        [edit](const QString &text) { edit->setText(text); });
    bindings_.last().write = [read](Field &value, const QString &typed) {
        if (typed.trimmed().isEmpty())
            value.clear();
        else
            value.setFloat(read(typed));
    };
    checkTextWhenLeft(edit, prompt_, [read](const QString &typed) {
        try {
            read(typed);
            return QString();
        } catch (const Error &error) {
            return error.message();
        }
    });
    return edit;
}

QComboBox *FieldEditors::comboBox(const QString &field, const QStringList &choices, QWidget *parent)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(field);
    list->addItems(choices);
    add(
        list, field, [list] { return list->currentText(); },
        [list](const QString &text) { list->setCurrentIndex(list->findText(text)); });
    return list;
}

QComboBox *FieldEditors::lookupList(const QString &field, const QList<LookupItem> &items,
                                    QWidget *parent)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(field);
    for (const LookupItem &item : items)
        list->addItem(item.text, item.key);
    add(
        list, field, [list] { return list->currentData().toString(); },
        [list](const QString &key) { list->setCurrentIndex(list->findData(key)); });
    return list;
}

TypedDateEdit *FieldEditors::dateEdit(const QString &field, QWidget *parent)
{
    auto *edit = new TypedDateEdit(prompt_, QDate(), QStringLiteral("yyyy/MM/dd"), parent);
    edit->setObjectName(field);
    edit->setEmptyAllowed(true);
    add(
        edit, field, [edit] { return edit->date().toString(IsoDate); },
        [edit](const QString &text) { edit->setDate(QDate::fromString(text, IsoDate)); });
    return edit;
}

QPlainTextEdit *FieldEditors::memo(const QString &field, QWidget *parent)
{
    auto *edit = new QPlainTextEdit(parent);
    edit->setObjectName(field);
    add(
        edit, field, [edit] { return edit->toPlainText(); },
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
                QString(), list});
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
                QString(),
                label});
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
                QString(),
                label});
    return label;
}

void FieldEditors::readOne(Binding &binding)
{
    const bool hasRecord = !binding.detached && table_->isActive() && !table_->isEmpty();
    if (hasRecord) {
        const Field value = table_->field(binding.field);
        binding.show(&value);
    } else {
        binding.show(nullptr);
    }
    if (binding.text)
        binding.loaded = binding.text();
}

void FieldEditors::read()
{
    refusedStamp_.reset();
    keepSharedStamp();
    for (Binding &binding : bindings_)
        readOne(binding);
}

void FieldEditors::readKeepingTyping()
{
    if (!modified()) {
        refusedStamp_.reset();
        keepSharedStamp();
    }
    for (Binding &binding : bindings_)
        if (!typedIn(binding))
            readOne(binding);
}

bool FieldEditors::typedIn(const Binding &binding)
{
    return binding.text && !binding.detached && binding.text() != binding.loaded;
}

bool FieldEditors::modified() const
{
    return std::any_of(bindings_.begin(), bindings_.end(), typedIn);
}

void FieldEditors::post()
{
    if (readOnly_) {
        read();
        return;
    }
    if (!modified())
        return;
    table_->edit(); // starts a record in an empty table
    if (const auto &started = refusedStamp_ ? refusedStamp_ : shownStamp_)
        table_->startFromStamp(*started);
    try {
        for (const Binding &binding : bindings_) {
            if (!binding.text || binding.detached)
                continue;
            if (const QString text = binding.text(); text != binding.loaded) {
                Field value = table_->field(binding.field);
                binding.write(value, text);
            }
        }
        table_->post();
    } catch (const ChangedElsewhere &) {
        // The refusal said what changed: storing again writes over it.
        refusedStamp_.reset();
        if (shownStamp_)
            shownStamp_ = table_->editStartStamp();
        table_->cancel();
        throw;
    } catch (...) {
        // Refused for another cause (another computer's update under way):
        // storing again after what changed meanwhile is refused and said.
        if (!refusedStamp_)
            refusedStamp_ = table_->editStartStamp();
        table_->cancel();
        throw;
    }
    read();
}

// The edit stamp the table's rows take from another table, as the record
// is shown: a store of what is typed now is refused once it changed.
void FieldEditors::keepSharedStamp()
{
    shownStamp_ = table_->isActive() ? table_->sharedStamp() : std::nullopt;
}

void FieldEditors::setTable(Table &table)
{
    table_ = &table;
    read();
}

void FieldEditors::setReadOnly(bool readOnly)
{
    if (readOnly == readOnly_)
        return;
    readOnly_ = readOnly;
    if (readOnly) {
        for (const Binding &binding : bindings_)
            if (binding.text && isWritable(binding.editor) && !locked_.contains(binding.editor)) {
                setWritable(binding.editor, false);
                locked_.append(binding.editor);
            }
    } else {
        for (QWidget *editor : std::as_const(locked_))
            setWritable(editor, true);
        locked_.clear();
    }
}

FieldEditors::Binding &FieldEditors::bindingOf(const QWidget *editor)
{
    const auto found =
        std::find_if(bindings_.begin(), bindings_.end(),
                     [editor](const Binding &binding) { return binding.editor == editor; });
    if (found == bindings_.end())
        throw Error(
            QStringLiteral("%1 is not bound to %2").arg(editor->objectName(), table_->name()));
    return *found;
}

void FieldEditors::detach(QWidget *editor)
{
    Binding &binding = bindingOf(editor);
    binding.detached = true;
    readOne(binding);
    editor->setEnabled(false);
}

void FieldEditors::attach(QWidget *editor, const QString &field)
{
    table_->field(field); // refuses an unknown field now
    Binding &binding = bindingOf(editor);
    binding.field = field;
    binding.detached = false;
    readOne(binding);
    editor->setEnabled(true);
}

void FieldEditors::cancel()
{
    read();
}

void FieldEditors::first()
{
    table_->first();
    read();
}

void FieldEditors::moveWith(const std::function<void()> &move)
{
    post();
    move();
    read();
}

} // namespace velder
