// The values that live for the whole run and pass between forms and logic.
//
// One Session is made at start-up and handed to every command instead of
// scattered globals, so that tests can run several payrolls side by side.
// It carries the three folders, the logged-in user, the hand-over values
// between an entry and the form it opens, the pay sheet's cached account
// settings, and the services a command needs (prompt, databases).
#pragma once

#include <QString>
#include <array>

namespace velder {

class Prompt;
class Databases;

// One pay account's settings as the pay sheet caches them.
struct AccountSettings {
    QString name; // up to 20 characters
    QString unit;
    QString sarsCode;
    int resetMode = 0;         // Vaste
    bool paidInMoney = false;  // true only for accounts paid in money (Natura 1); false until loaded
    double taxablePercent = 0; // Bel
    double uifPercent = 0;     // WVF
};

constexpr int AccountCount = 20;

struct Session {
    Session(Prompt &prompt, Databases &databases) : prompt(prompt), databases(databases) {}

    Prompt &prompt;
    Databases &databases;

    QString DataRoot;
    QString ProgramFolder;
    QString PayrollFolder;
    int ReportKind = 0;
    int DialogKind = 0;
    bool PaySheetOpen = false;
    bool IncreaseFromPaySheet = false;
    double HoursPerDay = 9;
    std::array<AccountSettings, AccountCount> AccountSetup{};
    bool Eng = false;
    int AccessLevel = 0;
    QString Gebruiker;
    // The open payroll's name (its folder under DataRoot); empty while none is open.
    QString Stelsel;
    int DetailPeriodFrom = 0;
    int DetailPeriodTo = 0;
    // True only while the pay sheet shows for the deduction-transactions report.
    bool DeductionReport = false;
    // Set by the journal dialog when the payroll is to be closed after it.
    bool ExitPayRoll = false;

    // The pay sheet's hour-account flags: flag i marks earning line i as counted
    // in hours ("PieceWorkSetup.ini" [PieceWork] keys "2".."11"; "12" is kept too).
    std::array<bool, 11> PieceWorkHourAccounts{true, true, true, false, false, false,
                                               false, false, false, false, true};
    // While the labour-costing form shows: which earning lines count as labour cost.
    bool LabourCosting = false;
    std::array<bool, 10> LabourCostingAccounts{};
    // The piecework form's hours-per-day divisor; empty while the form is not open
    // or has not set it.
    QString DeeltalCalc;

    // The account settings of account 1..20.
    AccountSettings &account(int number) { return AccountSetup.at(number - 1); }
};

// The data root from the working directory, with a trailing separator removed.
QString dataRootFromWorkingDirectory(const QString &workingDirectory);

} // namespace velder
