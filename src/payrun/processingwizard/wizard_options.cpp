// "VERWERK.INI": the wizard's keys, one table per kind of value.
#include "payrun/processingwizard/wizard_options.h"

#include "setup/payroll_settings_files.h"

namespace velder {

namespace {

const QString ProcessFile = QStringLiteral("VERWERK.INI");
const QString Reports = QStringLiteral("VERSLAE");

template <typename T> struct Key {
    const char *section;
    const char *key;
    T WizardOptions::*member;
    bool read; // false: written for others, never read back
};

// Every opening starts from every employee: positions kept from an earlier
// list would leave out an employee added since.
const Key<int> IntegerKeys[] = {
    {"OPSIES", "BEGINKLOK", &WizardOptions::firstEmployee, false},
    {"OPSIES", "EINDKLOK", &WizardOptions::lastEmployee, false},
    {"OPSIES", "BEGINWERKSPAN", &WizardOptions::firstTeam, true},
    {"OPSIES", "EINDWERKSPAN", &WizardOptions::lastTeam, true},
    {"BONUS", "KEUSE", &WizardOptions::bonusFormula, true},
};

const Key<bool> BooleanKeys[] = {
    {"KEUSE", "BONUS", &WizardOptions::bonus, true},
    {"BONUS", "LATER", &WizardOptions::bonusPayLater, true},
    {"VERSLAE", "KLEINGELD", &WizardOptions::coinAnalysis, false},
    {"VERSLAE", "OPOMMING", &WizardOptions::summary, false},
    {"VERSLAE", "TJEKLYS", &WizardOptions::eWallet, true},
    {"VERSLAE", "KONTANTLYS", &WizardOptions::cashList, false},
    {"VERSLAE", "KONTANTLYSSONDERNETTO", &WizardOptions::cashListWithoutNet, true},
    {"VERSLAE", "OORPLASINGSLYS", &WizardOptions::transmissionList, true},
};

const Key<QString> TextKeys[] = {
    {"OPSIES", "BEGINWERKSPANNAAM", &WizardOptions::firstTeamName, true},
    {"OPSIES", "EINDWERKSPANNAAM", &WizardOptions::lastTeamName, true},
    {"BONUS", "HOEV", &WizardOptions::bonusMinimum, true},
    {"BONUS", "BEDRAG", &WizardOptions::bonusAmount, true},
    {"BONUS", "PERSENTASIE", &WizardOptions::bonusPercentage, true},
};

QString text(const char *latin1)
{
    return QString::fromLatin1(latin1);
}

} // namespace

LeaveSettings wizardLeaveDefaults()
{
    LeaveSettings defaults;
    defaults.hoursWorked = {true};
    return defaults;
}

WizardOptions readWizardOptions(const QString &payrollFolder)
{
    const IniFile file = inFolder(payrollFolder, ProcessFile);
    WizardOptions options;
    for (const Key<int> &key : IntegerKeys)
        if (key.read)
            options.*key.member =
                file.readInteger(text(key.section), text(key.key), options.*key.member);
    for (const Key<bool> &key : BooleanKeys)
        if (key.read)
            options.*key.member =
                file.readBool(text(key.section), text(key.key), options.*key.member);
    for (const Key<QString> &key : TextKeys)
        options.*key.member =
            file.readString(text(key.section), text(key.key), options.*key.member);
    options.leave = readLeaveSettings(payrollFolder, wizardLeaveDefaults());
    return options;
}

void saveWizardOptions(const QString &payrollFolder, const WizardOptions &options)
{
    IniFile file = inFolder(payrollFolder, ProcessFile);
    for (const Key<int> &key : IntegerKeys)
        file.writeInteger(text(key.section), text(key.key), options.*key.member);
    for (const Key<bool> &key : BooleanKeys)
        file.writeBool(text(key.section), text(key.key), options.*key.member);
    for (const Key<QString> &key : TextKeys)
        file.writeString(text(key.section), text(key.key), options.*key.member);
    file.writeBool(Reports, QStringLiteral("PAYROLLSUMMARY"), true);
    saveLeaveChoices(payrollFolder, options.leave);
}

} // namespace velder
