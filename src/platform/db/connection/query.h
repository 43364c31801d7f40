// A SQL query over one folder's database, with bound parameters only.
//
// The SQL names the folder's tables through the placeholder {db}, which the
// query replaces by the folder's database alias ("SELECT * FROM {db}.BSTAAT
// WHERE Betaal = :betaal").  Values are always bound, never pasted into the text.
// open() reads every result row; the rows are then walked like a table.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>

namespace velder {

class Databases;
class Statement;

class Query {
public:
    explicit Query(Databases &databases);

    void setName(const QString &name) { name_ = name; }
    const QString &name() const { return name_; }
    void setDatabaseFolder(const QString &folder);
    const QString &databaseFolder() const { return folder_; }
    void setSql(const QString &sql);
    // Binds a named parameter (":name" in the SQL).
    void bind(const QString &parameter, const QVariant &value);

    void open();
    // Runs the query and hands each result row to `visit` as it is read,
    // keeping none: for a walk that reads every row once, by column number.
    void forEachRow(const std::function<void(const Statement &)> &visit);
    void close();
    bool isActive() const { return active_; }
    // Runs a statement that returns no rows; returns the number of rows changed.
    int execute();

    void first();
    void next();
    bool eof() const { return position_ >= rows_.size(); }
    int recordCount() const { return int(rows_.size()); }
    const QStringList &columns() const { return columns_; }
    // The current row's value of a column, found without regard to case.
    QVariant value(const QString &column) const;

private:
    QString preparedSql(const QString &schema) const;
    // Runs `work` with the database alias of the query's folder held.
    void withSchema(const std::function<void(const QString &)> &work);

    Databases &databases_;
    QString name_;
    QString folder_;
    QString sql_;
    QHash<QString, QVariant> parameters_;
    bool active_ = false;
    QStringList columns_;
    // Each name's first column: a wide row read by name is not searched for
    // each of its fields.
    QHash<QString, int> columnIndex_;
    QVector<QVariantList> rows_;
    int position_ = 0;
};

} // namespace velder
