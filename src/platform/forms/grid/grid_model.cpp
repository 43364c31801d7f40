// Reading a table's rows into the grid and writing edited cells back.
#include "platform/forms/grid/grid_model.h"

#include "platform/db/db_errors.h"
#include "platform/db/table/table.h"
#include "platform/forms/show_errors.h"
#include "platform/forms/typed_amount_field.h"
#include "platform/money/rounding.h"
#include "platform/text/quantity_text.h"

#include <algorithm>

namespace velder {

const QString GridDateFormat = QStringLiteral("yyyy/MM/dd");

namespace {

// The text a cell holds, which its editor starts from; a quantity holds every
// decimal stored and shows two (quantityShown).
QString shownText(Field field, GridColumn::Shown shown)
{
    if (field.isNull())
        return QString();
    switch (shown) {
    case GridColumn::Shown::Date:
        return field.asDate().toString(GridDateFormat);
    case GridColumn::Shown::Amount:
        if (field.type() == FieldType::Money)
            return centsText(field.asMoney());
        return roundCents(field.asFloat()).toString(2);
    case GridColumn::Shown::Hidden:
        return QString();
    default:
        return field.asString();
    }
}

QString quantityShown(const QString &held)
{
    return held.isEmpty() ? held : quantityText(held.toDouble());
}

// Fields a person cannot type into, whatever the column says.
bool isTypable(Field field)
{
    return !field.isCalculated() && field.type() != FieldType::Blob &&
           field.type() != FieldType::AutoInc;
}

// The rows' own edit stamp (TableDef::editStamp), if they have one.
std::optional<Field> stampField(Table *table)
{
    const auto &stamp = table->definition().editStamp;
    return stamp && stamp->heldIn.isEmpty() ? std::optional<Field>(table->field(stamp->field))
                                            : std::nullopt;
}

} // namespace

// The shown texts of every row, with the edit stamp each row showed; the
// table stays on its record.
GridModel::ShownRows GridModel::readRows(Table *table, const QList<GridColumn> &columns)
{
    ShownRows rows;
    if (!table || !table->isActive())
        return rows;
    const int current = table->recNo();
    const std::optional<Field> stamp = stampField(table);
    const QVariant shared = table->sharedStamp().value_or(QVariant());
    for (table->first(); !table->eof(); table->next()) {
        QStringList texts;
        for (const GridColumn &column : columns)
            texts.append(shownText(table->field(column.field), column.shown));
        rows.texts.append(texts);
        rows.stamps.append(stamp ? stamp->storedValue() : shared);
    }
    table->setRecNo(current);
    return rows;
}

namespace {

// A yes/no cell's text as the field takes it: "True" (any case) or "1" is yes.
bool isTicked(const QString &text)
{
    return text.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0 || text == u"1";
}

// By column: whether its field holds yes or no.
QList<bool> checkColumnsOf(Table *table, const QList<GridColumn> &columns)
{
    QList<bool> checks;
    for (const GridColumn &column : columns)
        checks.append(table && column.shown != GridColumn::Shown::Hidden &&
                      table->field(column.field).type() == FieldType::Logical);
    return checks;
}

} // namespace

QList<GridColumn> fieldColumns(const Table &table)
{
    QList<GridColumn> columns;
    for (int position = 0; position < table.fieldCount(); ++position)
        columns.append({table.fieldDef(position).name, table.fieldDef(position).name});
    return columns;
}

GridModel::GridModel(QObject *parent) : QAbstractTableModel(parent) {}

GridModel::GridModel(PostCells posting, QObject *parent)
    : QAbstractTableModel(parent), refusals_(&posting.refusals)
{}

void GridModel::setTable(Table *table, QList<GridColumn> columns)
{
    if (!table)
        columns.clear();
    ShownRows rows = readRows(table, columns);
    beginResetModel();
    table_ = table;
    checkColumns_ = checkColumnsOf(table, columns);
    columns_ = std::move(columns);
    pending_.reset();
    rows_ = std::move(rows);
    writesShown_ = table ? table->writesHere() : 0;
    endResetModel();
}

void GridModel::setEditable(bool editable)
{
    if (!editable)
        cancel();
    editable_ = editable;
    everyCellChanged();
}

void GridModel::everyCellChanged()
{
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

// The same number of rows is shown afresh in place, so a view keeps its
// current row and selection.
void GridModel::reload()
{
    pending_.reset();
    showRowsAgain();
}

void GridModel::showRowsAgain()
{
    ShownRows rows = readRows(table_, columns_);
    writesShown_ = table_ ? table_->writesHere() : 0;
    if (rows.texts.size() != rows_.texts.size()) {
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
        return;
    }
    rows_ = std::move(rows);
    everyCellChanged();
}

int GridModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    const bool newRow = pending_ && pending_->isNew;
    return int(rows_.texts.size()) + (newRow ? 1 : 0);
}

int GridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(columns_.size());
}

