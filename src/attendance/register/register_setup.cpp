// The attendance register's week template and period setup.
#include "attendance/register/register_setup.h"

#include "core/public_holidays.h"
#include "platform/db/databases.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/transaction.h"
#include "setup/payrules/register_week.h"

namespace velder {

// Builds the rows of the current period from a template of one week. The company's first row gives
// the period number, and that period's dates are walked one by one, each taking its hours and
// times from the template row with the same day name in `Dag`. That name is the only link between
// a date and the template, so seeding and lookup must spell it alike. The functions work by moving
// the cursors of the tables passed in.
std::optional<RegisterPeriod> currentRegisterPeriod(Table &company, Table &periods)
{
    company.first();
    if (company.eof())
        return std::nullopt;
    const qint64 number = company.field(QStringLiteral("Periode")).asInteger();
    if (!periods.locate({QStringLiteral("Periodenr")}, {number}))
        return std::nullopt;
    return RegisterPeriod{int(number), periods.field(QStringLiteral("Begindatum")).asDate(),
                          periods.field(QStringLiteral("Einddatum")).asDate()};
}

QString registerPeriodCaption(const std::optional<RegisterPeriod> &period)
{
    if (!period)
        return {};
    const QString format = QStringLiteral("yyyy/MM/dd");
    return QStringLiteral("Huidige periode : %1 - %2 tot %3")
        .arg(period->number)
        .arg(period->begin.toString(format), period->end.toString(format));
}

void seedWeekTemplate(Databases &databases, Table &week)
{
    // A template that already has rows is left as it is, so a repeated call neither doubles the
    // days nor resets their hours.
    if (!week.isEmpty())
        return;
    Transaction transaction(databases);
    for (const char *day : RegisterDayNames) {
        week.append();
        week.field(QStringLiteral("Dag")).setString(QLatin1String(day));
        week.post();
    }
    transaction.commit();
    week.first();
}

WorkedWeekdays workedWeekdays(Table &week)
{
    // Starts all false, so a weekday without a template row counts as not worked.
    WorkedWeekdays worked{};
    // The loop below moves the table's cursor, so the row number is kept and put back afterwards.
    const int current = week.recNo();
    for (week.first(); !week.eof(); week.next())
        for (int weekday = Qt::Monday; weekday <= Qt::Sunday; ++weekday)
            if (week.field(QStringLiteral("Dag")).asString() == registerDayName(weekday))
                worked[weekday - 1] = weekRowNorm(week) > 0;
    if (current >= 0)
        week.setRecNo(current);
    return worked;
}

void fillPeriodSetup(Databases &databases, const RegisterPeriod &period, Table &week, Table &setup)
{
    Transaction transaction(databases);
    setup.emptyTable();
    // Both ends are included: the 1st to the 7th gives seven rows.
    for (QDate date = period.begin; date <= period.end; date = date.addDays(1)) {
        const QString day = registerDayName(date.dayOfWeek());
        setup.append();
        setup.field(QStringLiteral("Datum")).setDate(date);
        setup.field(QStringLiteral("Dag")).setString(day);
        // A public holiday on a day the week has him work is marked special and
        // not worked until its times are typed; one he does not ordinarily
        // work stays an ordinary row of no normal hours.
        const bool inWeek = week.locate({QStringLiteral("Dag")}, {day});
        // Asks for a norm other than 0, so a negative one is marked special too, whereas
        // workedWeekdays counts only those above 0.
        if (isPublicHoliday(date) && inWeek && weekRowNorm(week) != 0) {
            setup.field(RegisterNormalField).setFloat(SpecialDay);
        } else if (inWeek) {
            setup.field(RegisterNormalField).setFloat(weekRowNorm(week));
            for (int block = 1; block <= 2; ++block)
                for (const QString &name : {registerBeginName(block), registerEndName(block)}) {
                    const QTime time = registerTimeOf(week, name);
                    // Midnight in the template counts as no time, so 00:00 is not copied.
                    if (time.isValid() && time != QTime(0, 0))
                        setup.field(name).setTime(time);
                }
        }
        setup.post();
    }
    transaction.commit();
    setup.first();
}

} // namespace velder
