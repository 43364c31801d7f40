// What the ETI form reads each time it is shown, and the setting it keeps.
//
//  - the ETI value of each pay account ("REKENING" `ETI`): an account's
//    history amount counts towards the ETI remuneration times this value;
//  - the monthly minimum wage as typed, in the payroll's "ETIini.ini" [ETI] `MinWage`;
//  - beside it `FileNr`, the number of the posting's next difference file.
#pragma once

#include "core/account_roles.h"

#include <QString>
#include <array>

namespace velder {

class Table;

inline const QString EtiSettingsFile = QStringLiteral("ETIini.ini");
inline const QString EtiSection = QStringLiteral("ETI");
inline const QString MinWageKey = QStringLiteral("MinWage");
inline const QString FileNrKey = QStringLiteral("FileNr");

// Index 1..20 is the account number; accounts the table lacks count 0.
using EtiAccountFlags = std::array<int, AccountCount + 1>;
EtiAccountFlags readEtiAccountFlags(Table &accounts);

QString readMinWage(const QString &payrollFolder);
void writeMinWage(const QString &payrollFolder, const QString &typed);

// `FileNr` (default 1); the conversion error when it is no whole number.
int readEtiFileNumber(const QString &payrollFolder);
void writeEtiFileNumber(const QString &payrollFolder, int number);

} // namespace velder
