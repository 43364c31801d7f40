// Re-dating the period day table.
#include "attendance/period_days.h"

#include "core/session.h"
#include "data/data_module.h"
#include "data/day_table_rows.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/transaction.h"

namespace velder {

namespace {

void markDoubleTime(Field holiday, const QDate &date, DoubleTimeDays rule)
{
    const int weekday = date.dayOfWeek();
    if (rule == DoubleTimeDays::Sundays) {
        if (weekday == Qt::Sunday)
            holiday.setBool(true);
    } else if (weekday == Qt::Sunday || weekday == Qt::Friday) {
        holiday.setBool(weekday == Qt::Friday);
    }
}

} // namespace

void redatePeriodDays(Databases &databases, Table &days, const QDate &periodBegin,
                      DoubleTimeDays rule)
{
    Transaction transaction(databases);
    if (days.isEmpty())
        appendStandardDayRows(days);
    QDate date = firstRegisterDay(periodBegin);
    for (days.first(); !days.eof(); days.next()) {
        days.edit();
        redateDayRow(days, date, [rule](Field holiday, const QDate &day) {
            markDoubleTime(holiday, day, rule);
        });
        days.post();
        date = date.addDays(1);
    }
    transaction.commit();
    days.first();
}

void redateFromCompanyPeriod(DataModule &data, DoubleTimeDays rule)
{
    Table &days = data.paySheetHours;
    if (!days.isActive())
        days.open();
    Table &company = data.company;
    company.first();
    redatePeriodDays(data.session().databases, days,
                     company.field(QStringLiteral("BPerDatum")).asDate(), rule);
}

} // namespace velder
