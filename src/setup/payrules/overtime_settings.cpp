// Reading and writing the overtime, time-card and leave settings.
#include "setup/payrules/overtime_settings.h"

#include "core/minimums/hourly_wage.h"
#include "core/pay_frequencies.h"
#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "platform/ini/ini_file.h"
#include "setup/payroll_settings_files.h"

#include <QLocale>

namespace velder {

namespace {

// Keeps the overtime, time-card and leave settings in the payroll folder's INI files, and turns
// typed hours into numbers or refusals. typedHours() is the parser the other typed functions build
// on: they add a sign or a bound and return none for unfit text, while their "read" counterparts
// throw an Error naming the box. Saving overtime settings runs in two stages, first the database
// transaction for account units and rates, then the file. The factor written is derived from the
// basis and hours at that moment, not taken from the struct's own factor. Leave settings are read
// in one go but can be saved in parts.
const QString OvertimeSection = QStringLiteral("OverTimeCalc");
const QString RegisterSection = QStringLiteral("REGISTER");
const QString ProcessFile = QStringLiteral("VERWERK.INI");
const QString ChoiceSection = QStringLiteral("KEUSE");
const QString PieceWorkSection = QStringLiteral("PieceWork");
const QString Yes = QStringLiteral("JA");
const QString No = QStringLiteral("NEE");
const QString Hour = QStringLiteral("Hour");
const QString TimeWorkPaidPerKey = QStringLiteral("TimeWorkPaidPer");
const QString NormalHoursPerPeriodKey = QStringLiteral("NormalHoursPerPeriod");
constexpr double HoursInADay = 24;

// Keys "2".."12": earning account k is key k + 1, piecework hours key 12.
QString hoursWorkedKey(int position)
{
    // `position` counts from 0: account 1 at position 0 gets key "2", and piecework at position 10
    // gets "12".
    return QString::number(position + 2);
}

void setAccountUnit(Table &accounts, int number, const QString &unit)
{
    // An account that does not exist is passed over without an error. The table must already be
    // open, and it is left standing on the account found.
    if (!accounts.locate({QStringLiteral("No")}, {number}))
        return;
    accounts.edit();
    accounts.field(QStringLiteral("Eenh")).setString(unit);
    accounts.post();
}

// Digits with at most one "." or "," among, before or after them ("8",
// "8.5", "8,", ",5"); checked by hand, as a pattern is compiled at its first
// use, which the pay sheet's opening would wait for.
bool isPlainNumber(QStringView text)
{
    int digits = 0;
    int separators = 0;
    for (const QChar c : text) {
        // Only the digits 0 to 9 count, so a sign, an inner space or an exponent ends the check.
        // The second separator does too: "8,5" passes, "1,234.5" does not.
        if (c >= u'0' && c <= u'9')
            ++digits;
        else if ((c != u'.' && c != u',') || ++separators > 1)
            return false;
    }
    // Refuses empty text and a lone "." or ",", which get through the loop without a digit.
    return digits > 0;
}

} // namespace

void fillActsOvertimeFactors(Table &company)
{
    // Each factor is judged by itself, so a rate already filled in is kept while the other is
    // still completed.
    for (const auto &[field, factor] :
         {std::pair("Oortydtarief1", ActOvertimeFactor), std::pair("Oortydtarief2", DoubleTime)})
        if (company.field(QLatin1String(field)).asFloat() == 0)
            company.field(QLatin1String(field)).setFloat(factor);
}

const QStringList &timeWorkBases()
{
    // These texts serve as combo box items, as the value stored in the INI file and as account 1's
    // unit, so changing one makes saved choices unreadable. Their order matters as well:
    // overtimeFactor() and unusableFactorText() test the positions 0, 1 and 2.
    static const QStringList bases{Hour, QStringLiteral("Day"), QStringLiteral("Period")};
    return bases;
}

std::optional<double> typedHours(const QString &typed)
{
    const QString text = typed.trimmed();
    if (!isPlainNumber(text))
        return std::nullopt;
    // The C locale reads "." as the decimal mark whatever the desktop uses, so "8,5" becomes "8.5"
    // and then 8.5. Replacing every comma is harmless because isPlainNumber() has let at most one
    // separator through.
    return QLocale::c().toDouble(QString(text).replace(u',', u'.'));
}

double readTypedHoursIn(const QString &typed, const QString &caption)
{
    const std::optional<double> hours = typedHours(typed);
    if (!hours)
        throw Error(QStringLiteral("\"%1\" holds \"%2\", which is no number of hours: type "
                                   "digits with at most one \".\" or \",\", such as 8 or 8,5. "
                                   "Nothing was written.")
                        .arg(caption, typed.trimmed()));
    return *hours;
}

std::optional<double> typedSignedHours(const QString &typed)
{
    const QString text = typed.trimmed();
    // Only one leading "-" is taken off before typedHours() reads the rest: "-2" gives -2, while
    // "--2" leaves "-2", which is refused.
    if (!text.startsWith(u'-'))
        return typedHours(text);
    const std::optional<double> hours = typedHours(text.mid(1));
    return hours ? std::optional<double>(-*hours) : std::nullopt;
}

double readTypedSignedHoursIn(const QString &typed, const QString &caption)
{
    const std::optional<double> hours = typedSignedHours(typed);
    if (!hours)
        throw Error(QStringLiteral("\"%1\" holds \"%2\", which is no number of hours: type "
                                   "digits with at most one \".\" or \",\", and a \"-\" before "
                                   "them to take hours off, such as 8, 8,5 or -2. Nothing was "
                                   "written.")
                        .arg(caption, typed.trimmed()));
    return *hours;
}

std::optional<double> typedHoursPerDay(const QString &typed)
{
    const std::optional<double> hours = typedHoursOnADay(typed);
    // 0 is a valid answer for hours worked on a day but not for the length of a day, so it is
    // dropped here; the upper bound has already been applied.
    if (!hours || *hours <= 0)
        return std::nullopt;
    return hours;
}

std::optional<double> typedHoursOnADay(const QString &typed)
{
    const std::optional<double> hours = typedHours(typed);
    // Exactly 24 passes and 24,5 does not. No lower bound is needed, as typedHours() accepts no
    // sign and so gives nothing below 0.
    if (!hours || *hours > HoursInADay)
        return std::nullopt;
    return hours;
}

double readTypedHoursOnADay(const QString &typed, const QString &caption)
{
    const std::optional<double> hours = typedHoursOnADay(typed);
    if (!hours)
        throw Error(QStringLiteral("\"%1\" holds \"%2\", which is no hours worked on a day: "
                                   "type a number from 0 to 24. Nothing was written.")
                        .arg(caption, typed.trimmed()));
    return *hours;
}

QString unusableHoursPerDayText(const QString &caption, const QString &typed)
{
    return QStringLiteral("\"%1\" holds \"%2\", which is no hours of a day: type a number above 0 "
                          "and at most 24. Nothing was written.")
        .arg(caption, typed.trimmed());
}

double readTypedHoursPerDay(const QString &typed, const QString &caption)
{
    const std::optional<double> hours = typedHoursPerDay(typed);
    if (!hours)
        throw Error(unusableHoursPerDayText(caption, typed));
    return *hours;
}

QString notAnOrdinaryDayText(const QString &caption, const QString &typed,
                             const QString &nothingDone)
{
    // All the texts go in with a single arg() call, so a "%1" in what the clerk typed is shown as
    // typed instead of being filled in as a place marker.
    return QStringLiteral("\"%1\" holds \"%2\", which is no ordinary day: type a number above 0 "
                          "and at most the %3 ordinary hours of a day the Act allows (Basic "
                          "Conditions of Employment Act s 9). %4")
        .arg(caption, typed.trimmed(), QString::number(ActsOrdinaryHoursADay), nothingDone);
}

double readTypedOrdinaryDay(const QString &typed, const QString &caption,
                            const QString &nothingDone)
{
    const std::optional<double> hours = typedHours(typed);
    // The bound is left to isActsOrdinaryDay(), the same test unusableFactorText() applies, so
    // typed days and saved settings are held to one limit.
    if (!hours || !isActsOrdinaryDay(*hours))
        throw Error(notAnOrdinaryDayText(caption, typed, nothingDone));
    return *hours;
}

int readTimeWorkBasis(const QString &payrollFolder)
{
    // The match is exact and case-sensitive: "Period" gives 2, and a text outside the list gives
    // -1, the same as nothing chosen.
    return int(timeWorkBases().indexOf(
        inFolder(payrollFolder, ResetFile).readString(OvertimeSection, TimeWorkPaidPerKey)));
}

OvertimeSettings readOvertimeSettings(const QString &payrollFolder, const QString &payFrequency)
{
    const IniFile reset = inFolder(payrollFolder, ResetFile);
    OvertimeSettings settings;
    settings.factor = reset.readString(ResetSection, DeeltalKey);
    settings.basis = readTimeWorkBasis(payrollFolder);
    // The struct's initial "9" is passed as the fallback, so a missing key leaves it standing. The
    // leave settings have a key of the same name in another file, and the two are read and saved
    // independently.
    settings.hoursPerDay =
        reset.readString(RegisterSection, QStringLiteral("UREPERDAG"), settings.hoursPerDay);
    // The pay frequency decides only while the key is missing. Once hours are saved they stay as
    // they are, even if the company's frequency changes later.
    settings.hoursPerPeriod =
        reset.readString(OvertimeSection, NormalHoursPerPeriodKey,
                         QString::number(ordinaryHoursPerPeriod(payFrequency)));
    return settings;
}

QString hoursPerPeriodBeyondTheAct(double hours, const QString &payFrequency)
{
    const int limit = ordinaryHoursPerPeriod(payFrequency);
    // The limit itself is allowed: on a monthly payroll 195 gives an empty text, and 200 gives the
    // sentence.
    if (hours <= limit)
        return {};
    return QStringLiteral("The normal hours per period, %1, are more than the %2 a \"%3\" "
                          "period holds at %4 ordinary hours a week (Basic Conditions of "
                          "Employment Act s 9).")
        .arg(QString::number(hours), QString::number(limit), payFrequency,
             QString::number(ActsOrdinaryHoursAWeek));
}

QString overtimeFactor(const OvertimeSettings &settings)
{
    // The hours are returned as typed, without parsing: basis 1 with "8,5" gives "8,5". Callers
    // that need a usable number must first check with unusableFactorText().
    switch (settings.basis) {
    case 0:
        return QStringLiteral("1");
    case 1:
        return settings.hoursPerDay;
    case 2:
        return settings.hoursPerPeriod;
    default:
        return {};
    }
}

namespace {

// "Normal Hours Per Day " longer than the Act's ordinary day, which every
// step refuses: the ordinary day of whoever has none of his own.
QString normalHoursPerDayBeyondTheActText(const OvertimeSettings &settings)
{
    // Looks only for a day that is too long. Text that is no number, or 0, gives an empty result
    // here.
    const std::optional<double> day = typedHours(settings.hoursPerDay);
    if (!day || *day <= 0 || isActsOrdinaryDay(*day))
        return {};
    return notAnOrdinaryDayText(QStringLiteral("Normal Hours Per Day "), settings.hoursPerDay,
                                QStringLiteral("Nothing was saved."));
}

} // namespace

QString unusableFactorText(const OvertimeSettings &settings)
{
    if (settings.basis == 0 || settings.basis == 2)
        if (const QString beyond = normalHoursPerDayBeyondTheActText(settings); !beyond.isEmpty())
            return beyond;
    // Paid per hour the factor is the fixed "1", and with nothing chosen there is none, so no
    // typed hours remain to be judged.
    if (settings.basis != 1 && settings.basis != 2)
        return {};
    const QString typed = overtimeFactor(settings);
    const std::optional<double> hours = typedHours(typed);
    // Must come before the test for a number above 0, which would otherwise let a day longer than
    // the Act's through. A 0 is passed on to the last message: a period of "0" is answered with
    // "The normal hours per period must be a number above 0".
    if (hours && settings.basis == 1 && *hours > 0 && !isActsOrdinaryDay(*hours))
        return ordinaryDayBeyondTheActText(typed.trimmed(), QStringLiteral("Nothing was saved."));
    if (hours && *hours > 0)
        return {};
    return QStringLiteral("The normal hours per %1 must be a number above 0, not \"%2\". "
                          "Nothing was saved.")
        .arg(settings.basis == 1 ? QStringLiteral("day") : QStringLiteral("period"), typed);
}

QString ordinaryDayBeyondTheActText(const QString &hours, const QString &nothingDone)
{
    // "%2" stands twice in the sentence, and arg() fills both places with the same limit.
    return QStringLiteral("The normal hours per day of a line 1 paid by the day, %1, are more "
                          "than the %2 ordinary hours of a day the Act allows, as an employee's "
                          "own day (Basic Conditions of Employment Act s 9): set \"Normal Hours "
                          "Per Day \" in Setup > Overtime Calculation to at most %2. %3")
        .arg(hours, QString::number(ActsOrdinaryHoursADay), nothingDone);
}

void setOvertimeAccountUnits(Table &accounts, int basis)
{
    // The test also protects the list lookup, since -1 is no valid index. Basis 2 sets account 1's
    // unit to "Period".
    if (basis >= 0)
        setAccountUnit(accounts, 1, timeWorkBases()[basis]);
    setAccountUnit(accounts, 2, Hour);
    setAccountUnit(accounts, 3, Hour);
}

void saveOvertimeSettingsFile(const QString &payrollFolder, const OvertimeSettings &settings)
{
    IniFile reset = inFolder(payrollFolder, ResetFile);
    // The factor and the basis are written as a pair so that they agree: basis 1 with "8,5" stores
    // the factor "8,5" and "Day". The hours below are written whatever the basis.
    if (settings.basis >= 0) {
        reset.writeString(ResetSection, DeeltalKey, overtimeFactor(settings));
        reset.writeString(OvertimeSection, TimeWorkPaidPerKey, timeWorkBases()[settings.basis]);
    }
    reset.writeString(RegisterSection, QStringLiteral("UREPERDAG"), settings.hoursPerDay);
    reset.writeString(OvertimeSection, NormalHoursPerPeriodKey, settings.hoursPerPeriod);
}

void saveOvertimeSettings(DataModule &data, const QString &payrollFolder,
                          const OvertimeSettings &settings, const std::function<void()> &storeRates)
{
    {
        // The units and the rates are committed together. If `storeRates` throws, commit() is not
        // reached and the file is not written either. The inner block closes the accounts table
        // and ends the transaction before the file's turn.
        Transaction transaction(data.session().databases);
        ScopedOpen open(data.accounts);
        setOvertimeAccountUnits(data.accounts, settings.basis);
        storeRates();
        transaction.commit();
    }
    // An INI file takes no part in the database transaction, so it is written only after the
    // commit; a failed posting leaves the old settings in it.
    saveOvertimeSettingsFile(payrollFolder, settings);
}

bool readTimeCardUsed(const QString &payrollFolder)
{
    // The comparison is exact, so a "nee" in small letters would count as a time card in use.
    return inFolder(payrollFolder, ResetFile)
               .readString(ResetSection, QStringLiteral("KLOKKAART"), No) != No;
}

void saveTimeCardUsed(const QString &payrollFolder, bool used)
{
    inFolder(payrollFolder, ResetFile)
        .writeString(ResetSection, QStringLiteral("KLOKKAART"), used ? Yes : No);
}

LeaveSettings readLeaveSettings(const QString &payrollFolder, const LeaveSettings &defaults)
{
    const IniFile pieceWork = inFolder(payrollFolder, PieceWorkFile);
    const IniFile process = inFolder(payrollFolder, ProcessFile);
    LeaveSettings settings;
    // Each missing key falls back on its own position: without key "5", account 4 takes
    // defaults.hoursWorked[3], while the other accounts keep what was stored for them.
    for (int i = 0; i < int(settings.hoursWorked.size()); ++i)
        settings.hoursWorked[i] =
            pieceWork.readBool(PieceWorkSection, hoursWorkedKey(i), defaults.hoursWorked[i]);
    settings.hourPerHoursWorked =
        process.readBool(ChoiceSection, QStringLiteral("VERLOF17"), defaults.hourPerHoursWorked);
    settings.factor =
        process.readString(RegisterSection, QStringLiteral("VERLOFFAKTOR"), defaults.factor);
    settings.leaveIsIncrement =
        process.readBool(ChoiceSection, QStringLiteral("VERLOFADD"), defaults.leaveIsIncrement);
    settings.convertToDays =
        process.readBool(RegisterSection, QStringLiteral("OMSKAKEL"), defaults.convertToDays);
    settings.hoursPerDay =
        process.readString(RegisterSection, QStringLiteral("UREPERDAG"), defaults.hoursPerDay);
    return settings;
}

void saveLeaveSettings(const QString &payrollFolder, const LeaveSettings &settings)
{
    // Built from the partial savers so that each key is written in one place only. The hours per
    // day are added here because saveLeaveChoices() leaves them out.
    saveLeaveHoursAccounts(payrollFolder, settings.hoursWorked);
    saveLeaveChoices(payrollFolder, settings);
    inFolder(payrollFolder, ProcessFile)
        .writeString(RegisterSection, QStringLiteral("UREPERDAG"), settings.hoursPerDay);
}

void saveLeaveHoursAccounts(const QString &payrollFolder, const std::array<bool, 11> &hoursWorked)
{
    IniFile pieceWork = inFolder(payrollFolder, PieceWorkFile);
    // Flags that are off are written too. Otherwise account 1, once switched off, would read as on
    // again through the default.
    for (int i = 0; i < int(hoursWorked.size()); ++i)
        pieceWork.writeBool(PieceWorkSection, hoursWorkedKey(i), hoursWorked[i]);
}

void saveLeaveChoices(const QString &payrollFolder, const LeaveSettings &settings)
{
    IniFile process = inFolder(payrollFolder, ProcessFile);
    process.writeBool(ChoiceSection, QStringLiteral("VERLOF17"), settings.hourPerHoursWorked);
    process.writeBool(ChoiceSection, QStringLiteral("VERLOFADD"), settings.leaveIsIncrement);
    saveLeaveConvertToDays(payrollFolder, settings.convertToDays);
    // The factor sits in the register section, unlike the two flags above. readLeaveSettings()
    // looks for each key in the section used here, so reader and writer must change together.
    process.writeString(RegisterSection, QStringLiteral("VERLOFFAKTOR"), settings.factor);
}

void saveLeaveConvertToDays(const QString &payrollFolder, bool convert)
{
    // Touches this one key, so the other leave choices stay as stored when it is called alone.
    inFolder(payrollFolder, ProcessFile)
        .writeBool(RegisterSection, QStringLiteral("OMSKAKEL"), convert);
}

} // namespace velder
