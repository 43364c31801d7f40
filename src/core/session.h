// The values that live for the whole run and pass between forms and logic.
//
// One Session is made at start-up and handed to every command instead of
// scattered globals, so that tests can run several payrolls side by side.
// It carries the three folders, the logged-in user, the hand-over values
// between an entry and the form it opens, the pay sheet's cached account
// settings, and the services a command needs (prompt, databases).
#pragma once

#include "core/account_roles.h"
#include "platform/money/money.h"
#include "platform/prompt/held_back_prompt.h"

#include <QDateTime>
#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace velder {

class Databases;

// One pay account's settings as the pay sheet caches them.
struct AccountSettings {
    QString name; // up to 20 characters
    QString unit;
    QString sarsCode;
    int resetMode = 0;        // Vaste
    bool paidInMoney = false; // true only for accounts paid in money (Natura 1); false until loaded
    double taxablePercent = 0; // Bel
    double uifPercent = 0;     // WVF
};

// What the last period summary left for the pay run, the posting and their
// reports; plain sums of the summed rows, kept until the next summary.
struct PeriodTotals {
    int uifRegistered = 0; // rows whose WVF is "Geregistreer"
    int sdlRegistered = 0; // rows whose employee's SkillsDev is "Geregistreer"
    Money uifTotal;        // employee plus employer share: 2 x the sum of Bedrag2
    Money sdlTotal;        // sum of SDLAmount
    Money uifBase;         // the remuneration behind uifTotal: 100 x the sum of Bedrag2
    Money sdlBase;         // sum of SDLCalcTot
    Money payeTotal;       // sum of Bedrag1
    int etiCount = 0;      // rows with ETI above 0
    Money etiTotal;        // sum of ETI
    // The four amounts with two decimals and ".", right-aligned in 12.
    QString uifTotalText;
    QString sdlTotalText;
    QString uifBaseText;
    QString sdlBaseText;
};

struct Session {
    // While it lives, a rollback that leaves views out of date is said
    // through its prompt (Prompt::screenOutOfDate).
    Session(Prompt &screen, Databases &databases);
    ~Session();
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    // The screen's prompt, whose messages wait while a step holds the payroll
    // (holdOpenPayroll); `prompt` talks through it.
    HeldBackPrompt heldBackPrompt;
    Prompt &prompt;
    Databases &databases;

    QString dataRoot;
    QString programFolder;
    QString payrollFolder;
    int reportKind = 0;
    int dialogKind = 0;
    PeriodTotals periodTotals;
    bool paySheetOpen = false;
    // True while the pay sheet shows a posted pay sheet of an earlier period.
    bool viewingPastPeriod = false;
    // Whether the period on the pay sheet is posted.
    bool periodPosted = false;
    bool increaseFromPaySheet = false;
    // The page the speed-entry form opens on.
    int speedEntryPage = 0;
    // The pay line (1..20) whose SARS code is being chosen; 0 when none.
    int selectedCodeLine = 0;
    // The item of the tick/untick commands of the issued clothing and tools.
    int issueItemChoice = 0;
    // CDS_PayslipBalance: whether the balance of deduction line k is printed on payslips.
    std::array<bool, 10> payslipBalances{};
    // The payroll's name as the pay-sheet reports' headers show it (CDS_StelselInfo).
    QString reportPayrollName;
    // CDS_PayrolNature's N1..N10, two characters each, filled by the payslip runs.
    std::array<QString, 10> payrollNature{};
    std::array<AccountSettings, AccountCount> accountSettings{};
    bool english = false;
    int accessLevel = 0;
    QString Gebruiker;
    // The open payroll's name (its folder under dataRoot); empty while none is open.
    QString payrollName;
    int detailPeriodFrom = 0;
    int detailPeriodTo = 0;
    // True only while the pay sheet shows for the deduction-transactions report.
    bool deductionReport = false;
    // Set by the journal dialog when the payroll is to be closed after it.
    bool exitPayroll = false;

    // The pay sheet's hour-account flags: flag i marks earning line i as counted
    // in hours ("PieceWorkSetup.ini" [PieceWork] keys "2".."11"; "12" is kept too).
    std::array<bool, 11> pieceWorkHourAccounts{true,  true,  true,  false, false, false,
                                               false, false, false, false, true};
    // While the labour-costing form shows: which earning lines count as labour cost.
    bool labourCostingShown = false;
    std::array<bool, 10> labourCostingAccounts{};
    // The printer port ("LPT1", "LPT2") chosen for the last print straight to
    // a port; empty before one was chosen.
    QString printPort;
    // The place (1..4) of the next A6 text envelope in its cycle of four.
    int a6EnvelopeCounter = 1;

    // The present date and time; tests set `clock` to fix the day.
    std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };
    QDateTime now() const { return clock(); }

    // The account settings of account 1..20.
    AccountSettings &account(int number) { return accountSettings.at(number - 1); }

private:
    std::function<void(const QString &)> previousOutOfDateNotice_;
};

// The data root from the working directory, with a trailing separator removed.
QString dataRootFromWorkingDirectory(const QString &workingDirectory);

} // namespace velder
