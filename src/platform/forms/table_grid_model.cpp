// Reading a table's rows into the grid and writing one edited row back.
#include "platform/forms/table_grid_model.h"

#include "platform/db/table.h"

namespace velder {

TableGridModel::TableGridModel(QObject *parent) : QAbstractTableModel(parent) {}

void TableGridModel::setTable(Table *table)
{
    table_ = table;
    reload();
}

void TableGridModel::setEditable(bool editable)
{
    if (!editable)
        cancel();
    editable_ = editable;
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void TableGridModel::reload()
{
    beginResetModel();
    rows_.clear();
    pending_.reset();
    if (table_) {
        for (table_->first(); !table_->eof(); table_->next()) {
            QStringList row;
            for (int column = 0; column < table_->fieldCount(); ++column)
                row.append(table_->fieldAt(column).asString());
            rows_.append(row);
        }
    }
    endResetModel();
}

int TableGridModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    const bool newRow = pending_ && pending_->isNew;
    return int(rows_.size()) + (newRow ? 1 : 0);
}

int TableGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() || !table_ ? 0 : table_->fieldCount();
}

QVariant TableGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    if (pending_ && pending_->row == index.row() && pending_->values.contains(index.column()))
        return pending_->values.value(index.column());
    if (index.row() >= rows_.size())
        return QString();
    return rows_[index.row()].value(index.column());
}

QVariant TableGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || !table_ || section < 0 ||
        section >= table_->fieldCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    return table_->fieldDef(section).name;
}

bool TableGridModel::isEditableColumn(int column) const
{
    return editable_ && table_ && !table_->isCalculatedField(column) &&
           table_->fieldDef(column).type != FieldType::Blob &&
           table_->fieldDef(column).type != FieldType::AutoInc;
}

Qt::ItemFlags TableGridModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && isEditableColumn(index.column()))
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool TableGridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || !isEditableColumn(index.column()))
        return false;
    if (pending_ && pending_->row != index.row())
        return false;
    if (!pending_)
        pending_ = PendingRow{index.row(), false, {}};
    pending_->values.insert(index.column(), value.toString());
    emit dataChanged(index, index);
    return true;
}

std::optional<int> TableGridModel::editedRow() const
{
    return pending_ ? std::optional<int>(pending_->row) : std::nullopt;
}

int TableGridModel::appendRow()
{
    if (pending_)
        return pending_->row;
    const int row = int(rows_.size());
    beginInsertRows({}, row, row);
    pending_ = PendingRow{row, true, {}};
    endInsertRows();
    return row;
}

// The table has no row number of its own, so a row is found by its place in
// the table's order.
void TableGridModel::moveTableTo(int row)
{
    table_->first();
    for (int i = 0; i < row; ++i)
        table_->next();
}

void TableGridModel::writePending(const PendingRow &pending)
{
    if (pending.isNew) {
        table_->append();
    } else {
        moveTableTo(pending.row);
        table_->edit();
    }
    try {
        for (auto value = pending.values.begin(); value != pending.values.end(); ++value)
            table_->fieldAt(value.key()).setString(value.value());
        table_->post();
    } catch (...) {
        table_->cancel();
        throw;
    }
}

void TableGridModel::post()
{
    if (!pending_ || !table_)
        return;
    try {
        writePending(*pending_);
    } catch (const Abort &) {
        // A rule dropped the row without a word; so does the grid.
    }
    reload();
}

void TableGridModel::cancel()
{
    if (!pending_)
        return;
    const PendingRow dropped = *pending_;
    if (dropped.isNew) {
        beginRemoveRows({}, dropped.row, dropped.row);
        pending_.reset();
        endRemoveRows();
        return;
    }
    pending_.reset();
    emit dataChanged(index(dropped.row, 0), index(dropped.row, columnCount() - 1));
}

void TableGridModel::deleteRow(int row)
{
    if (pending_ && pending_->row == row && pending_->isNew) {
        cancel();
        return;
    }
    if (!table_ || row < 0 || row >= rows_.size())
        return;
    moveTableTo(row);
    try {
        table_->deleteRecord();
    } catch (const Abort &) {
        // A rule kept the row without a word.
    }
    reload();
}

} // namespace velder
