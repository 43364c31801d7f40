// The hours window's steps.
#include "attendance/hours/week_hours.h"

#include "core/pay_frequencies.h"
#include "core/program_name.h"
#include "core/scoped_open.h"
#include "core/session.h"
#include "core/shown_employee.h"
#include "data/data_module.h"
#include "data/paysheet/line_one_days.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "platform/i18n/texts.h"
#include "platform/prompt/default_no.h"
#include "platform/prompt/prompt.h"
#include "setup/payrules/line_one_checks.h"
#include "setup/payrules/line_one_pay.h"
#include "setup/payrules/ordinary_weeks.h"
#include "setup/payrules/overtime_settings.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <optional>

namespace velder {

const std::array<const char *, WeekDays> WeekDayColumns = {"Ma", "Di", "Wo", "Do",
                                                           "Vr", "Sa", "So"};

namespace {

// The pay-sheet day cells of a week, Monday first: "3M" .. "3Su".
constexpr std::array<const char *, WeekDays> DayCells = {"M", "T", "W", "Th", "F", "S", "Su"};

// The leave kinds the hours sheet and the leave file share.
constexpr const char *LeaveKinds[] = {"BV", "OV", "SV", "MV", "ASV"};

constexpr int ReasonLength = 50;

std::array<double, WeekDays> weekHoursOf(Table &hours)
{
    std::array<double, WeekDays> days{};
    for (int day = 0; day < WeekDays; ++day)
        days[day] = hours.field(QLatin1String(WeekDayColumns[day])).asFloat();
    return days;
}

// The normal hours onto line 1 as his line 1 counts them: hours, days of his
// ordinary day, or nothing onto a period's wage.
void writeIntoPaySheet(Table &paySheet, Table &hours, const WeekPosting &posting, LineOnePay pay,
                       double hisDay)
{
    static const char *const Totals[][2] = {{"Hoev1", "N"}, {"Hoev2", "O1"}, {"Hoev3", "O2"}};
    paySheet.edit();
    if (posting.kind == WeekPostingKind::Days) {
        for (int day = 0; day < WeekDays; ++day)
            paySheet.field(QString::number(posting.week) + QLatin1String(DayCells[day]))
                .setFloat(hours.field(QLatin1String(WeekDayColumns[day])).asFloat());
    } else {
        for (const auto &[field, total] : Totals) {
            const double worked = hours.field(QLatin1String(total)).asFloat();
            const std::optional<double> quantity =
                field == Totals[0][0] ? lineOneQuantityOf(pay, worked, hisDay) : worked;
            if (!quantity)
                continue;
            const double before = posting.kind == WeekPostingKind::Add
                                      ? paySheet.field(QLatin1String(field)).asFloat()
                                      : 0.0;
            if (field == Totals[0][0])
                setLineOneQuantity(paySheet, before + *quantity, pay == LineOnePay::Day);
            else
                paySheet.field(QLatin1String(field)).setFloat(before + *quantity);
        }
    }
    paySheet.post();
}

// The leave in days of his day (`hoursPerDay`), his absence in `absentDays`,
// as the register's leave carry files them.
void appendLeaveRow(Table &leave, Table &hours, Table &company, double hoursPerDay,
                    double absentDays)
{
    double total = 0;
    for (const char *kind : LeaveKinds)
        total += hours.field(QLatin1String(kind)).asFloat();
    if (total == 0)
        return;
    leave.append();
    leave.field(QStringLiteral("KlokNr")).setInteger(hours.field(QStringLiteral("No")).asInteger());
    for (const char *kind : LeaveKinds)
        leave.field(QLatin1String(kind))
            .setFloat(hours.field(QLatin1String(kind)).asFloat() / hoursPerDay);
    leave.field(QStringLiteral("ASV")).setFloat(absentDays);
    leave.field(QStringLiteral("BDatum"))
        .setDate(company.field(QStringLiteral("BPerDatum")).asDate());
    leave.field(QStringLiteral("EDatum"))
        .setDate(company.field(QStringLiteral("EPerDatum")).asDate());
    leave.field(QStringLiteral("VerlofRede"))
        .setString(hours.field(QStringLiteral("Rede")).asString().left(ReasonLength));
    leave.post();
}

// His absent hours (`ASV`) in days: each absent day's in days of its
// ordinary hours where they are the ones "Verwerk" split from the week
// shown (`dates`: none where no week is), else, typed without a day, in
// days of his day.
double absentDaysOf(Table &hours, const WeekSetup &setup, const std::optional<WeekDates> &dates,
                    const PeriodDates &period, LineOnePay lineOne, const OrdinaryWeek &week)
{
    const double absent = hours.field(QStringLiteral("ASV")).asFloat();
    if (dates) {
        const WeekSplit split = splitWeek(heldToHisWeek(setup, week), *dates, weekHoursOf(hours),
                                          lineOne, period, week);
        if (std::abs(split.absent - absent) < SameHours)
            return split.absentDays;
    }
    return absent / week.day;
}

// Raises, naming him, where an employee of his own ordinary day
// (OrdinaryWeeks) or a salary of his own week has normal hours or double time
// counted over a setup day shorter than it, to which "Verwerk" holds a longer
// one (heldToHisWeek()): his full day would count a share of a day, the hours
// of it past the setup's go in as overtime on top of the salary paying them,
// or a public holiday, worked or not, and a day absent would count the
// setup's day, not his.
void refuseSetupDayNotHis(Table &hours, const WeekSetup &setup, const LineOnePays &pays,
                          const OrdinaryWeeks &weeks)
{
    static const RoadSetting WeekSetupDay{
        QStringLiteral("the normal hours (Normale) of the week setup"), QStringLiteral("post"),
        QStringLiteral("Nothing was written.")};
    const double setupDay = ordinaryDayOf(setup);
    for (const QVariantList &row :
         hours.valuesOfRows({QStringLiteral("No"), QStringLiteral("Naam"), QStringLiteral("N"),
                             QStringLiteral("O2")})) {
        const qint64 number = row[0].toLongLong();
        const NamedEmployee employee{number, row[1].toString(), pays.employeeOf(number)};
        const LineOnePay pay = pays.of(number);
        if (row[2].toDouble() == 0 && row[3].toDouble() == 0)
            continue;
        const OrdinaryWeek week = weeks.of(number, {}, setupHours(setup));
        // An hourly worker without a day of his own has no week of his own
        // either: he is paid the hours he worked.
        if (week.own)
            requireRoadsDayIsHis(employee, pay, week.day, std::min(setupDay, week.day),
                                 WeekSetupDay);
    }
}

// The setup's day serves whoever has none of his own, bounded as his own is.
void requireSetupsDayWithinTheAct(const WeekSetup &setup)
{
    const double day = ordinaryDayOf(setup);
    if (day > ActsOrdinaryHoursADay)
        throw Error(notAnOrdinaryDayText(QStringLiteral("the normal hours (Normale) of the week "
                                                        "setup"),
                                         QString::number(day),
                                         QStringLiteral("Nothing was written.")));
}

// A failed posting leaves no half-typed record in the views it wrote through.
void dropTyping(std::initializer_list<Table *> tables)
{
    for (Table *table : tables)
        if (table->state() == DatasetState::Edit || table->state() == DatasetState::Insert)
            table->cancel();
}

} // namespace

void resetWeekHours(Databases &databases, Table &hours, Table &setup, Table &paySheet)
{
    const WeekSetup week = readWeekSetup(setup);
    Transaction transaction(databases);
    hours.emptyTable();
    for (paySheet.first(); !paySheet.eof(); paySheet.next()) {
        hours.append();
        hours.field(QStringLiteral("No"))
            .setInteger(paySheet.field(QStringLiteral("Nommer")).asInteger());
        hours.field(QStringLiteral("Naam"))
            .setString(paySheet.field(QStringLiteral("Naam")).asString());
        for (int day = 0; day < WeekDays; ++day)
            hours.field(QLatin1String(WeekDayColumns[day])).setFloat(week.days[day].normal);
        hours.post();
    }
    transaction.commit();
    hours.first();
}

PeriodDates companyPeriodDates(DataModule &data)
{
    const ScopedOpen companyOpen(data.company);
    data.company.first();
    return {data.company.field(QStringLiteral("BPerDatum")).asDate(),
            data.company.field(QStringLiteral("EPerDatum")).asDate()};
}

WeekHoursLeftOut calculateWeekHours(DataModule &data, Table &hours, Table &setup, int week)
{
    const PeriodDates period = companyPeriodDates(data);
    if (!period.begin.isValid())
        throw Error(pick(data.session().english,
                         QStringLiteral("Die maatskappy se periode het geen begindatum nie: die "
                                        "week se vakansiedae is onbekend."),
                         QStringLiteral("The company's period has no first date: the week's "
                                        "public holidays are not known.")));
    const WeekDates dates = periodWeekDates(period.begin, week);
    const WeekSetup setupWeek = readWeekSetup(setup);
    const LineOnePays lineOnePays(data);
    const OrdinaryWeeks weeks(data, lineOnePays);
    QHash<qint64, OrdinaryWeek> ordinaryWeeks;
    for (const QVariantList &row : hours.valuesOfRows({QStringLiteral("No")})) {
        const qint64 number = row[0].toLongLong();
        const OrdinaryWeek week = weeks.of(number, {}, setupHours(setupWeek));
        if (!week.own)
            requireSetupsDayWithinTheAct(setupWeek);
        ordinaryWeeks.insert(number, week);
    }
    WeekHoursLeftOut leftOut{setupWeek.rowsPastSeventh, {}};
    Transaction transaction(data.session().databases);
    for (hours.first(); !hours.eof(); hours.next()) {
        const std::array<double, WeekDays> typed = weekHoursOf(hours);
        for (int day = 0; day < WeekDays; ++day)
            if (typed[day] != 0 && !inPeriod(dates[day], period) &&
                !leftOut.otherPeriodsDays.contains(dates[day]))
                leftOut.otherPeriodsDays.append(dates[day]);
        const qint64 number = hours.field(QStringLiteral("No")).asInteger();
        const OrdinaryWeek &week = ordinaryWeeks[number];
        const WeekSplit split = splitWeek(heldToHisWeek(setupWeek, week), dates, typed,
                                          lineOnePays.of(number), period, week);
        hours.edit();
        hours.field(QStringLiteral("N")).setFloat(split.normal);
        hours.field(QStringLiteral("O1")).setFloat(split.overtime);
        hours.field(QStringLiteral("O2")).setFloat(split.doubleTime);
        hours.field(QStringLiteral("ASV")).setFloat(split.absent);
        hours.post();
    }
    transaction.commit();
    hours.first();
    std::sort(leftOut.otherPeriodsDays.begin(), leftOut.otherPeriodsDays.end());
    return leftOut;
}

QString ignoredSetupRowsMessage(int rows, bool eng)
{
    return pick(eng,
                QStringLiteral("Die opstel het %1 ry(e) ná die sewe dae; dit is nie gelees nie."),
                QStringLiteral("The setup has %1 row(s) after the seven days; they were not read."))
        .arg(rows);
}

QString otherPeriodsDaysMessage(const QList<QDate> &days, bool eng)
{
    QStringList dates;
    for (const QDate &day : days)
        dates.append(day.toString(QStringLiteral("dd/MM/yyyy")));
    return pick(eng,
                QStringLiteral("Die ure op %1 is nie in hierdie periode nie en is nie getel nie: "
                               "voer hulle in die venster van daardie periode in."),
                QStringLiteral("The hours on %1 are not in this period and were not counted: "
                               "enter them in that period's window."))
        .arg(dates.join(QStringLiteral(", ")));
}

QList<int> postWeekHours(DataModule &data, Table &hours, Table &setup, const WeekPosting &posting)
{
    Table &paySheet = data.paySheet;
    const LineOnePays lineOnePays(data);
    const OrdinaryWeeks weeks(data, lineOnePays);
    const WeekSetup setupWeek = readWeekSetup(setup);
    if (posting.kind != WeekPostingKind::Days)
        refuseSetupDayNotHis(hours, setupWeek, lineOnePays, weeks);
    const PeriodDates period = companyPeriodDates(data);
    std::optional<WeekDates> dates;
    if (posting.week > 0 && period.begin.isValid())
        dates = periodWeekDates(period.begin, posting.week);
    const ScopedOpen leaveOpen(data.leave);
    const ScopedOpen companyOpen(data.company);
    data.company.first();
    const KeepShownEmployee keepShown(paySheet);
    QList<int> passedOver;
    try {
        Transaction transaction(data.session().databases);
        for (hours.first(); !hours.eof(); hours.next()) {
            const int number = int(hours.field(QStringLiteral("No")).asInteger());
            const OrdinaryWeek week = weeks.of(number, {}, setupHours(setupWeek));
            if (paySheet.locate({QStringLiteral("Nommer")}, {number}))
                writeIntoPaySheet(paySheet, hours, posting, lineOnePays.of(number), week.day);
            else
                passedOver.append(number);
            appendLeaveRow(
                data.leave, hours, data.company, week.day,
                absentDaysOf(hours, setupWeek, dates, period, lineOnePays.of(number), week));
        }
        transaction.commit();
    } catch (...) {
        dropTyping({&paySheet, &data.leave});
        paySheet.refresh();
        data.leave.refresh();
        throw;
    }
    hours.first();
    return passedOver;
}

QString passedOverMessage(const QList<int> &numbers, bool eng)
{
    QStringList named;
    for (int number : numbers)
        named.append(QString::number(number));
    return pick(eng,
                QStringLiteral("Geen lyn op die betaalstaat vir nommer(s) %1: hul ure is nie "
                               "oorgedra nie, net hul verlof."),
                QStringLiteral("No line on the pay sheet for number(s) %1: their hours were not "
                               "carried over, only their leave."))
        .arg(named.join(QStringLiteral(", ")));
}

bool runWeekPosting(Prompt &prompt, DataModule &data, Table &hours, Table &setup,
                    const WeekPosting &posting)
{
    const bool eng = data.session().english;
    if (askDefaultNo(prompt,
                     pick(eng,
                          QStringLiteral("Pos die week se ure en verlof? Elke werknemer se "
                                         "verlof en afwesigheid tel in dae van sy gewone dag."),
                          QStringLiteral("Post the week's hours and leave? Each employee's "
                                         "leave and absence count in days of his ordinary "
                                         "day.")),
                     QuestionKind::Confirmation, Buttons::YesNo, ProgramName) != Answer::Yes)
        return false;
    const QList<int> passedOver = postWeekHours(data, hours, setup, posting);
    if (!passedOver.isEmpty())
        prompt.warn(passedOverMessage(passedOver, eng));
    return true;
}

} // namespace velder
