// The ETI month figures of one employee.
#include "incentives/eti_month_figures.h"

#include "data/data_module.h"
#include "employees/eti_age.h"
#include "incentives/eti_month_marks.h"
#include "platform/money/money.h"
#include "setup/accounts/accounts.h"

#include <QList>

namespace velder {

namespace {

struct PeriodFigures {
    int period = 0;
    Money gross;
    Money eti;
    Money hours; // at four decimals
};

QList<PeriodFigures> readPeriodFigures(Table &rows)
{
    QList<PeriodFigures> figures;
    for (rows.first(); !rows.eof(); rows.next())
        figures.append({int(rows.field("Periode").asInteger()), rows.field("Gross").asMoney(),
                        rows.field("ETI").asMoney(),
                        Money::fromDouble(rows.field("HrsWorked").asFloat())});
    return figures;
}

// What one "ETIReport" row gets.
struct MonthFigures {
    int month = 0;
    PeriodFigures sums;
    bool disqualified = false;
    bool dated = false; // the month has pay periods
    QDate begin;    // of its first pay period
    QDate end;      // of its last pay period (`PerEndDate`)
    QDate monthEnd; // the calendar month's last day, at which it is judged
    QDate startDate;
    double monthNumber = 0;
    bool dismissed = false;
    bool counted = false; // a month the qualifying count takes
};

struct EmployeeFacts {
    QList<PeriodFigures> periods;
    QList<ServicePeriod> service;
    QDate birthDate;
    double eMonth = 0;
};

bool monthMark(Table &master, int month)
{
    return master.field(MonthMarkFields[month - 1]).asBool();
}

MonthFigures monthFigures(DataModule &data, const PeriodCalendar &calendar,
                          const EmployeeFacts &facts, EtiMonthCount count)
{
    Table &row = data.etiReportOfEmployees;
    MonthFigures figures;
    figures.month = int(row.field("Month").asInteger());
    const int first = int(row.field("StartPer").asInteger());
    const int last = int(row.field("EndPer").asInteger());
    for (const PeriodFigures &period : facts.periods)
        if (first <= period.period && period.period <= last) {
            figures.sums.gross += period.gross;
            figures.sums.eti += period.eti;
            figures.sums.hours += period.hours;
        }
    figures.disqualified = !facts.periods.isEmpty() && figures.month >= 1 && figures.month <= 12
                           && monthMark(data.employees, figures.month);
    figures.dated = calendar.contains(first) && calendar.contains(last);
    if (!figures.dated)
        return figures;
    figures.begin = calendar.value(first).begin;
    figures.end = calendar.value(last).end;
    figures.monthEnd = etiCalendarMonthEnd(figures.month, figures.end);
    figures.startDate = serviceStart(facts.service, figures.monthEnd);
    figures.dismissed = dismissedBetween(facts.service, figures.begin, figures.end);
    if (count == EtiMonthCount::SinceStartPlusEMonth) {
        figures.monthNumber = monthsBetween(figures.startDate, figures.monthEnd) + facts.eMonth;
    } else {
        figures.monthNumber =
            qualifyingMonthNumber(facts.service, figures.monthEnd, facts.birthDate);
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
    for (MonthFigures &month : months)
        for (const MonthFigures &marked : months)
            if (marked.counted && marked.disqualified && marked.monthEnd <= month.monthEnd
                && month.dated)
                month.monthNumber -= 1;
}

void writeRow(Table &row, const MonthFigures &figures)
{
    editRow(row, [&] {
        row.field("Gross").setMoney(figures.sums.gross);
        row.field("ETI").setMoney(figures.sums.eti);
        row.field("DisQ").setBool(figures.disqualified);
        row.field("Hrs").setFloat(figures.sums.hours.toDouble());
        if (!figures.dated) {
            for (const char *name : {"PerEndDate", "StartDate", "MNo", "FullHrs"})
                row.field(name).clear();
            return;
        }
        row.field("PerEndDate").setDate(figures.end);
        row.field("StartDate").setDate(figures.startDate);
        row.field("MNo").setFloat(figures.monthNumber);
        row.field("FullHrs").setFloat(figures.dismissed ? 1 : 0);
    });
}

} // namespace

QList<ServicePeriod> readServicePeriods(Table &rows)
{
    QList<ServicePeriod> periods;
    for (rows.first(); !rows.eof(); rows.next())
        periods.append({rows.field("Indiensdatum").asDate(), rows.field("Ontslagdatum").asDate()});
    return periods;
}

PeriodCalendar readPeriodCalendar(Table &periods)
{
    PeriodCalendar calendar;
    for (periods.first(); !periods.eof(); periods.next())
        calendar.insert(int(periods.field("Periodenr").asInteger()),
                        {periods.field("Begindatum").asDate(), periods.field("Einddatum").asDate()});
    periods.first();
    return calendar;
}

void writeMonthFigures(DataModule &data, const PeriodCalendar &calendar, EtiMonthCount count)
{
    Table &master = data.employees;
    EmployeeFacts facts{readPeriodFigures(data.etiSplit), readServicePeriods(data.dismissals),
                        master.field("Geboortedatum").asDate(), 0};
    if (count == EtiMonthCount::SinceStartPlusEMonth) {
        const QString typed = master.field("Oorpakgrootte").asString();
        facts.eMonth = typed.isEmpty() ? 0 : integerFromText(typed);
    }
    Table &rows = data.etiReportOfEmployees;
    QList<MonthFigures> months;
    for (rows.first(); !rows.eof(); rows.next())
        months.append(monthFigures(data, calendar, facts, count));
    if (count == EtiMonthCount::QualifyingMonths)
        leaveOutMarkedMonths(months);
    qsizetype index = 0;
    for (rows.first(); !rows.eof(); rows.next())
        writeRow(rows, months[index++]);
}

} // namespace velder
