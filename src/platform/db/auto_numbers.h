// The numbers of auto-increment fields: never the same one twice.
//
// A field's next number lies above both its highest value and the highest
// number it ever held, which each database keeps in a small table of its own
// (made when first needed, so databases from before it keep working).  A
// deleted highest number is therefore not given again.
#pragma once

#include <QString>

namespace velder {

class Connection;

// The number for a new row's field of `table` in the database `schema`.
qint64 nextAutoNumber(Connection &connection, const QString &schema, const QString &table,
                      const QString &field);
// Notes that the field now holds `number`, raising its high-water mark.
void recordAutoNumber(Connection &connection, const QString &schema, const QString &table,
                      const QString &field, qint64 number);

} // namespace velder
