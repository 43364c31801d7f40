// The settings files the pay sheet carries between the payroll folder and its
// screen: "RESET.INI" (hours per day, time card, the ABSA Cashfocus and FNB
// bank pages, the names of issued clothing and tools), "PaySlipSettings.ini"
// (which balances the payslips print), "PieceWorkSetup.ini" (the accounts
// counted as hours) and "BankWindhoek.ini" (the Bank Windhoek XML page).
// Missing files and keys read as their defaults.
#pragma once

#include <QString>
#include <array>

namespace velder {

class Databases;
class Prompt;

inline constexpr int IssuedItemCount = 10;

struct PaySheetSettings {
    bool timeCardUsed = false; // "Klokkaart word gebruik"
    QString cashfocusFile = QStringLiteral("Cashfocus.txt");
    QString bankStatement = QStringLiteral("Salary/Wage");
    QString fnbClientCode = QStringLiteral("4055");
    // Items 1..10 of each list (keys "Klere1".."Klere9", "Klere0" and the same for tools).
    std::array<QString, IssuedItemCount> clothing{QStringLiteral("Oorpak"),
                                                  QStringLiteral("Werkskoene")};
    std::array<QString, IssuedItemCount> tools{QStringLiteral("Snoeisk\u00EAr")};
    // The Bank Windhoek page: edits "2", "3", "4", "5", "7" and the booking list's item.
    std::array<QString, 5> bankWindhoekEdits{};
    int bankWindhoekBooking = 0;
};

PaySheetSettings readPaySheetSettings(const QString &payrollFolder);
// Writes what the pay sheet keeps in "RESET.INI" (the hours per day excepted)
// and in "BankWindhoek.ini".
void savePaySheetSettings(const QString &payrollFolder, const PaySheetSettings &settings);
// Writes the Bank Windhoek page's boxes to the payroll's "BankWindhoek.ini";
// a payroll without the file gets one only when a box holds something.
void saveBankWindhoekSettings(const QString &payrollFolder, const PaySheetSettings &settings);

// "Normal Hours Per Period " (`NormalHoursPerPeriod`), the Act's for the
// payroll's pay frequency when missing; a value that is no number gives those
// and says so.
double readHoursPerPeriod(Databases &databases, const QString &payrollFolder, Prompt &prompt);

std::array<bool, 10> readPayslipBalances(const QString &payrollFolder);
void savePayslipBalances(const QString &payrollFolder, const std::array<bool, 10> &balances);

// Keys "2".."12": true by default for "2", "3", "4" and "12".
std::array<bool, 11> readPieceWorkHourAccounts(const QString &payrollFolder);

} // namespace velder
