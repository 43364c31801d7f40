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
#include "setup/payrules/overtime_settings.h"
#include "setup/payrules/own_ordinary_days.h"

#include <algorithm>
#include <optional>

namespace velder {

const std::array<const char *, WeekDays> WeekDayColumns = {"Ma", "Di", "Wo", "Do",
                                                           "Vr", "Sa", "So"};

namespace {

// The day an employee with no ordinary day of the road's is due: his own
// `Dagure`, else the payroll's, read once a step and only where needed.
class DueDays {
public:
    explicit DueDays(const QString &payrollFolder) : payrollFolder_(payrollFolder) {}
    double dayOf(const EmployeeLineOne &employee)
    {
        if (employee.dayHours > 0)
            return employee.dayHours;
        if (!payrollsDay_)
            payrollsDay_ = readLineOneDayOf(payrollFolder_, employee);
        return *payrollsDay_;
    }

private:
    QString payrollFolder_;
    std::optional<double> payrollsDay_;
};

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
void writeIntoPaySheet(Table &paySheet, Table &hours, const WeekPosting &posting,
                       const LineOneHours &rule, const EmployeeLineOne &employee)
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
                field == Totals[0][0] ? rule.quantityOf(employee, worked) : worked;
            if (!quantity)
                continue;
            const double before = posting.kind == WeekPostingKind::Add
                                      ? paySheet.field(QLatin1String(field)).asFloat()
                                      : 0.0;
            if (field == Totals[0][0])
                setLineOneQuantity(paySheet, before + *quantity,
                                   employeeLineOnePay(rule.payroll, employee.normalQuantity) ==
                                       LineOnePay::Day);
            else
                paySheet.field(QLatin1String(field)).setFloat(before + *quantity);
        }
    }
    paySheet.post();
}

void appendLeaveRow(Table &leave, Table &hours, Table &company, double hoursPerDay)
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
    leave.field(QStringLiteral("BDatum"))
        .setDate(company.field(QStringLiteral("BPerDatum")).asDate());
    leave.field(QStringLiteral("EDatum"))
        .setDate(company.field(QStringLiteral("EPerDatum")).asDate());
    leave.field(QStringLiteral("VerlofRede"))
        .setString(hours.field(QStringLiteral("Rede")).asString().left(ReasonLength));
    leave.post();
}

// The rule of line 1 whose day, dayOf(), is also the day his leave counts
// in: the day of line 1 (`DEELTAL`) where the payroll pays it by the day,
// else "Normal Hours Per Day ", which `DEELTAL` then is not.
LineOneHours postingRule(DataModule &data, const LineOnePays &pays)
{
    const double day = readPayrollsOrdinaryDay(data.paySheet.databaseFolder(), pays.payroll());
    return readLineOneHours(data, pays, day, [] { return 0.0; }); // a period's wage takes no days
}

// The days the setup has him ordinarily work: of normal hours, a holiday
// marked on one of them among them, as it leaves his ordinary week as it is.
int daysWorkedOf(const WeekSetup &setup)
{
    return int(std::count_if(setup.days.begin(), setup.days.end(),
                             [](const SetupDay &day) { return day.normal > 0; }));
}

