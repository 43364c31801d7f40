// The attendance register's row fields shared by the week template, the
// period setup and the register rows: the time blocks and the normal hours.
#pragma once

#include "attendance/register/register_rows.h"

#include <QString>
#include <QTime>

namespace velder {

class Table;

inline const QString RegisterNormalField = QStringLiteral("Normale Ure");

// `Begin<n>` and `Eind<n>`, block `block` (1 or 2)'s fields.
QString registerBeginName(int block);
QString registerEndName(int block);
// The time in `field`; invalid where blank.
QTime registerTimeOf(Table &table, const QString &field);
// Block `block` of the current row.
TimeBlock registerBlockOf(Table &table, int block);

} // namespace velder
