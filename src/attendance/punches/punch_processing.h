// Processing the punches into the attendance register: the four commands
// "Reset and Process - Shift 0", "Reset and Process - Shift 1,2,3",
// "Process sel. Data - Shift 0" and "Process sel. Data - Shift 1,2,3", one
// routine that takes its command's row as its options.
//
// A command places each employee's punches of the days it processes on his
// day rows (and copies each into the clock detail), clears repeated times,
// writes each day's hours into his pay-sheet day cell, counts the break and
// overtime punches into `Hoev5`..`Hoev8` where the piecework boxes say so,
// and writes the clock-times PDF.  The pay sheet, register and clock detail
// change in one transaction: a failure leaves all three as they were.
#pragma once

#include "attendance/clock/clock_commands.h"
#include "attendance/punches/punch_placement.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

namespace velder {

class ClockFormLife;
class ClockSettings;
class Progress;
class Table;
class DataModule;

struct PunchProcessing {
    ClockCommand command;
    bool fromSelectedDate; // the days from the from-date to the period's end; else the whole period
    bool resetFirst;       // normal hours, every pay-sheet row, and the register rebuilt
    PlacementRule rule;
    bool pieceworkCounts;
    QString pdfSuffix;
    QString closingMessage;
};

// The four commands, in the order above.
const QList<PunchProcessing> &punchProcessings();

// The punches a run left out, as its message counts them.
struct LeftOutPunches {
    int noDayRow = 0;    // dated on a day the employee's register does not hold
    int noFreeField = 0; // every field the placement may use was taken
    int noEmployee = 0;  // of a clock number no pay-sheet row has (or none)
    int noStatus = 0;    // placed by status but marked neither IN nor OUT (nor a piecework status)

    bool any() const { return noDayRow || noFreeField || noEmployee || noStatus; }
};

// Writes the period's clock-times PDF with the given file-name suffix.
using ClockPdfWriter = std::function<void(const QString &suffix)>;

// Runs the command over the clock form's tables and settings (`life`) and
// the pay sheet `data.paySheet`.  `fromDate` counts for the "Process sel.
// Data" commands only.  `progress` may be null.
void processPunches(const PunchProcessing &command, DataModule &data, ClockFormLife &life,
                    const QDate &fromDate, Progress *progress, const ClockPdfWriter &writePdf);

// The current employee's day cells take the `Ure` of his day rows (`rows`, a
// detail of the pay sheet); with the piecework counts, each ticked "Use" box's
// quantity (`Hoev5`..`Hoev8`) the number of his clock-detail rows of its
// status ("BO5", "BI6", "OI7", "OO8").
void writeDayCells(DataModule &data, Table &rows, const ClockSettings &settings,
                   bool pieceworkCounts);

extern const QString ProcessClockDataQuestion; // "Process clock data?"

} // namespace velder
