// Refusing the ETI steps before the month's periods are posted.
#include "incentives/eti_posted_months.h"

#include "core/emp_handover.h"
#include "core/processing/processing_record_file.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/prompt/prompt.h"
#include "setup/periods/pay_periods.h"

#include <algorithm>

namespace velder {

namespace {

struct MonthPeriods {
    QDate month; // the first day of the month
    bool somePosted = false;
    bool someOpen = false;
    bool processedOpen = false; // holds the current period, processed and not posted
};

QList<MonthPeriods> byMonth(const QList<EtiPeriod> &periods, std::optional<int> processed)
{
    QList<MonthPeriods> months;
    for (const EtiPeriod &period : periods) {
        const QDate month(period.end.year(), period.end.month(), 1);
        if (months.isEmpty() || months.last().month != month)
            months.append({month});
        (period.posted ? months.last().somePosted : months.last().someOpen) = true;
        if (!period.posted && period.number == processed)
            months.last().processedOpen = true;
    }
    return months;
}

QString monthName(const QDate &month)
{
    return month.toString(QStringLiteral("MMMM yyyy"));
}

// The current period when the last processing processed it; the update
// leaves the record, which then names a period no longer current.
std::optional<int> processedCurrentPeriod(DataModule &data)
{
    const std::optional<ProcessingRecord> record =
        readProcessingRecord(empHandOverFolder(data.session()));
    if (!record || !record->period || *record->period != currentPeriodAsRecorded(data.company))
        return std::nullopt;
    return record->period->number;
}

} // namespace

QStringList etiMonthsNotPosted(const QList<EtiPeriod> &periods, std::optional<int> processed)
{
    const QList<MonthPeriods> months = byMonth(periods, processed);
    const bool nothingPosted = std::none_of(
        months.begin(), months.end(), [](const MonthPeriods &month) { return month.somePosted; });
    QStringList names;
    for (const MonthPeriods &month : months)
        if ((nothingPosted && names.isEmpty()) || (month.somePosted && month.someOpen) ||
            month.processedOpen)
            names.append(monthName(month.month));
    return names;
}

bool etiPeriodsPosted(DataModule &data)
{
    const QStringList months =
        etiMonthsNotPosted(readEtiPeriods(data.periods), processedCurrentPeriod(data));
    if (months.isEmpty())
        return true;
    data.session().prompt.error(QStringLiteral("ETI not processed. Post first the periods of:\n") +
                                months.join(u'\n'));
    return false;
}

} // namespace velder
