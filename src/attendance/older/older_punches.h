// The older window's commands on the punches themselves.
#pragma once

namespace velder {

class Progress;
struct OlderClock;

// "Remove do&uble clockings": a punch less than 6 minutes after the last kept
// punch of its clock number goes, whatever the DOUBLE setting says.
void removeOlderDoubleClockings(OlderClock &clock, Progress *progress);

// "Status volgens WINDOW opstelling": a punch whose time of day lies in the IN
// window (V_IN1 to V_IN2, both included) becomes "IN", then one in the OUT
// window (V_UIT1 to V_UIT2) "OUT"; others keep theirs.
void setStatusByWindow(OlderClock &clock);

} // namespace velder
