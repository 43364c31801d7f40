// The clock form's controls of its settings: each shows the setting's value
// and writes every change back at once.
#include "attendance/clock/clock_form.h"

#include "attendance/clock_window_parts_gui.h"
#include "core/session.h"
#include "platform/forms/editors/typed_time_edit_gui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace velder {

QLineEdit *ClockForm::settingEdit(const QString &key, QWidget *page)
{
    return velder::settingEdit(settings(), key, page);
}

TypedTimeEdit *ClockForm::settingTime(const QString &key, QWidget *page)
{
    return velder::settingTime(settings(), session().prompt, key, life_.formats.longTime, page);
}

QComboBox *ClockForm::settingList(const QString &key, const QStringList &items, QWidget *page)
{
    auto *list = new QComboBox(page);
    list->setObjectName(key);
    list->addItems(items);
    list->setCurrentIndex(settings().item(key));
    connect(list, &QComboBox::activated, this,
            [this, key](int index) { settings().set(key, index); });
    return list;
}

QCheckBox *ClockForm::settingTick(const QString &key, const QString &text, QWidget *page)
{
    return velder::settingTick(settings(), key, text, page);
}

} // namespace velder
