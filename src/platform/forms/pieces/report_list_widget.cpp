// Report-style lists with check boxes.
#include "platform/forms/pieces/report_list_widget.h"

#include <QTreeWidget>

namespace velder {

QTreeWidget *reportList(const QStringList &columns)
{
    auto *list = new QTreeWidget;
    list->setHeaderLabels(columns);
    list->setRootIsDecorated(false);
    return list;
}

void addChecked(QTreeWidget *list, const QStringList &texts)
{
    auto *item = new QTreeWidgetItem(list, texts);
    item->setCheckState(0, Qt::Unchecked);
    list->resizeColumnToContents(0); // the names are shown whole
}

QStringList ticked(const QTreeWidget *list)
{
    QStringList names;
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        const QTreeWidgetItem *item = list->topLevelItem(row);
        if (item->checkState(0) == Qt::Checked)
            names.append(item->text(0));
    }
    return names;
}

} // namespace velder
