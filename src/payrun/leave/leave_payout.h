// The leave payout: each selected employee's leave balance of the processed
// period (the pay sheet's `Verlofbal`) goes onto one earning line of his pay
// sheet (quantity the days, "Verlof/Leave") and into the leave file as paid
// leave, "Leave has been paid out".  A day pays the wage of a day of his
// leave as his leave is counted (dayOfLeave() of setup/payrules/leave_days.h),
// line 1's rate `Tarief1` as his line 1 is paid: a day-paid man his day's
// wage, an hourly worker his rate times his average day's hours, a salary his
// hourly wage (the period's wage over its ordinary hours) times them.  The
// selection is the print options' (work groups, employee numbers), the pay
// groups of "VERWERK.INI" and the paid rows.
#pragma once

#include <QString>
#include <functional>

namespace velder {

class DataModule;

inline constexpr int FirstPayoutLine = 4;
inline constexpr int LastPayoutLine = 10;

struct LeavePayoutChoice {
    int line = 0; // the earning line 4..10; any other: none chosen
};

// Asks first; `confirmOptions` shows the print options.  An employee paid
// out before in the period (a leave row of the same dates) is paid once: the
// run names such employees and, on Yes, replaces that payout (its leave rows
// and a payout line it left on another earning line); on No nothing changes.
// The pay-sheet lines and the leave rows are written in one transaction,
// after how each employee's line 1 is paid, his ordinary week and the
// pay-group range have been read (each may raise, the payroll never having
// chosen how line 1 is paid among them: lineOnePayNotChosenText()).
void payOutLeave(DataModule &data, const LeavePayoutChoice &choice,
                 const std::function<void()> &confirmOptions);

} // namespace velder
