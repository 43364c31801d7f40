// One field of a table's current record, read and written in the field's own
// type with the conversions the old table layer allowed.
//
// A Field is a small handle (table and position) obtained from Table::field();
// it reads and writes the record buffer (a const handle writes too), so it
// always shows the current record, and it stays good while the view keeps its
// fields: a walk takes the handles it needs once and reads every row through
// them.  Writing requires the table to be in edit or insert state, except for
// calculated fields while the table calculates them.
#pragma once

#include "platform/db/schema/table_def.h"
#include "platform/money/money.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QTime>
#include <QVariant>

namespace velder {

class Table;

class Field {
public:
    Field(Table &table, int position) : table_(&table), position_(position) {}

    const FieldDef &def() const;
    const QString &name() const { return def().name; }
    FieldType type() const { return def().type; }
    bool isCalculated() const;

    bool isNull() const;
    QString asString() const;
    qint64 asInteger() const;
    double asFloat() const;
    Money asMoney() const;
    QDate asDate() const;
    QTime asTime() const;
    QDateTime asDateTime() const;
    bool asBool() const;
    QByteArray asBytes() const;
    // The stored value as kept in the table (null, qint64, double, QString, QByteArray).
    QVariant storedValue() const;

    void clear() const;
    void setString(const QString &value) const;
    void setInteger(qint64 value) const;
    void setFloat(double value) const;
    void setMoney(Money value) const;
    void setDate(const QDate &value) const;
    void setTime(const QTime &value) const;
    void setDateTime(const QDateTime &value) const;
    void setBool(bool value) const;
    void setBytes(const QByteArray &value) const;
    void setStoredValue(const QVariant &value) const;

private:
    const QVariant &raw() const;
    void store(const QVariant &value) const;
    qint64 checkedInteger(qint64 value) const;

    Table *table_;
    int position_;
};

// Converts a value given in the field's own type (as in FieldDef::defaultValue or
// a filter value: Money, QDate, bool, numbers, text) to its stored form.
QVariant toStoredValue(const FieldDef &field, const QVariant &value);

// A stored value as Field::asString gives it.
QString storedText(FieldType type, const QVariant &value);

// Whether two stored values are the same; an empty one matches only another.
inline bool sameStoredValue(const QVariant &one, const QVariant &other)
{
    return one.isNull() ? other.isNull() : !other.isNull() && one == other;
}

// The time a time field's stored text "HH:mm:ss.zzz" names, read digit by
// digit; an invalid time for any other text ("24:00:00.000" among them).
QTime storedTime(QStringView text);

} // namespace velder
