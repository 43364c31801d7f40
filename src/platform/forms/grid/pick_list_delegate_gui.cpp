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

void PickListDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    static_cast<QComboBox *>(editor)->setCurrentText(index.data(Qt::EditRole).toString());
}

void PickListDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                    const QModelIndex &index) const
{
    model->setData(index, static_cast<QComboBox *>(editor)->currentText(), Qt::EditRole);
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
