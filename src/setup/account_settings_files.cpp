// Reading and writing the SDL and ETI hours settings files.
#include "setup/account_settings_files.h"

#include "platform/ini/ini_file.h"
#include "setup/payroll_settings_files.h"
#include "core/session.h"

namespace velder {

namespace {

const QString SkillsFile = QStringLiteral("skills.ini");
const QString SkillsSection = QStringLiteral("SkillSPer");
const QString AccountsSection = QStringLiteral("REKENINGE");
const QString EarningAccountsFile = QStringLiteral("EarningAccounts.ini");
const QString EarningsSection = QStringLiteral("Verdienste");
const QString EtiSection = QStringLiteral("ETICol");

QString accountKey(int number)
{
    return QStringLiteral("REK%1").arg(number);
}

} // namespace

SdlSetup readSdlSetup(const QString &accountsFolder)
{
    const IniFile skills = inFolder(accountsFolder, SkillsFile);
    SdlSetup setup;
    setup.percent = skills.readString(SkillsSection, QStringLiteral("PER"), setup.percent);
    for (int key = 0; key < int(setup.liable.size()); ++key)
        setup.liable[key] = skills.readBool(AccountsSection, accountKey(key), true);
    return setup;
}

void saveSdlSetup(const QString &accountsFolder, const SdlSetup &setup)
{
    IniFile skills = inFolder(accountsFolder, SkillsFile);
    skills.writeString(SkillsSection, QStringLiteral("PER"), setup.percent);
    for (int key = 0; key < int(setup.liable.size()); ++key)
        skills.writeBool(AccountsSection, accountKey(key), setup.liable[key]);
    for (int key = 10; key < 20; ++key)
        skills.writeBool(AccountsSection, accountKey(key), false);
}

EtiHoursSetup readEtiHoursSetup(const Session &session)
{
    const IniFile earnings = inFolder(session.ProgramFolder, EarningAccountsFile);
    EtiHoursSetup setup;
    setup.option = inFolder(session.PayrollFolder, PieceWorkFile)
                       .readInteger(EtiSection, QStringLiteral("Option"), setup.option);
    for (int key = 1; key <= int(setup.counted.size()); ++key)
        setup.counted[key - 1] = earnings.readBool(EarningsSection, QString::number(key), false);
    setup.hoursPerDay = inFolder(session.PayrollFolder, ResetFile)
                            .readString(ResetSection, DeeltalKey, setup.hoursPerDay);
    return setup;
}

void saveEtiHoursSetup(const Session &session, const EtiHoursSetup &setup)
{
    IniFile earnings = inFolder(session.ProgramFolder, EarningAccountsFile);
    for (int key = 1; key <= int(setup.counted.size()); ++key)
        earnings.writeBool(EarningsSection, QString::number(key), setup.counted[key - 1]);
    inFolder(session.PayrollFolder, ResetFile)
        .writeString(ResetSection, DeeltalKey, setup.hoursPerDay);
    inFolder(session.PayrollFolder, PieceWorkFile)
        .writeInteger(EtiSection, QStringLiteral("Option"), setup.option);
}

} // namespace velder
