// The corrections of the attendance register's day rows, for the day row
// under the register grid's cursor, the current worker or every worker of the
// pay sheet as filtered.  Each asks first where it has a question, runs in one
// transaction (a failure leaves every day row as it was) and says "Done!".
#pragma once

namespace velder {

class ClockSettings;
class DataModule;

enum class CorrectionScope { Day, Worker, AllWorkers };
// The day rows a correction reaches by their shift.
enum class ShiftGroup { Shift0, Shifts123 };

void correctNotClockedIn(DataModule &data, const ClockSettings &settings, CorrectionScope scope);
// For the day (any shift) or the workers' days of the group.
void applyStartingTimes(DataModule &data, const ClockSettings &settings, CorrectionScope scope,
                        ShiftGroup group = ShiftGroup::Shifts123);
void fillIncompletePairs(DataModule &data, const ClockSettings &settings, CorrectionScope scope,
                         ShiftGroup group);
void applyNextDayClockOut(DataModule &data, const ClockSettings &settings, CorrectionScope scope);
// "Clock worker for the day".
void clockWorkerForDay(DataModule &data, const ClockSettings &settings);
// "Shift Right" of the day row.
void shiftDayRight(DataModule &data);
// "Remove Double Clockings" of the Attendance menu: equal neighbouring times
// of every day row of every worker are emptied; it ends without a message.
void removeEqualNeighbours(DataModule &data);

} // namespace velder
