// A view's fields, its table's stored ones then its calculated ones, with
// their names indexed.  Building the index of a wide table costs more than
// reading a few of its rows, so every view of a registered table shares its
// table's until it adds a calculated field of its own.
#pragma once

#include "platform/db/schema/table_def.h"
#include "platform/db/text_hash.h"

#include <QString>
#include <QVector>
#include <array>
#include <optional>
#include <unordered_map>

namespace velder {

struct TableFields {
    explicit TableFields(const QList<FieldDef> &stored = {});
    // A calculated field; it takes its name over from a stored one.
    void add(const FieldDef &field);
    // A name spelled as declared is found without upper-casing it; any
    // other spelling without regard to case.  Of the stored fields the
    // first of a name wins.
    std::optional<int> position(const QString &fieldName) const;
    // The field's name as a statement names its column, quoted once.
    QString quotedName(int position) const;

    QVector<FieldDef> fields; // changed only by add(): the index views the names' texts

private:
    using Names = std::unordered_map<QString, int, TextHash>;
    std::optional<int> lookUp(const QString &fieldName) const;
    const Names &upperNames() const;
    static size_t slotOf(const QString &fieldName);

    int stored_ = 0;
    // As declared: the names' texts as `fields` holds them, not copies, so
    // that indexing a wide table's names writes to none of them.
    std::unordered_map<QStringView, int, TextHash> byName_;
    // Upper-cased, made when a name not spelled as declared is first asked.
    mutable std::optional<Names> byUpperName_;
    // The names found last, each in the slot of where its text lies: a walk
    // asks the same few names row after row, most often the same literals.
    struct Found {
        QString name;
        int position = -1;
    };
    mutable std::array<Found, 16> recent_;
    // Filled as statements name the columns: a wide table's whole-row read
    // names every one, a walk's a few.
    mutable QVector<QString> quoted_;
};

} // namespace velder
