// A grid column whose cells are edited by picking from a list: the names of
// a table's rows (a lookup) or a fixed set of choices.  With `typing` the
// list also takes a name that is not in it.  A cell left without a new pick
// keeps what it holds, a value the list lacks included.
#pragma once

#include <QStringList>
#include <QStyledItemDelegate>

namespace velder {

class Table;

class PickListDelegate : public QStyledItemDelegate {
public:
    // `names` is read each time a cell is edited, so the owner may fill it later.
    PickListDelegate(const QStringList &names, bool typing, QObject *parent);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &,
                          const QModelIndex &) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

private:
    const QStringList &names_;
    bool typing_;
};

// The field of every row of the table, the table left on its first row.
QStringList namesOf(Table &table, const QString &field);

} // namespace velder
