// Reading and writing the pay sheet's settings files.
#include "payrun/paysheet/pay_sheet_settings.h"

#include "core/pay_frequencies.h"
#include "platform/error.h"
#include "platform/prompt/prompt.h"
#include "setup/accounts/accounts.h"
#include "setup/payroll_settings_files.h"
#include "setup/payrules/line_one_pay.h"
#include "setup/payrules/overtime_settings.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace velder {

namespace {

// Moves the pay sheet's choices between the ini files of a payroll folder and plain structs and
// arrays. Reading starts from default values and replaces those the files hold; saving writes the
// values back under the same section and key names, which the constants and tables here keep equal
// on both sides. Nothing is remembered between calls, so a caller reads, changes and saves its own
// copy. Saving the whole settings ends with the Bank Windhoek part, which can also be saved alone.
// The hours per period and the piece work accounts are only read here.
const QString PayslipFile = QStringLiteral("PaySlipSettings.ini");
const QString BankWindhoekFile = QStringLiteral("BankWindhoek.ini");
const QString CashfocusSection = QStringLiteral("CASHFOCUS");
const QString FnbSection = QStringLiteral("FNBCAPTURE");
const QString BalanceSection = QStringLiteral("Balance");
// Matched by position with bankWindhoekEdits: edits[3] has key "5" and edits[4] key "7", as there
// is no "6". The loops run over the size of the edits, so both arrays must grow together.
const QString BankWindhoekEditKeys[] = {QStringLiteral("2"), QStringLiteral("3"),
                                        QStringLiteral("4"), QStringLiteral("5"),
                                        QStringLiteral("7")};

// An issued-item list: its section and the key prefix of "Klere1".."Klere0".
struct ItemList {
    const char *section;
    const char *prefix;
    // A pointer to the member that holds the names, so that one loop can serve both lists in
    // reading and in saving.
    std::array<QString, IssuedItemCount> PaySheetSettings::*names;
};

const ItemList ItemLists[] = {{"KLERE", "Klere", &PaySheetSettings::clothing},
                              {"TOOLS", "Tool", &PaySheetSettings::tools}};

// Item k (1..10) is key prefix + k, item 10 prefix + "0".
QString itemKey(const ItemList &list, int item)
{
    return QString::fromLatin1(list.prefix) + QString::number(item % 10);
}

} // namespace

// Each RESET.INI text is read with the struct's own initial value as fallback, so the defaults
// stand in one place, the header.
PaySheetSettings readPaySheetSettings(const QString &payrollFolder)
{
    const IniFile reset = inFolder(payrollFolder, ResetFile, IniFile::Reading::Once);
    PaySheetSettings settings;
    settings.timeCardUsed = readTimeCardUsed(payrollFolder);
    settings.cashfocusFile =
        reset.readString(CashfocusSection, QStringLiteral("LEERNAAM"), settings.cashfocusFile);
    settings.bankStatement =
        reset.readString(CashfocusSection, QStringLiteral("BANKSTAAT"), settings.bankStatement);
    settings.fnbClientCode =
        reset.readString(FnbSection, QStringLiteral("CLIENTCODE"), settings.fnbClientCode);
    for (const ItemList &list : ItemLists) {
        // A reference into `settings`, still holding the defaults: when "Klere2" is missing,
        // names[1] keeps "Werkskoene".
        auto &names = settings.*list.names;
        for (int item = 1; item <= IssuedItemCount; ++item)
            names[item - 1] = reset.readString(QString::fromLatin1(list.section),
                                               itemKey(list, item), names[item - 1]);
    }
    // Without the file the edits stay empty and the booking is 0, which is the state
    // saveBankWindhoekSettings regards as nothing to store.
    const IniFile bankWindhoek = inFolder(payrollFolder, BankWindhoekFile, IniFile::Reading::Once);
    for (int edit = 0; edit < int(settings.bankWindhoekEdits.size()); ++edit)
        settings.bankWindhoekEdits[edit] =
            bankWindhoek.readString(QStringLiteral("Edit"), BankWindhoekEditKeys[edit]);
    settings.bankWindhoekBooking =
        bankWindhoek.readInteger(QStringLiteral("Combobox"), QStringLiteral("1"), 0);
    return settings;
}

