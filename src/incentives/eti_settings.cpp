// Reading the ETI form's accounts and minimum wage.
#include "incentives/eti_settings.h"

#include "platform/db/table/table.h"
#include "setup/accounts/accounts.h"
#include "setup/payroll_settings_files.h"

namespace velder {

// Loads the accounts' ETI values into an array indexed by account number, and keeps the minimum
// wage and file number in one section of the payroll's settings file.
EtiAccountFlags readEtiAccountFlags(Table &accounts)
{
    // The braces zero every entry, so an account the loop doesn't visit holds 0, not garbage.
    EtiAccountFlags flags{};
    forEachAccount(accounts,
                   [&](int number) { flags[number] = int(accounts.field("ETI").asInteger()); });
    return flags;
}

QString readMinWage(const QString &payrollFolder)
{
    // Returned as text, unconverted; a missing key reads as "0".
    return inFolder(payrollFolder, EtiSettingsFile)
        .readString(EtiSection, MinWageKey, QStringLiteral("0"));
}

void writeMinWage(const QString &payrollFolder, const QString &typed)
{
    inFolder(payrollFolder, EtiSettingsFile).writeString(EtiSection, MinWageKey, typed);
}

int readEtiFileNumber(const QString &payrollFolder)
{
    // Read as text and then converted, so the default 1 covers only a missing key.
    return integerFromText(inFolder(payrollFolder, EtiSettingsFile)
                               .readString(EtiSection, FileNrKey, QStringLiteral("1")));
}

void writeEtiFileNumber(const QString &payrollFolder, int number)
{
    inFolder(payrollFolder, EtiSettingsFile).writeInteger(EtiSection, FileNrKey, number);
}

} // namespace velder
