// Double clockings: a punch of a clock number that follows that number's
// last kept punch by less than the window (DOUBLE minutes) is a repeat.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

namespace velder {

class ClockSettings;
class Databases;
class Progress;
class Table;
struct SystemFormats;

struct ClockedPunch {
    QDateTime at; // date and time to the whole second
    QString clockNumber;
};

// The positions of the repeats among punches in date and time order.  Each
// punch is compared with the last kept punch of its own clock number, so a
// colleague's punch in between hides nothing.
QList<int> doubleClockings(const QList<ClockedPunch> &punches, int windowMinutes);

// "Remove do&uble clockings": deletes the repeats among the punches the table
// shows, in one transaction, stepping the progress once per punch.  A DOUBLE
// that is no number stops it, naming the setting.
void removeDoubleClockings(Databases &databases, Table &punches, const ClockSettings &settings,
                           const SystemFormats &formats, Progress *progress);
// The same with a window of `windowMinutes`.
void removeDoubleClockings(Databases &databases, Table &punches, int windowMinutes,
                           const SystemFormats &formats, Progress *progress);

} // namespace velder
