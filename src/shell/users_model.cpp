// The users grid's rows, read from "WAGWOORD" and written back row by row.
#include "shell/users_model.h"

#include "platform/db/table.h"
#include "platform/secrets/password_hash.h"

namespace velder {

UsersModel::UsersModel(Table &users, QObject *parent) : QAbstractTableModel(parent), users_(users)
{
    reload();
}

void UsersModel::reload()
{
    beginResetModel();
    rows_.clear();
    for (users_.first(); !users_.eof(); users_.next())
        rows_.append({users_.field("Gebruiker").asString(), users_.field("Wagwoord").asString(),
                      int(users_.field("Toegang").asInteger())});
    editedRow_.reset();
    editedRowIsNew_ = false;
    endResetModel();
}

// The table has no key, so a row is found by its place in the table's order.
void UsersModel::moveTableTo(int row)
{
    users_.first();
    for (int i = 0; i < row; ++i)
        users_.next();
}

int UsersModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

int UsersModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant UsersModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const UserRow &row = rows_[index.row()];
    switch (index.column()) {
    case UserColumn:
        return row.name;
    case AccessColumn:
        return row.level == 0 ? QVariant() : QVariant(row.level);
    default:
        return QString();
    }
}

QVariant UsersModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const char *const titles[ColumnCount] = {"User", "Password", "Access"};
    return QString::fromLatin1(titles[section]);
}

Qt::ItemFlags UsersModel::flags(const QModelIndex &index) const
{
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

bool UsersModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    if (editedRow_ && *editedRow_ != index.row())
        post();
    UserRow &row = rows_[index.row()];
    const QString text = value.toString();
    switch (index.column()) {
    case UserColumn:
        row.name = text.left(NameLength);
        break;
    case PasswordColumn:
        if (text.isEmpty())
            return false;
        row.passwordHash = hashPassword(text.left(PasswordLength));
        break;
    default: {
        bool isNumber = false;
        const int level = text.toInt(&isNumber);
        if (!isNumber || level < 1 || level > 5)
            return false;
        row.level = level;
    }
    }
    editedRow_ = index.row();
    emit dataChanged(index, index);
    return true;
}

int UsersModel::appendRow()
{
    post();
    const int row = int(rows_.size());
    beginInsertRows({}, row, row);
    rows_.append(UserRow{});
    endInsertRows();
    editedRow_ = row;
    editedRowIsNew_ = true;
    return row;
}

void UsersModel::post()
{
    if (!editedRow_)
        return;
    const UserRow &row = rows_[*editedRow_];
    if (editedRowIsNew_) {
        users_.append();
    } else {
        moveTableTo(*editedRow_);
        users_.edit();
    }
    users_.field("Gebruiker").setString(row.name);
    users_.field("Wagwoord").setString(row.passwordHash);
    if (row.level == 0)
        users_.field("Toegang").clear();
    else
        users_.field("Toegang").setInteger(row.level);
    users_.post();
    // A new row lands last too: the table keeps rows in the order they were added.
    editedRow_.reset();
    editedRowIsNew_ = false;
}

void UsersModel::cancel()
{
    if (editedRow_)
        reload();
}

void UsersModel::deleteRow(int row)
{
    const bool unposted = editedRowIsNew_ && editedRow_ == row;
    reload();
    if (unposted)
        return;
    moveTableTo(row);
    users_.deleteRecord();
    reload();
}

} // namespace velder
