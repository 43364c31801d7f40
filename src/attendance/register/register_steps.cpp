// The attendance register's steps.
#include "attendance/register/register_steps.h"

#include "attendance/register/register_period_check.h"
#include "attendance/summaries/pay_sheet_summary.h"
#include "core/minimums/act_lines.h"
#include "core/pay_frequencies.h"
#include "core/public_holidays.h"
#include "core/session.h"
#include "data/data_module.h"
#include "data/paysheet/line_descriptions.h"
#include "data/paysheet/line_one_days.h"
#include "platform/db/databases.h"
#include "platform/db/table/filter.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "platform/ini/ini_file.h"
#include "platform/money/money.h"
#include "platform/money/rounding.h"
#include "setup/payrules/line_one_pay.h"
#include "setup/payrules/overtime_settings.h"

#include <QHash>
#include <algorithm>

namespace velder {

const QString RegisterHoursPerDayCaption = QStringLiteral("Gemiddelde Normale werksure per dag");

namespace {

const QString Section = QStringLiteral("REGISTER");
// The box of D and the page it is on, as the refusals name it.
const QString HoursPerDayBox = QStringLiteral("Week Opstelling > ") + RegisterHoursPerDayCaption;
// Where the day of a line 1 paid by the day, or of a salary of his own week,
// is kept on this road.
const RoadSetting RegisterRowsDay{
    QStringLiteral("his normal hours (\"Normale Ure\") in the attendance register"),
    QStringLiteral("carry the quantities"), QStringLiteral("Nothing was carried.")};
const QString No = QStringLiteral("No");
const QString Nommer = QStringLiteral("Nommer");
const char *const RegisterLeaveKinds[] = {"BV", "OV", "SV", "MV"};
constexpr int RemarkLength = 50;
constexpr int DoubleDaysLine = 5;

// Unpaid leave ("OV") is the one kind of leave that no line pays.
bool isPaidLeave(const char *kind)
{
    return qstrcmp(kind, "OV") != 0;
}

// Shows only the rows of one employee.
void showRowsOf(Table &entries, qint64 number)
{
    entries.setFilter(Filter::where(No, Filter::Equal, number));
    entries.setFiltered(true);
}

void showAllRows(Table &entries)
{
    entries.setFiltered(false);
    entries.setFilter(Filter());
}

// Runs `step` for every pay-sheet line with the register showing its rows, in
// one transaction; on failure the views drop what was typed and show the
// stored rows again.
void forEveryLine(Databases &databases, Table &paySheet, Table &entries,
                  const std::function<void(qint64 number)> &step)
{
    try {
        Transaction transaction(databases);
        for (paySheet.first(); !paySheet.eof(); paySheet.next()) {
            const qint64 number = paySheet.field(Nommer).asInteger();
            showRowsOf(entries, number);
            step(number);
        }
        showAllRows(entries);
        transaction.commit();
    } catch (...) {
        for (Table *table : {&paySheet, &entries})
            if (table->state() == DatasetState::Edit || table->state() == DatasetState::Insert)
                table->cancel();
        showAllRows(entries);
        paySheet.refresh();
        throw;
    }
    paySheet.first();
    entries.first();
}

struct LineSums {
    double worked = 0, wage = 0, overtime = 0, double_ = 0, doubleDays = 0, absent = 0;
    double leave[4] = {0, 0, 0, 0};
    // The same, each row's in days of its day's ordinary hours.
    double absentDays = 0;
    double leaveDays[4] = {0, 0, 0, 0};
    QString remarks;
    double ordinaryDay = 0; // the longest normal hours of his rows, as counted
};

// A period's wage (`salaried`) takes, besides overtime, only what a day pays
// beyond it, as double time.
LineSums sumRows(Table &entries, const OrdinaryWeek &week, const WorkedWeekdays &worked,
                 bool salaried = false)
{
    LineSums sums;
    for (entries.first(); !entries.eof(); entries.next()) {
        const RegisterDay day = registerDayOf(entries, week, worked);
        sums.ordinaryDay = std::max(sums.ordinaryDay, day.normal);
        RegisterSplit split = splitRegisterDay(day);
        // Line 5 pays double days of his day: one of a shorter day goes as
        // its double hours.
        if (day.hoursPerDay != week.day) {
            split.double_ += split.doubleDays * day.hoursPerDay;
            split.doubleDays = 0;
        }
        sums.worked += split.worked;
        sums.overtime += split.overtime;
        if (salaried) {
            sums.double_ += doubleTimeBeyondASalary(split, day.hoursPerDay);
        } else {
            sums.wage += split.wage;
            sums.double_ += split.double_;
            sums.doubleDays += split.doubleDays;
        }
        sums.absent += split.absent;
        const double daysHours = day.normal > 0 ? day.normal : week.on(day.dayOfWeek);
        sums.absentDays += split.absent / daysHours;
        for (int kind = 0; kind < 4; ++kind) {
            const double leave = entries.field(QLatin1String(RegisterLeaveKinds[kind])).asFloat();
            sums.leave[kind] += leave;
            sums.leaveDays[kind] += leave / daysHours;
        }
        sums.remarks += QLatin1Char('/') + entries.field(QStringLiteral("Opmerking")).asString();
    }
    return sums;
}

void setRounded(Table &paySheet, const char *field, double sum)
{
    paySheet.field(QLatin1String(field)).setFloat(roundCents(sum).toDouble());
}

// A quantity that pays, to the hundredth, up: rounding never takes what the
// hours earn below them, nor the Act's floor they were raised to (1.1111
// days is 1.12).
double paidQuantity(double quantity)
{
    return roundCentsUpScaled(Money::fromDouble(quantity), 1, 1).toDouble();
}

void setPaidQuantity(Table &paySheet, const char *field, double quantity)
{
    paySheet.field(QLatin1String(field)).setFloat(paidQuantity(quantity));
}

// The pay-sheet row's `doubleDays` (line 5, "DagX2") where its rate pays less
// than two days' wages of his day (`hoursPerDay`), or nothing: "1 Adams J: 1
// day(s) at 240.00 where the Act asks at least 480.00".  Only a line 1 paid by
// the hour or by the day (of his day, checked before) carries double days.
std::optional<QString> doubleDaysBelowTheAct(Table &paySheet, LineOnePay lineOne, double doubleDays,
                                             double hoursPerDay)
{
    const Money tariff = paySheet.field(QStringLiteral("Tarief5")).asMoney();
    const Money rate = paySheet.field(QStringLiteral("Tarief1")).asMoney();
    const double hoursPerUnit = hoursPerLineOneUnit(lineOne, hoursPerDay, 0);
    if (!isBelowTheAct(tariff, ActLineKind::DoubleDays, rate, hoursPerUnit, hoursPerDay))
        return std::nullopt;
    const Money least = leastDoubleDayTariff(rate, hoursPerUnit, hoursPerDay);
    return QStringLiteral("%1 %2: %3 day(s) ")
               .arg(paySheet.field(Nommer).asInteger())
               .arg(paySheet.field(QStringLiteral("Naam")).asString().trimmed())
               .arg(doubleDays) +
           belowTheActText(tariff, least);
}

// D as typed: some hours of a day, at most the Act's ordinary day.
double readRegistersDay(const QString &typed)
{
    readTypedHoursPerDay(typed, HoursPerDayBox);
    return readTypedOrdinaryDay(typed, HoursPerDayBox, QStringLiteral("Nothing was carried."));
}

QString doubleDaysBelowTheActText(const QStringList &employees)
{
    return QStringLiteral("Double days (line 5, \"DagX2\") would be paid less than two days' "
                          "wages each, as the Act asks, or nothing: %1. Set the rate of line 5 "
                          "on their pay sheets and carry the quantities again. Nothing was "
                          "carried.")
        .arg(employees.join(QStringLiteral("; ")));
}

// The week template's normal hours of the `worked` weekdays.
WeekdayHours weekTemplateHours(DataModule &data, const QString &folder,
                               const WorkedWeekdays &worked)
{
    WeekdayHours hours = readWeekTemplateHours(data, folder);
    for (size_t weekday = 0; weekday < hours.size(); ++weekday)
        if (!worked[weekday])
            hours[weekday] = 0;
    return hours;
}

// Line 5 is the carry's where it pays nothing or the double days it carried
// before; what the clerk or another road put on it (his leave pay) is his.
bool lineFiveIsTheCarrys(Table &paySheet)
{
    return paySheet.field(QStringLiteral("Hoev5")).asFloat() == 0 ||
           paySheet.field(QStringLiteral("Beskr5")).asString() == DoubleDaysLineDescription;
}

// The sums with their double days as their hours of his day (`hoursPerDay`)
// at double time on line 3, which pays them alike.
LineSums doubleDaysAsDoubleHours(LineSums sums, double hoursPerDay)
{
    sums.double_ += sums.doubleDays * hoursPerDay;
    sums.doubleDays = 0;
    return sums;
}

// Line 5 says it pays double days, so the pay run judges it as one; without
// them it is its account's (`accountName`) again.
void setDoubleDays(Table &paySheet, double doubleDays, const QString &accountName)
{
    setPaidQuantity(paySheet, "Hoev5", doubleDays);
    const Field doubleDaysLine = paySheet.field(QStringLiteral("Beskr5"));
    if (paySheet.field(QStringLiteral("Hoev5")).asFloat() != 0)
        doubleDaysLine.setString(DoubleDaysLineDescription);
    else
        giveBackAccountName(doubleDaysLine, accountName);
}

// The weekdays he ordinarily works: his own week's days, else the week
// template's `worked`.
WorkedWeekdays daysHeWorks(const OrdinaryWeek &week, const WorkedWeekdays &worked)
{
    if (!week.own || week.hours() <= 0)
        return worked;
    WorkedWeekdays his{};
    for (int weekday = Qt::Monday; weekday <= Qt::Sunday; ++weekday)
        his[size_t(weekday - 1)] = week.worksOn(weekday);
    return his;
}

} // namespace

void createRegister(Databases &databases, Table &paySheet, Table &setup, Table &entries)
{
    forEveryLine(databases, paySheet, entries, [&](qint64 number) {
        while (!entries.isEmpty()) {
            entries.first();
            entries.deleteRecord();
        }
        for (setup.first(); !setup.eof(); setup.next()) {
            entries.append();
            entries.field(No).setInteger(number);
            for (const QString &name :
                 {QStringLiteral("Datum"), RegisterNormalField, registerBeginName(1),
                  registerEndName(1), registerBeginName(2), registerEndName(2)})
                entries.field(name).setStoredValue(setup.field(name).storedValue());
            entries.post();
        }
    });
}

RegisterRowsDays::RegisterRowsDays(DataModule &data, Table &entries, const WorkedWeekdays &worked)
{
    read(data, OrdinaryWeeks(data), entries, worked);
}

RegisterRowsDays::RegisterRowsDays(DataModule &data, const LineOnePays &pays, Table &entries,
                                   const WorkedWeekdays &worked)
{
    read(data, OrdinaryWeeks(data, pays), entries, worked);
}

void RegisterRowsDays::read(DataModule &data, const OrdinaryWeeks &weeks, Table &entries,
                            const WorkedWeekdays &worked)
{
    if (!weeks.chosen())
        return; // nobody's week is known
    const QHash<qint64, WeekdayHours> rows = readRegisterRowsHours(data, entries.databaseFolder());
    const WeekdayHours weekTemplate = weekTemplateHours(data, entries.databaseFolder(), worked);
    const int daysWorked = int(std::count(worked.begin(), worked.end(), true));
    for (const QVariantList &row : data.paySheet.valuesOfRows({Nommer})) {
        const qint64 number = row[0].toLongLong();
        weeks_.insert(number, weeks.of(number, rows.value(number), weekTemplate, daysWorked));
    }
}

OrdinaryWeek RegisterRowsDays::of(qint64 number, double hoursPerDay) const
{
    if (const auto week = weeks_.constFind(number); week != weeks_.cend())
        return *week;
    return {{}, hoursPerDay, false};
}

RegisterDay registerDayOf(Table &entries, const OrdinaryWeek &week, const WorkedWeekdays &worked)
{
    const QDate date = entries.field(QStringLiteral("Datum")).asDate();
    RegisterDay day = registerDayOf(entries, week.on(date.dayOfWeek()), daysHeWorks(week, worked));
    // A row without normal hours is a day of his week as he ordinarily works it
    // (a public holiday on one of them his paid holiday, by its date), a Sunday
    // he does not work a Sunday as the week template makes it; where none of
    // his rows give any, one of 0 is such a row too.  Normal hours on a
    // weekday his own week leaves out (the template's Saturday copied onto a
    // five-day man's rows) are none: nothing is absent, what he works is past
    // his week.
    const bool withoutNormal =
        entries.field(RegisterNormalField).isNull() || (!week.rowsGiveHours && day.normal == 0);
    const bool notHisDay = day.normal > 0 && !week.worksOn(date.dayOfWeek());
    if ((withoutNormal || notHisDay) && date.isValid()) {
        const double ordinary = week.days[size_t(date.dayOfWeek() - 1)];
        const bool sunday = ordinary <= 0 && day.dayOfWeek == Qt::Sunday;
        day.normal = sunday ? SpecialDay : ordinary;
    }
    if (week.own)
        day.normal = std::min(day.normal, day.hoursPerDay);
    return paidByItsDate(day);
}

RegisterDay registerDayOf(Table &entries, double hoursPerDay, const WorkedWeekdays &worked)
{
    RegisterDay day;
    for (int block = 0; block < 3; ++block)
        day.blocks[block] = blockOf(entries, block + 1);
    day.normal = entries.field(RegisterNormalField).asFloat();
    day.hoursPerDay = hoursPerDay;
    const QDate date = entries.field(QStringLiteral("Datum")).asDate();
    day.dayOfWeek = date.dayOfWeek();
    day.publicHoliday = isPublicHoliday(date);
    const QDate nextDay = date.addDays(1);
    day.nextDayPublicHoliday = isPublicHoliday(nextDay);
    day.ordinarilyWorked = worked[date.dayOfWeek() - 1];
    day.nextDayOrdinarilyWorked = worked[nextDay.dayOfWeek() - 1];
    day.nextDayPaidUnworked = day.nextDayPublicHoliday && nextDay.dayOfWeek() != Qt::Sunday &&
                              day.nextDayOrdinarilyWorked;
    for (const char *kind : RegisterLeaveKinds) {
        const double leave = entries.field(QLatin1String(kind)).asFloat();
        day.leave += leave;
        if (isPaidLeave(kind))
            day.paidLeave += leave;
    }
    return day;
}

void carryQuantities(DataModule &data, Table &entries, const QString &typedHoursPerDay,
                     const WorkedWeekdays &worked)
{
    const double hoursPerDay = readRegistersDay(typedHoursPerDay);
    Transaction carrying(data.session().databases);
    requireRowsInCurrentPeriod(data.session());
    const LineOnePays lineOnePays(data);
    // Only the period's hours and weeks are asked of it: his days are his ordinary week's.
    const LineOneHours rule = readLineOneHours(data, lineOnePays, 0);
    Table &paySheet = data.paySheet;
    QHash<qint64, LineSums> carried;
    QStringList shortDoubleDays;
    const RegisterRowsDays rowsDays(data, lineOnePays, entries, worked);
    forEveryLine(data.session().databases, paySheet, entries, [&](qint64 number) {
        const LineOnePay lineOne = lineOnePays.of(number);
        const OrdinaryWeek week = rowsDays.of(number, hoursPerDay);
        const LineSums sums = sumRows(entries, week, worked, lineOne == LineOnePay::Period);
        // A day of his rows shorter than his own would count a full day as a part.
        if (sums.wage > 0 || sums.doubleDays > 0)
            requireOrdinaryDayOfLineOne(paySheet, lineOnePays, sums.ordinaryDay, week.day,
                                        RegisterRowsDay);
        // One shorter than a salary's own would pay the rest of his day again as overtime.
        const bool ownWeek = lineOne == LineOnePay::Period && week.own;
        requireOrdinaryDayOfHisOwnWeek(paySheet, lineOnePays, sums.ordinaryDay,
                                       ownWeek ? week.longest() : 0, RegisterRowsDay);
        // What a salary pays beyond itself is priced at his hour, so over his week.
        if (sums.overtime > 0 || sums.double_ > 0 || sums.doubleDays > 0)
            requireOrdinaryWeekOfLineOne(paySheet, lineOnePays, rule, week.hours(),
                                         RegisterRowsDay);
        const LineSums &carriedSums = *carried.insert(
            number, lineFiveIsTheCarrys(paySheet) ? sums : doubleDaysAsDoubleHours(sums, week.day));
        const double doubleDays = paidQuantity(carriedSums.doubleDays);
        if (doubleDays != 0)
            if (const auto shortfall =
                    doubleDaysBelowTheAct(paySheet, lineOne, doubleDays, week.day))
                shortDoubleDays.append(*shortfall);
    });
    if (!shortDoubleDays.isEmpty())
        throw Error(doubleDaysBelowTheActText(shortDoubleDays));
    const QHash<int, QString> names = accountNames(data);
    forEveryLine(data.session().databases, paySheet, entries, [&](qint64 number) {
        const LineOnePay lineOne = lineOnePays.of(number);
        const LineSums &sums = carried[number];
        paySheet.edit();
        // The wage's hours onto line 1 as it is paid: hours, days of his day, or
        // nothing onto a period's wage.
        if (const auto quantity =
                lineOneQuantityOf(lineOne, sums.wage, rowsDays.of(number, hoursPerDay).day))
            setLineOneQuantity(paySheet, paidQuantity(*quantity), lineOne == LineOnePay::Day);
        setPaidQuantity(paySheet, "Hoev2", sums.overtime);
        setPaidQuantity(paySheet, "Hoev3", sums.double_);
        if (lineFiveIsTheCarrys(paySheet))
            setDoubleDays(paySheet, sums.doubleDays, names.value(DoubleDaysLine));
        setRounded(paySheet, "UreGewerk", sums.worked);
        paySheet.post();
    });
    carrying.commit();
}

QString carryLeave(DataModule &data, Table &entries, const QString &typed, bool inDays,
                   const WorkedWeekdays &worked, IniFile &processSettings)
{
    const std::optional<double> hoursPerDay = typedHoursPerDay(typed);
    if (!hoursPerDay)
        return unusableHoursPerDayText(HoursPerDayBox, typed);
    if (!isActsOrdinaryDay(*hoursPerDay))
        return notAnOrdinaryDayText(HoursPerDayBox, typed, QStringLiteral("Nothing was written."));
    Transaction carrying(data.session().databases);
    requireRowsInCurrentPeriod(data.session());
    Table &paySheet = data.paySheet;
    const RegisterRowsDays rowsDays(data, entries, worked);
    forEveryLine(data.session().databases, paySheet, entries, [&](qint64 number) {
        const OrdinaryWeek week = rowsDays.of(number, *hoursPerDay);
        // absence and leave do not ask how the next day pays
        const LineSums sums = sumRows(entries, week, WorkedWeekdays{});
        // In days, each of the hours he ordinarily works it, as the hours window files them.
        paySheet.edit();
        paySheet.field(QStringLiteral("Afwesig")).setFloat(inDays ? sums.absentDays : sums.absent);
        for (int kind = 0; kind < 4; ++kind)
            paySheet.field(QLatin1String(RegisterLeaveKinds[kind]))
                .setFloat(inDays ? sums.leaveDays[kind] : sums.leave[kind]);
        paySheet.field(QStringLiteral("Opmerking")).setString(sums.remarks.left(RemarkLength));
        paySheet.post();
    });
    carrying.commit();
    processSettings.writeBool(QStringLiteral("SPOEDINSKRYWINGS"), QStringLiteral("ASV"), true);
    return {};
}

void clearRegisterLeave(Databases &databases, Table &paySheet, Table &entries)
{
    forEveryLine(databases, paySheet, entries, [&](qint64) {
        for (entries.first(); !entries.eof(); entries.next()) {
            entries.edit();
            for (const char *kind : RegisterLeaveKinds)
                entries.field(QLatin1String(kind)).clear();
            entries.field(QStringLiteral("Opmerking")).clear();
            entries.post();
        }
    });
}

RegisterSettings readRegisterSettings(const IniFile &processSettings)
{
    RegisterSettings settings;
    settings.hoursPerDay =
        processSettings.readString(Section, QStringLiteral("UREPERDAG"), settings.hoursPerDay);
    settings.inDays =
        processSettings.readBool(Section, QStringLiteral("OMSKAKEL"), settings.inDays);
    return settings;
}

void writeRegisterSettings(IniFile &processSettings, const RegisterSettings &settings)
{
    processSettings.writeString(Section, QStringLiteral("UREPERDAG"), settings.hoursPerDay);
    processSettings.writeBool(Section, QStringLiteral("OMSKAKEL"), settings.inDays);
}

} // namespace velder
