// The leave grid's tools of the speed entries and the quantities tab's
// hidden fill, each over the filtered pay-sheet rows after its question:
//  - "Reset page": the leave cells emptied, `Verlofbal` kept;
//  - "Determine absence": `Afwesig` = (the master's `Werksure` - `Hoev1`) / F,
//    `Werksure` 0 without a master record;
//  - "Determine leave increment - 1hr for every 17 hrs":
//    `Verlofink` = `UreGewerk` / 17 / F;
//  - "Fill column with normal working hrs": `UreGewerk` = `Hoev1` x the
//    program's hours per day.
// F is the box "Hours per day : conversion factor" as shown, read as every
// box of the hours of a day (readTypedHoursPerDay()): anything but a number
// above 0 and at most 24 raises Error naming the box before any row changes.
#pragma once

#include <QString>

namespace velder {

class Progress;
class DataModule;

void resetLeavePage(DataModule &data);
void determineAbsence(DataModule &data, const QString &factor, Progress *progress);
void determineLeaveIncrement(DataModule &data, const QString &factor, Progress *progress);
void fillNormalWorkingHours(DataModule &data);

} // namespace velder
