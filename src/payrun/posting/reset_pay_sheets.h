// Preparing every pay sheet for the new period once the old one is posted:
// each line keeps, clears or reloads its quantity, rate or amount by the
// line's reset mode, loan instalments are trimmed to what is still owed, the
// pay flag follows the employee's active status and the period's leave cells,
// hours worked and remark are cleared.
#pragma once

#include "platform/money/money.h"

#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace velder {

class Progress;
class DataModule;

constexpr int ResetLineCount = 10;

// The reset's progress label; the pay sheet's history rebuild shows it too.
inline const QString ResetProgressLabel =
    QStringLiteral("Reset betaalstrokies gereed vir 'n nuwe periode");

// What the reset reads and writes of one pay sheet.
struct ResetRow {
    std::array<int, ResetLineCount> resetModes{};          // earning lines' modes
    std::array<int, ResetLineCount> deductionResetModes{}; // deduction lines' modes
    std::array<double, ResetLineCount> Hoev{};
    std::array<Money, ResetLineCount> Tarief{};
    std::array<Money, ResetLineCount> Bedrag{};
    // The balance each deduction line pays off, after the posting.
    std::array<Money, ResetLineCount> balance{};
    QString Betaal;
    double Verlofink = 0;
    QString Magneetnr; // the clock number
    // Where line 1 took the employee's normal quantity: whether it holds days.
    std::optional<bool> lineOneInDays;
    // The earning lines whose quantity the reset wrote anew.
    std::array<bool, ResetLineCount> quantityRenewed{};
};

// The employee's figures the reset takes.
struct ResetEmployee {
    double Werksure = 0;
    Money Uurtarief;
    QString Aktief;
    double Verlofinkrement = 0;
    QString Magneetnr;
    bool lineOnePaidByTheDay = false; // `Werksure` then counts days
};

// One pay sheet's lines for the new period.  Without an employee row the
// sheet is not paid and its lines from the employee stay as they are; the
// employee file's clock number, when it has one, is the sheet's.  With
// the clocking option on, the quantities of earning lines 1 to 3 come from
// the time cards and are left alone.  Line 1 that takes the employee's
// normal quantity holds days where his line 1 is paid by the day.
void resetRow(ResetRow &row, const std::optional<ResetEmployee> &employee, bool clocking);

// Within the caller's transaction: resets every pay sheet of the data module's
// `paySheet` (its filter removed) for `period`, which its `Periode` then
// holds, each posted through the pay sheet's rules so that the balances follow
// the new instalments, and sets the employee's `Verlofbegin` to 0 and copies
// `WVF`, `LBS` and `Vakbond` from the pay sheet.  A line the reset leaves
// without a quantity, or whose quantity it wrote anew, gives back a road's
// description to its account's name (data/paysheet/line_descriptions.h).  Returns the numbers of
// the pay sheets without an employee row.
QList<int> resetPaySheets(DataModule &data, int period, bool clocking, Progress &progress);

} // namespace velder
