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

struct SdlSetup {
    QString percent = QStringLiteral("1"); // "Skills %" as typed
    std::array<bool, 10> liable{true, true, true, true, true,
                                true, true, true, true, true}; // earning accounts 1..10
};

// "skills.ini" lies in the folder of the accounts table.
SdlSetup readSdlSetup(const QString &accountsFolder);
// Writes `PER`, the keys "REK0".."REK9" of the earnings and "REK10".."REK19",
// the deductions, always false.
void saveSdlSetup(const QString &accountsFolder, const SdlSetup &setup);

struct EtiHoursSetup {
    int option = 2;                 // 0 the ticked accounts, 1 a number, 2 not at all
    std::array<bool, 11> counted{}; // earning accounts 1..10, then piecework hours
    QString hoursPerDay = QStringLiteral("9");
};

EtiHoursSetup readEtiHoursSetup(const Session &session);
void saveEtiHoursSetup(const Session &session, const EtiHoursSetup &setup);

} // namespace velder
