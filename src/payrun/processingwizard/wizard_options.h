// The processing wizard's options as "VERWERK.INI" of the payroll folder
// keeps them between runs: the chosen ranges (as item indexes, the work
// groups by name as well: a group added in front moves the indexes), the
// calculations, the leave and bonus figures as typed and the report ticks.
// The employee range is written but never read back: each run starts from
// every employee.  A work-group range over the whole list is kept as the
// whole list, so a group added since is in it.
// The leave choices are the leave setup's (setup/payrules/overtime_settings.h), read
// with the wizard's defaults for the accounts counted as hours.
#pragma once

#include "setup/payrules/overtime_settings.h"

#include <QString>

namespace velder {

// What the wizard reads where the files have nothing: account 1 counted as
// hours, accounts 2..10 and piecework not.
LeaveSettings wizardLeaveDefaults();

struct WizardOptions {
    // Item indexes of the range lists; -1 stands for the last item.  The
    // employees' are written only.
    int firstEmployee = 0;
    int lastEmployee = -1;
    int firstTeam = 0;
    int lastTeam = -1;
    // The work groups themselves; empty in a file written before they were
    // kept, and where the range reaches the end of the list.
    QString firstTeamName;
    QString lastTeamName;

    bool bonus = false; // bonusCheck
    // The leave choices, the factor and the hours per day (the last read, never written here).
    LeaveSettings leave = wizardLeaveDefaults();

    int bonusFormula = 0; // bonusFormulaGroup
    bool bonusPayLater = false;
    QString bonusMinimum = QStringLiteral("1");
    QString bonusAmount = QStringLiteral("1.00");
    QString bonusPercentage = QStringLiteral("1");

    // Written for the reports to read; creation always ticks the first, second and fourth.
    bool coinAnalysis = true;        // coinAnalysisCheck
    bool summary = true;             // summaryCheck
    bool eWallet = false;            // eWalletCheck
    bool cashList = true;            // cashListCheck
    bool cashListWithoutNet = false; // cashWithoutNetCheck
    bool transmissionList = false;   // transmissionListCheck
};

WizardOptions readWizardOptions(const QString &payrollFolder);
// Writes every key, `PAYROLLSUMMARY` always true.
void saveWizardOptions(const QString &payrollFolder, const WizardOptions &options);

} // namespace velder
