// Normal hours per weekday and full hours of the period.
#include "attendance/dayrows/normal_hours.h"

#include "attendance/clock_settings.h"
#include "attendance/shift_patterns.h"
#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/transaction.h"
#include "platform/prompt/default_no.h"
#include "platform/prompt/prompt.h"

#include <algorithm>
#include <cmath>

namespace velder {

// Works out the normal hours of a shift's day and the full hours of a period. dayNormalHours
// derives a day's hours from the clock settings; fillNormalHours writes them into the weekdays of
// the period day table, one column per shift pattern. periodFullHours later adds up those columns
// between two dates, and normalHoursForPeriod stores each sum in the settings. Lunch is taken off
// in one of two places, by the pattern's lunch choice: per day for Yes, in the sum for No.
const QString FillNormalHoursQuestion = QStringLiteral("Fill normal hours?");

namespace {

// Monday to Friday by the day label: "1M", "2T", "3W", "4Th", "5F".
bool isWeekday(const QString &label)
{
    // Upper case turns "4Th" into "4TH", which needs its own test because it ends in H. A Sunday
    // such as "5Su" ends in U and matches none.
    const QString day = label.trimmed().toUpper();
    return day.endsWith(QLatin1Char('M')) || day.endsWith(QLatin1Char('T')) ||
           day.endsWith(QLatin1Char('W')) || day.endsWith(QLatin1Char('F')) ||
           day.endsWith(QLatin1String("TH"));
}

QString shortestText(double value, const SystemFormats &formats)
{
    // The shortest digits that give the same number back: 8.75 becomes "8,75" where the decimal
    // separator is a comma, and 45.0 becomes "45".
    QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    return text.replace(QLatin1Char('.'), formats.decimalSeparator);
}

} // namespace

double dayNormalHours(const ClockSettings &settings, int shift, const SystemFormats &formats)
{
    const ShiftPattern &pattern = shiftPattern(shift);
    // Rounded to a tenth before lunch is taken off, so the result can have more decimals: 9.75
    // hours become 9.8, and 45 minutes of lunch leave 9.05.
    double hours = std::round(shiftLength(settings.time(pattern.startingTime),
                                          settings.time(pattern.closingTime)) *
                              10) /
                   10;
    if (clockLunchOf(settings, pattern) == ClockLunch::Yes)
        hours -= settingNumber(settings, pattern.lunchMinutes, formats) / 60;
    // A lunch longer than the shift gives 0, not negative hours.
    return std::max(hours, 0.0);
}

double setupDayHours(Table &periodDays, const ClockSettings &settings, int shift,
                     const SystemFormats &formats)
{
    const ScopedOpen open(periodDays);
    double longest = 0;
    for (const QVariantList &day :
         periodDays.valuesOfRows({QStringLiteral("Holiday"), shiftPattern(shift).dayColumn}))
        if (!day[0].toBool())
            longest = std::max(longest, day[1].toDouble());
    // The settings step in when no day outside the holidays has hours above 0, for instance before
    // the table is filled.
    return longest > 0 ? longest : dayNormalHours(settings, shift, formats);
}

void fillNormalHours(DataModule &data, const ClockSettings &settings, const SystemFormats &formats)
{
    Session &session = data.session();
    if (askDefaultNo(session.prompt, FillNormalHoursQuestion, QuestionKind::Information) !=
        Answer::Yes)
        return;
    QList<double> hours;
    // Worked out before the transaction, in the order of shiftPatterns(); the loop below relies on
    // that order to match `hours[i]` to its column.
    for (const ShiftPattern &pattern : shiftPatterns())
        hours.append(dayNormalHours(settings, pattern.shift, formats));
    Table &days = data.paySheetHours;
    if (!days.isActive())
        days.open();
    Transaction transaction(session.databases);
    for (days.first(); !days.eof(); days.next()) {
        // Rows of other days are passed over and keep the hours they have.
        if (!isWeekday(days.field(QStringLiteral("Day")).asString()))
            continue;
        days.edit();
        for (int i = 0; i < shiftPatterns().size(); ++i)
            days.field(shiftPatterns()[i].dayColumn).setFloat(hours[i]);
        days.post();
    }
    // Reached only after the last row is posted, so the weekdays are filled together.
    transaction.commit();
    days.first();
    session.prompt.inform(QStringLiteral("Done!"));
}

double periodFullHours(Table &days, const ClockSettings &settings, int shift,
                       const SystemFormats &formats, const QDate &begin, const QDate &end)
{
    const ShiftPattern &pattern = shiftPattern(shift);
    const ClockLunch lunch = clockLunchOf(settings, pattern);
    // Without a lunch choice there is no basis for a sum, and the full hours are 0.
    if (lunch == ClockLunch::NotChosen)
        return 0;
    const double lunchHours = settingNumber(settings, pattern.lunchMinutes, formats) / 60;
    const double lunchAfter = settingNumber(settings, pattern.lunchAfter, formats);
    double sum = 0;
    for (days.first(); !days.eof(); days.next()) {
        const QDate date = days.field(QStringLiteral("Date")).asDate();
        // Both period dates count; rows outside them may be in the table and are skipped.
        if (date < begin || date > end)
            continue;
        const double hours = days.field(pattern.dayColumn).asFloat();
        // For No, lunch comes off only on days longer than `lunchAfter`: with 30 minutes after 5
        // hours, 9 counts as 8.5 while 5 and 4 stay whole. For Yes, dayNormalHours has already
        // taken it off.
        sum += lunch == ClockLunch::No && hours > lunchAfter ? hours - lunchHours : hours;
    }
    days.first();
    return sum;
}

void normalHoursForPeriod(DataModule &data, ClockSettings &settings, const SystemFormats &formats,
                          Progress *progress)
{
    Table &company = data.company;
    if (!company.isActive())
        company.open();
    // The period comes from the first company row, so the cursor is put there before the dates are
    // read.
    company.first();
    const QDate begin = company.field(QStringLiteral("BPerDatum")).asDate();
    const QDate end = company.field(QStringLiteral("EPerDatum")).asDate();
    Table &days = data.paySheetHours;
    if (!days.isActive())
        days.open();
    if (progress)
        progress->setMaximum(int(shiftPatterns().size()));
    for (const ShiftPattern &pattern : shiftPatterns()) {
        // Walks the day table once per pattern, which is why it must be open by now;
        // periodFullHours does not open it.
        const double hours = periodFullHours(days, settings, pattern.shift, formats, begin, end);
        settings.set(pattern.fullHours, shortestText(hours, formats));
        if (progress)
            progress->step();
    }
}

} // namespace velder
