// Each employee's first row of the employee master "AANSTEL" (the one a key
// search finds where a number stands twice), some of its fields read by one
// query for a step that asks about every employee.
#pragma once

#include <QHash>
#include <QStringList>
#include <QVariantList>

namespace velder {

class Databases;

// By employee number: the values of `fields`, in their order.
QHash<qint64, QVariantList> firstMasterRows(Databases &databases, const QString &payrollFolder,
                                            const QStringList &fields);

} // namespace velder