QVariant GridModel::data(const QModelIndex &index, int role) const
{
    if (index.isValid() && role == Qt::CheckStateRole && isCheckColumn(index.column()))
        return int(isTicked(data(index, Qt::EditRole).toString()) ? Qt::Checked : Qt::Unchecked);
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    if (columns_[index.column()].shown == GridColumn::Shown::Hidden)
        return QString();
    if (pending_ && pending_->row == index.row() && pending_->values.contains(index.column()))
        return pending_->values.value(index.column());
    if (index.row() >= rows_.texts.size())
        return QString();
    const QString &held = rows_.texts[index.row()][index.column()];
    if (role == Qt::DisplayRole && columns_[index.column()].shown == GridColumn::Shown::Quantity)
        return quantityShown(held);
    return held;
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= columns_.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    return columns_[section].title;
}

bool GridModel::isEditableColumn(int column) const
{
    return editable_ && table_ && !columns_[column].readOnly &&
           isTypable(table_->field(columns_[column].field));
}

bool GridModel::isCheckColumn(int column) const
{
    return checkColumns_[column];
}

Qt::ItemFlags GridModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && isEditableColumn(index.column()))
        flags |= isCheckColumn(index.column()) ? Qt::ItemIsEditable | Qt::ItemIsUserCheckable
                                               : Qt::ItemIsEditable;
    return flags;
}

bool GridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (index.isValid() && role == Qt::CheckStateRole && isCheckColumn(index.column()))
        return setData(index, storedText(FieldType::Logical, value.toInt() == Qt::Checked),
                       Qt::EditRole);
    if (!index.isValid() || role != Qt::EditRole || !isEditableColumn(index.column()))
        return false;
    if (pending_ && pending_->row != index.row())
        return false;
    const GridColumn &column = columns_[index.column()];
    const QString typed = value.toString();
    const std::optional<QString> stored = column.parse ? column.parse(typed) : typed;
    if (!stored)
        return false;
    // An editor left as it opened changes nothing: an amount shown rounded
    // keeps the decimals stored.  A hidden cell shows nothing of what it holds.
    if (!pending_ && column.shown != GridColumn::Shown::Hidden &&
        index.row() < rows_.texts.size() && typed == rows_.texts[index.row()][index.column()])
        return true;
    if (!pending_)
        pending_ = PendingRow{index.row(), false, {}, shownStamp(index.row())};
    pending_->values.insert(index.column(), *stored);
    if (refusals_)
        postCell();
    else
        emit dataChanged(index, index);
    return true;
}

// A refused value is not kept: the cell shows what is stored; a value another
// computer changed meanwhile, or stored while another computer's update or
// restore held the payroll or after its restore replaced the payroll's file,
// stays typed, as the refusal says.  Committed again while a refusal is told
// (its message takes the editor's focus), the cell keeps what was typed,
// stored only once the clerk stores it again.  False where the payroll's
// file was replaced: no store of this window can take the typing.
bool GridModel::postCell()
{
    if (tellingFailure())
        return true;
    bool kept = false;
    bool replaced = false;
    showingErrors(*refusals_, [&] {
        try {
            post();
        } catch (const ChangedElsewhere &) {
            kept = true;
            throw;
        } catch (const PostingRunning &) {
            kept = true;
            throw;
        } catch (const PayrollReplaced &) {
            kept = replaced = true;
            throw;
        }
    });
    if (!kept)
        cancel();
    return !replaced;
}

