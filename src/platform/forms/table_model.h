// A grid's rows over a Table: the columns a form names, each shown in its own
// format, in the table's current order.
//
// The model keeps the texts of every row and re-reads them on reload(), which
// the form calls after each change it makes through the table; reading leaves
// the table on the record it stood on.  Row i of the grid is record i of the
// table (Table::setRecNo).  The grid is read-only unless allowEditing() makes
// its cells writable: each change is then posted at once, and a value the
// table refuses is shown through the prompt.
#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

namespace velder {

class Prompt;
class Table;

struct GridColumn {
    // TwoDecimals: a Money field rounded to cents by RoundCents, a number as it rounds.
    enum class Shown { Text, Date, TwoDecimals };

    QString field;
    QString title;
    Shown shown = Shown::Text;
};

class TableModel : public QAbstractTableModel {
public:
    // `table` is open while the model is used.
    TableModel(Table &table, QList<GridColumn> columns, QObject *parent = nullptr);

    void reload();
    void allowEditing(Prompt &prompt) { editPrompt_ = &prompt; }
    bool editable() const { return editPrompt_ != nullptr; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

private:
    QStringList currentTexts();

    Table &table_;
    QList<GridColumn> columns_;
    QVector<QStringList> rows_;
    Prompt *editPrompt_ = nullptr;
};

} // namespace velder
