// Choosing and checking the months of a UI-19 run.
#include "returns/uif/ui19/ui19_months.h"

#include "platform/db/table/table.h"
#include "platform/prompt/prompt.h"

#include <QMap>
#include <algorithm>

namespace velder {

namespace {

// More days than this between the first period's start and the 31st of
// December keep the month in the old year.
constexpr int OldYearDays = 16;

// A number missing from the period map is looked up as a pair of invalid dates, so callers test
// with listed first where that matters.
struct PeriodDates {
    QDate begins;
    QDate ends;
};

// Every pay period by number; the last in the table's order is the highest.
QMap<int, PeriodDates> readPeriods(Databases &databases, const QString &payrollFolder)
{
    auto periods = openTableIn(databases, payrollFolder, QStringLiteral("PERIODES"));
    QMap<int, PeriodDates> read;
    // Should a number occur twice, the later row replaces the earlier one.
    for (periods->first(); !periods->eof(); periods->next())
        read.insert(int(periods->field("Periodenr").asInteger()),
                    {periods->field("Begindatum").asDate(), periods->field("Einddatum").asDate()});
    return read;
}

struct MapRow {
    QString month;
    std::optional<int> start;
    std::optional<int> end;
};

// Keeps an empty field apart from period 0, which ui19Months needs to tell an unfilled month from
// a wrongly filled one.
std::optional<int> periodOf(Table &monthMap, const QString &field)
{
    const Field value = monthMap.field(field);
    return value.isNull() ? std::nullopt : std::optional<int>(int(value.asInteger()));
}

// Moves the table's cursor to the end, so a caller can't count on its current row afterwards.
QList<MapRow> readMap(Table &monthMap)
{
    QList<MapRow> rows;
    for (monthMap.first(); !monthMap.eof(); monthMap.next())
        rows.append({monthMap.field("Month").asString(), periodOf(monthMap, "StartPer"),
                     periodOf(monthMap, "EndPer")});
    return rows;
}

bool listed(const QMap<int, PeriodDates> &periods, const std::optional<int> &period)
{
    return period && periods.contains(*period);
}

bool mappedToListed(const QMap<int, PeriodDates> &periods, const MapRow &row)
{
    return listed(periods, row.start) && listed(periods, row.end);
}

Ui19Month plannedMonth(const QMap<int, PeriodDates> &periods, const QString &month,
                       PeriodRange range)
{
    const PeriodDates first = periods.value(range.first);
    return {month, range, ui19Year(first.begins, periods.value(range.last).ends), first.ends};
}

} // namespace

// A month within one year keeps that year. Across the turn of the year, a start on 14 December
// leaves 17 days to the 31st, more than 16, and keeps the old year; a start on 15 December leaves
// 16 and takes the new one.
int ui19Year(const QDate &firstBegins, const QDate &lastEnds)
{
    const int oldYear = firstBegins.year();
    if (oldYear == lastEnds.year())
        return oldYear;
    return firstBegins.daysTo(QDate(oldYear, 12, 31)) > OldYearDays ? oldYear : lastEnds.year();
}

std::optional<QList<Ui19Month>> ui19Months(Prompt &prompt, Databases &databases,
                                           const QString &payrollFolder, Table &monthMap,
                                           Ui19MonthChoice choice, const QString &selected)
{
    const QMap<int, PeriodDates> periods = readPeriods(databases, payrollFolder);
    const int lastPeriod = periods.isEmpty() ? 0 : periods.lastKey();
    QList<Ui19Month> months;
    for (const MapRow &row : readMap(monthMap)) {
        if (choice == Ui19MonthChoice::Selected && row.month != selected)
            continue;
        // One missing end is enough for the month to be planned on the highest period alone, for
        // example 26 to 26. With both ends filled in, the row must pass the check below like any
        // other.
        if (choice == Ui19MonthChoice::EveryMonth && (!row.start || !row.end)) {
            months.append(plannedMonth(periods, row.month, {lastPeriod, lastPeriod}));
            continue;
        }
        // A single row with an unlisted period ends the whole choice, and the months gathered so
        // far are dropped.
        if (!mappedToListed(periods, row)) {
            if (choice == Ui19MonthChoice::EveryMonthMapped)
                prompt.inform(MonthNotListedText);
            else
                prompt.warn(choice == Ui19MonthChoice::Selected ? SelectedMonthNotListedText
                                                                : MonthNotListedText);
            return std::nullopt;
        }
        months.append(plannedMonth(periods, row.month, {*row.start, *row.end}));
    }
    // No row carried the selected name. For the other choices an empty map gives an empty list,
    // not a refusal.
    if (choice == Ui19MonthChoice::Selected && months.isEmpty()) {
        prompt.warn(SelectedMonthNotListedText);
        return std::nullopt;
    }
    return months;
}

// Uses the first row with the month's name. A month that isn't in the map gets the same message as
// an invalid start period, and the start is checked before the end, so at most one message
// appears.
std::optional<Ui19Heading> ui19Heading(Prompt &prompt, Databases &databases,
                                       const QString &payrollFolder, Table &monthMap,
                                       const QString &month)
{
    const QMap<int, PeriodDates> periods = readPeriods(databases, payrollFolder);
    const QList<MapRow> rows = readMap(monthMap);
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [&month](const MapRow &mapped) { return mapped.month == month; });
    if (row == rows.end() || !listed(periods, row->start)) {
        prompt.inform(InvalidStartPeriodText);
        return std::nullopt;
    }
    if (!listed(periods, row->end)) {
        prompt.inform(InvalidEndPeriodText);
        return std::nullopt;
    }
    // Both ends are known to be present and listed here, so they can be dereferenced.
    const Ui19Month planned = plannedMonth(periods, month, {*row->start, *row->end});
    return Ui19Heading{QString::number(planned.year), month};
}

} // namespace velder
