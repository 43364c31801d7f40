// The one grid model over a Table: the columns a form defines, a row per
// record in the table's current order (row i is record i).
//
// A column names its field, its title and width, whether it may be typed
// into, how its cells are shown (text, date, amount rounded to cents, or
// hidden: a cell that never shows what is stored) and, where the typed text
// is not what the field stores, how it is parsed (a password into its hash).
// A money or floating cell takes an amount as a clerk types it
// (typed_amount_field.h) and a refusal names the column's title.
//
// Edits are posted one of two ways, chosen when the model is made:
//  - per row: edits wait in the model, one row at a time, until post()
//    writes them through the table, so every record rule runs; cancel() drops
//    them.  A row refused by a rule (Error, thrown to the caller) keeps its
//    edits for another try; one a rule cancels silently (Abort) is dropped.
//  - per cell: each edited cell is posted at once; a value the table refuses
//    is shown through the prompt and the cell shows what is stored, but one
//    refused because another computer changed the row or holds the payroll
//    stays typed, stored only when the clerk commits it again.
// A row's edit starts from the edit stamp (TableDef::editStamp) the row
// showed when it was read, so that a stamp another computer renewed since
// (the period updated or set, the payroll restored) refuses it.
// Nothing can be typed until setEditable(true).  A yes/no field's cell is a
// check box besides its text, ticked and cleared as a typed "True" or "False"
// would be.  Reading the rows leaves the table on the record it stood on.
#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <initializer_list>
#include <optional>

namespace velder {

class Prompt;
class Table;

// How a date column shows its dates.
extern const QString GridDateFormat;

struct GridColumn {
    // Amount: rounded to cents by RoundCents, two decimals.
    // Quantity: hours or days, two decimals (quantity_text.h); its editor
    // starts from every decimal stored.
    // A cell whose editor is left as it opened keeps what is stored.
    // Hidden: always blank, whatever the field holds.
    enum class Shown { Text, Date, Amount, Quantity, Hidden };
    // The text the field stores for what was typed, or nothing to refuse it.
    using Parse = std::function<std::optional<QString>(const QString &typed)>;

    QString field;
    QString title;
    Shown shown = Shown::Text;
    int width = 0; // in pixels; 0 leaves it to the view
    bool readOnly = false;
    Parse parse = {}; // empty: the field takes the text as typed
};

// A column for every field of the table (calculated ones too), in its order,
// titled with the field's name.
QList<GridColumn> fieldColumns(const Table &table);

// Each edited cell of a GridModel is posted at once.
struct PostCells {
    Prompt &refusals; // shows why the table refused a value
};

class GridModel : public QAbstractTableModel {
public:
    // Edits wait for post().
    explicit GridModel(QObject *parent = nullptr);
    GridModel(PostCells posting, QObject *parent = nullptr);

    // The open table to show with its columns, or nullptr for none; drops
    // edits not posted.
    void setTable(Table *table, QList<GridColumn> columns);
    Table *table() const { return table_; }
    const GridColumn &column(int column) const { return columns_[column]; }
    void setEditable(bool editable);
    bool editable() const { return editable_; }
    // Reads every row again, dropping edits not posted.
    void reload();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // Refuses a cell of another row while one row holds edits, and a text
    // the column's parse refuses.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

    // The row that holds edits not yet written, if any.
    std::optional<int> editedRow() const;
    // A blank row at the end, written by the next post(); returns its row.
    // A row of an existing record that holds edits is posted first.
    int appendRow();
    // Writes the edited row.  A cell another computer changed since it was
    // shown, or a row whose edit stamp (TableDef::editStamp) is no longer the
    // one it showed, raises ChangedElsewhere: the grid then shows what is
    // stored, with the typed texts kept for a second post().
    void post();
    // With each cell posted at once (PostCells): the row of a record whose
    // typing a refusal kept is stored before the grid leaves it; false where
    // it is refused again, said, with the typing kept on its row.  True for
    // any other model or row (a new one the grid leaves as before), and once
    // the row is stored or its typing dropped.
    bool storeKeptCells();
    // The typing the model holds stored before its window closes or shows
    // other rows: with each cell posted at once, storeKeptCells(), but
    // typing the refusal of a payroll another computer's restore replaced
    // (PayrollReplaced) has said is dropped; else the edited row posted, a
    // refusal said through `prompt`, the typing kept for a second try.
    // False where it is refused.
    bool storeTyping(Prompt &prompt);
    void cancel();
    void deleteRow(int row);

private:
    struct PendingRow {
        int row = 0;
        bool isNew = false;
        QMap<int, QString> values; // the texts to store, by column
        QVariant stamp;            // the edit stamp its edit starts from
    };
    struct ShownRows {
        QVector<QStringList> texts;
        QVector<QVariant> stamps; // by row: the edit stamp it showed
    };

    static ShownRows readRows(Table *table, const QList<GridColumn> &columns);
    QVariant shownStamp(int row) const;

    bool isEditableColumn(int column) const;
    bool isCheckColumn(int column) const;
    void everyCellChanged();
    void writePending(const PendingRow &pending);
    void startAsShown(const PendingRow &pending);
    void refuseCellsChangedElsewhere(const PendingRow &pending);
    void showRowsAgain();
    bool postCell();

    Prompt *refusals_ = nullptr; // set when each cell is posted at once
    Table *table_ = nullptr;
    QList<GridColumn> columns_;
    QList<bool> checkColumns_; // by column: the field is yes or no
    bool editable_ = false;
    ShownRows rows_;
    qint64 writesShown_ = 0; // the table's writes here when rows_ was read
    std::optional<PendingRow> pending_;
};

// Each of `models` stores its typing in turn (GridModel::storeTyping);
// false at the first refused, the rest left as they are.
bool storeTypingOf(std::initializer_list<GridModel *> models, Prompt &prompt);

} // namespace velder