bool GridModel::storeKeptCells()
{
    if (!refusals_ || !pending_ || pending_->isNew)
        return true;
    postCell();
    return !pending_;
}

// A window closing on a payroll whose file another computer's restore
// replaced lets the typing go once the refusal said nothing was saved, as
// it asks the clerk to close the payroll.
bool GridModel::storeTyping(Prompt &prompt)
{
    if (!refusals_)
        return showingErrors(prompt, [this] { post(); });
    if (!pending_ || pending_->isNew)
        return true;
    if (!postCell())
        cancel();
    return !pending_;
}

QVariant GridModel::shownStamp(int row) const
{
    return row < rows_.stamps.size() ? rows_.stamps[row] : QVariant();
}

std::optional<int> GridModel::editedRow() const
{
    return pending_ ? std::optional<int>(pending_->row) : std::nullopt;
}

int GridModel::appendRow()
{
    if (pending_ && pending_->isNew)
        return pending_->row;
    post();
    const int row = int(rows_.texts.size());
    beginInsertRows({}, row, row);
    pending_ = PendingRow{row, true, {}, {}};
    endInsertRows();
    return row;
}

void GridModel::writePending(const PendingRow &pending)
{
    if (pending.isNew) {
        table_->append();
    } else {
        table_->setRecNo(pending.row);
        table_->edit();
    }
    try {
        if (!pending.isNew)
            startAsShown(pending);
        for (auto value = pending.values.begin(); value != pending.values.end(); ++value) {
            const GridColumn &column = columns_[value.key()];
            Field field = table_->field(column.field);
            if (!column.parse && takesTypedAmount(field.type()))
                writeTypedAmount(field, value.value(), column.title);
            else
                field.setString(value.value());
        }
        table_->post();
    } catch (...) {
        table_->cancel();
        throw;
    }
}

void GridModel::post()
{
    if (!pending_ || !table_)
        return;
    try {
        writePending(*pending_);
    } catch (const Abort &) {
        // A rule dropped the row without a word; so does the grid.
    } catch (const ChangedElsewhere &) {
        showRowsAgain();
        pending_->stamp = shownStamp(pending_->row); // said: storing again writes
        throw;
    }
    reload();
}

// The edit of a row read afresh starts from what the row showed: its edit
// stamp, and the texts the clerk typed over.  A row stamped anew since is
// refused by the table's post, which says what happened.
void GridModel::startAsShown(const PendingRow &pending)
{
    const std::optional<QVariant> stored = table_->editStartStamp();
    table_->startFromStamp(pending.stamp);
    if (!stored || sameStoredValue(*stored, pending.stamp))
        refuseCellsChangedElsewhere(pending);
}

// Where a cell's value stored now shows otherwise than the grid's text, and
// this program wrote nothing to the table since the rows were read, another
// computer changed it.
void GridModel::refuseCellsChangedElsewhere(const PendingRow &pending)
{
    if (table_->writesHere() != writesShown_ || pending.row >= rows_.texts.size())
        return;
    for (auto value = pending.values.begin(); value != pending.values.end(); ++value) {
        const GridColumn &column = columns_[value.key()];
        const Field field = table_->field(column.field);
        if (shownText(field, column.shown) != rows_.texts[pending.row][value.key()])
            throw changedElsewhere(table_->rowCaption(), column.field, field.asString());
    }
}

void GridModel::cancel()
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

void GridModel::deleteRow(int row)
{
    if (pending_ && pending_->row == row && pending_->isNew) {
        cancel();
        return;
    }
    if (!table_ || row < 0 || row >= rows_.texts.size())
        return;
    table_->setRecNo(row);
    try {
        table_->deleteRecord();
    } catch (const Abort &) {
        // A rule kept the row without a word.
    }
    reload();
}

bool storeTypingOf(std::initializer_list<GridModel *> models, Prompt &prompt)
{
    return std::all_of(models.begin(), models.end(),
                       [&prompt](GridModel *model) { return model->storeTyping(prompt); });
}

} // namespace velder
