// Picking a cell's value from a list.
#include "platform/forms/grid/pick_list_delegate_gui.h"

#include "platform/db/table/table.h"

#include <QComboBox>

namespace velder {

PickListDelegate::PickListDelegate(const QStringList &names, bool typing, QObject *parent)
    : QStyledItemDelegate(parent), names_(names), typing_(typing)
{}

QWidget *PickListDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                        const QModelIndex &) const
{
    auto *list = new QComboBox(parent);
    list->setEditable(typing_);
    list->addItems(names_);
    return list;
}

// A list without typing shows no choice where the cell holds a value it
// lacks, rather than its first, so that passing through writes nothing.
void PickListDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *list = static_cast<QComboBox *>(editor);
    const QString held = index.data(Qt::EditRole).toString();
    if (typing_)
        list->setCurrentText(held);
    else
        list->setCurrentIndex(list->findText(held));
}

void PickListDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                    const QModelIndex &index) const
{
    const auto *list = static_cast<QComboBox *>(editor);
    const QString picked = list->currentText();
    if ((!typing_ && list->currentIndex() < 0) || picked == index.data(Qt::EditRole).toString())
        return;
    model->setData(index, picked, Qt::EditRole);
}

QStringList namesOf(Table &table, const QString &field)
{
    QStringList names;
    for (table.first(); !table.eof(); table.next())
        names.append(table.field(field).asString());
    table.first();
    return names;
}

} // namespace velder
