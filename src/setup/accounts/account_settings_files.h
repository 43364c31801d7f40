// The per-payroll settings files that name pay accounts: the SDL accounts of
// "skills.ini" and the ETI hours settings of "EarningAccounts.ini" (program
// folder, one for all payrolls), "PieceWorkSetup.ini" and "RESET.INI".
// Missing files and keys read as their defaults; a file is made when first
// written.
#pragma once

#include <QString>
#include <array>

namespace velder {

struct Session;

// "skills.ini": the company setup keeps the run's SDL percentage in it, the
// skills form and the processing wizard their own percentage and the ticks of
// the accounts that make up the leviable amount.
struct SdlSetup {
    QString percent = QStringLiteral("1");     // [SkillSPer] PER, the run's "Skills %"
    QString formPercent = QStringLiteral("1"); // [ALGEMEEN] PERSENTASIE, the skills forms'
    std::array<bool, 10> liable{true, true, true, true, true,
                                true, true, true, true, true}; // earning accounts 1..10
    std::array<bool, 9> deductions{}; // deduction accounts 12..20 reduce the leviable amount
};

// "skills.ini" lies in the folder of the accounts table.  The earning ticks
// read as `earningsByDefault` where the file has none.
SdlSetup readSdlSetup(const QString &accountsFolder, bool earningsByDefault = true);
// Writes both percentages, the keys "REK0".."REK9" of the earnings, "REK10"
// (PAYE, never liable) false and "REK11".."REK19" of the deductions.
void saveSdlSetup(const QString &accountsFolder, const SdlSetup &setup);

struct EtiHoursSetup {
    int option = 2;                            // 0 the ticked accounts, 1 a number, 2 not at all
    std::array<bool, 11> counted{};            // earning accounts 1..10, then piecework hours
    QString hoursPerDay = QStringLiteral("9"); // shown only: savedPayrollsOrdinaryDay()
};

EtiHoursSetup readEtiHoursSetup(const Session &session);
void saveEtiHoursSetup(const Session &session, const EtiHoursSetup &setup);
// The parts the processing wizard writes at different moments: the choice
// ("PieceWorkSetup.ini" [ETICol] Option) and the ticks ("EarningAccounts.ini").
void saveEtiOption(const Session &session, int option);
// The ticks alone, [Verdienste] "1".."11" of "EarningAccounts.ini": the ETI
// setup, the processing wizard and the speed entries' "Select Accounts".
std::array<bool, 11> readEtiAccounts(const Session &session);
void saveEtiAccounts(const Session &session, const std::array<bool, 11> &counted);

} // namespace velder
