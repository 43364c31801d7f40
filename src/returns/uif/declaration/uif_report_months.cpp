// The report months from the pay periods.
#include "returns/uif/declaration/uif_report_months.h"

#include "platform/db/table/table.h"

namespace velder {

namespace {

// Builds the report-month choices with two fixed items in front, so that isMoreThanOneMonth can
// tell them by position alone: 0 and 1 mean several months, 2 and up a single one.
const QStringList MoreThanOneMonth = {QStringLiteral("Meer as een maand"),
                                      QStringLiteral("More than one month")};

} // namespace

QStringList uifReportMonths(Table &periods)
{
    QStringList items = MoreThanOneMonth;
    for (periods.first(); !periods.eof(); periods.next()) {
        const QDate end = periods.field("Einddatum").asDate();
        if (!end.isValid())
            continue;
        const QString month = end.toString(QStringLiteral("yyyyMM"));
        // Weekly periods ending on the 7th and the 14th of a month give the same text, so the
        // second adds nothing.
        if (!items.contains(month))
            items.append(month);
    }
    return items;
}

bool isMoreThanOneMonth(int index)
{
    return index >= 0 && index < MoreThanOneMonth.size();
}

} // namespace velder
