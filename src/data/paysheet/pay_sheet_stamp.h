// The pay sheet's edit stamp `Stempel` (TableDef::editStamp).
//
// Every step that changes which period the pay sheets count for (the period
// update, "Set Current Period") or replaces the payroll (a restore) writes a
// new stamp into every row, so that a clerk's edit begun before it is refused
// with the typing kept and what happened said.  A stamp holds the change, the
// period the pay sheets now count for and a part of its own, so that no two
// steps write the same one, even for the same period.  A payroll from before
// the stamp holds none until its first such step.
#pragma once

#include "platform/db/schema/table_def.h"

#include <QString>
#include <QVariant>
#include <optional>

namespace velder {

class Databases;

enum class SheetChange { Updated, PeriodSet, Restored };

inline const QString PaySheetStampField = QStringLiteral("Stempel");

// A stamp no earlier step wrote; `period` is the one the pay sheets now count
// for.
QString newPaySheetStamp(SheetChange change, int period = 0);

// What a stored stamp says: the change that wrote it and the period the pay
// sheets then counted for (0 in a restore's stamp of an earlier build).
struct StampedChange {
    SheetChange change;
    int period = 0;
};
// Nothing for no stamp or one not of this shape.
std::optional<StampedChange> stampedChangeOf(const QVariant &stored);

// What the step that wrote the stamp did, as a step begun before it says of
// another computer: "updated the period to 2", "set the current period to
// 2", "restored the payroll"; "changed the pay sheets" for a stamp of
// another shape.
QString stampedChangeDone(const QVariant &stored);

// The stamp the pay sheets of the payroll in `folder` hold now, in one read
// of the stamp's index; null before the payroll's first such step.
QVariant storedPaySheetStamp(Databases &databases, const QString &folder);

// The refusal of an edit of `row` ("Employee 4") whose stamp is now `stored`.
QString paySheetStampChangedText(const QString &row, const QVariant &stored);
// The same of a step for `step` ("Week 2") begun before, with nothing typed.
QString paySheetStampChangedForStepText(const QString &step, const QVariant &stored);

// The pay sheets' stamp as the rows of a table of employee, clock or
// piecework values take it: an edit of one begun before the period was
// updated or set, or the payroll restored, is refused as a pay sheet's is.
EditStamp payrollEditStamp();

// Every pay sheet of the payroll in `folder` takes one new stamp, within the
// caller's transaction.
void stampPaySheets(Databases &databases, const QString &folder, SheetChange change,
                    int period = 0);

// Every pay sheet in a restored payroll's database file takes a new restore
// stamp, naming the period its company record holds, before the file takes
// the payroll's place; a file from before the stamp gets its field.  A file
// without pay sheets is left as it is.
void stampRestoredPaySheets(const QString &databaseFile);

} // namespace velder
