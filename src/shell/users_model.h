// The users window's grid over "WAGWOORD": user, password, access level.
//
// The password column never shows anything: a password typed into it is kept
// as its salted hash.  Edits to a row wait until post() (which the window
// calls when the grid moves to another row, on the navigator's post button
// and on leaving); cancel() drops them.  Rows keep the table's order, which is
// the order the login tries them in.
#pragma once

#include <QAbstractTableModel>
#include <QVector>
#include <optional>

namespace velder {

class Table;

class UsersModel : public QAbstractTableModel {
public:
    enum Column { UserColumn, PasswordColumn, AccessColumn, ColumnCount };
    static constexpr int NameLength = 20;
    // The login dialog takes no more.
    static constexpr int PasswordLength = 10;

    // `users` is open and stays open while the model lives.
    explicit UsersModel(Table &users, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

    // The row that has changes not yet written, if any.
    std::optional<int> editedRow() const { return editedRow_; }
    // A blank row at the end, posted with the first post(); returns its row.
    int appendRow();
    void post();
    void cancel();
    void deleteRow(int row);

private:
    struct UserRow {
        QString name;
        QString passwordHash;
        int level = 0;
    };

    void reload();
    void moveTableTo(int row);

    Table &users_;
    QVector<UserRow> rows_;
    std::optional<int> editedRow_;
    bool editedRowIsNew_ = false;
};

} // namespace velder
