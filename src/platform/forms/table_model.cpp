// Reading a table's rows into a grid, and writing a changed cell back.
#include "platform/forms/table_model.h"

#include "platform/db/table.h"
#include "platform/error.h"
#include "platform/prompt/prompt.h"
#include "platform/money/rounding.h"

namespace velder {

namespace {

const QString GridDateFormat = QStringLiteral("yyyy/MM/dd");

QString shownText(Field field, GridColumn::Shown shown)
{
    if (field.isNull())
        return QString();
    switch (shown) {
    case GridColumn::Shown::Date:
        return field.asDate().toString(GridDateFormat);
    case GridColumn::Shown::TwoDecimals:
        if (field.type() == FieldType::Money)
            return centsText(field.asMoney());
        return QString::number(field.asFloat(), 'f', 2);
    default:
        return field.asString();
    }
}

} // namespace

TableModel::TableModel(Table &table, QList<GridColumn> columns, QObject *parent)
    : QAbstractTableModel(parent), table_(table), columns_(std::move(columns))
{
    reload();
}

QStringList TableModel::currentTexts()
{
    QStringList texts;
    for (const GridColumn &column : columns_)
        texts.append(shownText(table_.field(column.field), column.shown));
    return texts;
}

void TableModel::reload()
{
    beginResetModel();
    rows_.clear();
    if (table_.isActive()) {
        const int current = table_.recNo();
        for (table_.first(); !table_.eof(); table_.next())
            rows_.append(currentTexts());
        table_.setRecNo(current);
    }
    endResetModel();
}

int TableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

int TableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(columns_.size());
}

QVariant TableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return rows_[index.row()][index.column()];
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return columns_[section].title;
}

Qt::ItemFlags TableModel::flags(const QModelIndex &index) const
{
    const Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    return editable() && index.isValid() ? flags | Qt::ItemIsEditable : flags;
}

bool TableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!editable() || !index.isValid() || role != Qt::EditRole)
        return false;
    try {
        table_.setRecNo(index.row());
        table_.edit();
        table_.field(columns_[index.column()].field).setString(value.toString());
        table_.post();
    } catch (const Error &error) {
        table_.cancel();
        editPrompt_->error(error.message());
    } catch (const Abort &) {
        // A record rule dropped the change without a word; the grid shows the row as stored.
    }
    reload();
    return true;
}

} // namespace velder
