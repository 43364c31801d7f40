// "Import data from Packing Tracker": the packing work that the packing-
// tracker program leaves in "PacketTracker.dat" in the payroll folder, put
// on the pay sheet as quantities and rates of earning lines 4 to 10.
//
// Line 1 is a header.  Every later line is one record of seven parts split
// at ",": employee, first earning line, its quantity and amount, the second
// line's quantity and amount, second earning line; numbers with "." as the
// decimal point.  A line number outside 4 to 10 leaves its half without
// effect.  Every line the file names starts again from nothing and takes the
// quantities and amounts of all its records: its rate is its amount over its
// quantity (0 when the quantity comes to 0), so two records of 10 and 250.00
// pay 500.00.
//
// The file is checked whole first: a line of another number of parts is
// named under "Invalid data format" and skipped, a part that is no number
// refuses the file with nothing changed.  Clearing and adding are one
// transaction; the pay flag is not looked at.
#pragma once

#include "payslips/exchange/pay_sheet_import_files.h"

#include <array>

namespace velder {

class DataModule;
struct Session;

struct PackingHalf {
    qint64 line = 0; // the earning line
    double quantity = 0;
    Money amount;
};

struct PackingRecord {
    int line = 0; // of the file, from 1
    qint64 employee = 0;
    std::array<PackingHalf, 2> halves;
};

struct PackingTrackerFile {
    QList<PackingRecord> records;
    QList<SkippedLine> badFormat; // lines without seven parts
};

QString packingTrackerPath(const QString &payrollFolder);

// Raises Error naming every part that is no number.
PackingTrackerFile readPackingTracker(const QStringList &lines);

// Writes the records into the pay sheet (paySheet, open) in one transaction
// and leaves it on its first row; answers the records whose employee has no
// pay-sheet row.  Raises Error with nothing written.
QList<SkippedLine> applyPackingTracker(DataModule &data, const PackingTrackerFile &file);

// The menu command, with its messages.
void importPackingTracker(Session &session, DataModule &data);

} // namespace velder
