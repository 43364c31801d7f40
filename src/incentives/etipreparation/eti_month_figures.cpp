// The ETI month figures of one employee.
#include "incentives/etipreparation/eti_month_figures.h"

#include "data/data_module.h"
#include "employees/eti_age.h"
#include "incentives/etiform/eti_month_marks.h"
#include "platform/money/money.h"
#include "setup/accounts/accounts.h"

#include <QList>

namespace velder {

namespace {

// Works out the month rows of the master's current employee from his pay period rows and service
// periods. `writeMonthFigures` reads those facts once, has `monthFigures` work out each month in
// memory, corrects the month numbers across months, and writes the results in a second walk.
// Nothing is written before every month is known, because a marked month changes the numbers of
// later ones. Both walks have to meet the same rows in the same order, and the master has to stand
// on the employee throughout.
struct PeriodFigures {
    int period = 0;
    Money gross;
    Money eti;
    Money hours; // at four decimals
};

QList<PeriodFigures> readPeriodFigures(Table &rows)
{
    const Field period = rows.field("Periode");
    const Field gross = rows.field("Gross");
    const Field eti = rows.field("ETI");
    const Field hours = rows.field("HrsWorked");
    QList<PeriodFigures> figures;
    // The fields follow the table's cursor, so each append takes the row the walk stands on. Hours
    // become `Money` here so that a month's sum adds exact decimals, not binary fractions.
    for (rows.first(); !rows.eof(); rows.next())
        figures.append({int(period.asInteger()), gross.asMoney(), eti.asMoney(),
                        Money::fromDouble(hours.asFloat())});
    return figures;
}

// The fields of an "ETIReport" row that the month figures read and write.
struct ReportRowFields {
    explicit ReportRowFields(Table &rows)
        : month(rows.field("Month")), startPer(rows.field("StartPer")),
          endPer(rows.field("EndPer")), gross(rows.field("Gross")), eti(rows.field("ETI")),
          disqualified(rows.field("DisQ")), hours(rows.field("Hrs")),
          periodEnd(rows.field("PerEndDate")), startDate(rows.field("StartDate")),
          monthNumber(rows.field("MNo")), dismissed(rows.field("FullHrs"))
    {}
    Field month, startPer, endPer, gross, eti, disqualified, hours, periodEnd, startDate,
        monthNumber, dismissed;
};

// What one "ETIReport" row gets.
struct MonthFigures {
    int month = 0;
    PeriodFigures sums;
    bool disqualified = false;
    bool dated = false; // the month has pay periods
    QDate begin;        // of its first pay period
    QDate end;          // of its last pay period (`PerEndDate`)
    QDate monthEnd;     // the calendar month's last day, at which it is judged
    QDate startDate;
    double monthNumber = 0;
    bool dismissed = false;
    bool counted = false; // a month the qualifying count takes
};

// What all months of one employee share, gathered once. `eMonth` stays 0 unless the older count is
// asked for.
struct EmployeeFacts {
    QList<PeriodFigures> periods;
    QList<ServicePeriod> service;
    QDate birthDate;
    double eMonth = 0;
};

// `month` must be 1 to 12: January reads entry 0, and another number would index outside the list.
// The caller checks this first.
bool monthMark(Table &master, int month)
{
    return master.field(MonthMarkFields[month - 1]).asBool();
}

MonthFigures monthFigures(DataModule &data, const ReportRowFields &row,
                          const PeriodCalendar &calendar, const EmployeeFacts &facts,
                          EtiMonthCount count, const QList<int> &leftOut)
{
    MonthFigures figures;
    figures.month = int(row.month.asInteger());
    const int first = int(row.startPer.asInteger());
    const int last = int(row.endPer.asInteger());
    // Both ends count, so a row with `StartPer` 5 and `EndPer` 8 sums periods 5, 6, 7 and 8. The
    // period rows need no particular order.
    for (const PeriodFigures &period : facts.periods)
        if (first <= period.period && period.period <= last) {
            figures.sums.gross += period.gross;
            figures.sums.eti += period.eti;
            figures.sums.hours += period.hours;
        }
    // The range tests stand before `monthMark` because it indexes by the month. An employee
    // without period rows gets no mark, whatever the master says.
    figures.disqualified = !facts.periods.isEmpty() && figures.month >= 1 && figures.month <= 12 &&
                           monthMark(data.employees, figures.month);
    // A month not yet whole keeps only the ETI the history holds for it.
    if (leftOut.contains(figures.month)) {
        figures.sums.gross = Money();
        figures.sums.hours = Money();
        // `dated` is still false here, so `writeRow` empties the dates, number and dismissal. The
        // mark set above is kept.
        return figures;
    }
    // Both ends of the range must be known pay periods, since the begin comes from one and the end
    // from the other. Without them the sums and mark still stand.
    figures.dated = calendar.contains(first) && calendar.contains(last);
    if (!figures.dated)
        return figures;
    figures.begin = calendar.value(first).begin;
    figures.end = calendar.value(last).end;
    figures.monthEnd = etiCalendarMonthEnd(figures.month, figures.end);
    figures.startDate = serviceStart(facts.service, figures.monthEnd);
    // Dismissal is judged by the pay period dates, not the calendar month. With periods from 26
    // February to 25 March, a dismissal on 28 March is not in the March row.
    figures.dismissed = dismissedBetween(facts.service, figures.begin, figures.end);
    if (count == EtiMonthCount::SinceStartPlusEMonth) {
        // Both end months count: a start on 15 March judged at 31 August gives 6, and an `eMonth`
        // of 4 makes it 10.
        figures.monthNumber = monthsBetween(figures.startDate, figures.monthEnd) + facts.eMonth;
    } else {
        figures.monthNumber =
            qualifyingMonthNumber(facts.service, figures.monthEnd, facts.birthDate);
        // The calendar month's first day, not `begin`, so that `counted` covers the same calendar
        // months that `qualifyingMonthNumber` counts.
        const QDate monthBegin(figures.monthEnd.year(), figures.monthEnd.month(), 1);
        figures.counted =
            inQualifyingService(facts.service, monthBegin, figures.monthEnd, facts.birthDate);
    }
    return figures;
}

// A month marked `DisQ` is no qualifying month: it and every later month
// count one fewer.
void leaveOutMarkedMonths(QList<MonthFigures> &months)
{
    // A marked month also meets itself in the inner loop, so it drops by one too: numbers 5, 6, 7
    // with the second month marked become 5, 5, 6. Only `monthNumber` changes and no test reads
    // it, so the order of months does not matter.
    for (MonthFigures &month : months)
        for (const MonthFigures &marked : months)
            if (marked.counted && marked.disqualified && marked.monthEnd <= month.monthEnd &&
                month.dated)
                month.monthNumber -= 1;
}

void writeRow(Table &rows, const ReportRowFields &row, const MonthFigures &figures)
{
    editRow(rows, [&] {
        row.gross.setMoney(figures.sums.gross);
        row.eti.setMoney(figures.sums.eti);
        row.disqualified.setBool(figures.disqualified);
        row.hours.setFloat(figures.sums.hours.toDouble());
        if (!figures.dated) {
            for (const Field &field :
                 {row.periodEnd, row.startDate, row.monthNumber, row.dismissed})
                field.clear();
            // Leaves only the lambda, with the sums, mark and hours already set above.
            return;
        }
        row.periodEnd.setDate(figures.end);
        row.startDate.setDate(figures.startDate);
        row.monthNumber.setFloat(figures.monthNumber);
        row.dismissed.setFloat(figures.dismissed ? 1 : 0);
    });
}

} // namespace

QList<ServicePeriod> readServicePeriods(Table &rows)
{
    QList<ServicePeriod> periods;
    // The table's order is kept because later code depends on it: the period in force is searched
    // from the end of the list.
    for (rows.first(); !rows.eof(); rows.next())
        periods.append({rows.field("Indiensdatum").asDate(), rows.field("Ontslagdatum").asDate()});
    return periods;
}

PeriodCalendar readPeriodCalendar(Table &periods)
{
    PeriodCalendar calendar;
    for (periods.first(); !periods.eof(); periods.next())
        calendar.insert(
            int(periods.field("Periodenr").asInteger()),
            {periods.field("Begindatum").asDate(), periods.field("Einddatum").asDate()});
    periods.first();
    return calendar;
}

void writeMonthFigures(DataModule &data, const PeriodCalendar &calendar, EtiMonthCount count,
                       const QList<int> &leftOut)
{
    Table &master = data.employees;
    EmployeeFacts facts{readPeriodFigures(data.etiSplit), readServicePeriods(data.dismissals),
                        master.field("Geboortedatum").asDate(), 0};
    // Only the older count uses this value. An empty text counts as 0 and is not passed to the
    // conversion.
    if (count == EtiMonthCount::SinceStartPlusEMonth) {
        const QString typed = master.field("Oorpakgrootte").asString();
        facts.eMonth = typed.isEmpty() ? 0 : integerFromText(typed);
    }
    Table &rows = data.etiReportOfEmployees;
    const ReportRowFields row(rows);
    QList<MonthFigures> months;
    for (rows.first(); !rows.eof(); rows.next())
        months.append(monthFigures(data, row, calendar, facts, count, leftOut));
    if (count == EtiMonthCount::QualifyingMonths)
        leaveOutMarkedMonths(months);
    // Results are matched to rows by position alone, so the row order must not change between the
    // walks.
    qsizetype index = 0;
    for (rows.first(); !rows.eof(); rows.next())
        writeRow(rows, row, months[index++]);
}

} // namespace velder
