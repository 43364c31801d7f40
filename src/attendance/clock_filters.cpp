// Filters, searches and the holiday column.
#include "attendance/clock_filters.h"

#include "core/search/number_search.h"
#include "platform/db/table/table.h"

namespace velder {

namespace {

constexpr int WorkGroupWidth = 20;
constexpr int FirstAccountItem = 1;
constexpr int LastAccountItem = 8;
const QString ClockNumber = QStringLiteral("Magneetnr");

} // namespace

Filter clockNumberRange(const QString &from, const QString &to)
{
    return Filter::where(ClockNumber, Filter::GreaterOrEqual, from)
        .andWhere(ClockNumber, Filter::LessOrEqual, to);
}

Filter clockNumberRangeOn(const QString &from, const QString &to, const QDate &day)
{
    return clockNumberRange(from, to).andWhere(QStringLiteral("Datum"), Filter::Equal, day);
}

Filter workGroupFilter(const QString &group)
{
    return Filter::where(QStringLiteral("Werkspan"), Filter::Equal, group.left(WorkGroupWidth));
}

Filter statusFilter(const QString &status)
{
    if (status.isEmpty())
        return Filter().andAnyOf({Filter::where(QStringLiteral("Status"), Filter::IsNull),
                                  Filter::where(QStringLiteral("Status"), Filter::Equal, status)});
    return Filter::where(QStringLiteral("Status"), Filter::Equal, status);
}

void setFilterOn(Table &table, bool on, const Filter &filter)
{
    table.setFilter(on ? filter : Filter());
    table.setFiltered(on);
}

void filterByStatus(Table &clockDetail, const QString &status, bool on)
{
    clockDetail.setFilter(statusFilter(status));
    clockDetail.setFiltered(on);
}

namespace {

void inNumberOrder(Table &paySheet)
{
    if (paySheet.indexName() != PaySheetNumberOrder)
        paySheet.setIndexName(PaySheetNumberOrder);
}

} // namespace

bool searchPaySheetNumber(Table &paySheet, const QString &text)
{
    inNumberOrder(paySheet);
    return searchByNumber(paySheet, text);
}

bool searchPaySheetName(Table &paySheet, const QString &text)
{
    inNumberOrder(paySheet);
    const QString wanted = text;
    for (paySheet.first(); !wanted.isEmpty() && !paySheet.eof(); paySheet.next())
        if (paySheet.field(QStringLiteral("Naam")).asString().contains(wanted, Qt::CaseInsensitive))
            return true;
    paySheet.first();
    return false;
}

QStringList holidayAccountColumns()
{
    QStringList columns;
    for (int account = 4; account <= 10; ++account)
        columns.append(QStringLiteral("Acc%1").arg(account));
    return columns;
}

int holidayAccountOf(int accountItem)
{
    return accountItem >= FirstAccountItem && accountItem <= LastAccountItem ? accountItem + 2 : 0;
}

QString shownHolidayColumn(bool separate, int accountItem)
{
    const int account = holidayAccountOf(accountItem);
    if (!separate || account < 4)
        return {};
    return QStringLiteral("Acc%1").arg(account);
}

} // namespace velder
