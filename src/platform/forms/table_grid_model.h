// A grid's model over one Table: a column per field, a row per record in the
// table's current order.
//
// Edits wait in one row until post(), which writes them through the table, so
// every record rule of the table runs; cancel() drops them.  A row refused by
// a rule (Error) keeps its edits for another try; one a rule cancels silently
// (Abort) is dropped.  While the model is read-only nothing can be edited.
#pragma once

#include <QAbstractTableModel>
#include <QMap>
#include <QVector>
#include <optional>

namespace velder {

class Table;

class TableGridModel : public QAbstractTableModel {
public:
    explicit TableGridModel(QObject *parent = nullptr);

    // The open table to show, or nullptr for none; drops edits not posted.
    void setTable(Table *table);
    Table *table() const { return table_; }
    void setEditable(bool editable);
    bool editable() const { return editable_; }
    // Reads every row again.
    void reload();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // Refuses a cell of another row while one row holds edits.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

    // The row that holds edits not yet written, if any.
    std::optional<int> editedRow() const;
    // A blank row at the end, written by the next post(); returns its row.
    int appendRow();
    void post();
    void cancel();
    void deleteRow(int row);

private:
    struct PendingRow {
        int row = 0;
        bool isNew = false;
        QMap<int, QString> values; // by column
    };

    bool isEditableColumn(int column) const;
    void moveTableTo(int row);
    void writePending(const PendingRow &pending);

    Table *table_ = nullptr;
    bool editable_ = false;
    QVector<QStringList> rows_;
    std::optional<PendingRow> pending_;
};

} // namespace velder
