// What the register days hold of the clock.
#include "attendance/summaries/clocked_days.h"

#include "attendance/clock_text.h"
#include "attendance/dayrows/day_times.h"
#include "platform/db/table/table.h"

namespace velder {

namespace {

constexpr int NamedPairs = 20;

} // namespace

bool clockedEmployee(Table &paySheet, Table &dayRows)
{
    for (const char *clockNumber : {"Magneetnr", "Alfanommer"})
        if (!paySheet.field(QLatin1String(clockNumber)).asString().trimmed().isEmpty())
            return true;
    for (dayRows.first(); !dayRows.eof(); dayRows.next())
        if (!(DayTimes::read(dayRows) == DayTimes()))
            return true;
    return false;
}

QString unpairedTimeText(const QString &in, const QString &out)
{
    return in.isEmpty() ? QStringLiteral("OUT %1 without its IN").arg(out)
                        : QStringLiteral("IN %1 without its OUT").arg(in);
}

QString employeeDayText(Table &paySheet, const QDate &date, const SystemFormats &formats)
{
    return QStringLiteral("%1 %2 %3: ")
        .arg(paySheet.field(QStringLiteral("Nommer")).asInteger())
        .arg(paySheet.field(QStringLiteral("Naam")).asString().trimmed(), formats.dateText(date));
}

QStringList openPairsOf(Table &paySheet, Table &dayRows, const SystemFormats &formats)
{
    QStringList open;
    for (dayRows.first(); !dayRows.eof(); dayRows.next()) {
        const DayTimes times = DayTimes::read(dayRows);
        const QString day =
            employeeDayText(paySheet, dayRows.field(QStringLiteral("Date")).asDate(), formats);
        for (int pair = 0; pair < DayTimes::Pairs; ++pair) {
            const QTime &in = times.in(pair);
            const QTime &out = times.out(pair);
            if (in.isValid() != out.isValid())
                open.append(day +
                            unpairedTimeText(in.isValid() ? formats.timeText(in) : QString(),
                                             out.isValid() ? formats.timeText(out) : QString()));
        }
    }
    return open;
}

QString openPairsText(const QStringList &openPairs)
{
    return openPairsText(
        openPairs,
        QStringLiteral("For a night shift, type the morning's OUT beside the evening's IN on the "
                       "IN day's row and clear it from the next day's row, or, for shift 3 with "
                       "the next-day clock-out, run \"Apply Shift3 Next Day Clock Out\"; for a "
                       "day's missing time, run \"Fill INCOMPLETE punches\"."));
}

QString openPairsText(const QStringList &openPairs, const QString &howToClose)
{
    QString named = openPairs.mid(0, NamedPairs).join(u'\n');
    if (openPairs.size() > NamedPairs)
        named += QStringLiteral("\nand %1 more").arg(openPairs.size() - NamedPairs);
    return QStringLiteral(
               "Nothing was summarized: these punches have no pair the summary can count (an IN "
               "without its OUT, an OUT without its IN, or an OUT before its IN or more than a "
               "day after it).\n%1\n"
               "Close each pair first. %2")
        .arg(named, howToClose);
}

} // namespace velder
