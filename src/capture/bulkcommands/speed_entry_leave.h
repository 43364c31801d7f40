// "Post to Leave File" of the speed entries' leave tab: the leave typed on
// the filtered pay-sheet rows becomes one leave-file row per paid employee
// ("Post opening balances": the opening balance in `Verlofink`), and the
// leave cells of every filtered row are emptied, all in one transaction;
// leave earned (`Verlofink`), which the update files, only where it was
// filed here as an opening balance.
//
// With "Auto Sick Leave Ajust" and a linked account k (4 to 10) the sick
// days of a paid row move out of line 1 into line k, counted in line 1's own
// unit: a day for a day's wage, the hours of his sick day D for an hourly
// wage (a period's wage pays its sick days and keeps line 1); the attendance
// register's carry pays the sick days of its rows on line 1 too.
//   "Convert HOURS leave to DAYS leave" ticked (sick days as days):
//     Hoev k = SV (or + SV), Tarief k = Tarief1 x the units of a sick day;
//   unticked (as hours):
//     Hoev k = D x SV (or + D x SV), Tarief k = Tarief1 / D for a day's
//     wage, else Tarief1;
//   and Hoev1 drops by the units of SV sick days.  D is, as hours, the day
//   his leave hours turn into (setup/payrules/leave_days.h: a day's wage's
//   own day, else the day it pays for; anyone else's the average day of his
//   own week, else the hours of a leave day of Leave Setup); as days, his
//   own day (`Dagure`), else the payroll's ordinary day; each is read when
//   the posting runs and checked before any row is written.  Line k replaced, or holding nothing
//   before, is described as its account where a road's words said what it paid
//   (data/paysheet/line_descriptions.h).
#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace velder {

class Progress;
class DataModule;

struct SpeedLeavePosting {
    bool openingBalances = false;          // "Post opening balances"
    std::optional<QDate> customBegin = {}; // "Don't use pay period Dates": both set
    std::optional<QDate> customEnd = {};
    bool autoSickLeave = false;  // "Auto Sick Leave Ajust"
    int linkedAccount = 0;       // 4 to 10; 0 = none chosen
    bool addToOldValues = false; // else "Replace old values"
};

inline const QString OpeningBalanceReason = QStringLiteral("Opening Balance");

// The pay sheet's leave cells that a posting and "Reset page" empty.
const QStringList &speedLeaveCells();

// After its questions; true when posted ("Done" shown).  Hours of a day that
// cannot be used, the sick-leave link ticked without an account, a line 1
// holding less than the sick days would move out of it (which would leave it
// below nothing), or sick days to replace or be added to a linked line whose
// quantity a road described as other pay ("Saturday", "DagX2"), raise Error
// before anything changes, naming the employees.
bool postSpeedLeave(DataModule &data, const SpeedLeavePosting &posting, Progress *progress);

} // namespace velder
