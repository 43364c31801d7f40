// Reading and writing the SDL and ETI hours settings files.
#include "setup/accounts/account_settings_files.h"

#include "core/session.h"
#include "platform/ini/ini_file.h"
#include "setup/payroll_settings_files.h"
#include "setup/payrules/line_one_pay.h"

namespace velder {

namespace {

const QString SkillsFile = QStringLiteral("skills.ini");
const QString SkillsSection = QStringLiteral("SkillSPer");
const QString AccountsSection = QStringLiteral("REKENINGE");
const QString GeneralSection = QStringLiteral("ALGEMEEN");
// REK0..REK9 are the earning accounts, REK10 PAYE, REK11..REK19 the deductions.
constexpr int FirstDeductionKey = 11;
const QString EarningAccountsFile = QStringLiteral("EarningAccounts.ini");
const QString EarningsSection = QStringLiteral("Verdienste");
const QString EtiSection = QStringLiteral("ETICol");

QString accountKey(int number)
{
    return QStringLiteral("REK%1").arg(number);
}

} // namespace

SdlSetup readSdlSetup(const QString &accountsFolder, bool earningsByDefault)
{
    // One read of the file for all its keys: a missing file costs a listing
    // of the folder for each.
    const IniFile skills = inFolder(accountsFolder, SkillsFile, IniFile::Reading::Once);
    SdlSetup setup;
    setup.percent = skills.readString(SkillsSection, QStringLiteral("PER"), setup.percent);
    setup.formPercent =
        skills.readString(GeneralSection, QStringLiteral("PERSENTASIE"), setup.formPercent);
    for (int key = 0; key < int(setup.liable.size()); ++key)
        setup.liable[key] = skills.readBool(AccountsSection, accountKey(key), earningsByDefault);
    for (int i = 0; i < int(setup.deductions.size()); ++i)
        setup.deductions[i] =
            skills.readBool(AccountsSection, accountKey(FirstDeductionKey + i), false);
    return setup;
}

void saveSdlSetup(const QString &accountsFolder, const SdlSetup &setup)
{
    IniFile skills = inFolder(accountsFolder, SkillsFile);
    skills.writeString(SkillsSection, QStringLiteral("PER"), setup.percent);
    skills.writeString(GeneralSection, QStringLiteral("PERSENTASIE"), setup.formPercent);
    for (int key = 0; key < int(setup.liable.size()); ++key)
        skills.writeBool(AccountsSection, accountKey(key), setup.liable[key]);
    skills.writeBool(AccountsSection, accountKey(FirstDeductionKey - 1), false);
    for (int i = 0; i < int(setup.deductions.size()); ++i)
        skills.writeBool(AccountsSection, accountKey(FirstDeductionKey + i), setup.deductions[i]);
}

EtiHoursSetup readEtiHoursSetup(const Session &session)
{
    EtiHoursSetup setup;
    setup.option = inFolder(session.payrollFolder, PieceWorkFile)
                       .readInteger(EtiSection, QStringLiteral("Option"), setup.option);
    setup.counted = readEtiAccounts(session);
    setup.hoursPerDay = savedPayrollsOrdinaryDay(session.payrollFolder);
    return setup;
}

void saveEtiHoursSetup(const Session &session, const EtiHoursSetup &setup)
{
    saveEtiAccounts(session, setup.counted);
    saveEtiOption(session, setup.option);
}

void saveEtiOption(const Session &session, int option)
{
    inFolder(session.payrollFolder, PieceWorkFile)
        .writeInteger(EtiSection, QStringLiteral("Option"), option);
}

std::array<bool, 11> readEtiAccounts(const Session &session)
{
    const IniFile earnings = inFolder(session.programFolder, EarningAccountsFile);
    std::array<bool, 11> counted{};
    for (int key = 1; key <= int(counted.size()); ++key)
        counted[key - 1] = earnings.readBool(EarningsSection, QString::number(key), false);
    return counted;
}

void saveEtiAccounts(const Session &session, const std::array<bool, 11> &counted)
{
    IniFile earnings = inFolder(session.programFolder, EarningAccountsFile);
    for (int key = 1; key <= int(counted.size()); ++key)
        earnings.writeBool(EarningsSection, QString::number(key), counted[key - 1]);
}

} // namespace velder
