// The two IN and two OUT time slots that give punches their status: V_IN1 to
// V_IN2 and V_IN3 to V_IN4 are IN, V_UIT1 to V_UIT2 and V_UIT3 to V_UIT4 OUT.
#pragma once

#include <QString>
#include <QTime>
#include <optional>

namespace velder {

class ClockSettings;
class Databases;
class Progress;
class Prompt;
class Table;

// "Default Time Slots": asks "Reset current Time Slots to default times?";
// true when the slots were set (03:00-09:00, 08:00-08:00 IN; 15:00-23:00,
// 16:00-16:00 OUT).
bool defaultTimeSlots(Prompt &prompt, ClockSettings &settings);

// The status a punch at `time` takes, to the whole second, both ends of a
// slot included; where slots overlap an OUT slot wins.  Nothing when no slot
// holds it.
std::optional<QString> statusBySlots(const ClockSettings &settings, const QTime &time);

// Every punch of the table in its order takes its slot's status (or keeps
// its own), in one transaction.  `progress` may be null.  Returns how many
// punches without a status no slot holds: they stay unmarked.
int applySlotStatus(Databases &databases, Table &punches, const ClockSettings &settings,
                    Progress *progress);

// The Procedure button: "Change STATUS according to WINDOW setup?", then the
// warning for the punches left unmarked, then "Done".
void statusByTimeSlots(Prompt &prompt, Databases &databases, Table &punches,
                       const ClockSettings &settings, Progress *progress);
// The punch grid's item: "Change STATUS according to TIME SLOTS setup?", the
// warning for the punches left unmarked, no closing message.
void statusByTimeSlotsFromGrid(Prompt &prompt, Databases &databases, Table &punches,
                               const ClockSettings &settings);

} // namespace velder