// Writes every value, also those that came from a default. After the first save a payroll
// therefore has its own copy, and a default changed in the header no longer reaches it.
void savePaySheetSettings(const QString &payrollFolder, const PaySheetSettings &settings)
{
    saveTimeCardUsed(payrollFolder, settings.timeCardUsed);
    IniFile reset = inFolder(payrollFolder, ResetFile);
    reset.writeString(CashfocusSection, QStringLiteral("LEERNAAM"), settings.cashfocusFile);
    reset.writeString(CashfocusSection, QStringLiteral("BANKSTAAT"), settings.bankStatement);
    reset.writeString(FnbSection, QStringLiteral("CLIENTCODE"), settings.fnbClientCode);
    for (const ItemList &list : ItemLists) {
        const auto &names = settings.*list.names;
        for (int item = 1; item <= IssuedItemCount; ++item)
            reset.writeString(QString::fromLatin1(list.section), itemKey(list, item),
                              names[item - 1]);
    }
    saveBankWindhoekSettings(payrollFolder, settings);
}

void saveBankWindhoekSettings(const QString &payrollFolder, const PaySheetSettings &settings)
{
    const auto &edits = settings.bankWindhoekEdits;
    // Booking item 0 counts as untouched, the same as an empty edit.
    const bool allDefault =
        settings.bankWindhoekBooking == 0 &&
        std::all_of(edits.begin(), edits.end(), [](const QString &edit) { return edit.isEmpty(); });
    // An existing file is written even when all boxes are empty; otherwise cleared boxes would
    // come back with their old values at the next reading.
    if (allDefault && !QFileInfo::exists(QDir(payrollFolder).filePath(BankWindhoekFile)))
        return;
    IniFile bankWindhoek = inFolder(payrollFolder, BankWindhoekFile);
    for (int edit = 0; edit < int(edits.size()); ++edit)
        bankWindhoek.writeString(QStringLiteral("Edit"), BankWindhoekEditKeys[edit], edits[edit]);
    bankWindhoek.writeInteger(QStringLiteral("Combobox"), QStringLiteral("1"),
                              settings.bankWindhoekBooking);
}

// An Error while reading the stored hours does not stop the pay sheet: the person is warned and
// the ordinary hours of the pay frequency are returned. Exceptions of other types go on to the
// caller.
double readHoursPerPeriod(Databases &databases, const QString &payrollFolder, Prompt &prompt)
{
    try {
        return readNormalHoursPerPeriod(databases, payrollFolder);
    } catch (const Error &) {
        // The frequency is needed only for the fallback and for the text quoted in the warning.
        // These calls stand outside the try, so an error of their own reaches the caller.
        const QString frequency = readPayFrequency(databases, payrollFolder);
        const int fallback = ordinaryHoursPerPeriod(frequency);
        prompt.warn(QStringLiteral("RESET.INI: NormalHoursPerPeriod \"%1\" is not a number - %2 "
                                   "hours per period are used.")
                        .arg(readOvertimeSettings(payrollFolder, frequency).hoursPerPeriod)
                        .arg(fallback));
        return fallback;
    }
}

// Line n of the payslip has key n and position n - 1: key "10" fills balances[9]. A missing key
// reads as false.
std::array<bool, 10> readPayslipBalances(const QString &payrollFolder)
{
    const IniFile file = inFolder(payrollFolder, PayslipFile, IniFile::Reading::Once);
    std::array<bool, 10> balances{};
    for (int line = 1; line <= int(balances.size()); ++line)
        balances[line - 1] = file.readBool(BalanceSection, QString::number(line), false);
    return balances;
}

// Writes all ten lines, false ones too, so that a balance switched off replaces an earlier true.
void savePayslipBalances(const QString &payrollFolder, const std::array<bool, 10> &balances)
{
    IniFile file = inFolder(payrollFolder, PayslipFile);
    for (int line = 1; line <= int(balances.size()); ++line)
        file.writeBool(BalanceSection, QString::number(line), balances[line - 1]);
}

// Keys start at 2, so key k goes to position k - 2: key "2" fills counted[0] and key "12" fills
// counted[10]. Callers must use the same shift.
std::array<bool, 11> readPieceWorkHourAccounts(const QString &payrollFolder)
{
    const IniFile file = inFolder(payrollFolder, PieceWorkFile, IniFile::Reading::Once);
    std::array<bool, 11> counted{};
    for (int key = 2; key <= 12; ++key) {
        const bool byDefault = key <= 4 || key == 12;
        counted[key - 2] =
            file.readBool(QStringLiteral("PieceWork"), QString::number(key), byDefault);
    }
    return counted;
}

} // namespace velder
