// A record filter as data: conditions on fields with their values, never SQL
// text.  The table turns it into a WHERE clause whose field names it checks
// against its own field list and whose values it binds as parameters, so a
// value with quotes or SQL in it selects exactly the rows holding that value.
//
//   table.setFilter(Filter::where("Betaal", Filter::Equal, "Betaal")
//                       .andWhere("Werkspan", Filter::GreaterOrEqual, "A"));
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace velder {

class Filter {
public:
    enum Op {
        Equal,
        NotEqual,
        Less,
        LessOrEqual,
        Greater,
        GreaterOrEqual,
        StartsWith,
        IsNull,
        NotNull
    };

    struct Condition {
        QString field;
        Op op = Equal;
        QVariant value; // in the field's own type (Money, QDate, text, number...)
        bool caseInsensitive = false;
    };

    Filter() = default;
    static Filter where(const QString &field, Op op, const QVariant &value = {},
                        bool caseInsensitive = false);
    Filter &andWhere(const QString &field, Op op, const QVariant &value = {},
                     bool caseInsensitive = false);
    // Adds a group that holds when any one of its filters holds.
    Filter &andAnyOf(const QList<Filter> &alternatives);

    bool isEmpty() const { return conditions_.isEmpty() && groups_.isEmpty(); }
    const QList<Condition> &conditions() const { return conditions_; }
    const QList<QList<Filter>> &groups() const { return groups_; }
    // The fields its conditions name, its groups' included.
    QStringList fieldNames() const;

private:
    QList<Condition> conditions_;
    QList<QList<Filter>> groups_;
};

} // namespace velder
