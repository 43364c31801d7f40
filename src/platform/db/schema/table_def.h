// The shape of a table: its fields with their original types, its key and its
// named indexes, and which database it lives in.
//
// Field types keep the old table format's kinds so that every field reads and
// writes as it always did: a Short stays within 16 bits, Money is exact
// ten-thousandths, Alpha text has a width.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

namespace velder {

enum class FieldType {
    Alpha,     // text of a given width
    Number,    // floating point
    Money,     // exact, four decimals, stored as ten-thousandths
    Short,     // 16-bit signed integer
    LongInt,   // 32-bit signed integer
    AutoInc,   // numbered 1, 2, 3... by the table on append
    Date,      // ISO date text
    Time,      // ISO time text
    Timestamp, // ISO date-time text
    Logical,   // 0/1
    Memo,      // text without width
    Blob,      // bytes (pictures, templates)
};

struct FieldDef {
    QString name;
    FieldType type = FieldType::Alpha;
    int size = 0;          // width of an Alpha field; 0 elsewhere
    QVariant defaultValue; // value of a new record, in the field's own type; null for none
};

struct IndexDef {
    QString name;
    QStringList fields;
    bool unique = false;
    bool caseInsensitive = false; // text fields sort without regard to case
    QList<bool> descending;       // per field; missing entries are ascending
};

// Which folder's database holds a table.
enum class DatabaseKind { Payroll, ProgramFolder, DataRoot };

// A field another step rewrites when it gives every row a new meaning (the
// pay sheet's stamp, new at each change of its period): an edit begun outside
// a transaction is stored only while the row's field holds what it held when
// the edit began, even where nothing the edit changed was written meanwhile.
// A refusal says what `changedText` makes of the row as the table's caption
// names it and of what the field holds now.  A table whose rows take the
// stamp of another table of their database, whose rows all hold the same one
// (`heldIn`: the payroll's stamp, which its pay sheets hold), refuses an edit
// begun before that table's stamp changed in the same way.
struct EditStamp {
    QString field;
    std::function<QString(const QString &row, const QVariant &stored)> changedText;
    QString heldIn = QString(); // empty: the field is the row's own
};

struct TableDef {
    QString name;
    DatabaseKind database = DatabaseKind::Payroll;
    QList<FieldDef> fields;
    QStringList primaryKey; // unique; also the default order
    QList<IndexDef> indexes;
    // How a message names a row, "%1" its first key field's value ("Employee
    // %1"); empty: the table's name and its key.
    QString rowCaption = QString();
    std::optional<EditStamp> editStamp = std::nullopt;

    // Position of a field, found without regard to case; nothing when absent.
    std::optional<int> fieldIndex(const QString &fieldName) const;
    // The index of that name, found without regard to case; null when absent.
    const IndexDef *index(const QString &indexName) const;
};

// Helpers for declaring tables compactly.
FieldDef alpha(const QString &name, int size = 20);
FieldDef number(const QString &name);
FieldDef money(const QString &name);
FieldDef shortInt(const QString &name);
FieldDef longInt(const QString &name);
FieldDef autoInc(const QString &name);
FieldDef date(const QString &name);
FieldDef time(const QString &name);
FieldDef timestamp(const QString &name);
FieldDef logical(const QString &name);
FieldDef memo(const QString &name);
FieldDef blob(const QString &name);

} // namespace velder