// Raises, naming him, where an employee paid by the day, or a salary of his
// own week, has normal hours counted over a setup day shorter than his
// ordinary day (OwnOrdinaryDays), to which "Verwerk" holds a longer one
// (heldToHisDay()): his full day would count a share of a day, or the hours
// of it past the setup's go in as overtime on top of the salary paying them.
void refuseSetupDayNotHis(Table &hours, const WeekSetup &setup, const LineOnePays &pays,
                          const OwnOrdinaryDays &ownDays, const LineOneHours &rule)
{
    static const RoadSetting WeekSetupDay{
        QStringLiteral("the normal hours (Normale) of the week setup"), QStringLiteral("post"),
        QStringLiteral("Nothing was written.")};
    const double setupDay = ordinaryDayOf(setup);
    for (const QVariantList &row :
         hours.valuesOfRows({QStringLiteral("No"), QStringLiteral("Naam"), QStringLiteral("N")})) {
        const qint64 number = row[0].toLongLong();
        const NamedEmployee employee{number, row[1].toString(), pays.employeeOf(number)};
        if (row[2].toDouble() == 0)
            continue;
        const LineOnePay pay = pays.of(number);
        const std::optional<double> day = pay == LineOnePay::Day
                                              ? rule.dayOf(employee.lineOne)
                                              : ownDays.of(number, daysWorkedOf(setup));
        if (day)
            requireRoadsDayIsHis(employee, pay, *day, std::min(setupDay, *day), WeekSetupDay);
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
    const OwnOrdinaryDays ownDays(data, lineOnePays);
    const int daysWorked = daysWorkedOf(setupWeek);
    DueDays dueDays(data.paySheet.databaseFolder());
    for (const QVariantList &row : hours.valuesOfRows({QStringLiteral("No")}))
        if (!ownDays.of(row[0].toLongLong(), daysWorked))
            requireSetupsDayWithinTheAct(setupWeek);
    WeekHoursLeftOut leftOut{setupWeek.rowsPastSeventh, {}};
    Transaction transaction(data.session().databases);
    for (hours.first(); !hours.eof(); hours.next()) {
        const std::array<double, WeekDays> typed = weekHoursOf(hours);
        for (int day = 0; day < WeekDays; ++day)
            if (typed[day] != 0 && !inPeriod(dates[day], period) &&
                !leftOut.otherPeriodsDays.contains(dates[day]))
                leftOut.otherPeriodsDays.append(dates[day]);
        const qint64 number = hours.field(QStringLiteral("No")).asInteger();
        const EmployeeLineOne employee = lineOnePays.employeeOf(number);
        const std::optional<double> ownDay = ownDays.of(number, daysWorked);
        const WeekSplit split = splitWeek(
            ownDay ? heldToHisDay(setupWeek, *ownDay) : setupWeek, dates, typed,
            lineOnePays.of(number), period,
            hoursDueOf(setupWeek, ownDay ? *ownDay : dueDays.dayOf(employee), employee.weekHours));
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
    const LineOneHours rule = postingRule(data, lineOnePays);
    if (posting.kind != WeekPostingKind::Days)
        refuseSetupDayNotHis(hours, readWeekSetup(setup), lineOnePays,
                             OwnOrdinaryDays(data, lineOnePays), rule);
    const ScopedOpen leaveOpen(data.leave);
    const ScopedOpen companyOpen(data.company);
    data.company.first();
    const KeepShownEmployee keepShown(paySheet);
    QList<int> passedOver;
    try {
        Transaction transaction(data.session().databases);
        for (hours.first(); !hours.eof(); hours.next()) {
            const int number = int(hours.field(QStringLiteral("No")).asInteger());
            const EmployeeLineOne employee = lineOnePays.employeeOf(number);
            if (paySheet.locate({QStringLiteral("Nommer")}, {number}))
                writeIntoPaySheet(paySheet, hours, posting, rule, employee);
            else
                passedOver.append(number);
            appendLeaveRow(data.leave, hours, data.company, rule.dayOf(employee));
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
    const QString day = QString::number(postingRule(data, LineOnePays(data)).hoursPerDay);
    if (askDefaultNo(prompt,
                     pick(eng,
                          QStringLiteral("Pos die week se ure en verlof? 'n Dag is %1 uur "
                                         "(\"Normal Hours Per Day \", Setup > Overtime "
                                         "Calculation), of die werknemer se eie dag."),
                          QStringLiteral("Post the week's hours and leave? A day is %1 hours "
                                         "(\"Normal Hours Per Day \", Setup > Overtime "
                                         "Calculation), or the employee's own day."))
                         .arg(day),
                     QuestionKind::Confirmation, Buttons::YesNo, ProgramName) != Answer::Yes)
        return false;
    const QList<int> passedOver = postWeekHours(data, hours, setup, posting);
    if (!passedOver.isEmpty())
        prompt.warn(passedOverMessage(passedOver, eng));
    return true;
}

} // namespace velder
